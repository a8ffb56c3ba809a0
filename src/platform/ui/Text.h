// Text: a label. It wraps to its rect, aligns, and understands the markup <b>, <i> and
// <color=#rrggbb>...</color>. RichText is a Text that also draws the game's icon tokens
// ("|crystal", "|candle", "|warn", "|hell") as inline icons; it is a kind of Text, so code that
// looks for a Text finds it too.
#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

class Text : public Graphic {
public:
    enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    int fontSize = 32;
    Align alignment = Align::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    bool richText = true;       // markup on
    bool bestFit = false;       // shrink (down to minSize) until the text fits its rect
    int bestFitMinSize = 12;
    bool outline = false;       // a dark outline for text over pictures
    Color outlineColor{0, 0, 0, 0.85f};
    int outlineWidth = 2;       // pixels
    // Language of the text ("ar", "he", "th", "hi", "zh", "ja", "ko", ...): picks the face and the
    // direction when the letters alone do not say; "" lets the letters decide.
    std::string language;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Height the text needs at its rect's width (layout code and scroll contents use it).
    float PreferredHeight() const;
    // Width of the widest line when nothing wraps.
    float PreferredWidth() const;
    void Deserialize(const Fields& f) override;

    // The text as drawn: markup removed (icon tokens too when drawn as icons). Dumps and
    // `tap-text` compare against this.
    virtual std::string VisibleText() const;
    virtual bool DrawsIconTokens() const { return false; }

private:
    std::string text_;
};

class RichText : public Text {
public:
    bool DrawsIconTokens() const override { return true; }
    std::string VisibleText() const override;
};

}  // namespace platform
