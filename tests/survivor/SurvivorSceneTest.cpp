// The survivor's pieces as the scenes lay them out: the controllers in their scene order, and the
// status bars, warning strip and energy window drawn on the portrait screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameRegistry.h"
#include "localization/Localizator.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/ScriptDriver.h"
#include "survivor/EnergyWindow.h"
#include "SurvivorTestSupport.h"

using platform::Clock;
using platform::PlayerPrefs;

namespace {

// Each test gets a new engine and an emptied save from the base class, while component
// registration and the scene directory last for the whole process.
class SurvivorSceneTest : public survivortest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The static's initializer runs once per process, so a second test in the same run does
        // not register the components or add the directory again.
        static bool registered = [] {
            RegisterGameComponents();
            platform::SceneLoader::AddSceneDirectory(std::string(VELTRANA_TESTS_DIR) + "/scenes");
            return true;
        }();
        (void)registered;
        // The checks compare English wording, so the language is set before the localizator is
        // reset and before a scene loads.
        platform::Device::SetLanguageCode("en");
        Localizator::Reset();
    }
    static bool ShowsText(const std::string& text) {
        for (auto& [object, shown] : platform::ScriptDriver::VisibleTexts())
            if (shown == text) return true;
        return false;
    }
};

TEST_F(SurvivorSceneTest, StoredZeroHealthWokenByTimeAwayStartsNoFreshComa) {
    PlayerPrefs::SetInt("health", 0);
    PlayerPrefs::SetString("coma", "true");
    PlayerPrefs::SetFloat("ComaCounter._Timer", 1000);
    // The time away is 45 * 60 = 2700 seconds against 1000 left on the stored timer, so the coma
    // has run out by the time the scene loads.
    PlayerPrefs::SetString("ComaCounter.OutTime", Clock::Format(Clock::Now().AddSeconds(-45 * 60)));
    engine->LoadSceneNow("SurvivorCamp");
    Play(1);
    EXPECT_FALSE(ComaState::IsComa);
    // Health has risen from the stored 0 to 50, so the zero no longer counts as a reason for a new
    // coma.
    EXPECT_EQ(PersonState::GetHealth(), 50);
    platform::GameObject* panel = platform::ScriptDriver::ObjectAtPath("Coma/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeInHierarchy());
}

TEST_F(SurvivorSceneTest, StatusBarsWarningAndEnergyWindowDrawOnThePortraitScreen) {
    PlayerPrefs::SetInt("health", 60);
    PlayerPrefs::SetInt("water", 8);
    PlayerPrefs::SetInt("energy", 5);
    PlayerPrefs::SetInt("PersonState.Bleeding", 1);
    PlayerPrefs::SetInt("PersonResources.Crystals", 37);
    TutorialConstructor::Step = 24;
    engine->LoadSceneNow("SurvivorCamp");
    Play(0.5);
    EXPECT_TRUE(ShowsText("60"));
    EXPECT_TRUE(ShowsText("37"));
    EXPECT_TRUE(ShowsText("Bleeding"));

    engine->FindObjectOfType<EnergyWindow>(true)->windowAppear();
    Play(0.5);
    EXPECT_TRUE(ShowsText("Not enough stamina. Restore it?"));
    EXPECT_TRUE(ShowsText("Watch video"));
    std::string shot = (std::filesystem::path(::testing::TempDir()) / "survivor-energy-window.png").string();
    // This must be an ASSERT: file_size below throws when the file does not exist.
    ASSERT_TRUE(engine->GetBackend().Screenshot(*engine, shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    RecordProperty("screenshot", shot);
}

}  // namespace
