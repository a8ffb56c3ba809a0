/*
 * Registers both window methods by name, so they can be called by string.
 */
#include "level/panels/OverFlowPanel.h"

OverFlowPanel::OverFlowPanel() {
    Expose("windowAppear", &OverFlowPanel::windowAppear);
    Expose("windowClose", &OverFlowPanel::windowClose);
}
