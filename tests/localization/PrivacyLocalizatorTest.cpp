/*
 * Checks the consent texts, which follow the device language and not the language chosen in the
 * game. The first GetTextValue() after a Reset() maps the device code to a table, and that mapping
 * then holds for the rest of the run. GetTextValueForLanguage() reads a named table without
 * touching the mapping, which lets one test walk through all tables and check their size,
 * completeness and script. The last test covers the language code, script code and text direction
 * reported for a table.
 */
#include <gtest/gtest.h>

#include <string>

#include "localization/PrivacyLocalizator.h"
#include "localization/PrivacyTextTable.h"
#include "platform/Device.h"
#include "platform/Log.h"

using platform::Device;
using platform::LogCapture;
using PL = PrivacyLocalizator::Language;

namespace {

// The mapping is static and is made once, so it has to be reset around each test or the first
// device language would stick for the whole process.
class PrivacyLocalizatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::Reset();
        PrivacyLocalizator::Reset();
    }
    void TearDown() override { SetUp(); }
};

// Several codes share a table or fall back: "uk" uses Russian, "hr" uses Serbian, and "hi" gives
// English although a Hindi table exists. For Chinese, a script tag beats the region, so
// "zh-Hans-TW" is simplified, while "zh" alone gives English. Both "-" and "_" are accepted as
// separators.
TEST_F(PrivacyLocalizatorTest, TableFollowsTheDeviceLanguage) {
    struct Case {
        const char* device;
        PL expected;
    } cases[] = {
        {"it", PL::English},
        {"uk", PL::Russian},
        {"ru", PL::Russian},
        {"tr", PL::Turkish},
        {"sl", PL::Slovenia},
        {"sk", PL::English},
        {"hu", PL::English},
        {"ja", PL::Japan},
        {"he", PL::Ivrit},
        {"ar", PL::Arabic},
        {"th", PL::Thai},
        {"hi", PL::English},
        {"hr", PL::Serbian},
        {"sr", PL::Serbian},
        {"de", PL::Germany},
        {"nl", PL::Niderland},
        {"cs", PL::Czhech},
        {"sv", PL::Sweden},
        {"lt", PL::Litva},
        {"vi", PL::Vietnam},
        {"zh-Hant", PL::ChineseTraditional},
        {"zh_TW", PL::ChineseTraditional},
        {"zh-Hans", PL::ChineeseSimplified},
        {"zh-CN", PL::ChineeseSimplified},
        {"zh-Hans-TW", PL::ChineeseSimplified},
        {"zh", PL::English},
        {"", PL::English},
        {"fi", PL::English},
        {"be", PL::English},
        {"bg", PL::English},
    };
    for (const Case& c : cases) {
        SetUp();
        Device::SetLanguageCode(c.device);
        // The returned text is not needed here; the call is made because the first lookup is what
        // maps the device language and sets activeLanguage.
        PrivacyLocalizator::GetTextValue("PrivacyPolicy.Apply");
        EXPECT_EQ(PrivacyLocalizator::activeLanguage, c.expected) << c.device;
        EXPECT_TRUE(PrivacyLocalizator::IsLanguageDefined());
    }
}

// The second lookup stays Turkish after the device changes, so a consent screen cannot switch
// language between two labels.
TEST_F(PrivacyLocalizatorTest, DeviceLanguageIsReadOnlyOncePerRun) {
    Device::SetLanguageCode("tr");
    EXPECT_EQ(PrivacyLocalizator::GetTextValue("PrivacyPolicy.Apply"), "Kabul et");
    Device::SetLanguageCode("ru");
    EXPECT_EQ(PrivacyLocalizator::GetTextValue("PrivacyPolicy.Apply"), "Kabul et");
}

// The shorter tables have no "PrivacyPolicy.Decline". The lookup returns empty text and logs it
// instead of borrowing the English wording.
TEST_F(PrivacyLocalizatorTest, SixKeyTablesLackTheAdKeys) {
    Device::SetLanguageCode("ja");
    {
        LogCapture log;
        EXPECT_EQ(PrivacyLocalizator::GetTextValue("PrivacyPolicy.Decline"), "");
        EXPECT_EQ(log.Count(), 1);
    }
    LogCapture log;
    EXPECT_EQ(PrivacyLocalizator::GetTextValue("PrivacyPolicy.Apply"), "同意する");
    EXPECT_EQ(log.Count(), 0);
}

