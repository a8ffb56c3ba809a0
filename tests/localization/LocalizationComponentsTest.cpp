/*
 * Builds labels, dropdowns and buttons in a real engine and checks what text they show and which
 * language choice ends up stored. Labels are built through SceneLoader from JSON, so their fields
 * arrive as scene data would bring them, while dropdowns and buttons are added in code. A language
 * change goes into Localizator's static state, either by a direct ChangeLanguage() call or through
 * a component during engine->Frame(), and the tests then read the Text or the "ActiveLanguage"
 * preference. Several checks depend on how many frames have run and on whether the active scene is
 * named "Start".
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "localization/DropdownLanguage.h"
#include "localization/LanguageButton.h"
#include "localization/LocalizationComponents.h"
#include "localization/Localizator.h"
#include "localization/LocalizedText.h"
#include "localization/PrivacyLocalizator.h"
#include "localization/PrivacyLocalizedText.h"
#include "localization/UpperCase.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

using namespace platform;
using Lang = Localizator::Language;

namespace {

// The language, device and preference state is static and outlives the engine, so it is cleared
// both before and after a test. Tests begin on an English device with nothing stored and in a
// scene named "Home".
class LocalizationComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLocalizationComponents();
        // The engine has to exist before InScene() runs below, because that helper dereferences
        // it.
        engine = std::make_unique<Engine>(EngineOptions{});
        PlayerPrefs::DeleteAll();
        Device::Reset();
        Device::SetLanguageCode("en");
        Localizator::Reset();
        PrivacyLocalizator::Reset();
        InScene("Home");
    }
    void TearDown() override {
        // The engine goes first, so whatever it does while shutting down still finds the language
        // state and preferences in place.
        engine.reset();
        Localizator::Reset();
        PrivacyLocalizator::Reset();
        PlayerPrefs::DeleteAll();
    }
    // Renames the active scene instead of loading another, so labels built earlier survive and can
    // be watched across the switch to "Start".
    void InScene(const std::string& name) { engine->ActiveScene().name = name; }

    // A label as scenes author it: a text, then the localizing component with its fields.
    Text* Label(const std::string& key, bool upper = false, const char* textType = "Text") {
        GameObject* o = SceneLoader::BuildObject(
            nlohmann::json{{"name", "Label"},
                           {"components",
                            {{{"type", textType}, {"text", "authored"}},
                             {{"type", "LocalizedText"}, {"key", key}, {"ToUpperCase", upper}}}}},
            nullptr, "test");
        // Finds a RichText as well, since that type derives from Text; one helper thus serves both
        // kinds of label.
        return o->GetComponent<Text>();
    }

    // Awake() fills the options and picks the initial value, so a test must set the device
    // language and the stored choice before it calls this helper.
    Dropdown* LanguageDropdown() {
        GameObject* o = engine->CreateObject("Languages");
        auto* dropdown = o->AddComponent<Dropdown>();
        auto* chooser = o->AddComponent<DropdownLanguage>();
        chooser->dropdown = dropdown;
        chooser->Awake();  // the scene sets the field before creation; here it comes after
        return dropdown;
    }

    std::unique_ptr<Engine> engine;
};

// Scene data refers to components by string, so a name that is not registered here could not be
// built from JSON.
TEST_F(LocalizationComponentsTest, AllComponentsAreKnownToSceneData) {
    for (const char* name :
         {"LocalizedText", "LocalizedImage", "LanguageButton", "DropdownLanguage", "UpperCase", "PrivacyLocalizedText"})
        EXPECT_TRUE(ComponentRegistry::Has(name)) << name;
}

// No frame runs between building and reading, so a label must have its text as soon as it is
// created. The Polish case also needs capitals outside ASCII: the small ł has to become Ł.
TEST_F(LocalizationComponentsTest, LabelShowsItsKeyInTheActiveLanguageInCapitalsWhenAsked) {
    Localizator::ChangeLanguage(static_cast<int>(Lang::English));
    EXPECT_EQ(Label("Camp.Storage.InStorage.2", true)->GetText(), "TAKE");
    EXPECT_EQ(Label("Camp.Storage.InStorage.2")->GetText(), "Take");
    Localizator::ChangeLanguage(static_cast<int>(Lang::Polish));
    EXPECT_EQ(Label("Camp.Storage.Full", true)->GetText(), "MAGAZYN JEST PEŁNY");
}

// Uses the "Start" scene because labels there are refreshed after creation; two frames give such a
// refresh the chance to overwrite the authored text.
TEST_F(LocalizationComponentsTest, LabelWithEmptyKeyNeverChangesItsText) {
    InScene("Start");
    Text* text = Label("");
    engine->Frame();
    engine->Frame();
    EXPECT_EQ(text->GetText(), "authored");
}

// The label asks for capitals, yet the icon token must keep its small letters, or it would no
// longer match the name it is registered under.
TEST_F(LocalizationComponentsTest, RichTextLabelGetsTheTextWithItsIconTokens) {
    Localizator::ChangeLanguage(static_cast<int>(Lang::English));
    Text* text = Label("ClearProgress.Window.Button.3", true, "RichText");
    EXPECT_NE(dynamic_cast<RichText*>(text), nullptr);
    EXPECT_EQ(text->GetText(), "|crystal GIVE IT TO ME! I LOVE GIFTS ;)");
}

// The label stays at "Yes" in "Home" even after a frame in German. Renaming the scene is then
// enough to bring "Ja" with no second ChangeLanguage(), so a label has to notice a change that
// happened before its scene became "Start".
TEST_F(LocalizationComponentsTest, OnlyTheStartScreenFollowsALanguageChangeAtOnce) {
    Localizator::ChangeLanguage(static_cast<int>(Lang::English));
    Text* camp = Label("Common.Yes");
    engine->Frame();
    Localizator::ChangeLanguage(static_cast<int>(Lang::German));
    engine->Frame();
    EXPECT_EQ(camp->GetText(), "Yes");

    InScene("Start");
    engine->Frame();
    EXPECT_EQ(camp->GetText(), "Ja");
}

// A label that code writes over (the video card's countdown on the start screen) keeps what was
// written until the language changes.
TEST_F(LocalizationComponentsTest, StartScreenLabelKeepsWhatCodeWroteUntilTheLanguageChanges) {
    InScene("Start");
    Localizator::ChangeLanguage(static_cast<int>(Lang::English));
    Text* countdown = Label("Ads.Card.RewardIn");
    engine->Frame();
    countdown->SetText("Reward in 4");
    engine->Frame();
    engine->Frame();
    EXPECT_EQ(countdown->GetText(), "Reward in 4");
    Localizator::ChangeLanguage(static_cast<int>(Lang::German));
    engine->Frame();
    // The label writes the table text unformatted, so the {0} placeholder shows until code writes
    // over it again.
    EXPECT_EQ(countdown->GetText(), "Belohnung in {0}");
}

TEST_F(LocalizationComponentsTest, ChoosingADropdownOptionTurnsTheStartScreenToThatLanguage) {
    InScene("Start");
    Device::SetLanguageCode("en");
    Text* yes = Label("Common.Yes");
    Text* shop = Label("Store.Store");
    Dropdown* dropdown = LanguageDropdown();
    engine->Frame();
    EXPECT_EQ(yes->GetText(), "Yes");

    dropdown->SetValue(3);
    // This frame carries the dropdown's value into Localizator and the preferences. The labels
    // were created before the dropdown and may already have had their turn in it, so their texts
    // are checked only after another frame.
    engine->Frame();
    EXPECT_EQ(Localizator::activeLanguage, Lang::French);
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveLanguage", -1), 3);
    engine->Frame();
    EXPECT_EQ(yes->GetText(), "Oui");
    EXPECT_EQ(shop->GetText(), "BOUTIQUE");
}

// Awake() only shows the device's language, index 4 for "es"; nothing is stored until the first
// frame. That is why HasKey() is checked before engine->Frame().
TEST_F(LocalizationComponentsTest, FirstStartOnASpanishDeviceShowsAndStoresSpanish) {
    Device::SetLanguageCode("es");
    Dropdown* dropdown = LanguageDropdown();
    EXPECT_EQ(dropdown->Value(), 4);
    EXPECT_EQ(dropdown->options.size(), 7u);
    EXPECT_EQ(dropdown->options[4], "Español");
    EXPECT_FALSE(PlayerPrefs::HasKey("ActiveLanguage"));
    engine->Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveLanguage", -1), 4);
    EXPECT_EQ(Localizator::activeLanguage, Lang::Spanish);
}

// The stored 6 wins over the Russian device. Deleting the key while the dropdown lives does not
// last: the next frame writes 6 again, although the value never changed.
TEST_F(LocalizationComponentsTest, DropdownStartsFromTheStoredChoiceAndWritesItEveryFrame) {
    Device::SetLanguageCode("ru");
    PlayerPrefs::SetInt("ActiveLanguage", 6);
    Dropdown* dropdown = LanguageDropdown();
    EXPECT_EQ(dropdown->Value(), 6);
    engine->Frame();
    PlayerPrefs::DeleteKey("ActiveLanguage");
    engine->Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveLanguage", -1), 6);
}

// 42 lies outside the indices 0 to 6, so the device decides and "de" gives 2. The following frame
// replaces the damaged number in the preferences, unlike Localizator::Init(), which leaves it
// there.
TEST_F(LocalizationComponentsTest, DropdownTreatsADamagedStoredChoiceAsNone) {
    Device::SetLanguageCode("de");
    PlayerPrefs::SetInt("ActiveLanguage", 42);
    Dropdown* dropdown = LanguageDropdown();
    EXPECT_EQ(dropdown->Value(), 2);
    engine->Frame();
    EXPECT_EQ(PlayerPrefs::GetInt("ActiveLanguage", -1), 2);
}

// Adding the button changes nothing yet, so the language is still the Russian that Reset() leaves;
// the first frame then takes Polish from the device.
TEST_F(LocalizationComponentsTest, LanguageButtonChoosesTheLanguageWhenItStarts) {
    Device::SetLanguageCode("pl");
    engine->CreateObject("Button")->AddComponent<LanguageButton>();
    EXPECT_EQ(Localizator::activeLanguage, Lang::Russian);
    engine->Frame();
    EXPECT_EQ(Localizator::activeLanguage, Lang::Polish);
}

// Covers three moments at which text is capitalised: when the component is added, on a frame after
// a later SetText(), and on reactivation. The last needs no frame, so "wait" is never drawn in
// small letters.
TEST_F(LocalizationComponentsTest, UpperCaseCatchesTextsSetLaterWithinOneTick) {
    GameObject* o = engine->CreateObject("Price");
    auto* text = o->AddComponent<Text>();
    text->SetText("Free");
    o->AddComponent<UpperCase>();
    EXPECT_EQ(text->GetText(), "FREE");

    text->SetText("Бесплатно");
    engine->Frame();
    EXPECT_EQ(text->GetText(), "БЕСПЛАТНО");

    o->SetActive(false);
    text->SetText("wait");
    o->SetActive(true);
    EXPECT_EQ(text->GetText(), "WAIT");
}

// With timeScale at 0 frames still run, but the check for new text depends on scaled time and does
// not come due. It resumes once the scale is back at 1.
TEST_F(LocalizationComponentsTest, UpperCaseWaitsWhileTheGameIsFrozen) {
    GameObject* o = engine->CreateObject("Price");
    auto* text = o->AddComponent<Text>();
    o->AddComponent<UpperCase>();
    engine->timeScale = 0;
    text->SetText("later");
    engine->Frame();
    engine->Frame();
    EXPECT_EQ(text->GetText(), "later");
    engine->timeScale = 1;
    engine->Frame();
    engine->Frame();
    EXPECT_EQ(text->GetText(), "LATER");
}

// The message bypasses the label's own settings: the text is "No" although ToUpperCase is set, and
// the key field keeps its authored value.
TEST_F(LocalizationComponentsTest, SetKeySetsOnlyThePlainTextAsWritten) {
    Localizator::ChangeLanguage(static_cast<int>(Lang::English));
    Text* text = Label("Common.Yes", true);
    auto* localized = text->GetComponent<LocalizedText>();
    EXPECT_TRUE(localized->ReceiveMessage("setKey", MessageArg("Common.No")));
    EXPECT_EQ(text->GetText(), "No");
    EXPECT_EQ(localized->key, "Common.Yes");
}

TEST_F(LocalizationComponentsTest, ConsentLabelTakesTheDeviceTableNotTheGameLanguage) {
    Device::SetLanguageCode("uk");
    Localizator::ChangeLanguage(static_cast<int>(Lang::German));
    // The field name "uppper" must stay spelled this way, as the component reads it under that
    // name; the capitals expected below depend on it.
    GameObject* o = SceneLoader::BuildObject(
        nlohmann::json{{"name", "Accept"},
                       {"components",
                        {{{"type", "Text"}},
                         {{"type", "PrivacyLocalizedText"}, {"key", "PrivacyPolicy.Apply"}, {"uppper", true}}}}},
        nullptr, "test");
    EXPECT_EQ(o->GetComponent<Text>()->GetText(), "ПРИНЯТЬ");
    // Game labels follow the game language in this scene; the consent label must still keep its
    // text, which a Ukrainian device takes from the Russian table.
    InScene("Start");
    engine->Frame();
    EXPECT_EQ(o->GetComponent<Text>()->GetText(), "ПРИНЯТЬ");
}

}  // namespace
