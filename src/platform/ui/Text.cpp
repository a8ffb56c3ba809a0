/*
 * Loads a label's fields from serialized data and answers questions about its size and plain text.
 * Deserialize checks the font size and the alignment, reports a bad value through Fields::Error
 * and carries on with a usable one. The measuring methods build a TextRequest from the label and
 * override switches on that request, so the label itself stays unchanged.
 */
#include "platform/ui/Text.h"

#include <array>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/render/TextLayout.h"

namespace platform {
namespace {
// Indexed by the value of Text::Align, so the order must match the enum: index 4 is MiddleCenter
// in both.
constexpr std::array<const char*, 9> AlignNames = {"UpperLeft",  "UpperCenter", "UpperRight",
                                                   "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                   "LowerLeft",  "LowerCenter", "LowerRight"};
// Sizes outside this range are authoring mistakes (a 0 or a pasted pixel height).
constexpr int MinFontSize = 1;
constexpr int MaxFontSize = 300;
}  // namespace

void Text::Deserialize(const Fields& f) {
    Graphic::Deserialize(f);
    f.Get("text", text_);
    f.Get("fontSize", fontSize);
    if (fontSize < MinFontSize || fontSize > MaxFontSize) {
        f.Error("fontSize", "out of range 1..300; 32 is used");
        fontSize = 32;
    }
    if (const auto* j = f.Raw("alignment")) {
        bool ok = false;
        if (j->is_string())
            for (size_t i = 0; i < AlignNames.size(); ++i)
                if (*j == AlignNames[i]) {
                    alignment = static_cast<Align>(i);
                    ok = true;
                }
        // A number is taken as the index itself, 0 to 8; 9 or -1 ends in the error below and
        // alignment keeps its value.
        if (j->is_number_integer() && *j >= 0 && *j < int(AlignNames.size())) {
            alignment = static_cast<Align>(j->get<int>());
            ok = true;
        }
        if (!ok) f.Error("alignment", "expected a name such as \"MiddleCenter\"");
    }
    f.Get("wrap", wrap);
    f.Get("bold", bold);
    f.Get("richText", richText);
    f.Get("bestFit", bestFit);
    f.Get("bestFitMinSize", bestFitMinSize);
    f.Get("outline", outline);
    f.Get("outlineColor", outlineColor);
    f.Get("outlineWidth", outlineWidth);
    f.Get("language", language);
}

float Text::PreferredHeight() const {
    TextRequest rq = TextRequest::From(*this, gameObject().RectSize().x, 0);
    // Measures at fontSize itself; with best fit on, the answer could be for a shrunken size.
    rq.bestFit = false;
    return TextLayout::Lay(rq)->height;
}

float Text::PreferredWidth() const {
    TextRequest rq = TextRequest::From(*this, 0, 0);
    rq.bestFit = false;
    rq.wrap = false;
    return TextLayout::Lay(rq)->width;
}

std::string Text::VisibleText() const { return TextLayout::Visible(text_, richText, false); }

// Passes true so that icon tokens are removed as well, in step with DrawsIconTokens.
std::string RichText::VisibleText() const { return TextLayout::Visible(GetText(), richText, true); }

}  // namespace platform