// activeLanguage is English both after a reset and for an English device; IsLanguageDefined() is
// what shows that no mapping has been made yet.
TEST_F(PrivacyLocalizatorTest, LookupForATableLeavesTheDeviceUnmapped) {
    Device::SetLanguageCode("ru");
    EXPECT_EQ(PrivacyLocalizator::GetTextValueForLanguage("PrivacyPolicy.Apply", PL::Germany), "Akzeptieren");
    EXPECT_EQ(PrivacyLocalizator::activeLanguage, PL::English);
    EXPECT_FALSE(PrivacyLocalizator::IsLanguageDefined());
}

// The tags must come through the lookup unchanged. English is the only table allowed to hold them,
// as the completeness test checks.
TEST_F(PrivacyLocalizatorTest, EnglishPolicyTextKeepsItsMarkup) {
    Device::SetLanguageCode("en");
    EXPECT_EQ(PrivacyLocalizator::GetTextValue("PrivacyPolicy.PolicyText"),
              "I have read and accept the <i><b>privacy policy</b></i>");
}

// Two kinds of miss, one log line each: a key the table lacks, and a table number just past the
// last of the 32 languages.
TEST_F(PrivacyLocalizatorTest, UnknownKeyOrTableYieldsEmptyTextWithOneLogLine) {
    LogCapture log;
    EXPECT_EQ(PrivacyLocalizator::GetTextValue("PrivacyPolicy.Header"), "");
    EXPECT_EQ(PrivacyLocalizator::GetTextValueForLanguage("PrivacyPolicy.Apply", static_cast<PL>(32)), "");
    EXPECT_EQ(log.Count(), 2);
}

// Code point ranges by script, to catch a table filled in the wrong language.
bool HasScript(const std::string& text, char32_t first, char32_t last) {
    for (size_t i = 0; i < text.size();) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
        // lead byte comparisons below.
        const auto b = static_cast<unsigned char>(text[i]);
        char32_t c = b;
        size_t n = 1;
        if (b >= 0xF0) {
            c = b & 0x07;
            n = 4;
        } else if (b >= 0xE0) {
            c = b & 0x0F;
            n = 3;
        } else if (b >= 0xC0) {
            c = b & 0x1F;
            n = 2;
        }
        // Each continuation byte adds six bits. For "П", bytes D0 9F, the lead gives 0x10, shifted
        // to 0x400, and 0x1F joins it to make 0x41F, inside the Cyrillic range. The size check
        // stops a sequence cut off at the end of the text from reading past it.
        for (size_t k = 1; k < n && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
        // One matching code point is enough, so Latin names or digits inside a translated text do
        // not fail the check.
        if (c >= first && c <= last) return true;
        i += n;
    }
    return false;
}

