// Panels the other panel tests leave open: the loss window's keep-the-backpack
// offer with and without a video, and the goal display of a score level and of
// a collect level.
#include <gtest/gtest.h>

#include <string>

#include "PanelTestSupport.h"
#include "level/BoostsKeeper.h"
#include "level/conditions/GameClearCondition_Score.h"
#include "level/conditions/GameOverCondition_Move.h"
#include "level/GameSystem.h"
#include "level/GameUpdatePause.h"
#include "level/panels/LevelPanels.h"
#include "level/conditions/UIConditions.h"
#include "level/UIReward.h"
#include "level/panels/UISaveConditionPanel.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/RewardedVideoAd.h"
#include "platform/sdk/VideoAdvertisement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/UnityAds.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "world/MapData.h"

using nlohmann::json;
using platform::GameObject;
using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

using paneltest::Button;
using paneltest::Label;

namespace {

// Builds conditions and panels by name in a loaded scene, runs a frame and reads back what the
// player would see. A condition object called "Level" comes first, since the panels find it by
// that name, and the panels follow in order of dependence. Path, TextOf and Interactable then look
// up the built objects for the checks. The two goal display tests share Display, which needs
// "Level" to exist already.
GameObject* Path(const std::string& path) {
    auto slash = path.find('/');
    GameObject* root = GameObject::FindObject(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->Find(path.substr(slash + 1));
}
// A missing object or text component gives a marker string, so a check fails with a readable
// message instead of crashing.
std::string TextOf(GameObject* o) {
    auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
    return t ? t->GetText() : "<no text>";
}
// A missing object reads as not interactable. In the keep offer test, the case with a video ready
// is therefore the one that proves the video button exists.
bool Interactable(GameObject* o) { return o && o->GetComponent<platform::Button>()->interactable(); }
class GapPanelsTest : public ::testing::Test {
protected:
    platform::Engine engine{paneltest::Options()};

    void SetUp() override {
        // Level state is reset before the scene loads, so that the scene starts without anything
        // left by the previous test.
        paneltest::ResetLevelState();
        engine.LoadSceneNow("Fruit");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame();
    }

    // The goal display over the conditions on "Level", with its goal column "Bar"
    // and the backpack panel "Pack", hidden until a collect level asks for it.
    UIConditions* Display() {
        // Both condition fields point at the same "Level" object, so the display takes goals and
        // limits from one place. Bar starts active and Pack inactive, which lets a test see the
        // display switch either of them.
        paneltest::Build(
            {{"name", "Goals"},
             {"rect", {{"anchor", "stretch"}}},
             {"components",
              {{{"type", "Canvas"}},
               {{"type", "UIConditions"},
                {"GameClearConditionObject", "Level"},
                {"GameOverConditionObject", "Level"},
                {"TurnPrefab", "Level/UI/TurnCell"},
                {"GoalPrefab", "Level/UI/GoalCell"},
                {"BarPanel", "Bar"},
                {"BackPackPanel", "Pack"},
                {"TurnSprite", "emoji:👣"}}}},
             {"children",
              {{{"name", "Bar"}, {"rect", {{"size", {220, 600}}}}}, {{"name", "Pack"}, {"active", false}}}}});
        // The display reads its conditions and builds its cells once it has started, so it is
        // returned after one frame.
        Frames(1);
        return GameObject::FindObject("Goals")->GetComponent<UIConditions>();
    }
};

TEST_F(GapPanelsTest, TheKeepOfferSaysWhenNoVideoIsToBeHadAndKeepsTheStaminaPayment) {
    struct Case {
        bool video;
    };
    for (auto c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.video ? "a video is ready" : "no video");
        // Both cases build objects with the same names and look them up by name, so each begins on
        // a newly loaded scene.
        engine.LoadSceneNow("Fruit");
        // Advertisement state is static; without the reset, readiness from one case could decide
        // the next.
        platform::VideoAdvertisement::Reset();
        if (c.video) {
            platform::VideoAdvertisement::Initialize("level", true);
            platform::VideoAdvertisement::SetReady(true);
        } else {
            platform::VideoAdvertisement::SetReady(false);
        }
        // Gives the stamina payment something to spend, and is the value that must be unchanged
        // after the refused video.
        PersonState::SetEnergy(25);
        // A level with a backpack, so the window has something to keep.
        paneltest::Build({{"name", "Level"},
                          {"components",
                           {{{"type", "GameClearCondition_Collect"}, {"_types", {"Level/Pieces/Log"}}, {"_backpack", 9}}}}});
        paneltest::Build({{"name", "Pack"}, {"components", {{{"type", "UIBackPack"}, {"ClearCondition", "Level"}}}}});
        // Built last because it names Pack, which in turn names Level. The loss window reaches the
        // backpack through that chain.
        paneltest::Build({{"name", "Loss"},
                          {"rect", {{"anchor", "stretch"}}},
                          {"components",
                           {{{"type", "UISaveConditionPanel"},
                             {"UIBackpack", "Pack"},
                             {"BtnEnergy", "Pay"},
                             {"VideoButton", "Video"},
                             {"NoVideo", "NoVideo"}}}},
                          {"children", {Button("Pay"), Button("Video"), Button("Exit"), Label("NoVideo")}}});
        auto* keep = GameObject::FindObject("Loss")->GetComponent<UISaveConditionPanel>();
        Frames(1);
        // The notice and the video button are opposites: exactly one of them is available in
        // either case. Paying with stamina and leaving do not depend on a video and stay open in
        // both.
        EXPECT_EQ(Path("Loss/NoVideo")->activeSelf(), !c.video);
        EXPECT_EQ(Interactable(Path("Loss/Video")), c.video);
        EXPECT_TRUE(Interactable(Path("Loss/Pay")));
        EXPECT_TRUE(Interactable(Path("Loss/Exit")));
        if (!c.video) {
            // Ads is called directly, bypassing the disabled button. The window must stay up, the
            // scene must still be Fruit and the energy must still be 25.
            keep->Ads();  // a press that slipped through grants nothing and leaves the
                          // level
            Frames(1);
            EXPECT_TRUE(keep->gameObject().activeSelf());
            EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Fruit");
            EXPECT_EQ(PersonState::GetEnergy(), 25);
        }
    }
}

TEST_F(GapPanelsTest, AScoreLevelShowsItsTargetWithoutAPictureAndKeepsItAndTheMovesUpToDate) {
    paneltest::Build({{"name", "Level"},
                      {"components",
                       {{{"type", "GameClearCondition_Score"}, {"_targetScore", 300}},
                        {{"type", "GameOverCondition_Move"}, {"_move", 12}}}}});
    UIConditions* display = Display();
    // Stops the test here if either cell is missing, since the lines below read through both
    // pointers.
    ASSERT_TRUE(display->score && display->turnObject);
    EXPECT_EQ(TextOf(display->score->Text.get()), "300");
    // The picture object exists but is hidden, so the target stands as a number alone, with no
    // goal cells beside it.
    ASSERT_TRUE(display->score->Image);
    EXPECT_FALSE(display->score->Image->activeSelf());
    EXPECT_TRUE(display->RemoveBlocksCount.empty());
    auto* level = GameObject::FindObject("Level");
    // The fields are changed directly, with no message sent, so the new texts prove that the
    // display reads its conditions again as frames run: 300 becomes 350 and 12 becomes 11 after
    // one frame.
    level->GetComponent<GameClearCondition_Score>()->_targetScore = 350;
    level->GetComponent<GameOverCondition_Move>()->_move = 11;
    Frames(1);
    EXPECT_EQ(TextOf(display->score->Text.get()), "350");
    EXPECT_EQ(TextOf(display->turnObject->Text.get()), "11");
    display->ExtractAllResources();  // a score level has no goal pieces to pay
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 0);
}

TEST_F(GapPanelsTest, ACollectLevelShowsOnlyTheBackpackAndItsDisplayPaysNothing) {
    paneltest::Build({{"name", "Level"},
                      {"components",
                       {{{"type", "GameClearCondition_Collect"},
                         {"_types", {"Level/Pieces/Log", "Level/Pieces/Water"}},
                         {"_backpack", 9}}}}});
    UIConditions* display = Display();
    // Pack was built inactive and Bar active, so both states here are the display's own doing.
    EXPECT_TRUE(Path("Goals/Pack")->activeSelf());
    EXPECT_FALSE(Path("Goals/Bar")->activeSelf());
    // The condition lists two piece types, yet no goal cells are made for them and no score cell
    // either; the backpack panel takes their place.
    EXPECT_TRUE(display->ResourceBlocks.empty());
    EXPECT_TRUE(display->RemoveBlocksCount.empty());
    EXPECT_FALSE(display->score);
    // With no goal cells there is nothing to pay out, so the call must be harmless and leave both
    // resources at 0.
    display->ExtractAllResources();
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 0);
    EXPECT_EQ(PersonResources::GetResource(Kind::Water), 0);
}

}  // namespace
