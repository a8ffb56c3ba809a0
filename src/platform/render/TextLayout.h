// TextLayout: turns a label's text (markup, icon tokens, emoji, several scripts) into lines of
// styled runs inside a box, measured with the real fonts, so that drawing, preferred heights and
// tap hit-tests agree to the pixel. Layouts are cached by everything that shapes them (LRU), so
// a static screen lays nothing out per frame. It never draws and never touches a renderer.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vector.h"
#include "platform/render/FontCache.h"

namespace platform {

class Text;

struct TextRequest {
    std::string text;
    int fontSize = 32;
    bool bold = false;
    bool richText = true;    // <b>, <i>, <color=..>, <size=..>
    bool iconTokens = false; // registered tokens ("|name") become emoji
    bool wrap = true;
    float width = 0;         // <= 0: never wrap
    float height = 0;        // only best fit reads it
    bool bestFit = false;
    int bestFitMinSize = 12;
    std::string language;    // a hint for the face and direction of text in no clear script

    // Everything above, as the cache key.
    std::string Key() const;
    static TextRequest From(const Text& text, float width, float height);
};

struct TextRun {
    enum class Kind : uint8_t { Glyphs, Emoji };
    Kind kind = Kind::Glyphs;
    std::string text;  // UTF-8 of the glyphs, or the emoji sequence
    FontFace face = FontFace::Latin;
    bool bold = false;
    bool italic = false;
    int size = 32;             // pixel size of the font (of the icon square for emoji)
    bool hasColor = false;     // a <color> tag: this colour replaces the label's
    Color color;
    float x = 0;               // left edge from the line's left edge, visual order
    float y = 0;               // top edge from the line's top edge
    float width = 0;
    float height = 0;
    // The range of VisibleText() this run shows (bytes), for hit tests on parts of a label.
    uint32_t visibleBegin = 0;
    uint32_t visibleEnd = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;   // without hanging trailing spaces
    float height = 0;  // line advance
};

struct LaidOutText {
    std::vector<TextLine> lines;
    float width = 0;   // the widest line
    float height = 0;  // sum of the line advances
    int fontSize = 0;  // the size used (best fit may shrink it)
    bool rightToLeft = false;
};

class TextLayout {
public:
    static constexpr size_t CacheCapacity = 1024;

    // Lays `request` out (cached). Never null; an empty text gives no lines and zero height.
    static std::shared_ptr<const LaidOutText> Lay(const TextRequest& request);
    // The text without markup (and without icon tokens when they are drawn as icons).
    static std::string Visible(std::string_view text, bool richText, bool iconTokens);
    // The emoji an icon token draws, or nullptr for a token nobody registered.
    static const char* IconEmoji(std::string_view token);
    // Icon tokens belong to the game, which registers each at start: token is the name after the
    // bar ("crystal" for "|crystal"), made of the letters a-z.
    static void AddIconToken(std::string token, std::string emoji);
    static void ClearIconTokens();
    static void ClearCache();
};

}  // namespace platform
