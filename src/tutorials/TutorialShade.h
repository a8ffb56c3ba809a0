// TutorialShade: the dimmed screen around a tutorial frame's target. Four
// pieces (children "Top", "Bottom", "Left", "Right") cover the whole canvas but
// the target's rectangle, so the target shows at full colour and only it can be
// tapped while the rest stays dark and catches every tap. Without a target the
// shade covers everything. It follows the target every frame, so a window that
// slides or grows keeps its hole in place.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class TutorialShade : public platform::Component {
public:
    static constexpr float DefaultPadding = 10;  // design px of light around the target
    static constexpr float MinPiece = 0.5f;      // a thinner piece is not drawn

    float Padding = DefaultPadding;

    void Deserialize(const platform::Fields& fields) override;
    void SetHole(platform::GameObject* target);
    void LateUpdate() override;
    // Lays the pieces out now (the frame calls it so the first drawn frame is
    // already right).
    void Layout();

private:
    platform::Ref<platform::GameObject> target_;
};
