// TextMesh: text standing in the world (damage numbers, labels over pieces), drawn with the
// engine's built-in font (DejaVu Sans) at its object's position and scale. Its letters are
// fontSize x characterSize / 10 world units tall, so fontSize 30 under a 0.1 scale shows 30
// pixels through the default camera. It only describes what to draw.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace platform {

class TextMesh : public Component {
public:
    enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    enum class Alignment { Left, Center, Right };
    // The size a font size of 0 stands for, as in the authoring tool.
    static constexpr int DefaultFontSize = 13;

    std::string text;
    int fontSize = 0;
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    Anchor anchor = Anchor::UpperLeft;
    Alignment alignment = Alignment::Left;
    Color color = Color::White();
    bool bold = false;
    int sortingOrder = 0;

    void Deserialize(const Fields& f) override;
    // Height of one em in world units, before the object's scale.
    float EmWorldHeight() const;
    bool Visible() const;
};

}  // namespace platform
