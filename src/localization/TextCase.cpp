/*
 * Turns UTF-8 text into capitals by walking it once: each step copies an icon token whole, or
 * decodes one character, maps it and encodes the result. Only the mapping depends on the culture,
 * and only for the dotted i. Bytes that do not decode skip the mapping, so damaged text comes out
 * with its bad bytes intact.
 */
#include "localization/TextCase.h"

namespace {

// Blocks in which capital and small letters alternate, capital first or small first.
struct PairedBlock {
    char32_t first;
    char32_t last;
    bool capitalOnEven;  // capital at even code points (Ā ā), or at odd ones (Ĺ ĺ)
};

// The gaps between blocks matter: dotless ı (0x0131), ĸ (0x0138) and Ÿ (0x0178) break the
// alternation and must not be paired with a neighbour.
constexpr PairedBlock PairedBlocks[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true}, {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x01CD, 0x01DC, false}, {0x01DE, 0x01EF, true}, {0x01F8, 0x021F, true},
    {0x0460, 0x0481, true},  {0x048A, 0x04BF, true}, {0x04C1, 0x04CE, false}, {0x04D0, 0x04FF, true},
    {0x1E00, 0x1E95, true},  {0x1EA0, 0x1EFF, true},
};

// Reads the character at `i`, which must be inside `s`, and returns its length of 1 to 4 bytes, or
// 0 if malformed. Test the length first: on 0, `out` may already hold a rejected value.
size_t DecodeOne(std::string_view s, size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    // Lead bytes 0xC0 and 0xC1 could only spell ASCII in two bytes, which UTF-8 forbids. A valid
    // pair such as C3 A9 gives 3 << 6 | 0x29 = 0xE9, é.
    if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2) {
        const int c1 = cont(1);
        if (c1 < 0) return 0;
        out = (char32_t(b0 & 0x1F) << 6) | char32_t(c1);
        return 2;
    }
    if ((b0 & 0xF0) == 0xE0) {
        const int c1 = cont(1), c2 = cont(2);
        if (c1 < 0 || c2 < 0) return 0;
        out = (char32_t(b0 & 0x0F) << 12) | (char32_t(c1) << 6) | char32_t(c2);
        // Refuses values that fit in two bytes and the surrogate range, neither of which is valid
        // in three-byte UTF-8.
        return out >= 0x800 && (out < 0xD800 || out > 0xDFFF) ? 3 : 0;
    }
    if ((b0 & 0xF8) == 0xF0) {
        const int c1 = cont(1), c2 = cont(2), c3 = cont(3);
        if (c1 < 0 || c2 < 0 || c3 < 0) return 0;
        out = (char32_t(b0 & 0x07) << 18) | (char32_t(c1) << 12) | (char32_t(c2) << 6) | char32_t(c3);
        return out >= 0x10000 && out <= 0x10FFFF ? 4 : 0;
    }
    return 0;
}

void EncodeOne(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

constexpr std::string_view IconTokens[] = {"|crystal", "|candle", "|warn", "|hell"};

size_t IconTokenLength(std::string_view rest) {
    for (std::string_view token : IconTokens)
        if (rest.starts_with(token)) return token.size();
    return 0;
}

}  // namespace

char32_t TextCase::UpperOf(char32_t c, platform::SystemLanguage culture) {
    if (c == U'i' && culture == platform::SystemLanguage::Turkish) return 0x0130;
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ, not ÷
    if (c == 0xFF) return 0x0178;                                 // ÿ
    if (c == 0x0131) return U'I';                                 // dotless ı
    if (c == 0x017F) return U'S';                                 // long ſ
    // Greek
    if (c >= 0x03B1 && c <= 0x03C9) return c == 0x03C2 ? 0x03A3 : c - 0x20;  // final ς
    // Accented Greek letters have no common distance to their capitals: ά lies 38 above Ά, ό lies
    // 64 above Ό.
    switch (c) {
        case 0x03AC: return 0x0386;
        case 0x03AD: return 0x0388;
        case 0x03AE: return 0x0389;
        case 0x03AF: return 0x038A;
        case 0x03CA: return 0x03AA;
        case 0x03CB: return 0x03AB;
        case 0x03CC: return 0x038C;
        case 0x03CD: return 0x038E;
        case 0x03CE: return 0x038F;
        default: break;
    }
    // Cyrillic
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
    // The second Cyrillic row sits 0x50 above its capitals, not 0x20: ё 0x0451 becomes Ё 0x0401.
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    for (const PairedBlock& b : PairedBlocks) {
        if (c < b.first || c > b.last) continue;
        const bool even = (c % 2) == 0;
        // ĺ is 0x013A in a block with capitals on odd points, so even means small and it becomes
        // 0x0139.
        const bool isSmall = b.capitalOnEven ? !even : even;
        return isSmall ? c - 1 : c;
    }
    return c;
}

std::string TextCase::ToUpper(std::string_view text, platform::SystemLanguage culture) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '|') {
            // Must come before decoding, since '|' is plain ASCII and the token's letters would be
            // capitalised. Only the token is spared: "|candles" becomes "|candleS".
            if (const size_t token = IconTokenLength(text.substr(i))) {
                out.append(text.substr(i, token));
                i += token;
                continue;
            }
        }
        char32_t c = 0;
        const size_t n = DecodeOne(text, i, c);
        // Moving on by a single byte guarantees progress and lets a valid character right after
        // the damage still be read.
        if (n == 0) {
            out += text[i];
            ++i;
            continue;
        }
        EncodeOne(UpperOf(c, culture), out);
        i += n;
    }
    return out;
}
