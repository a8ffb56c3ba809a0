// ContentSizeFitter: sizes its own object to what its content needs: the preferred size of the
// layout group on the same object, or the height of its text. Scroll contents use it so the view
// knows how far to scroll. It changes only its own object's size, never a position or a child.
#pragma once
#include "platform/Component.h"

namespace platform {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Deserialize(const Fields& f) override;
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

}  // namespace platform
