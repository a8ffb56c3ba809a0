/*
 * Turns a face, size and style into a font ready for SDL_ttf, and picks faces from language codes
 * or code points. A request goes from Get or GetOutlined to Open, which calls Ensure, finds the
 * file through LocateCached and takes or opens the one font kept for that file and index. Open
 * then changes only the settings that differ from the last request, so the returned pointer
 * reflects the latest call alone. Emoji keeps its own font in a separate slot. Resolved paths and
 * reported failures last for the process, while CloseAll drops the open fonts and the next request
 * opens them again.
 */
#include "platform/render/FontCache.h"

#include <cstdlib>

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "platform/Log.h"
#include "platform/Settings.h"

namespace platform {
namespace {

// Below this a glyph is unreadable; above it a texture line would be larger than any screen.
constexpr int MinPixelSize = 4;
constexpr int MaxPixelSize = 512;

struct FaceInfo {
    const char* settingsKey;   // regular weight
    const char* family;        // asked of fontconfig
    const char* lang;
    const char* debianRegular;
    const char* debianBold;
    const char* script;        // ISO 15924, for HarfBuzz
};

// The table is indexed by the enum's value, so its rows must stay in the order of FontFace, and a
// new face needs a row at the same position.
const FaceInfo& Info(FontFace face) {
    static const FaceInfo infos[] = {
        {"fonts.text", "DejaVu Sans", "en", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "Latn"},
        {"fonts.arabic", "Noto Sans Arabic", "ar", "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", "Arab"},
        {"fonts.hebrew", "Noto Sans Hebrew", "he", "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf", "Hebr"},
        {"fonts.thai", "Noto Sans Thai", "th", "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", "Thai"},
        {"fonts.devanagari", "Noto Sans Devanagari", "hi",
         "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", "Deva"},
        {"fonts.cjk", "Noto Sans CJK SC", "zh-cn", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
         "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Hani"},
        {"fonts.emoji", "Noto Color Emoji", "und-zsye", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
         "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "Zsye"},
    };
    return infos[static_cast<int>(face)];
}

struct Located {
    std::string path;
    int index = 0;
};

bool Exists(const std::string& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// fontconfig's answer for a family, accepted only when it really is that family: asked for a face
// it lacks, fontconfig happily offers DejaVu, whose Arabic has no shaping tables worth the name.
Located AskFontconfig(const FaceInfo& info, bool bold) {
    Located out;
    if (!FcInit()) return out;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(info.family));
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>(info.lang));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            std::string_view(reinterpret_cast<char*>(family)) == info.family) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // The strings belong to match, so the path is copied into out before FcPatternDestroy
            // frees them.
            out = {reinterpret_cast<char*>(file), index};
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return out;
}

// Tries the sources in order and, for a bold with no file, starts again with the regular weight.
// The last resort is returned even when no such file exists, so that Open fails on a named path
// and can log it.
Located Locate(FontFace face, bool bold) {
    const FaceInfo& info = Info(face);
    std::string debian = bold ? info.debianBold : info.debianRegular;
    if (face == FontFace::Latin || face == FontFace::Emoji) {
        std::string key = face == FontFace::Latin && bold ? "fonts.bold" : info.settingsKey;
        std::string path = Settings::Get(key, debian);
        if (Exists(path)) return {path, 0};
        if (bold) return Locate(face, false);
        return {path, 0};
    }
    // The script faces have one settings key (the regular weight); their bold comes from
    // fontconfig or the Debian path.
    if (!bold) {
        std::string path = Settings::Get(info.settingsKey, "");
        if (Exists(path)) return {path, 0};
    }
    Located fc = AskFontconfig(info, bold);
    if (Exists(fc.path)) return fc;
    if (Exists(debian)) return {debian, 0};
    if (bold) return Locate(face, false);
    return {debian, 0};
}

// Each face and weight is resolved at most once, so a settings change after the first request has
// no effect here. The reference stays valid, since a std::map does not move its entries and
// nothing erases from this one.
const Located& LocateCached(FontFace face, bool bold) {
    static std::map<std::pair<FontFace, bool>, Located> cache;
    auto key = std::make_pair(face, bold);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, Locate(face, bold)).first;
    return it->second;
}

