#include "platform/ui/UiComponents.h"

namespace platform {
void RegisterUiComponents() {}
}  // namespace platform
