/*
 * Presses the buttons of a loaded test scene and checks which scene loads, overlays and links come
 * out. The fixture loads "ServicesFrom", finds the component under test on its objects "Buttons"
 * and "OtherButtons", and swaps the device's link opener for one that records into a list. A press
 * starts a load that lands some frames later, so the tests look at the overlay first, run frames,
 * and then look at the active scene. The last tests cover the build configuration and a component
 * that hides its object, and use neither button owner.
 */
#include "shell/ButtonMethods.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "../services/ServicesTestSupport.h"
#include "platform/Log.h"
#include "platform/sdk/VideoStandIn.h"
#include "services/HideIOSButton.h"
#include "shell/ShellComponents.h"

using platform::GameObject;
using servicestest::ServicesTest;

namespace {

class ButtonMethodsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        RegisterShellComponents();
        // Set before the scene loads, so links opened from here on end up in the list instead of a
        // browser. Returning true tells the caller that the link was opened.
        platform::Device::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        engine->LoadSceneNow("ServicesFrom");
        Frames(1);
    }
    // Null when the object is missing and also when it lacks the component. Tests that call
    // straight through the result rely on the scene holding both owners.
    static ButtonMethods* Owner(const char* name) {
        GameObject* object = GameObject::FindObject(name);
        return object ? object->GetComponent<ButtonMethods>() : nullptr;
    }
    static int Overlays() {
        int n = 0;
        // rfind with position 0 matches only at the start of the name, so "LoadMask(Clone)" adds 1
        // and a name with LoadMask further in adds 0.
        engine_visit([&](GameObject* o) { n += o->name().rfind("LoadMask", 0) == 0; });
        return n;
    }
    static void engine_visit(const std::function<void(GameObject*)>& fn) { platform::Engine::Get().VisitAll(true, fn); }
    // The asynchronous load lands a couple of frames later; a few more show nothing else arrives.
    void RunLoad() { Frames(8); }

    // Links in the order they were opened. The test framework builds a new fixture for each test,
    // so the list starts empty.
    std::vector<std::string> opened;
};

TEST_F(ButtonMethodsTest, TwoQuickPressesGiveOneOverlayAndOneLoad) {
    ButtonMethods* buttons = Owner("Buttons");
    ASSERT_TRUE(buttons);
    // Both presses go by method name with a string argument. They name different scenes, so the
    // pending load below shows which press won: the first.
    buttons->gameObject().SendMessage("ChangeSceneButton", std::string("ServicesTo"));
    buttons->gameObject().SendMessage("ChangeSceneButton", std::string("ServicesOther"));

    EXPECT_EQ(Overlays(), 1);
    ASSERT_TRUE(buttons->Loader().async);
    EXPECT_EQ(buttons->Loader().async->Scene(), "ServicesTo");
    GameObject* overlay = GameObject::FindObject("LoadMask(Clone)");
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->parent(), nullptr) << "over the whole scene, at its root";
    // No frame has run since the presses, so the old scene must still be active.
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "ServicesFrom") << "the load arrives later, under the overlay";

    RunLoad();
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "ServicesTo");
    EXPECT_EQ(Overlays(), 0) << "the overlay went with the old scene";
}

TEST_F(ButtonMethodsTest, EachOwnerHasItsOwnLoad) {
    // The busy state belongs to one owner: a press on the first must not block the second, hence
    // two overlays.
    Owner("Buttons")->ChangeSceneButton("ServicesTo");
    Owner("OtherButtons")->ChangeSceneButton("ServicesOther");
    EXPECT_EQ(Overlays(), 2);
    RunLoad();
    // Which of the two requested scenes ends up active is left open; the test requires only that
    // the old one is gone.
    EXPECT_NE(platform::SceneManager::ActiveSceneName(), "ServicesFrom");
}

TEST_F(ButtonMethodsTest, AnUnknownSceneShowsNoOverlayAndLeavesTheOwnerFree) {
    platform::LogCapture log;
    ButtonMethods* buttons = Owner("Buttons");
    buttons->ChangeSceneButton("NoSuchScene");
    EXPECT_EQ(Overlays(), 0);
    EXPECT_TRUE(log.Contains("NoSuchScene"));
    // The failed press must not leave the owner marked as loading, or this valid one would be
    // ignored as a second press.
    buttons->ChangeSceneButton("ServicesTo");
    RunLoad();
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "ServicesTo");
}

