/*
 * Checks how Localizator chooses its active language and what a text lookup returns and logs. The
 * state is static: Reset() leaves Russian active, Init() picks a language from the stored index or
 * the device, and ChangeLanguage() sets one and stores its index. Lookups read either the active
 * language or one passed in, and a miss gives an empty text plus a log line instead of falling
 * back. The cases count log lines, because the returned text alone cannot tell a missing key from
 * an empty entry.
 */
#include <gtest/gtest.h>

#include "localization/Localizator.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::Device;
using platform::LogCapture;
using platform::PlayerPrefs;
using Lang = Localizator::Language;

namespace {

class LocalizatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::DeleteAll();
        Device::Reset();
        Device::SetLanguageCode("en");
        Localizator::Reset();
    }
    // Runs the same clearing again, so a stored index or an odd active language does not reach the
    // next suite in the process.
    void TearDown() override { SetUp(); }
};

TEST_F(LocalizatorTest, MissingKeyYieldsEmptyTextWithOneLogLine) {
    const char* missing[] = {"eventText1", "tasks.name.1", "TASKS.NAME.1", "Tasks.Name.99", "no.such.key", ""};
    for (const char* key : missing) {
        // A new capture for each key makes the count of 1 belong to that key alone. The empty key
        // is treated like any other miss.
        LogCapture log;
        EXPECT_EQ(Localizator::GetTextValue(key), "") << key;
        EXPECT_EQ(log.Count(), 1) << key;
    }
}

// "final" has an English text, as a later test shows, but no Spanish one, so an English fallback
// would be noticed here. The log line must not name the key either.
TEST_F(LocalizatorTest, FailedLookupNeverReturnsTheKeyNorAnotherLanguage) {
    Localizator::ChangeLanguage(static_cast<int>(Lang::Spanish));
    LogCapture log;
    EXPECT_EQ(Localizator::GetTextValue("final"), "");
    EXPECT_FALSE(log.Contains("final"));
}

// These keys exist with an empty text, so they return the same as a miss; only the silent log
// tells the two apart.
TEST_F(LocalizatorTest, KeysStoredWithEmptyTextLogNothing) {
    for (const char* key : {"Tutorial.Basics.Step.2", "Tutorial.Tasks.Step.2", "Tutorial.Equipment.Step.2"}) {
        LogCapture log;
        EXPECT_EQ(Localizator::GetTextValue(key), "") << key;
        EXPECT_EQ(log.Count(), 0) << key;
    }
}

TEST_F(LocalizatorTest, LookupReturnsTheStoredTextItself) {
    const std::string& first = Localizator::GetTextValue("Common.Yes");
    const std::string& second = Localizator::GetTextValue("Common.Yes");
    // Comparing addresses is what proves that no copy is made: a const reference would also bind
    // to a temporary, and equal contents would hide it.
    EXPECT_EQ(&first, &second);
}

// Setting the device language has no effect by itself; Init() is the step that reads it.
TEST_F(LocalizatorTest, TextsAreRussianUntilInitEvenOnAGermanDevice) {
    Device::SetLanguageCode("de");
    EXPECT_EQ(Localizator::activeLanguage, Lang::Russian);
    EXPECT_EQ(Localizator::GetTextValue("Common.Yes"), "Да");
    Localizator::Init();
    EXPECT_EQ(Localizator::GetTextValue("Common.Yes"), "Ja");
}

// The stored number is the corrected one: index 7 activates English and stores 0, not 7. The cases
// share one state, so each must overwrite what the previous one stored.
TEST_F(LocalizatorTest, ChangeLanguageActivatesAndStoresTheIndexOrEnglishOutsideTheRange) {
    struct Case {
        int index;
        Lang active;
        int stored;
    } cases[] = {{3, Lang::French, 3}, {7, Lang::English, 0}, {-1, Lang::English, 0}, {6, Lang::Polish, 6},
                 {0, Lang::English, 0}, {1000, Lang::English, 0}, {-1000, Lang::English, 0}};
    for (const Case& c : cases) {
        Localizator::ChangeLanguage(c.index);
        EXPECT_EQ(Localizator::activeLanguage, c.active) << c.index;
        EXPECT_EQ(PlayerPrefs::GetInt("ActiveLanguage", -99), c.stored) << c.index;
    }
}