std::string ItalicPath(bool bold) {
    return bold ? Settings::Get("fonts.boldItalic", "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf")
                : Settings::Get("fonts.italic", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf");
}

// One open font per file, set up for each call's size, style and outline: a face open once per
// size kept its own tables, shaping data and glyph cache, a few hundred kilobytes each.
struct Shared {
    TTF_Font* font = nullptr;
    int size = 0;
    int style = TTF_STYLE_NORMAL;
    int outline = 0;
    // The face whose direction and script the font was last prepared for; two faces can be set to
    // the same file, so the file alone does not tell.
    FontFace shapedAs = FontFace::Latin;
};
std::map<std::pair<std::string, int>, Shared>& Fonts() {
    static std::map<std::pair<std::string, int>, Shared> fonts;
    return fonts;
}
struct EmojiSlot {
    TTF_Font* font = nullptr;
    // Set before the open is attempted, so a failed open is not repeated until CloseAll resets the
    // slot.
    bool tried = false;
};
EmojiSlot& EmojiFont() {
    static EmojiSlot slot;
    return slot;
}
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

// Returns the shared font set up for this request, or nullptr when SDL_ttf, the file or the size
// change fails. The size is clamped before it is compared or stored, so a request for 2 and one
// for 4 both look for size 4.
TTF_Font* Open(FontFace face, int size, bool bold, bool italic, int outline) {
    if (!FontCache::Ensure()) return nullptr;
    size = std::clamp(size, MinPixelSize, MaxPixelSize);
    int synth = TTF_STYLE_NORMAL;
    Located where = LocateCached(face, bold);
    if (face == FontFace::Latin && italic && Exists(ItalicPath(bold))) {
        where = {ItalicPath(bold), 0};
    } else if (italic) {
        synth |= TTF_STYLE_ITALIC;
    }
    // The same path for both weights means Locate found no separate bold, so the weight is
    // synthesised. With a real bold oblique file the path differs from the regular one and no
    // weight is added.
    if (bold && where.path == LocateCached(face, false).path) synth |= TTF_STYLE_BOLD;

    // The entry is made before the open. If the open fails, it stays with a null font, and later
    // requests for the file return nullptr without trying again until CloseAll clears the map.
    auto [it, fresh] = Fonts().try_emplace({where.path, where.index});
    Shared& shared = it->second;
    if (fresh) {
        shared.font = TTF_OpenFontIndex(where.path.c_str(), size, where.index);
        if (!shared.font) {
            if (Reported().insert(where.path).second)
                Log::Error("Fonts: cannot open " + where.path + ": " + TTF_GetError());
            return nullptr;
        }
        shared.size = size;
        TTF_SetFontStyle(shared.font, synth);
        shared.style = synth;
        TTF_SetFontHinting(shared.font, TTF_HINTING_LIGHT);
        TTF_SetFontKerning(shared.font, 1);
        if (outline > 0) TTF_SetFontOutline(shared.font, outline);
        shared.outline = outline;
        FontCache::PrepareShaping(shared.font, face);
        shared.shapedAs = face;
        return shared.font;
    }
    if (!shared.font) return nullptr;
    // Each setter empties the font's glyph cache: only what differs is set.
    if (shared.size != size && TTF_SetFontSize(shared.font, size) == 0) shared.size = size;
    if (shared.style != synth) {
        TTF_SetFontStyle(shared.font, synth);
        shared.style = synth;
    }
    if (shared.outline != outline) {
        TTF_SetFontOutline(shared.font, outline);
        shared.outline = outline;
    }
    if (shared.shapedAs != face) {
        FontCache::PrepareShaping(shared.font, face);
        shared.shapedAs = face;
    }
    // A failed resize leaves shared.size at the old value, so the caller gets nullptr rather than
    // a font of the wrong size, and the next request tries again.
    return shared.size == size ? shared.font : nullptr;
}

bool InRange(uint32_t cp, uint32_t lo, uint32_t hi) { return cp >= lo && cp <= hi; }

}  // namespace

bool FontCache::Ensure() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        static bool reported = false;
        if (!reported) Log::Error(std::string("Fonts: TTF_Init failed: ") + TTF_GetError());
        reported = true;
        return false;
    }
    // Fonts live for the whole process; closing them at exit keeps leak checkers quiet.
    static bool registered = false;
    // The exit handler is registered once only, even if SDL_ttf is shut down and initialised
    // again.
    if (!registered) {
        registered = true;
        Fonts();  // built before the handler is registered, so they are destroyed after it runs
        EmojiFont();
        std::atexit([] {
            FontCache::CloseAll();
            TTF_Quit();
        });
    }
    return true;
}

TTF_Font* FontCache::Get(FontFace face, int pixelSize, bool bold, bool italic) {
    // Size, weight and slant are ignored for emoji, whose one font is opened at EmojiNativeSize.
    if (face == FontFace::Emoji) return Emoji();
    return Open(face, pixelSize, bold, italic, 0);
}

