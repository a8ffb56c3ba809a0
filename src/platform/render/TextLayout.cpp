/*
 * Turns a text request into lines of positioned runs. Parse cuts the string into cells with a
 * style and a font face, ResolveCommonFaces settles the faces of spaces and punctuation, and LayAt
 * groups cells into words, wraps them into line ranges and measures each range into runs.
 * TextLayout::Lay sits on top: it looks the request up in a least-recently-used cache and, for
 * best fit, calls LayAt at several sizes. The icon token table feeds Parse, so changing it must
 * also empty the cache.
 */
#include "platform/render/TextLayout.h"

#include <map>

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>

#include "platform/ui/Text.h"

namespace platform {
namespace {

// Without a font file the layout still has to answer; this is a typical sans advance per em.
constexpr float FallbackAdvancePerEm = 0.55f;
constexpr float FallbackLinePerEm = 1.2f;
// Line box limits per em; DejaVu (0.93 / 0.24) and the CJK faces sit inside them.
constexpr float MaxAscentPerEm = 1.15f;
constexpr float MaxDescentPerEm = 0.45f;
constexpr float LineGapPerEm = 0.1f;
// Longest markup tag we try to read; anything longer is text that happens to hold a '<'.
constexpr size_t MaxTagLength = 48;
constexpr int MinSizeTag = 4;
constexpr int MaxSizeTag = 256;

// Parse keeps each distinct style once and cells refer to it by index, so the comparison must
// cover every field that changes how text is drawn or measured.
struct Style {
    bool bold = false;
    bool italic = false;
    int size = 32;
    bool hasColor = false;
    Color color;
    bool operator==(const Style&) const = default;
};

// The smallest unit of layout: one code point, one whole emoji sequence or icon, or one line feed.
// Lines are only ever cut between cells.
struct Cell {
    enum class Kind : uint8_t { Glyph, Emoji, Break };
    Kind kind = Kind::Glyph;
    std::string text;
    uint32_t cp = 0;
    uint16_t style = 0;
    FontFace face = FontFace::Latin;
    // The character belongs to no single script, so `face` is provisional until ResolveCommonFaces
    // has run.
    bool common = false;
    bool space = false;
    bool breakAfter = false;
    // Byte range in Parsed::visible, not in the marked-up source. It is empty for an icon token,
    // which adds nothing to the visible text.
    uint32_t visBegin = 0, visEnd = 0;
};

// The game's icon tokens, token (without the bar) -> emoji; a map keeps each emoji's address.
std::map<std::string, std::string, std::less<>>& IconTokens() {
    // Built on first use, so tokens can be added even while other static objects are still being
    // set up.
    static std::map<std::string, std::string, std::less<>> tokens;
    return tokens;
}

struct NamedColor {
    const char* name;
    const char* hex;
};
// Names must be in lower case, because ReadTag lowers the whole tag before the lookup compares it
// exactly.
constexpr NamedColor NamedColors[] = {
    {"aqua", "#00ffff"},   {"black", "#000000"},   {"blue", "#0000ff"},   {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},   {"darkblue", "#0000a0"}, {"fuchsia", "#ff00ff"}, {"green", "#008000"},
    {"grey", "#808080"},   {"gray", "#808080"},    {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"},  {"red", "#ff0000"},    {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#ffffff"},   {"yellow", "#ffff00"},
};

// Decodes one code point; a broken byte stands for itself as U+FFFD so layout never stalls.
uint32_t Decode(std::string_view s, size_t i, size_t& len) {
    // The caller must pass i < s.size(), since this byte is read unchecked.
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow: 0xE2 >> 4 is 0xE, so two more. A stray
    // continuation byte gives -1 and is reported as broken, as is a sequence that the end of the
    // string cuts short.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0)) {
        len = 1;
        return 0xFFFD;
    }
    // Keep the payload bits of the lead byte, then append six from each following byte. E2 9C 85
    // goes 0x2, 0x9C, 0x2705.
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        auto n = static_cast<unsigned char>(s[i + k]);
        if ((n >> 6) != 0x2) {
            // Only the lead byte is consumed, so the next call starts on the byte that did not fit
            // and can still read a good character there.
            len = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    len = extra + 1;
    return cp;
}

// Characters outside the main emoji range that count as emoji on their own. Other symbols need a
// U+FE0F after them, which EmojiLength tests.
bool DefaultEmojiPresentation(uint32_t cp) {
    static const uint32_t singles[] = {0x231A, 0x231B, 0x23E9, 0x23EA, 0x23EB, 0x23EC, 0x23F0, 0x23F3, 0x25FD,
                                       0x25FE, 0x2614, 0x2615, 0x267F, 0x2693, 0x26A1, 0x26AA, 0x26AB, 0x26BD,
                                       0x26BE, 0x26C4, 0x26C5, 0x26CE, 0x26D4, 0x26EA, 0x26F2, 0x26F3, 0x26F5,
                                       0x26FA, 0x26FD, 0x2705, 0x270A, 0x270B, 0x2728, 0x274C, 0x274E, 0x2753,
                                       0x2754, 0x2755, 0x2757, 0x2795, 0x2796, 0x2797, 0x27B0, 0x27BF, 0x2B1B,
                                       0x2B1C, 0x2B50, 0x2B55};
    if (cp >= 0x2648 && cp <= 0x2653) return true;
    return std::find(std::begin(singles), std::end(singles), cp) != std::end(singles);
}

// Length in bytes of the emoji sequence starting at i, or 0 when none starts there.
size_t EmojiLength(std::string_view s, size_t i) {
    size_t len = 0;
    uint32_t cp = Decode(s, i, len);
    size_t next = 0;
    // Zero stands for the end of the text and matches none of the tests below.
    uint32_t after = i + len < s.size() ? Decode(s, i + len, next) : 0;
    bool start = (cp >= 0x1F000 && cp <= 0x1FAFF) || DefaultEmojiPresentation(cp) ||
                 (after == 0xFE0F && ((cp >= 0x2100 && cp <= 0x2BFF) || cp == 0xA9 || cp == 0xAE || cp == 0x3030 ||
                                      cp == 0x303D || cp == 0x3297 || cp == 0x3299));
    if (!start) return 0;
    size_t end = i + len;
    bool regional = cp >= 0x1F1E6 && cp <= 0x1F1FF;
    // Regional indicators are taken strictly in pairs, so four in a row become two emoji rather
    // than one long sequence.
    if (regional && after >= 0x1F1E6 && after <= 0x1F1FF) return end + next - i;
    while (end < s.size()) {
        size_t l = 0;
        uint32_t c = Decode(s, end, l);
        // These only extend a sequence that has already started; none of them is a start by itself
        // here.
        if (c == 0xFE0F || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F)) {
            end += l;
        } else if (c == 0x200D && end + l < s.size()) {
            // Whatever follows a joiner is taken into the sequence without a check. U+1F468,
            // U+200D, U+1F4BB is 4 + 3 + 4 = 11 bytes and one cell, so a line break cannot split
            // it. A joiner at the very end of the text is left out.
            size_t l2 = 0;
            Decode(s, end + l, l2);
            end += l + l2;
        } else {
            break;
        }
    }
    return end - i;
}

bool ParseColor(std::string_view v, Color& out) {
    // The value may be quoted. The size test keeps a lone quote mark from being treated as both
    // the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') return Color::FromHex(std::string(v).c_str(), out);
    for (auto& n : NamedColors)
        if (v == n.name) return Color::FromHex(n.hex, out);
    return false;
}

// Reads a markup tag at s[i] == '<' into the style stack; false leaves it as text.
bool ReadTag(std::string_view s, size_t& i, std::vector<Style>& stack) {
    // On failure neither `i` nor the stack has changed, so Parse goes on to lay out the '<' as an
    // ordinary character.
    size_t close = s.find('>', i);
    if (close == std::string_view::npos || close - i > MaxTagLength) return false;
    std::string tag(s.substr(i + 1, close - i - 1));
    for (auto& ch : tag)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    // An opening tag pushes a full copy of the current style with one field changed. Nested tags
    // therefore add up, and a pop restores everything the tag altered.
    Style top = stack.back();
    if (tag == "b") {
        top.bold = true;
    } else if (tag == "i") {
        top.italic = true;
    } else if (tag.starts_with("color=")) {
        Color c;
        if (!ParseColor(std::string_view(tag).substr(6), c)) return false;
        top.hasColor = true;
        top.color = c;
    } else if (tag.starts_with("size=")) {
        int v = 0;
        try {
            size_t used = 0;
            v = std::stoi(tag.substr(5), &used);
            // The whole value must be a number: "size=20px" stops after two of four characters and
            // stays text. A value too large for an int makes stoi throw and ends the same way.
            if (used != tag.size() - 5) return false;
        } catch (...) {
            return false;
        }
        top.size = std::clamp(v, MinSizeTag, MaxSizeTag);
    } else if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size") {
        // A closing tag ends the innermost open one, whatever its name. The base style at the
        // bottom must stay, as the next character reads stack.back(); a surplus closing tag is
        // swallowed without effect.
        if (stack.size() > 1) stack.pop_back();
        i = close + 1;
        return true;
    } else {
        return false;
    }
    stack.push_back(top);
    i = close + 1;
    return true;
}

struct Parsed {
    std::vector<Cell> cells;
    std::vector<Style> styles;
    std::string visible;
};

Parsed Parse(std::string_view s, bool rich, bool icons, Style base) {
    Parsed p;
    std::vector<Style> stack{base};
    p.styles.push_back(base);
    // Returns the index of the current style, adding it only if no equal one exists. Text after a
    // closed tag thus gets its earlier index back, and cells can be compared by index alone.
    auto styleIndex = [&]() -> uint16_t {
        for (size_t k = 0; k < p.styles.size(); ++k)
            if (p.styles[k] == stack.back()) return uint16_t(k);
        p.styles.push_back(stack.back());
        return uint16_t(p.styles.size() - 1);
    };
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (rich && c == '<' && ReadTag(s, i, stack)) continue;
        Cell cell;
        cell.style = styleIndex();
        cell.visBegin = uint32_t(p.visible.size());
        if (icons && c == '|') {
            // The token is the full run of lower-case letters after the bar and must match as a
            // whole. With only "gold" registered, "|golden" stays plain text.
            size_t n = 0;
            while (i + 1 + n < s.size() && s[i + 1 + n] >= 'a' && s[i + 1 + n] <= 'z') ++n;
            if (const char* emoji = TextLayout::IconEmoji(s.substr(i + 1, n))) {
                cell.kind = Cell::Kind::Emoji;
                cell.text = emoji;
                cell.face = FontFace::Emoji;
                // The icon is drawn but leaves no trace in the visible text, hence the empty
                // range.
                cell.visEnd = cell.visBegin;
                p.cells.push_back(std::move(cell));
                i += 1 + n;
                continue;
            }
        }
        if (c == '\r') {
            // Carriage returns are dropped from both cells and visible text, so "\r\n" makes a
            // single break.
            ++i;
            continue;
        }
        if (c == '\n') {
            cell.kind = Cell::Kind::Break;
            p.visible += '\n';
            cell.visEnd = uint32_t(p.visible.size());
            p.cells.push_back(std::move(cell));
            ++i;
            continue;
        }
        if (size_t e = EmojiLength(s, i)) {
            cell.kind = Cell::Kind::Emoji;
            cell.text = std::string(s.substr(i, e));
            cell.face = FontFace::Emoji;
            p.visible += cell.text;
            cell.visEnd = uint32_t(p.visible.size());
            p.cells.push_back(std::move(cell));
            i += e;
            continue;
        }
        size_t len = 0;
        uint32_t cp = Decode(s, i, len);
        cell.cp = cp == '\t' ? ' ' : cp;
        // A tab is measured and drawn as one space, and a broken byte as the replacement
        // character, so the font receives valid text for both.
        cell.text = cp == '\t' ? " " : (cp == 0xFFFD && len == 1 ? "\xEF\xBF\xBD" : std::string(s.substr(i, len)));
        cell.face = FontCache::FaceForCodepoint(cell.cp, cell.common);
        // Emoji sequences were handled above, so what arrives here is drawn as text and must not
        // ask for the emoji font.
        if (cell.face == FontFace::Emoji) cell.face = FontFace::Latin;
        cell.space = cell.cp == ' ' || cell.cp == 0x3000 || cell.cp == 0x200B;
        cell.breakAfter = cell.space || (cell.face == FontFace::Cjk && !cell.common);
        // A CJK character may start a line too, so the cell before it is a break opportunity.
        if (cell.face == FontFace::Cjk && !cell.common && !p.cells.empty()) p.cells.back().breakAfter = true;
        // The source bytes go in unchanged, even for a tab or a broken byte, so this text can
        // differ from what the cells draw.
        p.visible += std::string(s.substr(i, len));
        cell.visEnd = uint32_t(p.visible.size());
        p.cells.push_back(std::move(cell));
        i += len;
    }
    return p;
}

