/*
 * Resolves text keys to strings for the active language and decides which language that is. Both
 * public getters go through Lookup, which checks the language, fetches its table from TableOf and
 * reports failures to the log. Tables are filled on first use from GameTextTable and then stay
 * unchanged, while activeLanguage is the shared state that Init, ChangeLanguage and Reset write.
 * Init takes up the choice ChangeLanguage stored in PlayerPrefs, so it carries over to the next
 * run.
 */
#include "localization/Localizator.h"

#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "localization/GameTextTable.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

Localizator::Language Localizator::activeLanguage = Localizator::Language::Russian;

namespace {

// Lets a string_view key find a std::string entry without building a temporary string, so a
// lookup allocates nothing.
struct KeyHash {
    using is_transparent = void;
    // The standard guarantees that a string and a string_view with equal characters hash alike, so
    // a looked-up view lands in the bucket of the stored key.
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;
using Tables = std::array<Table, Localizator::LanguageCount>;

// A language's table is built the first time one of its texts is asked for: a player reads one
// language at a time.
const Table& TableOf(size_t index) {
    // One flag per language: concurrent first lookups wait for a single build, and building one
    // table leaves the other six alone.
    static std::array<std::once_flag, Localizator::LanguageCount> built;
    static Tables tables;
    std::call_once(built[index], [index] {
        auto entries = GameTextTable::Entries(static_cast<Localizator::Language>(index));
        tables[index].reserve(entries.size());
        // emplace keeps the first entry when a key occurs twice in the source table.
        for (const TextEntry& e : entries) tables[index].emplace(std::string(e.key), std::string(e.text));
    });
    // A finished table is not changed again, so references to its texts stay valid; LocalizedText
    // relies on that when it compares addresses.
    return tables[index];
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

std::string LanguageName(Localizator::Language lang) {
    switch (lang) {
        case Localizator::Language::English: return "English";
        case Localizator::Language::Russian: return "Russian";
        case Localizator::Language::German: return "German";
        case Localizator::Language::French: return "French";
        case Localizator::Language::Spanish: return "Spanish";
        case Localizator::Language::Portuguese: return "Portuguese";
        case Localizator::Language::Polish: return "Polish";
    }
    // A value outside the enumeration still gets a readable name for the log: 9 becomes "#9".
    return "#" + std::to_string(static_cast<int>(lang));
}

const std::string& Lookup(std::string_view key, Localizator::Language lang, const char* operation) {
    const int index = static_cast<int>(lang);
    // Checked before the cast to size_t, where -1 would turn into a huge array index.
    if (!Localizator::IsValid(index)) {
        platform::Log::Error(std::string("Localizator.") + operation + ": no text table for language " +
                             LanguageName(lang));
        return EmptyText();
    }
    const Table& table = TableOf(static_cast<size_t>(index));
    auto it = table.find(key);
    if (it == table.end()) {
        platform::Log::Error(std::string("Localizator.") + operation + ": no entry in the " + LanguageName(lang) +
                             " text table");
        return EmptyText();
    }
    return it->second;
}

}  // namespace

const std::string& Localizator::GetTextValue(std::string_view key) {
    return Lookup(key, activeLanguage, "GetTextValue");
}

const std::string& Localizator::GetTextValueForLanguage(std::string_view key, Language lang) {
    return Lookup(key, lang, "GetTextValueForLanguage");
}

void Localizator::Init() {
    // Set first so that both early returns below leave a usable language; a stored 2 then replaces
    // it with German, a stored 9 does not.
    activeLanguage = DeviceLanguage();
    const int stored = platform::PlayerPrefs::GetInt(StoredChoiceKey, NoStoredChoice);
    // Having no choice is normal, and -1 would also fail IsValid, so leaving here first avoids a
    // warning.
    if (stored == NoStoredChoice) return;
    if (!IsValid(stored)) {
        platform::Log::Warning("Localizator.Init: stored ActiveLanguage " + std::to_string(stored) +
                               " is not a language; the device language stays");
        return;
    }
    activeLanguage = static_cast<Language>(stored);
}

void Localizator::ChangeLanguage(int index) {
    activeLanguage = IsValid(index) ? static_cast<Language>(index) : Language::English;
    // Stores the corrected value, so index 9 is saved as 0.
    platform::PlayerPrefs::SetInt(StoredChoiceKey, static_cast<int>(activeLanguage));
}

Localizator::Language Localizator::LanguageForDevice(platform::SystemLanguage device) {
    using platform::SystemLanguage;
    switch (device) {
        case SystemLanguage::Russian: return Language::Russian;
        case SystemLanguage::Spanish: return Language::Spanish;
        case SystemLanguage::Portuguese: return Language::Portuguese;
        case SystemLanguage::German: return Language::German;
        case SystemLanguage::Polish: return Language::Polish;
        case SystemLanguage::French: return Language::French;
        default: return Language::English;
    }
}

Localizator::Language Localizator::DeviceLanguage() { return LanguageForDevice(platform::Device::Language()); }

std::string_view Localizator::LanguageCode(Language lang) {
    switch (lang) {
        case Language::English: return "en";
        case Language::Russian: return "ru";
        case Language::German: return "de";
        case Language::French: return "fr";
        case Language::Spanish: return "es";
        case Language::Portuguese: return "pt";
        case Language::Polish: return "pl";
    }
    return "";
}

void Localizator::Reset() { activeLanguage = Language::Russian; }