TEST_F(PrivacyLocalizatorTest, EveryTableIsCompleteAndInItsOwnScript) {
    // The order counts: the first seven keys are expected in every table, and the last three only
    // in the full ones. The loops below take a prefix of this array.
    const char* keys[] = {
        "PrivacyPolicy.Loading",      "PrivacyPolicy.PolicyText",      "PrivacyPolicy.LostIntenetConnection",
        "PrivacyPolicy.PolicyButton", "PrivacyPolicy.CheckConnection", "PrivacyPolicy.Apply",
        "PrivacyPolicy.TickFirst",    "PrivacyPolicy.PersonalAds",     "PrivacyPolicy.Denied.Window",
        "PrivacyPolicy.Decline"};
    // Lists only tables in non-Latin scripts; a Latin table filled with the wrong Latin language
    // would not be caught by ranges.
    struct Script {
        PL lang;
        char32_t first, last;
    } scripts[] = {{PL::Russian, 0x0400, 0x04FF},
                   {PL::Serbian, 0x0400, 0x04FF},
                   {PL::Arabic, 0x0600, 0x06FF},
                   {PL::Ivrit, 0x0590, 0x05FF},
                   {PL::Greek, 0x0370, 0x03FF},
                   {PL::Thai, 0x0E00, 0x0E7F},
                   {PL::Hindi, 0x0900, 0x097F},
                   {PL::Korean, 0xAC00, 0xD7AF},
                   {PL::Japan, 0x3040, 0x9FFF},
                   {PL::ChineeseSimplified, 0x4E00, 0x9FFF},
                   {PL::ChineseTraditional, 0x4E00, 0x9FFF}};
    size_t total = 0;
    for (int i = 0; i < PrivacyLocalizator::LanguageCount; ++i) {
        const PL lang = static_cast<PL>(i);
        // These seven tables carry all ten keys; the other languages carry seven.
        const bool full = lang == PL::English || lang == PL::Russian || lang == PL::Spanish || lang == PL::Italian ||
                          lang == PL::Germany || lang == PL::Portuguese || lang == PL::French;
        const auto entries = PrivacyTextTable::Entries(lang);
        total += entries.size();
        // The exact size, together with the key loop below, catches extra entries as well as
        // missing ones.
        EXPECT_EQ(entries.size(), full ? 10u : 7u) << i;
        for (int k = 0; k < (full ? 10 : 7); ++k) {
            const std::string& text = PrivacyLocalizator::GetTextValueForLanguage(keys[k], lang);
            EXPECT_FALSE(text.empty()) << i << " " << keys[k];
            EXPECT_EQ(text.find('\n'), std::string::npos) << i << " " << keys[k];
            if (lang != PL::English) EXPECT_EQ(text.find('<'), std::string::npos) << i << " " << keys[k];
        }
        // An unchanged English button text would mean that the table was copied from English and
        // never translated.
        if (lang != PL::English)
            EXPECT_NE(PrivacyLocalizator::GetTextValueForLanguage("PrivacyPolicy.PolicyButton", lang), "Privacy Policy")
                << i;
    }
    // Seven full tables of 10 and twenty-five short ones of 7 give 70 + 175 = 245.
    EXPECT_EQ(total, 245u);
    for (const Script& s : scripts)
        for (int k = 0; k < 6; ++k)
            EXPECT_TRUE(HasScript(PrivacyLocalizator::GetTextValueForLanguage(keys[k], s.lang), s.first, s.last))
                << static_cast<int>(s.lang) << " " << keys[k];
    // Kana tell Japanese from Chinese.
    EXPECT_TRUE(
        HasScript(PrivacyLocalizator::GetTextValueForLanguage("PrivacyPolicy.PolicyText", PL::Japan), 0x3040, 0x30FF));
    // The reverse of the kana check: the ideograph range alone would also accept a Japanese text
    // in the Chinese table.
    EXPECT_FALSE(
        HasScript(PrivacyLocalizator::GetTextValueForLanguage("PrivacyPolicy.PolicyText", PL::ChineeseSimplified),
                  0x3040, 0x30FF));
    // Both Chinese tables are tested against the same range, so only a difference in wording shows
    // that one is not a copy of the other.
    EXPECT_NE(PrivacyLocalizator::GetTextValueForLanguage("PrivacyPolicy.PolicyButton", PL::ChineeseSimplified),
              PrivacyLocalizator::GetTextValueForLanguage("PrivacyPolicy.PolicyButton", PL::ChineseTraditional));
}

// The calls in the loop take the table as an argument and need no mapping. Among these rows only
// Arabic and Ivrit run right to left, and the two Chinese tables differ in their script codes.
TEST_F(PrivacyLocalizatorTest, RendererLearnsLanguageScriptAndDirectionOfTheTable) {
    struct Case {
        PL lang;
        const char* code;
        const char* script;
        bool rtl;
    } cases[] = {{PL::English, "en", "Latn", false},
                 {PL::Arabic, "ar", "Arab", true},
                 {PL::Ivrit, "he", "Hebr", true},
                 {PL::Thai, "th", "Thai", false},
                 {PL::Hindi, "hi", "Deva", false},
                 {PL::Japan, "ja", "Jpan", false},
                 {PL::Korean, "ko", "Kore", false},
                 {PL::ChineeseSimplified, "zh-Hans", "Hans", false},
                 {PL::ChineseTraditional, "zh-Hant", "Hant", false},
                 {PL::Serbian, "sr", "Cyrl", false},
                 {PL::Slovenia, "sk", "Latn", false},
                 {PL::Horvatski, "hr", "Latn", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(PrivacyLocalizator::LanguageCode(c.lang), c.code);
        EXPECT_EQ(PrivacyLocalizator::ScriptCode(c.lang), c.script);
        EXPECT_EQ(PrivacyLocalizator::IsRightToLeft(c.lang), c.rtl);
    }
    Device::SetLanguageCode("he");
    // The Current functions describe the mapped table, so a lookup has to come first to map the
    // Hebrew device.
    PrivacyLocalizator::GetTextValue("PrivacyPolicy.Apply");
    EXPECT_TRUE(PrivacyLocalizator::CurrentIsRightToLeft());
    EXPECT_EQ(PrivacyLocalizator::CurrentLanguageCode(), "he");
}

}  // namespace