class Measurer {
public:
    // Keeps a reference, so the style list must outlive the measurer.
    Measurer(const std::vector<Style>& styles) : styles_(styles) {}

    // Fetched anew for each measurement instead of being kept, because a request for another size
    // can change the font behind an earlier pointer.
    TTF_Font* Font(FontFace face, const Style& st) const { return FontCache::Get(face, st.size, st.bold, st.italic); }

    float GlyphWidth(const std::string& text, FontFace face, const Style& st) const {
        TTF_Font* f = Font(face, st);
        int w = 0, h = 0;
        if (f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return float(w);
        // Without a usable font, count code points by skipping continuation bytes. "abc" at size
        // 32 gives 3 * 32 * 0.55 = 52.8.
        size_t n = 0;
        for (size_t i = 0; i < text.size(); ++i) n += (static_cast<unsigned char>(text[i]) >> 6) != 0x2;
        return float(n) * st.size * FallbackAdvancePerEm;
    }
    // Emoji and icons are squares as high as the Latin font's line in the same style, so they grow
    // with the text around them.
    float IconSize(const Style& st) const {
        TTF_Font* f = Font(FontFace::Latin, st);
        return f ? float(TTF_FontHeight(f)) : st.size * FallbackLinePerEm;
    }
    // Width of cells [b, e) as they would be drawn in runs.
    float Width(const std::vector<Cell>& cells, size_t b, size_t e) const {
        float w = 0;
        size_t k = b;
        while (k < e) {
            const Cell& c = cells[k];
            if (c.kind == Cell::Kind::Emoji) {
                w += IconSize(styles_[c.style]);
                ++k;
                continue;
            }
            if (c.kind == Cell::Kind::Break) {
                ++k;
                continue;
            }
            // Neighbouring cells of one style and face are measured as one string, since kerning
            // and shaping make it differ from the sum of its letters. LayAt joins its runs by the
            // same rule; change both together.
            std::string text;
            size_t j = k;
            while (j < e && cells[j].kind == Cell::Kind::Glyph && cells[j].style == c.style && cells[j].face == c.face)
                text += cells[j++].text;
            w += GlyphWidth(text, c.face, styles_[c.style]);
            k = j;
        }
        return w;
    }

private:
    const std::vector<Style>& styles_;
};

// Spaces and punctuation take the face of the script around them when that face has them, so an
// Arabic phrase is shaped as one run; otherwise DejaVu draws them.
void ResolveCommonFaces(Parsed& p, FontFace paragraph) {
    // Common characters ahead of the first letter take the paragraph's face, so an opening bracket
    // can join the run that follows it.
    FontFace last = paragraph == FontFace::Emoji ? FontFace::Latin : paragraph;
    for (auto& c : p.cells) {
        if (c.kind != Cell::Kind::Glyph) continue;
        if (!c.common) {
            last = c.face;
            continue;
        }
        // Latin is the default, and the surrounding face replaces it only when its font really has
        // the character.
        c.face = FontFace::Latin;
        if (last != FontFace::Latin) {
            const Style& st = p.styles[c.style];
            TTF_Font* f = FontCache::Get(last, st.size, st.bold, st.italic);
            if (f && TTF_GlyphIsProvided32(f, c.cp)) c.face = last;
        }
    }
}

// Cells [begin, end) include the spaces behind the word, while contentEnd stops before them. Only
// the content decides whether the word fits on a line.
struct Word {
    size_t begin, contentEnd, end;
    bool isBreak;
};

// Lays the text out at `size` and does not read rq.fontSize, so Lay can try other sizes with one
// request. `brokeWord` reports that a word had to be cut between characters.
LaidOutText LayAt(const TextRequest& rq, int size, bool& brokeWord) {
    LaidOutText out;
    out.fontSize = size;
    brokeWord = false;
    Style base;
    base.bold = rq.bold;
    base.size = size;
    Parsed p = Parse(rq.text, rq.richText, rq.iconTokens, base);
    FontFace hinted = FontCache::FaceForLanguage(rq.language);
    ResolveCommonFaces(p, hinted);
    // Direction of the paragraph: the language hint, else the first letter of a clear script.
    out.rightToLeft = FontCache::RightToLeft(hinted);
    // A Latin hint does not settle the direction. The first character of a definite script does,
    // so punctuation or emoji in front of an Arabic sentence have no say.
    if (hinted == FontFace::Latin)
        for (auto& c : p.cells)
            if (c.kind == Cell::Kind::Glyph && !c.common) {
                out.rightToLeft = FontCache::RightToLeft(c.face);
                break;
            }
    Measurer m(p.styles);
    const auto& cells = p.cells;

    std::vector<Word> words;
    // Each word runs up to and including the first cell that allows a break after it. "ab  cd"
    // gives [0,3) with content up to 2, then [3,4) with no content for the second space, then
    // [4,6).
    for (size_t k = 0; k < cells.size();) {
        if (cells[k].kind == Cell::Kind::Break) {
            words.push_back({k, k + 1, k + 1, true});
            ++k;
            continue;
        }
        size_t j = k;
        while (j < cells.size() && cells[j].kind != Cell::Kind::Break && !cells[j].breakAfter) ++j;
        if (j < cells.size() && cells[j].kind != Cell::Kind::Break) ++j;  // include the breaking cell
        size_t contentEnd = j;
        while (contentEnd > k && cells[contentEnd - 1].space) --contentEnd;
        words.push_back({k, contentEnd, j, false});
        k = j;
    }

    bool wrapping = rq.wrap && rq.width > 0;
    std::vector<std::pair<size_t, size_t>> lineRanges;
    size_t lineBegin = 0;
    size_t lineEnd = 0;
    float lineWidth = 0;  // with the trailing spaces of the words so far
    bool lineHasContent = false;
    // Stores the current range and starts an empty line at `next`. Callers must set lineEnd first.
    auto closeLine = [&](size_t next) {
        lineRanges.push_back({lineBegin, lineEnd});
        lineBegin = lineEnd = next;
        lineWidth = 0;
        lineHasContent = false;
    };
    for (const Word& w : words) {
        if (w.isBreak) {
            // The break cell stays out of both the line it ends and the next one, so the run loop
            // below meets only glyphs and emoji.
            lineEnd = w.begin;
            closeLine(w.end);
            continue;
        }
        float contentW = m.Width(cells, w.begin, w.contentEnd);
        // Trailing spaces of the new word are ignored, so they may hang over the edge. At width
        // 100, a line of 60 takes a word of 40, but one of 41 makes 101 > 100.5 and wraps.
        if (wrapping && lineHasContent && lineWidth + contentW > rq.width + 0.5f) {
            closeLine(w.begin);
        }
        if (wrapping && contentW > rq.width + 0.5f) {
            // A word wider than the box is cut between characters, the way a long URL wraps.
            brokeWord = true;
            // Any earlier content on the line was closed just above, because a word too wide alone
            // is also too wide behind other words. Resetting lineBegin below therefore loses
            // nothing.
            size_t k = w.begin;
            while (k < w.contentEnd) {
                // At least one cell goes on each line, even in a box narrower than a character;
                // without this the loop would not advance.
                size_t j = k + 1;
                while (j < w.contentEnd && m.Width(cells, k, j + 1) <= rq.width + 0.5f) ++j;
                if (j < w.contentEnd) {
                    lineEnd = j;
                    lineBegin = k;
                    closeLine(j);
                    k = j;
                } else {
                    // The last piece leaves its line open, so the following words can continue
                    // behind it.
                    lineBegin = k;
                    lineEnd = w.end;
                    lineWidth = m.Width(cells, k, w.end);
                    lineHasContent = true;
                    k = j;
                }
            }
            continue;
        }
        lineEnd = w.end;
        lineWidth += m.Width(cells, w.begin, w.end);
        lineHasContent = true;
    }
    // The last line, also the empty one after a trailing line feed; an empty text has none.
    if (!cells.empty()) lineRanges.push_back({lineBegin, lineEnd});

    // Read now: the font is shared by every size of its file, and the runs below set others.
    TTF_Font* baseFont = FontCache::Get(FontFace::Latin, size, rq.bold, false);
    float baseSkip = baseFont ? float(TTF_FontLineSkip(baseFont)) : size * FallbackLinePerEm;
    float baseAscent = baseFont ? float(TTF_FontAscent(baseFont)) : size * 0.8f;
    float baseHeight = baseFont ? float(TTF_FontHeight(baseFont)) : size * FallbackLinePerEm;
    for (auto [b, e] : lineRanges) {
        TextLine line;
        // Spaces at the end of a line get no run and do not count in its width.
        size_t contentEnd = e;
        while (contentEnd > b && cells[contentEnd - 1].space) --contentEnd;
        float ascent = 0, descent = 0, skip = 0;
        for (size_t k = b; k < contentEnd;) {
            const Cell& c = cells[k];
            const Style& st = p.styles[c.style];
            TextRun run;
            run.bold = st.bold;
            run.italic = st.italic;
            run.hasColor = st.hasColor;
            run.color = st.color;
            run.face = c.face;
            run.visibleBegin = c.visBegin;
            size_t j = k + 1;
            if (c.kind == Cell::Kind::Emoji) {
                run.kind = TextRun::Kind::Emoji;
                run.text = c.text;
                run.width = run.height = m.IconSize(st);
                run.size = int(std::lround(run.width));
            } else {
                std::string text = c.text;
                while (j < contentEnd && cells[j].kind == Cell::Kind::Glyph && cells[j].style == c.style &&
                       cells[j].face == c.face)
                    text += cells[j++].text;
                run.text = std::move(text);
                run.size = st.size;
                run.width = m.GlyphWidth(run.text, c.face, st);
                TTF_Font* f = m.Font(c.face, st);
                float a = f ? float(TTF_FontAscent(f)) : st.size * 0.8f;
                float h = f ? float(TTF_FontHeight(f)) : st.size * FallbackLinePerEm;
                run.height = h;
                run.y = a;  // ascent for now; becomes a top offset below
                // Some faces (Noto Sans Arabic) reserve room for stacked marks that real text
                // rarely uses; trusting it would double-space a paragraph.
                float effAscent = std::min(a, st.size * MaxAscentPerEm);
                // Both parts are capped in proportion to the size: at size 32, ascent at 36.8 and
                // descent at 14.4.
                float effDescent = std::min(h - a, st.size * MaxDescentPerEm);
                ascent = std::max(ascent, effAscent);
                descent = std::max(descent, effDescent);
                // The line skip is capped too, at the limited box plus a small gap. For size 32
                // that is at most 36.8 + 14.4 + 3.2 = 54.4.
                skip = std::max(skip, std::min(f ? float(TTF_FontLineSkip(f)) : h, effAscent + effDescent + st.size * LineGapPerEm));
            }
            run.visibleEnd = cells[j - 1].visEnd;
            line.width += run.width;
            line.runs.push_back(std::move(run));
            k = j;
        }
        // Nothing set the metrics: the line is blank or holds only emoji. The base font's values
        // give it a normal height.
        if (ascent == 0 && descent == 0) {
            ascent = baseAscent;
            descent = baseHeight - ascent;
        }
        float box = ascent + descent;
        line.height = std::max({skip, box, line.runs.empty() ? baseSkip : 0.0f});
        for (auto& r : line.runs) {
            if (r.kind == TextRun::Kind::Emoji) {
                line.height = std::max(line.height, r.height);
                r.y = (box - r.height) / 2;
            } else {
                // Turns the stored ascent into a top offset that puts all runs on one baseline:
                // with a line ascent of 30, a run ascent of 12 starts at 18. It is negative for a
                // face whose ascent was capped above, whose spare room then reaches over the
                // line's top.
                r.y = ascent - r.y;
            }
        }
        // Visual order: left to right, or right to left for Arabic and Hebrew paragraphs (each
        // run is already shaped in its own direction).
        float x = 0;
        // Runs stay in reading order and only their positions are mirrored. With widths 30 and 70
        // the first run gets x = 70 and the second x = 0.
        if (out.rightToLeft) {
            for (auto& r : line.runs) {
                r.x = line.width - x - r.width;
                x += r.width;
            }
        } else {
            for (auto& r : line.runs) {
                r.x = x;
                x += r.width;
            }
        }
        out.width = std::max(out.width, line.width);
        out.height += line.height;
        out.lines.push_back(std::move(line));
    }
    return out;
}

// Each map entry holds an iterator to its key in `order`, so the two must always gain and lose
// entries together.
struct Lru {
    std::list<std::string> order;  // most recent first
    std::unordered_map<std::string, std::pair<std::shared_ptr<const LaidOutText>, std::list<std::string>::iterator>> map;
};
Lru& Cache() {
    static Lru lru;
    return lru;
}

}  // namespace

