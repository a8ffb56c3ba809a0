// FontCache: the engine's open fonts, one TTF_Font per font file set up for each request, and the choice
// of face by script (DejaVu for Latin and Cyrillic, Noto faces for Arabic, Hebrew, Thai, Devanagari
// and CJK, Noto Color Emoji for emoji). Paths come from the settings, then fontconfig, then the
// Debian defaults. It never renders and never frees a font while a frame may still use it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace platform {

enum class FontFace : uint8_t { Latin, Arabic, Hebrew, Thai, Devanagari, Cjk, Emoji };

class FontCache {
public:
    // The colour emoji font only exists as bitmaps of this size; it is scaled when drawn.
    static constexpr int EmojiNativeSize = 109;

    // Initialises SDL_ttf on first use; false when it cannot (then nothing draws text).
    static bool Ensure();
    // The font of `face` at `pixelSize` (clamped to a sane range), with bold/italic applied by a
    // real face where one exists, else synthesised. nullptr (and one log line per face) when the
    // face's file cannot be opened; callers fall back to FontFace::Latin. Every size and style of
    // a file shares one font: it is set up as asked until the next Get or GetOutlined, so read
    // what you need from it before asking for another.
    static TTF_Font* Get(FontFace face, int pixelSize, bool bold, bool italic);
    // The same font with an outline of `outline` pixels (shared as Get's is).
    static TTF_Font* GetOutlined(FontFace face, int pixelSize, bool bold, bool italic, int outline);
    static TTF_Font* Emoji();

    // Prepares `font` for shaping a run of `face` text (direction and script for HarfBuzz).
    static void PrepareShaping(TTF_Font* font, FontFace face);
    static bool RightToLeft(FontFace face) { return face == FontFace::Arabic || face == FontFace::Hebrew; }
    // The face a language code asks for ("ar", "he", "th", "hi", "zh", "ja", "ko"); Latin for others.
    static FontFace FaceForLanguage(std::string_view language);
    // Which face draws a code point; `common` is true for spaces, digits and punctuation, which
    // take the face of the text around them.
    static FontFace FaceForCodepoint(uint32_t cp, bool& common);
    // The file a face is read from (resolved once).
    static const std::string& PathOf(FontFace face, bool bold);

    // Closes every font (tests; the window's shutdown).
    static void CloseAll();
};

}  // namespace platform
