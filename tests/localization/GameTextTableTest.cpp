/*
 * Holds the text tables of all seven languages against each other, against a list of keys spelled
 * out here, and against a few texts quoted word for word. English is the yardstick for the other
 * languages, so a mistake in English itself shows only through that key list, the quoted texts and
 * the rules on blanks and wording. Tests that care about repeated keys walk the raw entries; the
 * others work on a map built from them, in which a repeated key has already collapsed into one.
 * Failure messages carry the language or the key, because most checks sit inside loops and do not
 * stop at the first failure.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "localization/GameTextTable.h"
#include "localization/Localizator.h"
#include "platform/Log.h"

using Lang = Localizator::Language;

namespace {

// The tests that loop over languages use this list, so a language added to the enum but not here
// would pass them unseen.
constexpr Lang AllLanguages[] = {Lang::English, Lang::Russian,    Lang::German, Lang::French,
                                 Lang::Spanish, Lang::Portuguese, Lang::Polish};

// Both ends are included: Range(k, "Tasks.Name.", 1, 17) adds 17 keys.
void Range(std::vector<std::string>& keys, const std::string& prefix, int first, int last) {
    for (int i = first; i <= last; ++i) keys.push_back(prefix + std::to_string(i));
}

// Every key the game's scenes and code name, written out family by family independently of the
// tables, so that a key dropped or misspelt in one language shows up here.
std::vector<std::string> ExpectedKeys() {
    // Spellings such as CleanUpSucsess are part of the key and are compared byte for byte, so
    // correcting one here alone makes the key test fail.
    std::vector<std::string> k = {"Startscreen.Logo",
                                  "Startscreen.Startscreen",
                                  "Startscreen.Settings",
                                  "Startscreen.Rate",
                                  "Startscreen.More",
                                  "Startscreen.Language",
                                  "Startscreen.Settings.Sound",
                                  "Startscreen.Settings.Music",
                                  "Startscreen.Settings.Language",
                                  "Startscreen.Settings.CleanUpProgress",
                                  "Startscreen.Settings.CleanUpSucsess",
                                  "Startscreen.Rate.RateText",
                                  "Startscreen.Rate.Send",
                                  "Startscreen.Rate.YourComment",
                                  "Startscreen.Rate.Thanks",
                                  "Common.Ads.Energy",
                                  "Common.Ads.Energy.2",
                                  "Common.Energy",
                                  "Common.Crystals",
                                  "Common.Ads",
                                  "Common.Yes",
                                  "Common.No",
                                  "Common.Apply",
                                  "Tasks.Times",
                                  "Tasks.Main",
                                  "Tasks.Reward",
                                  "Tasks.Start",
                                  "Tasks.Description.EpisodeEnd"};
    Range(k, "Tasks.Name.", 1, 17);
    Range(k, "Tasks.Name.2.", 1, 10);
    Range(k, "Tasks.DescriptionText.", 1, 17);
    Range(k, "Tasks.DescriptionText.2.", 1, 10);
    // The first set has 17 names and descriptions but only 16 finish texts, while the second set
    // has 10 of each.
    Range(k, "Tasks.FinishText.", 1, 16);
    Range(k, "Tasks.FinishText.2.", 1, 10);
    // Pairs of mission and number of subtasks, 20 keys in all; {3, 3} gives Subtask.Text.2.3.1 to
    // Subtask.Text.2.3.3.
    const std::pair<int, int> subtasks[] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2},
                                            {6, 3}, {7, 3}, {8, 2}, {9, 1}, {10, 2}};
    for (auto [mission, count] : subtasks) Range(k, "Subtask.Text.2." + std::to_string(mission) + ".", 1, count);
    for (const char* place : {"Airplane", "River", "Fruit", "Forest", "Home", "Bush", "Bay", "Glade"}) {
        k.push_back(std::string("Map.EnterLocationPanel.Name.") + place);
        k.push_back(std::string("Map.EnterLocationPanel.Description.") + place);
    }
    for (const char* key :
         {"Map.EnterLocationPanel.Danger", "Map.EnterLocationPanel.Requirment", "Map.EnterLocationPanel.Resources",
          "Store.Store", "Store.Cost", "Store.Name.HealthKit", "Store.Name.EnergyDrink", "Store.Description.HealthKit",
          "Store.Description.EnergyDrink", "Store.BuyWarning", "Event.ChooseObject", "Event.YourReward", "Event.Keep",
          "Event.OpenMore", "Event.First", "Tutorial.Crush.Step.1"})
        k.push_back(key);
    Range(k, "Tutorial.Basics.Step.", 1, 3);
    Range(k, "Tutorial.Tasks.Step.", 1, 6);
    // Listed singly because the numbering is not a plain run from 1: the craft steps, for
    // instance, start at 2.
    for (const char* key :
         {"Tutorial.Airplane.Step.1", "Tutorial.Airplane.NewLocations", "Tutorial.Bush.Step.1", "Tutorial.Bush.Step.2",
          "Tutorial.Level.Step.1", "Tutorial.Craft.Step.2", "Tutorial.Craft.Step.3"})
        k.push_back(key);
    Range(k, "Tutorial.Bonfire.Step.", 1, 3);
    k.push_back("Tutorial.Bleeding.Step.1");
    k.push_back("Tutorial.Poison.Step.1");
    Range(k, "Tutorial.UseItems.Step.", 1, 4);
    Range(k, "Tutorial.Equipment.Step.", 1, 4);
    Range(k, "Tutorial.UseBoosts.Step.", 1, 2);
    for (const char* b : {"Abatis", "Canopy", "Bonfire"}) k.push_back(std::string("ManagerNotify.PushText.Build.") + b);
    k.push_back("Camp.Storage");
    k.push_back("Camp.Storage.Open.1");
    k.push_back("Camp.Storage.Open.2");
    // Each of the 27 items brings two keys, the bare one and its .Name, so an item added here
    // raises the expected total by two.
    for (const char* item : {"Branches",  "Nuts",         "Water",      "Fruits",       "LeafHeal", "GrassHeal", "Wood",
                             "Resin",     "PieceOfMetal", "Rope",       "ScrapOfCloth", "Lance",    "Torch",     "Axe",
                             "Poison",    "Bondage",      "FruitDrink", "RawFish",      "Clay",     "RawMeat",   "Skin",
                             "FriedMeat", "FriedFish",    "Harpoon",    "Snares",       "Radio",    "GPS"}) {
        k.push_back(std::string("Camp.Storage.") + item);
        k.push_back(std::string("Camp.Storage.") + item + ".Name");
    }
    // These labels share the prefix of the items above, so a label must not repeat an item's name,
    // or one key would be counted twice in the total.
    for (const char* label :
         {"1",     "InStorage", "InStorage.2", "Improve",     "Improve.Button",  "Craft",    "Make",
          "Stack", "Requrment", "Acelerate.1", "Acelerate.2", "Accelerate.Free", "Build",    "Build.2",
          "Use",   "Eat",       "Drink",       "Backpack",    "Closed",          "5Minutes", "Full"})
        k.push_back(std::string("Camp.Storage.") + label);
    for (const char* b : {"Bonfire", "Canopy", "Abatis", "Stone", "LargeBonfire", "Hovel", "HighFence"})
        k.push_back(std::string("Camp.Build.") + b);
    for (const char* f : {"BackWith", "BackWithout", "Complete", "Lose", "Choose", "Exit", "ChoosePay", "AddEnergy",
                          "AddTurns", "ExitButton", "RepeatButton"})
        k.push_back(std::string("Field.") + f);
    for (const char* key :
         {"PlayScene.Turns.End", "PlayScene.Leaf", "PlayScene.Wolf", "Mountain.LoseCondition", "WarningPrefab.Poison",
          "WarningPrefab.Bleeding", "WarningPrefab.Dry", "WarningPrefab.Hungry", "Coma.Panel.Text", "Coma.Window.Text",
          "Coma.Window.Cost.1", "Coma.Window.Cost.2", "Coma.Window.Ad"})
        k.push_back(key);
    Range(k, "ClearProgress.Window.Text.", 1, 3);
    Range(k, "ClearProgress.Window.Button.", 1, 3);
    Range(k, "EndWindow.Step.", 1, 5);
    // Step 1 has a second key nested under it, so it is written out and the run continues from 2.
    k.push_back("EndWindow.Button.Step.1");
    k.push_back("EndWindow.Button.Step.1.1");
    Range(k, "EndWindow.Button.Step.", 2, 5);
    // The one key that only English and Russian hold; the key test makes an exception for it by
    // name.
    k.push_back("final");
    for (const char* key : {"Description.Wolf.Context", "Description.Radio.Context", "PrivacyPolicy.Header",
                            "PrivacyPolicy.PolicyText", "PrivacyPolicy.PolicyButton", "PrivacyPolicy.Apply"})
        k.push_back(key);
    return k;
}

// Copies the entries into a map sorted by key. emplace keeps the first text of a repeated key and
// drops later ones, so this map cannot be used to look for duplicates.
std::map<std::string, std::string> TableOf(Lang lang) {
    std::map<std::string, std::string> table;
    for (const TextEntry& e : GameTextTable::Entries(lang)) table.emplace(e.key, e.text);
    return table;
}

// The line feeds and icon tokens of a text, in order: what every language must share with English.
std::vector<std::string> Marks(const std::string& text) {
    // Static, so the expression is compiled once and not for each text. "30x |crystal \nGive it to
    // me!" yields the token |crystal and then a line feed; the words around them are ignored,
    // which lets translations differ.
    static const std::regex marks(R"(\n|\|crystal|\|candle|\|warn|\|hell)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), marks); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

// Checks how the bytes are grouped, not which characters they stand for. The first byte gives the
// length and the rest must be continuation bytes: for C3 A9, C3 >> 5 is 6, so two bytes are
// expected, and A9 & C0 is 80. An empty text is valid.
bool IsValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // Zero means a byte that cannot start a character, such as a stray continuation byte. The
        // size test catches a character cut off at the end and keeps the loop below from reading
        // past the text.
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

TEST(GameTextTable, EveryTableHoldsTheGamesKeysOnceAndTheSameKeysAsEnglish) {
    const std::vector<std::string> expected = ExpectedKeys();
    // Guards the list itself: adding or removing a key above means changing this number too. It is
    // fatal, since the checks below mean little with a wrong list.
    ASSERT_EQ(expected.size(), 327u);
    std::set<std::string> english;
    for (const TextEntry& e : GameTextTable::Entries(Lang::English)) english.insert(std::string(e.key));
    for (Lang lang : AllLanguages) {
        const bool withFinal = lang == Lang::English || lang == Lang::Russian;
        auto entries = GameTextTable::Entries(lang);
        // The size, the absence of repeats and the membership in English together prove that a
        // table has exactly the English keys, less "final" where that is not wanted. None of the
        // three would do so alone.
        EXPECT_EQ(entries.size(), withFinal ? english.size() : english.size() - 1) << Localizator::LanguageCode(lang);
        std::set<std::string> keys;
        for (const TextEntry& e : entries) {
            EXPECT_TRUE(keys.insert(std::string(e.key)).second) << e.key << " twice";
            EXPECT_EQ(english.count(std::string(e.key)), 1u) << Localizator::LanguageCode(lang) << " " << e.key;
        }
        // Only the presence of the listed keys is asked for, so a table may hold further keys as
        // long as English has them too.
        for (const std::string& key : expected) {
            const bool wanted = key != "final" || withFinal;
            EXPECT_EQ(keys.count(key), wanted ? 1u : 0u) << Localizator::LanguageCode(lang) << " " << key;
        }
    }
}

TEST(GameTextTable, EveryTextKeepsTheLineFeedsAndIconTokensOfItsEnglishText) {
    const auto english = TableOf(Lang::English);
    // Counted over all languages together, not per language.
    int withLineFeeds = 0;
    for (Lang lang : AllLanguages) {
        for (const auto& [key, text] : TableOf(lang)) {
            const std::string where = std::string(Localizator::LanguageCode(lang)) + " " + key;
            // Fatal, because at() on the next line throws for a key English lacks.
            ASSERT_TRUE(english.count(key)) << where;
            EXPECT_EQ(Marks(text), Marks(english.at(key))) << where;
            EXPECT_TRUE(IsValidUtf8(text)) << where;
            // Marks sees only the line feed, so a carriage return before it would otherwise go
            // unnoticed.
            EXPECT_EQ(text.find('\r'), std::string::npos) << where;
            if (text.find('\n') != std::string::npos) ++withLineFeeds;
        }
    }
    // As every text has the line feeds of its English one, 63 means nine such texts in each of the
    // seven languages. A new multi-line text changes this number, and so does one removed from
    // every table, which the comparison with English cannot see.
    EXPECT_EQ(withLineFeeds, 63);
}

TEST(GameTextTable, OnlyTheEmptyAndBlankKeysLackVisibleText) {
    // These three keys must exist with an empty text, which is different from the key being
    // absent.
    const std::set<std::string> empty = {"Tutorial.Basics.Step.2", "Tutorial.Tasks.Step.2",
                                         "Tutorial.Equipment.Step.2"};
    // These hold exactly one space, so an empty string fails for them.
    const std::set<std::string> blank = {"PrivacyPolicy.Header", "PrivacyPolicy.PolicyText",
                                         "PrivacyPolicy.PolicyButton", "PrivacyPolicy.Apply"};
    // These must end in a single space in every language; translators' tools and editors that trim
    // line ends would break them.
    const std::set<std::string> trailingBlank = {"Coma.Window.Text", "Map.EnterLocationPanel.Requirment"};
    for (Lang lang : AllLanguages) {
        for (const auto& [key, text] : TableOf(lang)) {
            const std::string where = std::string(Localizator::LanguageCode(lang)) + " " + key;
            if (empty.count(key)) {
                EXPECT_EQ(text, "") << where;
            } else if (blank.count(key)) {
                EXPECT_EQ(text, " ") << where;
            } else {
                // Line feeds count as invisible too, so a text made only of spaces and line feeds
                // fails.
                EXPECT_NE(text.find_first_not_of(" \n"), std::string::npos) << where;
                const bool endsInBlank = !text.empty() && text.back() == ' ';
                // Works both ways: a listed key that lost its final space fails, and so does any
                // other key that gained one.
                EXPECT_EQ(endsInBlank, trailingBlank.count(key) == 1) << where;
                if (endsInBlank) EXPECT_NE(text[text.size() - 2], ' ') << where;
                EXPECT_NE(text.front(), ' ') << where;
            }
        }
    }
}

TEST(GameTextTable, MissionNamesAreDistinctWithinEachLanguage) {
    for (Lang lang : AllLanguages) {
        // Maps from text to key, the reverse of the table, so that two missions with the same name
        // collide.
        std::map<std::string, std::string> seen;
        int names = 0;
        for (const auto& [key, text] : TableOf(lang)) {
            // rfind with position 0 can only match at the start, so this is a prefix test; it
            // takes in the Tasks.Name.2. keys as well.
            if (key.rfind("Tasks.Name.", 0) != 0) continue;
            ++names;
            // On a collision nothing is inserted and it points at the earlier mission, which lets
            // the message name both keys.
            auto [it, fresh] = seen.emplace(text, key);
            EXPECT_TRUE(fresh) << Localizator::LanguageCode(lang) << ": " << key << " and " << it->second;
        }
        // ExpectedKeys lists 17 + 10 = 27 of these, so the count is what demands the remaining
        // one.
        EXPECT_EQ(names, 28) << "27 story missions and the branch mission";
    }
}

TEST(GameTextTable, TitleAndLanguageNameStandInTheirOwnLanguage) {
    // Indexed by the enum's value, so the order must be that of Localizator::Language, whatever
    // the order of AllLanguages.
    const char* ownName[] = {"English", "Русский", "Deutsch", "Français", "Español", "Português", "Polski"};
    for (Lang lang : AllLanguages) {
        const auto table = TableOf(lang);
        const std::string title = lang == Lang::Russian ? "Велтрана" : "Veltrana";
        EXPECT_EQ(table.at("Startscreen.Logo"), title);
        // Looks for the exact spelling of the title inside the longer text, so a title changed in
        // one place but not the other fails.
        EXPECT_NE(table.at("EndWindow.Step.1").find(title), std::string::npos) << Localizator::LanguageCode(lang);
        EXPECT_EQ(table.at("Startscreen.Settings.Language"), ownName[static_cast<int>(lang)]);
    }
}

TEST(GameTextTable, QuotedTextsStandAsTheGameUsesThem) {
    // Compared byte for byte, with trailing spaces and the space before a line feed included. The
    // x after the number in the Russian rows is the Cyrillic letter, which looks the same as the
    // Latin one but does not compare equal.
    struct Case {
        Lang lang;
        const char* key;
        const char* text;
    } cases[] = {
        {Lang::English, "Map.EnterLocationPanel.Requirment", "REQUIREMENTS: "},
        {Lang::English, "Coma.Window.Text", "You've lost consciousness, continue in: "},
        {Lang::English, "ClearProgress.Window.Text.3",
         "|crystal There's good news! |crystal\nWe give you 30 premium crystals!\nThey will help you survive in a "
         "new dangerous world."},
        {Lang::English, "EndWindow.Button.Step.2", "30x |crystal \nGive it to me! I love gifts!"},
        {Lang::Russian, "EndWindow.Button.Step.2", "30х |crystal \nДавай! Люблю подарки!"},
        {Lang::Russian, "EndWindow.Button.Step.5", "5х |candle \nДавай! Люблю подарки!"},
        {Lang::English, "Camp.Storage.InStorage.2", "Take"},
        {Lang::English, "WarningPrefab.Poison", "Poisoning"},
        {Lang::English, "WarningPrefab.Dry", "Thirst"},
        {Lang::English, "ManagerNotify.PushText.Build.Abatis", "Fence is constructed!"},
        {Lang::English, "Map.EnterLocationPanel.Name.Home", "Camp"},
        {Lang::English, "Tasks.Name.2.10", "Cross the swamp"},
        {Lang::English, "Camp.Storage.Snares.Name", "Trap"},
        {Lang::English, "Camp.Build.Canopy", "Lean-to"},
        {Lang::English, "Tutorial.UseBoosts.Step.1", "Pick the spear to use it"},
        {Lang::English, "Store.Name.HealthKit", "First-aid kit"},
    };
    // at() throws on a missing key, which also fails the test.
    for (const Case& c : cases) EXPECT_EQ(TableOf(c.lang).at(c.key), c.text) << c.key;
}

// Stamina has one name in each language: the guides that teach it say the word the status bar,
// the prices and the shop say.
TEST(GameTextTable, StaminaHasOneWordPerLanguage) {
    // The words are stems, so inflected forms still match: "энерги" is found in both "энергия" and
    // "энергии".
    struct Case {
        Lang lang;
        const char* word;   // as "Common.Energy" starts, lower case
        const char* other;  // the word the guides must not use for it, or ""
    } cases[] = {
        {Lang::English, "stamina", "energy"},   {Lang::Russian, "энерги", "сил"}, {Lang::German, "ausdauer", "energie"},
        {Lang::French, "endurance", "énergie"}, {Lang::Spanish, "energía", ""},   {Lang::Portuguese, "energia", ""},
        {Lang::Polish, "energi", "sił"},
    };
    // Several of these are not in ExpectedKeys, so this lookup is what requires them to exist, in
    // every language.
    const char* keys[] = {"Common.Energy",          "Level.Restart.Price",    "Field.AddEnergy",
                          "Tutorials.Main.Step.7",  "Tutorials.Main.Step.11", "Tutorials.Main.Step.21",
                          "Tutorials.Main.Step.23", "Tutorial.Basics.Step.3", "Store.Description.EnergyDrink"};
    auto lower = [](std::string s) {
        // Enough for the letters these words start with: ASCII and the Cyrillic capitals.
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c < 0x80) {
                // std::tolower handles one byte at a time, so it is used for ASCII alone; a
                // Cyrillic letter takes two bytes and is lowered by hand below.
                out += static_cast<char>(std::tolower(c));
            } else if (c == 0xD0 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x90 &&
                       static_cast<unsigned char>(s[i + 1]) <= 0xAF) {
                // The capitals А to Я are D0 90 to D0 AF, and the small letter lies 0x20 further
                // on. А (D0 90) becomes D0 B0.
                unsigned char n = static_cast<unsigned char>(s[i + 1]) + 0x20;
                // Past BF the second byte would no longer be a continuation byte, so the letter
                // moves under the lead byte D1. Э is D0 AD: AD + 20 = CD, and CD - 40 = 8D gives
                // D1 8D, which is э.
                if (n >= 0xC0) {
                    out += static_cast<char>(0xD1);
                    out += static_cast<char>(n - 0x40);
                } else {
                    out += static_cast<char>(0xD0);
                    out += static_cast<char>(n);
                }
                // The second byte has been used here; the loop's own step accounts only for the
                // first.
                ++i;
            } else {
                out += static_cast<char>(c);
            }
        }
        return out;
    };
    for (const Case& c : cases) {
        const auto table = TableOf(c.lang);
        for (const char* key : keys) {
            std::string text = lower(table.at(key));
            EXPECT_NE(text.find(c.word), std::string::npos)
                << Localizator::LanguageCode(c.lang) << " " << key << ": " << text;
            // An empty word has to be skipped: find("") succeeds at position 0 in every text, so
            // the check would fail each time.
            if (*c.other)
                EXPECT_EQ(text.find(c.other), std::string::npos)
                    << Localizator::LanguageCode(c.lang) << " " << key << ": " << text;
        }
    }
}

TEST(GameTextTable, EveryEntryResolvesThroughTheServiceWithoutALogLine) {
    // Opened before the first lookup, so any line a lookup writes is counted. The empty and blank
    // texts are looked up as well, so they too must come back as they stand.
    platform::LogCapture log;
    for (Lang lang : AllLanguages)
        for (const TextEntry& e : GameTextTable::Entries(lang))
            EXPECT_EQ(Localizator::GetTextValueForLanguage(e.key, lang), e.text) << e.key;
    EXPECT_EQ(log.Count(), 0);
}

TEST(GameTextTable, TranslatedTablesAreNotEnglish) {
    // A table copied from English by mistake would pass every structural check above.
    const auto english = TableOf(Lang::English);
    for (Lang lang : AllLanguages) {
        // English would match itself on every text.
        if (lang == Lang::English) continue;
        int same = 0;
        // Short texts may rightly be the same in two languages, as the title "Veltrana" is at 8
        // bytes, so only longer ones count. size() gives bytes, so accented and Cyrillic letters
        // count double.
        for (const auto& [key, text] : TableOf(lang))
            if (text.size() > 12 && text == english.at(key)) ++same;
        EXPECT_EQ(same, 0) << Localizator::LanguageCode(lang);
    }
}

}  // namespace