// Every input that changes the layout must appear here, or two different texts would share one
// result. Width and height are rounded to quarter pixels, so 100.0 and 100.1 share an entry.
// Height and minimum size count only for best fit, and the free-form text comes last, behind the
// separators.
std::string TextRequest::Key() const {
    std::string k;
    k.reserve(text.size() + 64);
    k += std::to_string(fontSize) + '\x1f' + (bold ? 'b' : '-') + (richText ? 'r' : '-') + (iconTokens ? 'i' : '-') +
         (wrap ? 'w' : '-') + (bestFit ? 'f' : '-') + '\x1f' + std::to_string(std::lround(width * 4)) + '\x1f' +
         (bestFit ? std::to_string(std::lround(height * 4)) + '\x1f' + std::to_string(bestFitMinSize) : "") + '\x1f' +
         language + '\x1f' + text;
    return k;
}

TextRequest TextRequest::From(const Text& t, float width, float height) {
    TextRequest r;
    r.text = t.GetText();
    r.fontSize = t.fontSize;
    r.bold = t.bold;
    r.richText = t.richText;
    r.iconTokens = t.DrawsIconTokens();
    r.wrap = t.wrap;
    r.width = width;
    r.height = height;
    r.bestFit = t.bestFit;
    r.bestFitMinSize = t.bestFitMinSize;
    r.language = t.language;
    return r;
}

