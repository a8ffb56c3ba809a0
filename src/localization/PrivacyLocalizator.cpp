/*
 * Serves the consent window's texts from its own set of languages, separate from Localizator's
 * active language. The first GetTextValue call picks a language from the device's language and
 * code, and LanguageDefined keeps that choice until Reset. Lookup then validates the language, has
 * TableOf build its table on first use and returns a reference to the stored text, or a shared
 * empty text after logging an error. The code, script and direction queries depend on their
 * argument alone and need no table.
 */
#include "localization/PrivacyLocalizator.h"

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <unordered_map>

#include "localization/PrivacyTextTable.h"
#include "platform/Log.h"

PrivacyLocalizator::Language PrivacyLocalizator::activeLanguage = PrivacyLocalizator::Language::English;
// While this is false, the next GetTextValue overwrites activeLanguage, whatever it holds.
bool PrivacyLocalizator::LanguageDefined = false;

namespace {

using L = PrivacyLocalizator::Language;

struct KeyHash {
    using is_transparent = void;
    // With is_transparent in both the hash and the comparison, find takes a string_view without
    // building a string.
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;
using Tables = std::array<Table, PrivacyLocalizator::LanguageCount>;

// A language's table is built the first time one of its texts is asked for: a player reads one
// language, and the consent window knows thirty-two.
const Table& TableOf(L lang) {
    // Each table has its own flag, so threads that ask for the same language first share one
    // build.
    static std::array<std::once_flag, PrivacyLocalizator::LanguageCount> built;
    static Tables tables;
    const auto index = static_cast<size_t>(lang);
    std::call_once(built[index], [index] {
        auto entries = PrivacyTextTable::Entries(static_cast<L>(index));
        tables[index].reserve(entries.size());
        for (const TextEntry& e : entries) tables[index].emplace(e.key, e.text);
    });
    return tables[index];
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// The tag also names the language in the log; the script is a four-letter ISO 15924 code.
struct LanguageInfo {
    std::string_view tag;
    std::string_view script;
};

// Indexed by the enumeration's value.
constexpr std::array<LanguageInfo, PrivacyLocalizator::LanguageCount> Infos = {{
    {"en", "Latn"}, {"ru", "Cyrl"}, {"az", "Latn"}, {"ar", "Arab"}, {"hu", "Latn"}, {"vi", "Latn"},
    {"el", "Grek"}, {"he", "Hebr"}, {"id", "Latn"}, {"es", "Latn"}, {"it", "Latn"}, {"zh-Hans", "Hans"},
    {"ko", "Kore"}, {"lv", "Latn"}, {"lt", "Latn"}, {"de", "Latn"}, {"nl", "Latn"}, {"pl", "Latn"},
    {"pt", "Latn"}, {"ro", "Latn"}, {"sr", "Cyrl"}, {"sk", "Latn"}, {"th", "Thai"}, {"tr", "Latn"},
    {"fr", "Latn"}, {"hi", "Deva"}, {"hr", "Latn"}, {"cs", "Latn"}, {"sv", "Latn"}, {"et", "Latn"},
    {"ja", "Jpan"}, {"zh-Hant", "Hant"},
}};

bool Contains(std::string_view code, std::string_view part) { return code.find(part) != std::string_view::npos; }

// The script subtag decides; without one, the region ("zh_TW", "zh-CN") does.
L ChineseScript(std::string_view code) {
    // Skips the two letters of "zh"; the min keeps substr from throwing on a code shorter than
    // that.
    const std::string_view rest = code.substr(std::min<size_t>(code.size(), 2));
    // Tested before the region, because the two can disagree: "zh-Hans-HK" is Simplified although
    // HK alone means Traditional.
    if (Contains(rest, "Hant") || Contains(rest, "hant")) return L::ChineseTraditional;
    if (Contains(rest, "Hans") || Contains(rest, "hans")) return L::ChineeseSimplified;
    // A plain substring search, so "_TW" and "-TW" both match.
    for (std::string_view region : {"TW", "tw", "HK", "hk", "MO", "mo"})
        if (Contains(rest, region)) return L::ChineseTraditional;
    for (std::string_view region : {"CN", "cn", "SG", "sg"})
        if (Contains(rest, region)) return L::ChineeseSimplified;
    // A bare "zh" leaves nothing to search and ends here.
    return L::English;
}

// Guards the accesses to the tables and to Infos, whose index is the enumeration value.
bool IsValid(L lang) {
    const int i = static_cast<int>(lang);
    return i >= 0 && i < PrivacyLocalizator::LanguageCount;
}

const std::string& Lookup(std::string_view key, L lang, const char* operation) {
    if (!IsValid(lang)) {
        platform::Log::Error(std::string("PrivacyLocalizator.") + operation + ": no text table for language #" +
                             std::to_string(static_cast<int>(lang)));
        return EmptyText();
    }
    const Table& table = TableOf(lang);
    auto it = table.find(key);
    if (it == table.end()) {
        platform::Log::Error(std::string("PrivacyLocalizator.") + operation + ": no entry in the " +
                             std::string(Infos[static_cast<size_t>(lang)].tag) + " consent table");
        return EmptyText();
    }
    return it->second;
}

}  // namespace

const std::string& PrivacyLocalizator::GetTextValue(std::string_view key) {
    if (!LanguageDefined) {
        // The device is asked once; a language change during the run goes unnoticed until Reset
        // clears the flag.
        activeLanguage = LanguageForDevice(platform::Device::Language(), platform::Device::LanguageCode());
        LanguageDefined = true;
    }
    return Lookup(key, activeLanguage, "GetTextValue");
}

// Leaves activeLanguage and LanguageDefined alone, so it does not trigger the device detection.
const std::string& PrivacyLocalizator::GetTextValueForLanguage(std::string_view key, Language lang) {
    return Lookup(key, lang, "GetTextValueForLanguage");
}

PrivacyLocalizator::Language PrivacyLocalizator::LanguageForDevice(platform::SystemLanguage device,
                                                                   std::string_view code) {
    using platform::SystemLanguage;
    switch (device) {
        // The one case that reads the code, since the device value does not tell the scripts
        // apart: "zh_TW" leaves "_TW" and gives Traditional.
        case SystemLanguage::Chinese: return ChineseScript(code);
        case SystemLanguage::Russian:
        // Ukrainian devices read Russian here, whereas Localizator gives them English.
        case SystemLanguage::Ukrainian: return L::Russian;
        case SystemLanguage::Arabic: return L::Arabic;
        case SystemLanguage::Czech: return L::Czhech;
        case SystemLanguage::Dutch: return L::Niderland;
        case SystemLanguage::Estonian: return L::Estonian;
        case SystemLanguage::French: return L::French;
        case SystemLanguage::German: return L::Germany;
        case SystemLanguage::Greek: return L::Greek;
        case SystemLanguage::Hebrew: return L::Ivrit;
        case SystemLanguage::Indonesian: return L::Indonesian;
        case SystemLanguage::Japanese: return L::Japan;
        case SystemLanguage::Korean: return L::Korean;
        case SystemLanguage::Latvian: return L::Latvian;
        case SystemLanguage::Lithuanian: return L::Litva;
        case SystemLanguage::Polish: return L::Polish;
        case SystemLanguage::Portuguese: return L::Portuguese;
        case SystemLanguage::Romanian: return L::Romanian;
        // Phones report Serbian and Croatian as one Serbo-Croatian language, read from the
        // Cyrillic table; the Croatian table is reached by no device.
        case SystemLanguage::Serbian:
        case SystemLanguage::Croatian: return L::Serbian;
        // The table named Slovenia holds Slovak texts; Slovak devices themselves read English.
        case SystemLanguage::Slovenian: return L::Slovenia;
        case SystemLanguage::Spanish: return L::Spanish;
        case SystemLanguage::Swedish: return L::Sweden;
        case SystemLanguage::Thai: return L::Thai;
        case SystemLanguage::Turkish: return L::Turkish;
        case SystemLanguage::Vietnamese: return L::Vietnam;
        // Chinese without a known script reads English, as do Italian, Hungarian, Slovak and the rest.
        default: return L::English;
    }
}

std::string_view PrivacyLocalizator::LanguageCode(Language lang) {
    // The empty view stands for a value outside the enumeration, such as 32 when the last index is
    // 31.
    return IsValid(lang) ? Infos[static_cast<size_t>(lang)].tag : std::string_view{};
}

std::string_view PrivacyLocalizator::ScriptCode(Language lang) {
    return IsValid(lang) ? Infos[static_cast<size_t>(lang)].script : std::string_view{};
}

// Ivrit is the entry tagged "he".
bool PrivacyLocalizator::IsRightToLeft(Language lang) { return lang == L::Arabic || lang == L::Ivrit; }

void PrivacyLocalizator::Reset() {
    activeLanguage = L::English;
    // Makes the next GetTextValue detect the language again; tables already built stay.
    LanguageDefined = false;
}
