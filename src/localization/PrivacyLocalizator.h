// PrivacyLocalizator: the texts of the privacy-consent windows in 32 languages, apart from the
// game's own texts so that the consent can be given before any game language is chosen. It picks
// its table from the device language once per run and stores nothing; the game's language choice
// must never change it. Like the game's service it never falls back to another table.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Device.h"

class PrivacyLocalizator {
public:
    enum class Language : int32_t {
        English = 0, Russian, Azerbaidjan, Arabic, Vengerski, Vietnam, Greek, Ivrit, Indonesian, Spanish,
        Italian, ChineeseSimplified, Korean, Latvian, Litva, Germany, Niderland, Polish, Portuguese, Romanian,
        Serbian, Slovenia, Thai, Turkish, French, Hindi, Horvatski, Czhech, Sweden, Estonian, Japan,
        ChineseTraditional
    };
    static constexpr int LanguageCount = 32;

    // English until the first GetTextValue of the run maps the device language.
    static Language activeLanguage;

    // On the first call of the run, chooses the table from the device language; then the text of
    // `key` there, or the empty text with one log line.
    static const std::string& GetTextValue(std::string_view key);
    // The text of `key` in `lang`; leaves the device mapping undone.
    static const std::string& GetTextValueForLanguage(std::string_view key, Language lang);

    // Ukrainian devices read the Russian table, Slovenian ones the table named Slovenia (its
    // texts are Slovak), Serbian and Croatian ones the Serbian table; unlisted languages English.
    // Chinese needs its script from the full language code ("zh-Hant", "zh_TW", "zh-Hans",
    // "zh-CN", ...); Chinese without a known script reads English.
    static Language LanguageForDevice(platform::SystemLanguage device, std::string_view code = {});

    // For the renderer, which picks the font and the shaping direction per table: the BCP 47 tag
    // ("en", "he", "zh-Hans", ...), the ISO 15924 script ("Latn", "Arab", "Deva", ...), and whether
    // the texts run right to left. The Current* forms describe activeLanguage.
    static std::string_view LanguageCode(Language lang);
    static std::string_view ScriptCode(Language lang);
    static bool IsRightToLeft(Language lang);
    static std::string_view CurrentLanguageCode() { return LanguageCode(activeLanguage); }
    static std::string_view CurrentScriptCode() { return ScriptCode(activeLanguage); }
    static bool CurrentIsRightToLeft() { return IsRightToLeft(activeLanguage); }

    static bool IsLanguageDefined() { return LanguageDefined; }
    static void Reset();  // back to English with the device not yet mapped (tests)

private:
    static bool LanguageDefined;
};