TEST_F(ButtonMethodsTest, MoreGamesOpensTheStoreAccountOfTheBuildConfiguration) {
    Owner("Buttons")->MoreGames();
    EXPECT_EQ(opened, std::vector<std::string>{platform::Settings::Get("store.accountUrl")});
    // Two empty strings would also compare equal above, so the setting itself must hold something.
    ASSERT_FALSE(opened.front().empty());

    opened.clear();
    Owner("OtherButtons")->MoreGames();
    EXPECT_TRUE(opened.empty()) << "an owner without a configuration asset does nothing";
}

TEST_F(ButtonMethodsTest, UrlTransitOpensOnlyWebLinks) {
    ButtonMethods* buttons = Owner("Buttons");
    buttons->UrlTransit("https://veltrana.example/news");
    buttons->UrlTransit("intent://settings");
    buttons->UrlTransit("file:///etc/passwd");
    // Comparing the whole list checks the count as well: three calls, one link opened, and neither
    // the intent nor the file link among them.
    EXPECT_EQ(opened, std::vector<std::string>{"https://veltrana.example/news"});
}

TEST_F(ButtonMethodsTest, ShowAdButtonAsksForThePlacementsVideo) {
    platform::SceneLoader::BuildObject({{"name", "Ads"}, {"components", {{{"type", "UnityAds"}, {"Android", "Android"}}}}},
                                       nullptr, "test");
    // The placement number travels as an int through the message and must arrive unchanged in the
    // static AdIndex.
    Owner("Buttons")->gameObject().SendMessage("ShowAdButton", 6);
    EXPECT_EQ(UnityAds::AdIndex, 6);
    EXPECT_TRUE(platform::VideoStandIn::Showing());
}

// The build configuration.

TEST(BuildConfiguration, ValuesComeFromTheSettingsWithEnvironmentOverrides) {
    // These tests use no fixture, so they start the statics over themselves.
    FreshProcess();
    ::setenv("VELTRANA_STORE_ACCOUNT_URL", "https://store.example/dev?id=Override", 1);
    ::setenv("VELTRANA_ADS_REWARDED_UNIT_ID", "unit-from-env", 1);
    // Built while both variables are set. They are removed straight after, so later tests do not
    // see the overrides, and the checks below read what the configuration kept.
    auto config = AndroidProjectConfig::FromSettings();
    ::unsetenv("VELTRANA_STORE_ACCOUNT_URL");
    ::unsetenv("VELTRANA_ADS_REWARDED_UNIT_ID");

    EXPECT_EQ(config->Android.KeyData->Key.AccountUrl, "https://store.example/dev?id=Override");
    EXPECT_EQ(config->General.Rewarded, "unit-from-env");
    // These two fields have no override here and must equal the plain settings.
    EXPECT_EQ(config->General.UnityAppId, platform::Settings::Get("ads.fallbackGameId"));
    EXPECT_EQ(config->Android.OmbrixId, platform::Settings::Get("promo.offerKey"));
}

TEST(BuildConfiguration, AnUnknownAssetNameIsAnError) {
    FreshProcess();
    platform::LogCapture log;
    EXPECT_EQ(AndroidProjectConfig::Find("iPhone"), nullptr);
    EXPECT_EQ(log.Count(platform::LogSeverity::Error), 1);
    const auto android = AndroidProjectConfig::Find("Android");
    ASSERT_NE(android, nullptr) << "the build's own asset is found";
    EXPECT_EQ(AndroidProjectConfig::Find("Android"), android) << "one asset per build";
    EXPECT_EQ(log.Count(platform::LogSeverity::Error), 1) << "finding it logs nothing";
}

TEST_F(ButtonMethodsTest, HideIosButtonKeepsOrHidesItsObjectWheneverItTurnsOn) {
    // The flag reads the other way round from its name: with Hide true the object stays active,
    // with Hide false it is switched off.
    for (bool hide : {true, false}) {
        auto* object = platform::SceneLoader::BuildObject(
            {{"name", "Rate"}, {"components", {{{"type", "HideIOSButton"}, {"Hide", hide}}}}}, nullptr, "test");
        ASSERT_TRUE(object);
        EXPECT_EQ(object->activeSelf(), hide) << hide;
        // With Hide false the object is inactive by now, so this turns it on again and the
        // component must switch it off a second time.
        object->SetActive(true);
        EXPECT_EQ(object->activeSelf(), hide) << hide;
    }
}

}  // namespace
