// Localizator: the game's text service. Every label is named by a key and resolved to the text of
// the active language when it is put on screen; the language comes from the device or from the
// player's stored choice. It never falls back to another language and never returns the key itself:
// a failed lookup is the empty text and one log line, so a missing text shows as an empty label.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Device.h"

class Localizator {
public:
    // The option index of the language dropdown and the value stored under "ActiveLanguage".
    enum class Language : int32_t { English = 0, Russian, German, French, Spanish, Portuguese, Polish };
    static constexpr int LanguageCount = 7;
    static constexpr std::string_view StoredChoiceKey = "ActiveLanguage";
    static constexpr int NoStoredChoice = -1;

    // Russian until Init or ChangeLanguage replaces it: labels resolved before the start screen's
    // language button has run come out in Russian, as they always have.
    static Language activeLanguage;

    // The stored text itself (no copy), or a shared empty text with one log line when the active
    // language has no table or the table has no such key. Keys are case-sensitive.
    static const std::string& GetTextValue(std::string_view key);
    // The same lookup in `lang`, whatever the active language is (push notifications).
    static const std::string& GetTextValueForLanguage(std::string_view key, Language lang);

    // Device language first, then the stored choice when one is stored. A stored value outside the
    // seven languages is a damaged save: it counts as no choice and is logged once.
    static void Init();
    // Activates `index` and stores it; an index outside 0..6 selects English.
    static void ChangeLanguage(int index);

    // Russian, Spanish, Portuguese, German, Polish and French devices get their language, every
    // other device (Ukrainian and unidentified included) English.
    static Language LanguageForDevice(platform::SystemLanguage device);
    static Language DeviceLanguage();
    // "en", "ru", "de", "fr", "es", "pt", "pl"; "" for a value outside the enumeration.
    static std::string_view LanguageCode(Language lang);
    static bool IsValid(int value) { return value >= 0 && value < LanguageCount; }

    static void Reset();  // back to the state of a fresh process (tests)
};