TTF_Font* FontCache::GetOutlined(FontFace face, int pixelSize, bool bold, bool italic, int outline) {
    if (face == FontFace::Emoji) return Emoji();
    return Open(face, pixelSize, bold, italic, std::max(0, outline));
}

TTF_Font* FontCache::Emoji() {
    if (!Ensure()) return nullptr;
    EmojiSlot& slot = EmojiFont();
    if (slot.tried) return slot.font;
    slot.tried = true;
    const Located& where = LocateCached(FontFace::Emoji, false);
    slot.font = TTF_OpenFont(where.path.c_str(), EmojiNativeSize);
    if (!slot.font && Reported().insert(where.path).second)
        Log::Error("Fonts: cannot open the emoji font " + where.path + ": " + TTF_GetError());
    return slot.font;
}

// Both settings stay on the font until changed, so Open calls this again when another face takes
// over the same file.
void FontCache::PrepareShaping(TTF_Font* font, FontFace face) {
    if (!font) return;
    TTF_SetFontDirection(font, RightToLeft(face) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, Info(face).script);
}

FontFace FontCache::FaceForLanguage(std::string_view language) {
    // Keeps the part before the first separator: "zh-TW" and "zh_TW" both give "zh". Without a
    // separator find_first_of returns npos and substr keeps the whole code. The comparisons below
    // are case-sensitive.
    std::string_view lang = language.substr(0, language.find_first_of("-_"));
    if (lang == "ar" || lang == "fa" || lang == "ur") return FontFace::Arabic;
    if (lang == "he" || lang == "iw" || lang == "yi") return FontFace::Hebrew;
    if (lang == "th") return FontFace::Thai;
    if (lang == "hi" || lang == "mr" || lang == "ne") return FontFace::Devanagari;
    if (lang == "zh" || lang == "ja" || lang == "ko") return FontFace::Cjk;
    return FontFace::Latin;
}

FontFace FontCache::FaceForCodepoint(uint32_t cp, bool& common) {
    common = false;
    if (cp < 0x80) {
        bool letter = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
        // For '5' (0x35) common becomes true, so the Latin returned is only a default; for 'A' it
        // stays false and Latin is meant.
        common = !letter;
        return FontFace::Latin;
    }
    // The zero-width joiner U+200D, used inside emoji sequences, lies in 0x2000 to 0x206F and so
    // counts as common.
    if (cp == 0xA0 || InRange(cp, 0x2000, 0x206F) || InRange(cp, 0x20A0, 0x20CF) || cp == 0xFEFF) {
        common = true;
        return FontFace::Latin;
    }
    if (InRange(cp, 0x0600, 0x06FF) || InRange(cp, 0x0750, 0x077F) || InRange(cp, 0x08A0, 0x08FF) ||
        InRange(cp, 0xFB50, 0xFDFF) || InRange(cp, 0xFE70, 0xFEFE))
        return FontFace::Arabic;
    if (InRange(cp, 0x0590, 0x05FF) || InRange(cp, 0xFB1D, 0xFB4F)) return FontFace::Hebrew;
    if (InRange(cp, 0x0E00, 0x0E7F)) return FontFace::Thai;
    if (InRange(cp, 0x0900, 0x097F) || InRange(cp, 0xA8E0, 0xA8FF)) return FontFace::Devanagari;
    if (InRange(cp, 0x1100, 0x11FF) || InRange(cp, 0x2E80, 0x2FFF) || InRange(cp, 0x3000, 0x9FFF) ||
        InRange(cp, 0xA960, 0xA97F) || InRange(cp, 0xAC00, 0xD7AF) || InRange(cp, 0xF900, 0xFAFF) ||
        InRange(cp, 0xFF00, 0xFFEF) || InRange(cp, 0x20000, 0x2FFFF))
        return FontFace::Cjk;
    if (InRange(cp, 0x1F000, 0x1FAFF)) return FontFace::Emoji;
    return FontFace::Latin;
}

const std::string& FontCache::PathOf(FontFace face, bool bold) { return LocateCached(face, bold).path; }

// Fonts must be closed while SDL_ttf is still running, so this does nothing once it is shut down.
// Pointers handed out earlier dangle afterwards; clearing the map and resetting the emoji slot
// lets the next request open the files anew.
void FontCache::CloseAll() {
    if (!TTF_WasInit()) return;
    for (auto& [where, shared] : Fonts())
        if (shared.font) TTF_CloseFont(shared.font);
    Fonts().clear();
    if (EmojiFont().font) TTF_CloseFont(EmojiFont().font);
    EmojiFont() = {};
}

}  // namespace platform
