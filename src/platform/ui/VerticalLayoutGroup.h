// VerticalLayoutGroup: a HorizontalOrVerticalLayoutGroup that stacks its children top to bottom.
// It adds nothing but the axis.
#pragma once
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace platform