// The result is shared and read-only. A caller's pointer stays valid after its entry is evicted or
// the cache is cleared.
std::shared_ptr<const LaidOutText> TextLayout::Lay(const TextRequest& request) {
    auto& lru = Cache();
    std::string key = request.Key();
    if (auto it = lru.map.find(key); it != lru.map.end()) {
        // Splicing moves the node without invalidating the iterator stored in the map.
        lru.order.splice(lru.order.begin(), lru.order, it->second.second);
        return it->second.first;
    }
    TextRequest rq = request;
    rq.fontSize = std::max(1, rq.fontSize);
    bool broke = false;
    LaidOutText result = LayAt(rq, rq.fontSize, broke);
    if (rq.bestFit) {
        // A width or height of zero or less sets no limit. A cut word counts as not fitting, so
        // best fit prefers smaller text to a broken word.
        auto fits = [&](const LaidOutText& l, bool brokeWord) {
            bool tall = rq.height > 0 && l.height > rq.height + 0.5f;
            bool wide = rq.width > 0 && l.width > rq.width + 0.5f;
            return !tall && !wide && !brokeWord;
        };
        if (!fits(result, broke)) {
            // The largest size that fits, by bisection: fitting only gets easier as text shrinks.
            int lo = std::min(std::max(1, rq.bestFitMinSize), rq.fontSize), hi = rq.fontSize - 1;
            // The smallest size is the starting answer and is returned even if it does not fit
            // either.
            LaidOutText best = LayAt(rq, lo, broke);
            while (lo < hi) {
                // Rounds up so that the range always shrinks: with lo 10 and hi 11 it tries 11,
                // while rounding down would try 10 again and never end.
                int mid = (lo + hi + 1) / 2;
                LaidOutText t = LayAt(rq, mid, broke);
                if (fits(t, broke)) {
                    lo = mid;
                    best = std::move(t);
                } else {
                    hi = mid - 1;
                }
            }
            result = std::move(best);
        }
    }
    auto shared = std::make_shared<const LaidOutText>(std::move(result));
    lru.order.push_front(key);
    lru.map.emplace(std::move(key), std::make_pair(shared, lru.order.begin()));
    while (lru.map.size() > CacheCapacity) {
        // The map entry goes first, as its key is read from the list node that the next line
        // destroys.
        lru.map.erase(lru.order.back());
        lru.order.pop_back();
    }
    return shared;
}

// Uses the same parser as the layout, so the visibleBegin and visibleEnd of a run index into this
// string when the flags match. The style passed in has no effect on it.
std::string TextLayout::Visible(std::string_view text, bool richText, bool iconTokens) {
    return Parse(text, richText, iconTokens, Style{}).visible;
}

// Gives nullptr for an unknown token. The pointer belongs to the table and holds until that token
// is set again or the table is cleared.
const char* TextLayout::IconEmoji(std::string_view token) {
    auto& tokens = IconTokens();
    auto it = tokens.find(token);
    return it == tokens.end() ? nullptr : it->second.c_str();
}

void TextLayout::AddIconToken(std::string token, std::string emoji) {
    IconTokens()[std::move(token)] = std::move(emoji);
    ClearCache();  // a text laid out before may hold the token as letters
}

void TextLayout::ClearIconTokens() {
    IconTokens().clear();
    ClearCache();
}

void TextLayout::ClearCache() {
    Cache().map.clear();
    Cache().order.clear();
}

}  // namespace platform
