// HorizontalLayoutGroup: a HorizontalOrVerticalLayoutGroup that lines its children up left to
// right. It adds nothing but the axis.
#pragma once
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace platform
