/*
 * Loads the fields of a text in the world and derives its letter height and whether it shows.
 * Anchor and alignment both go through ReadName, which accepts a name or its index.
 */
#include "platform/world/TextMesh.h"

#include <array>

#include "platform/Fields.h"

namespace platform {
namespace {
// The position in the table is the enum value, so the order must match Anchor, and that of the
// next table Alignment.
constexpr std::array<const char*, 9> AnchorNames = {"UpperLeft",  "UpperCenter", "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft",  "LowerCenter", "LowerRight"};
constexpr std::array<const char*, 3> AlignmentNames = {"Left", "Center", "Right"};
// Letters per world unit: a font size of 10 at character size 1 is one unit tall.
constexpr float FontSizePerUnit = 10.0f;

template <class E, size_t N>
void ReadName(const Fields& f, std::string_view key, const std::array<const char*, N>& names, E& out) {
    const auto* j = f.Raw(key);
    // A missing key is no error; out keeps its value.
    if (!j) return;
    if (j->is_string())
        for (size_t i = 0; i < N; ++i)
            if (*j == names[i]) {
                out = static_cast<E>(i);
                return;
            }
    // For alignment, 2 means Right, while 3 falls through to the error and leaves out unchanged,
    // as does a string that matches no name.
    if (j->is_number_integer() && *j >= 0 && *j < int(N)) {
        out = static_cast<E>(j->get<int>());
        return;
    }
    f.Error(key, std::string("expected a name such as \"") + names[0] + "\"");
}
}  // namespace

void TextMesh::Deserialize(const Fields& f) {
    f.Get("text", text);
    f.Get("fontSize", fontSize);
    if (fontSize < 0) {
        f.Error("fontSize", "must not be negative");
        // EmWorldHeight then reads this 0 as DefaultFontSize.
        fontSize = 0;
    }
    f.Get("characterSize", characterSize);
    f.Get("lineSpacing", lineSpacing);
    ReadName(f, "anchor", AnchorNames, anchor);
    ReadName(f, "alignment", AlignmentNames, alignment);
    f.Get("color", color);
    f.Get("bold", bold);
    f.Get("sortingOrder", sortingOrder);
}

float TextMesh::EmWorldHeight() const {
    // Font size 0 counts as 13, so at character size 1 the height is 13 * 1 / 10 = 1.3 units.
    return float(fontSize > 0 ? fontSize : DefaultFontSize) * characterSize / FontSizePerUnit;
}

bool TextMesh::Visible() const { return !text.empty() && isActiveAndEnabled() && color.a > 0.0f; }

}  // namespace platform