// A valid stored index wins, then the device language, then English. A stored 0 is a real choice
// of English, which is why "pt" with 0 does not give Portuguese.
TEST_F(LocalizatorTest, InitTakesTheStoredChoiceOverTheDeviceLanguage) {
    struct Case {
        const char* device;
        int stored;  // -1: nothing stored
        Lang expected;
        int logLines;
    } cases[] = {
        {"uk", -1, Lang::English, 0},    {"ru", 6, Lang::Polish, 0},     {"", -1, Lang::English, 0},
        {"es", -1, Lang::Spanish, 0},    {"pt", -1, Lang::Portuguese, 0}, {"fr", -1, Lang::French, 0},
        {"pl", -1, Lang::Polish, 0},     {"de", -1, Lang::German, 0},    {"ru", -1, Lang::Russian, 0},
        {"it", -1, Lang::English, 0},    {"pt", 0, Lang::English, 0},
        // A damaged save counts as no choice: the device decides, and the damage is logged once.
        {"de", 7, Lang::German, 1},      {"fr", -5, Lang::French, 1},    {"es", 2147483647, Lang::Spanish, 1},
    };
    for (const Case& c : cases) {
        // Clears the state by hand for each row; otherwise an index stored by one row would
        // override the device language of the next.
        SetUp();
        Device::SetLanguageCode(c.device);
        if (c.stored != -1) PlayerPrefs::SetInt("ActiveLanguage", c.stored);
        LogCapture log;
        Localizator::Init();
        EXPECT_EQ(Localizator::activeLanguage, c.expected) << c.device << " " << c.stored;
        EXPECT_EQ(log.Count(), c.logLines) << c.device << " " << c.stored;
        EXPECT_NE(Localizator::GetTextValue("Common.Yes"), "");
    }
}

// Init() only reads the preference, so even a damaged value is still there afterwards.
TEST_F(LocalizatorTest, InitLeavesTheStoredChoiceAsItIs) {
    PlayerPrefs::SetInt("ActiveLanguage", 42);
    Localizator::Init();
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveLanguage", -1), 42);
}

// The lookup must neither use the active German nor change it, and a text missing in Spanish stays
// empty even though English has one.
TEST_F(LocalizatorTest, LookupForALanguageIgnoresTheActiveOne) {
    Localizator::ChangeLanguage(static_cast<int>(Lang::German));
    {
        LogCapture log;
        EXPECT_EQ(Localizator::GetTextValueForLanguage("final", Lang::Spanish), "");
        EXPECT_EQ(log.Count(), 1);
    }
    EXPECT_EQ(Localizator::GetTextValueForLanguage("final", Lang::English), "The end of the first episode.");
    EXPECT_EQ(Localizator::GetTextValueForLanguage("ManagerNotify.PushText.Build.Bonfire", Lang::English),
              "Campfire is lit!");
    EXPECT_EQ(Localizator::activeLanguage, Lang::German);
}

// Covers a value above the enumeration and one below it, through both lookup functions. Each costs
// one log line, so the count runs to 1 and then 2.
TEST_F(LocalizatorTest, ALanguageOutsideTheEnumerationHasNoTable) {
    Localizator::activeLanguage = static_cast<Lang>(9);
    LogCapture log;
    EXPECT_EQ(Localizator::GetTextValue("Common.Yes"), "");
    EXPECT_EQ(log.Count(), 1);
    EXPECT_EQ(Localizator::GetTextValueForLanguage("Common.Yes", static_cast<Lang>(-1)), "");
    EXPECT_EQ(log.Count(), 2);
}

// The array order is the enumeration order, and the same indices are stored as the player's
// choice. Reordering the languages would change what existing saves mean.
TEST_F(LocalizatorTest, PushLanguageCodesFollowTheEnumeration) {
    const char* codes[] = {"en", "ru", "de", "fr", "es", "pt", "pl"};
    for (int i = 0; i < Localizator::LanguageCount; ++i)
        EXPECT_EQ(Localizator::LanguageCode(static_cast<Lang>(i)), codes[i]);
    EXPECT_EQ(Localizator::LanguageCode(static_cast<Lang>(7)), "");
}

}  // namespace
