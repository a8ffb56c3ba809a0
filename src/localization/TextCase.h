// TextCase: capitals for labels, by the rules of the device's culture, over UTF-8 text. It covers
// the scripts the game's and the consent windows' texts use (Latin with its accents, Greek,
// Cyrillic), one character to one character; anything else passes through unchanged. It must
// never fail on malformed UTF-8: bytes that do not decode are copied as they are.
#pragma once
#include <string>
#include <string_view>

#include "platform/Device.h"

class TextCase {
public:
    // Turkish devices capitalise the dotted i as İ; every other culture as I. The German ß has no
    // single-letter capital on phones and stays ß. The icon tokens ("|crystal", "|candle", "|warn",
    // "|hell") stay as written, or the rich-text label would no longer find their icons.
    static std::string ToUpper(std::string_view text, platform::SystemLanguage culture);
    static std::string ToUpper(std::string_view text) { return ToUpper(text, platform::Device::Language()); }

    static char32_t UpperOf(char32_t c, platform::SystemLanguage culture);
};
