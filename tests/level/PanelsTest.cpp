// The level's panels: the backpack, the goal display, the win panel's single payment and layout,
// the out-of-moves and keep-the-backpack offers, the boost buttons, the restart button and the
// small tutorial pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "level/BoostBar.h"
#include "level/BoostsKeeper.h"
#include "level/BushBackpack.h"
#include "level/GameSystem.h"
#include "level/GameUpdatePause.h"
#include "level/Restart.h"
#include "level/TutorialBoostUsage.h"
#include "level/UIBackPack.h"
#include "level/UIBoosts.h"
#include "level/UIReward.h"
#include "level/conditions/ClearConditionUI.h"
#include "level/conditions/GameClearCondition_Blocks.h"
#include "level/conditions/GameClearCondition_Collect.h"
#include "level/conditions/GameOverCondition_Move.h"
#include "level/conditions/GameOverCondition_Time.h"
#include "level/conditions/UIConditions.h"
#include "level/panels/LevelPanels.h"
#include "level/panels/UIClickableBlock.h"
#include "level/panels/UIEndPanel.h"
#include "level/panels/UIEnergyConditionPanel.h"
#include "level/panels/UIPreEndPanel.h"
#include "level/panels/UISaveConditionPanel.h"
#include "level/panels/UITurnsEnd.h"
#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/RewardedVideoAd.h"
#include "platform/sdk/VideoAdvertisement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/RewardedPlacement.h"
#include "services/UnityAds.h"
#include "survivor/ComaState.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "world/EnterLocation.h"
#include "world/MapData.h"

using nlohmann::json;
using platform::GameObject;
using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

using paneltest::Button;
using paneltest::Label;

namespace {

// These numbers are what Unit() and GetResource() take. The backpack's stack keys its entries by
// the same numbers as text, so logs appear there as "2" and water as "1".
constexpr int Log = 2;  // piece types as the board numbers them
constexpr int Water = 1;

// An object by its path from a root, inactive ones included.
GameObject* Path(const std::string& path) {
    // "Canvas/Backpack/Slots/S3" splits into the root "Canvas" and the rest "Backpack/Slots/S3". A
    // name without a slash gives npos, and substr then returns the whole name.
    auto slash = path.find('/');
    GameObject* root = GameObject::FindObject(path.substr(0, slash));
    // A missing root returns null and a bare root name returns the root itself, so the Find below
    // runs only with a root and a remaining path.
    if (!root || slash == std::string::npos) return root;
    return root->Find(path.substr(slash + 1));
}

// A null object or one without a Text component yields "<no text>", so a wrong path shows up as a
// readable mismatch and not as a null dereference.
std::string TextOf(GameObject* o) {
    auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
    return t ? t->GetText() : "<no text>";
}
// Null counts as not interactable, so a false result alone does not prove that the button exists.
// An object passed here must carry a Button component.
bool Interactable(GameObject* o) { return o && o->GetComponent<platform::Button>()->interactable(); }
// Fixture shared by the tests below. GoogleTest makes a new instance for each test, so the engine
// is new and the pointers start null until CollectLevel(), GoalLevel() or EndWindow() fills them.
// The helpers find objects by name, so a test that builds the same level twice must load a scene
// in between.
class PanelsTest : public ::testing::Test {
protected:
    // Options() registers the component types before the engine is constructed, and scene data can
    // then name them by string.
    platform::Engine engine{paneltest::Options()};

    void SetUp() override {
        // Saved values and process-wide state outlive a test, so they are cleared before the scene
        // loads and before anything built in it can read them.
        paneltest::ResetLevelState();
        // The scene is empty and serves for its name. Tests of behaviour tied to another place
        // load "Bush" or "Airplane" themselves.
        engine.LoadSceneNow("Fruit");
    }
    // Advances the engine in step with the test. Work that a panel does when it starts, when it
    // refreshes or when it asks for a scene change becomes visible only after such frames.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame();
    }

    // A collect level: the goal on "Level", the backpack with its nine slots under "Canvas".
    GameClearCondition_Collect* collect = nullptr;
    // Set by CollectLevel() and valid until the scene is replaced.
    UIBackPack* backpack = nullptr;
    // Builds the goal object first, because the backpack's ClearCondition field names it. The
    // capacity goes to the goal, while the backpack gets nine slots whatever the capacity is, so
    // the two limits can be tested apart. Call it after loading the scene the test needs.
    void CollectLevel(int capacity, bool backButton = false,
                      std::vector<std::string> types = {"Level/Pieces/Log", "Level/Pieces/Water"}) {
        paneltest::Build(
            {{"name", "Level"},
             {"components", {{{"type", "GameClearCondition_Collect"}, {"_types", types}, {"_backpack", capacity}}}}});
        // Slots and their paths are made in the same loop so that BackpackCells[i] refers to the
        // slot named S followed by i. The paths start below the root "Canvas".
        json slots = json::array(), paths = json::array();
        for (int i = 0; i < 9; ++i) {
            slots.push_back({{"name", "S" + std::to_string(i)}, {"rect", {{"size", {110, 110}}}}});
            paths.push_back("Backpack/Slots/S" + std::to_string(i));
        }
        json fields = {{"type", "UIBackPack"},
                       {"BackpackCells", paths},
                       {"CellPrefab", "Level/UI/RewardCell"},
                       {"ClearCondition", "Level"},
                       {"TurnsPrefab", "Level/UI/BackpackCapacity"},
                       {"ParentPanel", "Backpack"}};
        // The Back button object exists in either case, but the backpack knows of it only when
        // this field is set, so other tests are not affected by its locking.
        if (backButton) fields["BackButton"] = "Back";
        paneltest::Build({{"name", "Canvas"},
                          {"rect", {{"anchor", "stretch"}}},
                          {"components", {{{"type", "Canvas"}}}},
                          {"children",
                           {{{"name", "Backpack"},
                             {"components", {fields}},
                             {"children", {{{"name", "Slots"}, {"children", slots}}}}},
                            Button("Back")}}});
        collect = GameObject::FindObject("Level")->GetComponent<GameClearCondition_Collect>();
        backpack = Path("Canvas/Backpack")->GetComponent<UIBackPack>();
        Frames(1);  // the backpack subscribes when it starts
    }
    // Reports removals to the goal as the board would. One call is one collected unit, and the
    // backpack hears of it through its subscription at once, so no frame is needed before checking
    // the cells.
    void Unit(int type, int times = 1) {
        for (int i = 0; i < times; ++i) collect->RemoveThreeOrMoreType(type);
    }
    // Reads the "Count" label of the slot's last child, which is the cell placed there. "<empty>"
    // means no cell, as distinct from "<no text>", which means a cell without its label.
    std::string CellText(int slot) {
        GameObject* s = Path("Canvas/Backpack/Slots/S" + std::to_string(slot));
        if (!s || s->ChildCount() == 0) return "<empty>";
        return TextOf(s->GetChild(s->ChildCount() - 1)->Find("Count"));
    }

    // A block-goal level: goals of logs and water, a move limit, the goal display.
    GameClearCondition_Blocks* goals = nullptr;
    GameOverCondition_Move* moves = nullptr;
    UIConditions* display = nullptr;
    // Targets pair with the types by position: {10, 6} asks for 10 logs and 6 water. A shorter
    // list such as {10} gives a target to logs alone. Both conditions sit on one object, so the
    // display's two condition fields name the same "Level".
    void GoalLevel(std::vector<int> targets, int moveLimit) {
        paneltest::Build({{"name", "Level"},
                          {"components",
                           {{{"type", "GameClearCondition_Blocks"},
                             {"_types", {"Level/Pieces/Log", "Level/Pieces/Water"}},
                             {"_count", targets}},
                            {{"type", "GameOverCondition_Move"}, {"_move", moveLimit}}}}});
        paneltest::Build({{"name", "Goals"},
                          {"rect", {{"anchor", "stretch"}}},
                          {"components",
                           {{{"type", "Canvas"}},
                            {{"type", "UIConditions"},
                             {"GameClearConditionObject", "Level"},
                             {"GameOverConditionObject", "Level"},
                             {"TurnPrefab", "Level/UI/TurnCell"},
                             {"GoalPrefab", "Level/UI/GoalCell"},
                             {"BarPanel", "Bar"},
                             {"TurnSprite", "emoji:👣"}}}},
                          {"children", {{{"name", "Bar"}, {"rect", {{"size", {220, 600}}}}}}}});
        goals = GameObject::FindObject("Level")->GetComponent<GameClearCondition_Blocks>();
        moves = GameObject::FindObject("Level")->GetComponent<GameOverCondition_Move>();
        display = GameObject::FindObject("Goals")->GetComponent<UIConditions>();
        // The display makes its cells when it starts, so they can be inspected only after this
        // frame.
        Frames(1);
    }

    // The win window, inactive until the level is won, as the scenes hold it.
    UIEndPanel* endPanel = nullptr;
    // Call it after the level is built, since OverCondition refers to "Level". The default type -1
    // stands for a window with no authored type to credit with the leftover moves.
    void EndWindow(int type = -1) {
        GameObject* window =
            paneltest::Build({{"name", "EndWindow"},
                              {"active", false},
                              {"rect", {{"anchor", "stretch"}}},
                              {"components",
                               {{{"type", "UIEndPanel"},
                                 {"Counter", "Counter"},
                                 {"AcceptButton", "Accept"},
                                 {"BackpackRewardPrefab", "Level/UI/EndRewardCell"},
                                 {"GoalRewardPrefab", "Level/UI/EndGoalCell"},
                                 {"BlockPanel", "Cells"},
                                 {"FirstVisit", "FirstVisit"},
                                 {"OverCondition", "Level"},
                                 {"creditedType", type}}}},
                              {"children",
                               {Label("Counter"),
                                Button("Accept"),
                                {{"name", "Cells"}, {"rect", {{"size", {600, 200}}}}},
                                {{"name", "FirstVisit"}, {"active", false}, {"components", {{{"type", "Text"}}}}}}}});
        endPanel = window->GetComponent<UIEndPanel>();
        // The button starts off, so a test that later finds it on knows that the panel switched it
        // on.
        window->Find("Accept")->GetComponent<platform::Button>()->SetInteractable(false);
    }
    // Shows the window and lets it start, which is when it pays. It does not check that the goal
    // was met, so tests can win without removing a single piece.
    void Win() {
        endPanel->gameObject().SetActive(true);
        Frames(1);
    }
    // Keeps the panel's own cell order, which is the order RowPositions() hands out places, and
    // skips references whose object is gone.
    std::vector<float> CellXs() {
        std::vector<float> xs;
        for (auto& c : endPanel->Cells())
            if (c) xs.push_back(c->rect().anchoredPosition.x);
        return xs;
    }
};

// ---- Backpack ----

TEST_F(PanelsTest, EachUnitTakesACellOfItsOwnAndTheTypeKeepsARunningTotal) {
    // Four units fill slots 0 to 3, three logs and then one water, although the stack ends with
    // just two entries.
    CollectLevel(9);
    Unit(Log, 3);
    Unit(Water);
    // Each cell shows what it holds; the running total is the stack's (and the win window's).
    EXPECT_EQ(CellText(0), "1");
    EXPECT_EQ(CellText(1), "1");
    EXPECT_EQ(CellText(2), "1");
    EXPECT_EQ(CellText(3), "1");
    EXPECT_EQ(CellText(4), "<empty>");
    const auto& stack = backpack->GetBackPackResources();
    // An ASSERT stops the test here if the size is wrong, as the lines below index both entries.
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0].first, "2");
    EXPECT_EQ(stack[0].second.count, 3);
    // cellIndex is the slot of the latest unit of that type: logs took slots 0, 1 and 2, so it
    // reads 2, and the water that followed reads 3.
    EXPECT_EQ(stack[0].second.cellIndex, 2);
    EXPECT_EQ(stack[1].first, "1");
    EXPECT_EQ(stack[1].second.cellIndex, 3);
    // The current cell is the last one filled, here slot 3, and not the next free one.
    EXPECT_EQ(backpack->GetObjectInCurrentCell(), Path("Canvas/Backpack/Slots/S3")->GetChild(0));
    EXPECT_EQ(backpack->GetResource(Log).count, 3);
    EXPECT_TRUE(backpack->GetResource(Log).sprite);
    // A type that was never collected reads as a zero count and needs no check beforehand.
    EXPECT_EQ(backpack->GetResource(8).count, 0);
}

TEST_F(PanelsTest, UnitsBeyondTheCapacityOrTheNinthCellAddNothing) {
    struct Case {
        int capacity;
        int units;
        int total;
        int cells;
    };
    // With capacity 9 the tenth unit changes neither number. With capacity 5 the total stops at 5,
    // yet units six and seven still advance the cell index to 7, so the index must not be read as
    // the amount held.
    for (auto c : std::vector<Case>{{9, 10, 9, 9}, {5, 7, 5, 7}}) {
        SCOPED_TRACE("capacity " + std::to_string(c.capacity));
        // Replaces the scene so that the lookups by name in CollectLevel() find this case's
        // objects and not those of the case before.
        engine.LoadSceneNow("Fruit");
        CollectLevel(c.capacity);
        Unit(Log, c.units);
        EXPECT_EQ(backpack->GetResource(Log).count, c.total);
        EXPECT_EQ(backpack->CurrentCellIndex, c.cells);
    }
}

TEST_F(PanelsTest, TheCapacityDisplayFollowsTheGoalEverySecond) {
    CollectLevel(9);
    auto* capacity = backpack->Turns.get();
    ASSERT_TRUE(capacity);
    EXPECT_EQ(TextOf(capacity->Text.get()), "9");
    Unit(Log, 2);
    // The display does not change with the removal itself but on its one-second refresh, and 62
    // frames carry the clock just past it. The text then reads 9 - 2 = 7.
    Frames(62);
    EXPECT_EQ(TextOf(capacity->Text.get()), "7");
}

TEST_F(PanelsTest, TheBackpackPaysItsTotalsAtMostTwicePerLevel) {
    CollectLevel(9);
    Unit(Log, 3);
    Unit(Water);
    EXPECT_TRUE(backpack->ExtractAllResources());
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 3);
    EXPECT_EQ(PersonResources::GetResource(Kind::Water), 1);
    // A second payment is allowed because the loot can be doubled. It adds the same totals again,
    // 3 + 3 = 6 wood, and the third call returns false and adds nothing.
    EXPECT_TRUE(backpack->ExtractAllResources());
    EXPECT_FALSE(backpack->ExtractAllResources());
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 6);
}

TEST_F(PanelsTest, OnTheFirstBushPlayTheBackButtonWaitsForAFullBackpack) {
    // The lock on the Back button belongs to this scene, so it must be active before the backpack
    // is built and starts. SetUp() has cleared the saved tutorial step, which makes this a first
    // play.
    engine.LoadSceneNow("Bush");
    CollectLevel(9, true);
    GameObject* back = Path("Canvas/Back");
    EXPECT_FALSE(Interactable(back));
    // Eight of nine units leave the button locked. The ninth is of another type and still opens
    // it, so fullness counts units and not types.
    Unit(Log, 8);
    EXPECT_FALSE(Interactable(back));
    Unit(Water);
    EXPECT_TRUE(Interactable(back));
}

TEST_F(PanelsTest, LaterBushPlaysKeepTheBackButton) {
    engine.LoadSceneNow("Bush");
    // Written before CollectLevel(), because the backpack starts inside that call and decides
    // there whether to lock the button.
    PlayerPrefs::SetInt("Bush.Tutorial.Step.3.Bush", 1);
    CollectLevel(9, true);
    EXPECT_TRUE(Interactable(Path("Canvas/Back")));
}

// ---- Goal display ----

TEST_F(PanelsTest, TheGoalDisplayShowsMovesAndRemovedOfTarget) {
    GoalLevel({10, 6}, 20);
    ASSERT_TRUE(display->turnObject);
    EXPECT_EQ(TextOf(display->turnObject->Text.get()), "20");
    ASSERT_EQ(display->RemoveBlocksCount.size(), 2u);
    EXPECT_EQ(TextOf(display->RemoveBlocksCount[0]->Text.get()), "0/10");
    EXPECT_EQ(TextOf(display->RemoveBlocksCount[1]->Text.get()), "0/6");
    // Goal cells follow the order of _types, so the second one is water although its type number
    // is the lower.
    EXPECT_EQ(display->RemoveBlocksCount[1]->type, Water);
    // _count holds what is still to be removed, not what has been. Setting it to 4 with a target
    // of 10 must therefore show 10 - 4 = 6 removed, and the unchanged 6 must still show 0.
    goals->_count = {4, 6};
    moves->_move = 19;
    // The display reads the conditions again during a frame, so the direct writes above do not
    // show until one has run.
    Frames(1);
    EXPECT_EQ(TextOf(display->RemoveBlocksCount[0]->Text.get()), "6/10");
    EXPECT_EQ(TextOf(display->RemoveBlocksCount[1]->Text.get()), "0/6");
    EXPECT_EQ(TextOf(display->turnObject->Text.get()), "19");
    // Cells stand one under the other, none on another.
    float y0 = display->RemoveBlocksCount[0]->gameObject().rect().anchoredPosition.y;
    float y1 = display->RemoveBlocksCount[1]->gameObject().rect().anchoredPosition.y;
    // Height grows upwards here, so the lower of two cells has the smaller y.
    EXPECT_LT(y1, y0);
}

TEST_F(PanelsTest, TheGoalDisplayPaysTheTargetsAtMostTwice) {
    GoalLevel({10, 6}, 20);
    // The amount comes from the target and not from the pieces removed, which are none at this
    // point.
    EXPECT_EQ(display->GetResource(Log).count, 10);
    EXPECT_EQ(display->GetResource(8).count, 0);
    display->ExtractAllResources();
    display->ExtractAllResources();
    // The third call must add nothing. Two payments make 2 x 10 = 20 wood and 2 x 6 = 12 water,
    // where a third would make 30 and 18.
    display->ExtractAllResources();
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 20);
    EXPECT_EQ(PersonResources::GetResource(Kind::Water), 12);
}

// A limit that has run out reads zero, never a negative time.
TEST_F(PanelsTest, TimeIsShownWithItsTenthsNeverRoundedUp) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // Digits after the tenth are cut off: 12.29 shows 12.2 and 0.04 shows 0.0. Values below zero
    // are held at 0.0.
    for (auto c : std::vector<Case>{
             {29.5f, "29.5"}, {12.29f, "12.2"}, {30.0f, "30.0"}, {0.04f, "0.0"}, {-0.5f, "0.0"}, {-1.0f, "0.0"}})
        EXPECT_EQ(UIConditions::TimeText(c.seconds), c.shown) << c.seconds;
}

TEST_F(PanelsTest, MovesAndTimeStandInTheirOwnColumnAndGoalsStartAtTheTop) {
    // Built by hand because GoalLevel() has neither a time limit nor a BarOffset. The level
    // carries both kinds of limit, so the display has to place two limit cells beside one goal.
    paneltest::Build({{"name", "Level"},
                      {"components",
                       {{{"type", "GameClearCondition_Blocks"}, {"_types", {"Level/Pieces/Log"}}, {"_count", {3}}},
                        {{"type", "GameOverCondition_Move"}, {"_move", 9}},
                        {{"type", "GameOverCondition_Time"}, {"_time", 30.0f}}}}});
    paneltest::Build({{"name", "Goals"},
                      {"components",
                       {{{"type", "UIConditions"},
                         {"GameClearConditionObject", "Level"},
                         {"GameOverConditionObject", "Level"},
                         {"TurnPrefab", "Level/UI/TurnCell"},
                         {"GoalPrefab", "Level/UI/GoalCell"},
                         {"BarPanel", "Bar"},
                         {"BarOffset", 6}}}},
                      {"children", {{{"name", "Bar"}, {"rect", {{"size", {220, 150}}}}}}}});
    Frames(1);
    auto* goalsDisplay = GameObject::FindObject("Goals")->GetComponent<UIConditions>();
    // Both cells are dereferenced below, so the test must stop here if either was not made.
    ASSERT_TRUE(goalsDisplay->turnObject && goalsDisplay->timeObject);
    auto& moves = goalsDisplay->turnObject->gameObject();
    auto& time = goalsDisplay->timeObject->gameObject();
    // The time cell stands below the moves cell by that cell's own height plus the BarOffset of 6.
    EXPECT_FLOAT_EQ(time.rect().anchoredPosition.y, moves.rect().anchoredPosition.y - (moves.RectSize().y + 6));
    EXPECT_EQ(time.rect().anchoredPosition.x, moves.rect().anchoredPosition.x);
    // A goal cell at y 0 shows that the two limit cells do not push the goals down, as they would
    // if they shared one column.
    EXPECT_EQ(goalsDisplay->RemoveBlocksCount[0]->gameObject().rect().anchoredPosition.y, 0.0f);
    // The time left is now just under 30, which is cut to 29.9. Rounding would still show 30.0.
    EXPECT_EQ(TextOf(goalsDisplay->timeObject->Text.get()), "29.9");  // one frame has run
}

// ---- Win panel ----

TEST_F(PanelsTest, RowsOfCellsAreCentredAndNeverOverlap) {
    struct Case {
        int n;
        std::vector<float> xs;
    };
    // Neighbouring cells are 125 apart. An odd count puts the first cell at 0 and an even count
    // puts the first two at plus and minus 62.5. Further cells alternate right and left, so the
    // list is not sorted: four cells give 62.5, -62.5, 187.5, -187.5.
    for (const auto& c : std::vector<Case>{{0, {}},
                                           {1, {0}},
                                           {2, {62.5f, -62.5f}},
                                           {3, {0, 125, -125}},
                                           {4, {62.5f, -62.5f, 187.5f, -187.5f}},
                                           {5, {0, 125, -125, 250, -250}}})
        EXPECT_EQ(UIEndPanel::RowPositions(c.n), c.xs) << c.n << " cells";
}

TEST_F(PanelsTest, AWonCollectLevelPaysTheBackpackOnceAndShowsOneCellPerType) {
    CollectLevel(9);
    EndWindow();
    Unit(Log, 3);
    Unit(Water);
    Win();
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 3);
    EXPECT_EQ(PersonResources::GetResource(Kind::Water), 1);
    EXPECT_EQ(CellXs(), (std::vector<float>{62.5f, -62.5f}));
    EXPECT_TRUE(GameSystem::EndWindowOpen());
    // The window shown again pays nothing more; the doubling pays once, and only once.
    endPanel->gameObject().SetActive(false);
    // Hiding the window must also clear the process-wide flag, or the game would go on treating
    // the level as ended.
    EXPECT_FALSE(GameSystem::EndWindowOpen());
    endPanel->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 3);
    endPanel->DoubleResources();
    // The repeated call must change nothing: 3 wood becomes 6 and not 9, and 1 water becomes 2.
    endPanel->DoubleResources();
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 6);
    EXPECT_EQ(PersonResources::GetResource(Kind::Water), 2);
}

// The first Bush win pays ten branches beside the backpack. The win window names them on a line of
// its own, so the storage gains what the cells show plus what that line says; a later win has no line.
TEST_F(PanelsTest, TheStorageGainsWhatTheWinWindowShowsTheFirstVisitBranchesIncluded) {
    constexpr int Branch = 6, Nut = 14;
    struct Case {
        bool firstWin;
        int bonus;
    };
    const Case cases[] = {{true, 10}, {false, 0}};
    for (const Case& c : cases) {
        // Both the stored resources and the first-visit key would carry over from the case before,
        // so everything is cleared and not just the scene.
        paneltest::ResetLevelState();
        // Has to follow the reset, which deletes all preferences, and come before isClear(), which
        // would otherwise pay the first visit.
        if (!c.firstWin) PlayerPrefs::SetInt(GameClearCondition_Collect::FirstTimeRewardKey, 1);
        engine.LoadSceneNow("Bush");
        // Capacity 3 is exactly the two branches and one nut collected below, so the goal counts
        // as met.
        CollectLevel(3, false, {"Level/Pieces/Branch", "Level/Pieces/Nut"});
        EndWindow();
        Unit(Branch, 2);
        Unit(Nut);
        ASSERT_TRUE(collect->isClear());  // the win check pays the first visit before the window opens
        Win();
        std::vector<std::string> cells;
        for (auto& cell : endPanel->Cells()) cells.push_back(TextOf(cell->Find("Count")));
        // The cells show the backpack alone. The ten extra branches must not be mixed into the
        // first cell, or it would read 12.
        EXPECT_EQ(cells, (std::vector<std::string>{"2", "1"})) << c.firstWin;
        GameObject* line = Path("EndWindow/FirstVisit");
        EXPECT_EQ(line->activeSelf(), c.bonus > 0) << c.firstWin;
        if (c.bonus > 0) {  // the line's words in the device's language, then the branches it names
            std::string text = TextOf(line), tail = "+" + std::to_string(c.bonus) + " \xF0\x9F\x8C\xBF";
            // The min() keeps the start index from going below zero. A text of 3 bytes is compared
            // from its start, where a plain subtraction would wrap round to a huge index and make
            // substr throw.
            EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail) << text;
        }
        // The first win gives 2 + 10 = 12 branches and a later one gives 2.
        EXPECT_EQ(PersonResources::GetResource(Kind::Branches), 2 + c.bonus) << c.firstWin;
        EXPECT_EQ(PersonResources::GetResource(Kind::Nuts), 1) << c.firstWin;
    }
}

TEST_F(PanelsTest, TheDoubleLootVideoPaysAgainAndReturnsToTheCamp) {
    CollectLevel(9);
    EndWindow();
    Unit(Log, 2);
    Win();
    // Delivers the reward of placement 7 directly, with no video played. The window must already
    // be open to receive it, and it then pays the two logs a second time, making 4.
    RewardedPlacement::Grant(7);
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 4);
    // The change of scene is carried out by later frames, so the active scene is checked only
    // after these.
    Frames(2);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Home");
}

TEST_F(PanelsTest, AWonGoalLevelPaysTheTargetsAndShowsTheMovesLeft) {
    GoalLevel({10, 6}, 7);
    EndWindow();
    Win();
    // No piece was removed, so the 10 and 6 come from the targets.
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 10);
    EXPECT_EQ(PersonResources::GetResource(Kind::Water), 6);
    EXPECT_EQ(TextOf(Path("EndWindow/Counter")), "7");
    ASSERT_EQ(endPanel->Cells().size(), 2u);
    auto* cell = endPanel->Cells()[0]->GetComponent<UIClickableBlock>();
    EXPECT_EQ(cell->Type, Log);
    EXPECT_EQ(TextOf(cell->Text.get()), "10");
    // With moves left the player still has something to assign, so the cells can be tapped and
    // Accept stays off.
    EXPECT_TRUE(Interactable(endPanel->Cells()[0].get()));
    EXPECT_FALSE(Interactable(Path("EndWindow/Accept")));
}

TEST_F(PanelsTest, WithNoMovesLeftTheAcceptButtonWakesAndTheCellsSleep) {
    // With no moves left there is nothing to assign, so the roles swap: Accept is the only way on
    // and the cells are switched off.
    GoalLevel({10, 6}, 0);
    EndWindow();
    Win();
    EXPECT_TRUE(Interactable(Path("EndWindow/Accept")));
    EXPECT_FALSE(Interactable(endPanel->Cells()[0].get()));
    EXPECT_FALSE(Interactable(endPanel->Cells()[1].get()));
}

TEST_F(PanelsTest, AcceptCreditsTheMovesLeftOnlyToAnAuthoredType) {
    struct Case {
        const char* scene;
        int type;
        int wood;
        bool acceptOn;
    };
    // Every case pays the 10 wood of the target. The 4 leftover moves are added only in "Fruit"
    // with an authored type, giving 14. "Airplane" credits none of them even with a type, although
    // its Accept button is on.
    for (auto c : std::vector<Case>{{"Fruit", -1, 10, false}, {"Fruit", Log, 14, true}, {"Airplane", Log, 10, true}}) {
        SCOPED_TRACE(std::string(c.scene) + " type " + std::to_string(c.type));
        // Wood adds up across cases, so the store is emptied first and each expected number stands
        // for one win.
        PersonResources::Reset();
        engine.LoadSceneNow(c.scene);
        GoalLevel({10}, 4);
        EndWindow(c.type);
        Win();
        Frames(7);
        EXPECT_EQ(Interactable(Path("EndWindow/Accept")), c.acceptOn);
        // Called directly and not through the button, so the case with Accept switched off also
        // proves that the call itself credits nothing.
        endPanel->Accept();
        EXPECT_EQ(PersonResources::GetResource(Kind::Wood), c.wood);
    }
}

// ---- Out-of-moves and loss panels ----

class OfferTest : public PanelsTest {
protected:
    // Set by Offer(). The panel hides itself by going inactive and is not destroyed, so the
    // pointer can still be used after it closes.
    UIPreEndPanel* offer = nullptr;
    // Puts the player at zero moves with the given crystals. Crystals and level come first,
    // because the panel works out its buttons from them when it starts. Video readiness must
    // likewise be set before this call.
    void Offer(int crystals) {
        PersonResources::AddResource(Kind::Crystals, crystals);
        GoalLevel({10}, 0);
        paneltest::Build({{"name", "PreEnd"},
                          {"rect", {{"anchor", "stretch"}}},
                          {"components",
                           {{{"type", "UIPreEndPanel"},
                             {"CrystalsButton", "Pay"},
                             {"OverCondition", "Level"},
                             {"VideoButton", "Video"},
                             {"NoVideo", "NoVideo"}}}},
                          {"children", {Button("Pay"), Button("Video"), Button("Exit"), Label("NoVideo")}}});
        offer = GameObject::FindObject("PreEnd")->GetComponent<UIPreEndPanel>();
        Frames(1);
    }
};

TEST_F(OfferTest, TenCrystalsBuyFiveMoreMovesOnceAndRestartTheClock) {
    Offer(10);
    EXPECT_TRUE(Interactable(Path("PreEnd/Pay")));
    EXPECT_TRUE(LevelPanels::AnyOpen());
    // Stops the clock so that the later check can tell a panel that restores the speed from one
    // that leaves it alone.
    platform::Time::SetTimeScale(0);
    offer->Crystals();
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 0);
    // The limit was 0, so 5 is the whole purchase. Its price is the full 10 crystals.
    EXPECT_EQ(moves->_move, 5);
    EXPECT_TRUE(GameSystem::CalledPre);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(offer->gameObject().activeSelf());
    EXPECT_FALSE(LevelPanels::AnyOpen());
}

TEST_F(OfferTest, NineCrystalsOrCrystalsSpentMeanwhileBuyNothing) {
    Offer(9);
    EXPECT_FALSE(Interactable(Path("PreEnd/Pay")));
    PersonResources::AddResource(Kind::Crystals, 1);
    // Lets the panel refresh while the player holds 9 + 1 = 10 crystals, the full price.
    Frames(1);
    // No frame runs after this, so the button may still reflect the old balance. Crystals() has to
    // check the 5 that are left and must not rely on the button's state.
    PersonResources::DecResource(Kind::Crystals, 5);
    offer->Crystals();
    EXPECT_EQ(moves->_move, 0);
    EXPECT_FALSE(GameSystem::CalledPre);
    EXPECT_TRUE(offer->gameObject().activeSelf());
}

TEST_F(OfferTest, WithoutAVideoTheOfferSaysSoAndStaysOpen) {
    // Set before the panel is built, so it starts without a video and shows the notice at once.
    platform::VideoAdvertisement::SetReady(false);
    Offer(10);
    EXPECT_TRUE(Path("PreEnd/NoVideo")->activeSelf());
    EXPECT_FALSE(Interactable(Path("PreEnd/Video")));
    // Asking for a video that is not there must not hide the panel, or the player would be left
    // with no moves and no way to pay or leave.
    offer->Ads(8);
    EXPECT_TRUE(offer->gameObject().activeSelf());
    EXPECT_TRUE(Interactable(Path("PreEnd/Pay")));
    EXPECT_TRUE(Interactable(Path("PreEnd/Exit")));
}

TEST_F(OfferTest, WithAVideoTheOfferHidesAndItsRewardGivesTheMoves) {
    platform::VideoAdvertisement::Initialize("level", true);
    platform::VideoAdvertisement::SetReady(true);
    // With no crystals, the five moves expected below can come only from the video.
    Offer(0);
    EXPECT_FALSE(Path("PreEnd/NoVideo")->activeSelf());
    EXPECT_TRUE(Interactable(Path("PreEnd/Video")));
    offer->Ads(8);
    EXPECT_FALSE(offer->gameObject().activeSelf());
    // The panel is already inactive when the reward arrives. It must keep listening while hidden,
    // so its subscription may not end when it is switched off.
    RewardedPlacement::Grant(8);
    EXPECT_EQ(moves->_move, 5);
    EXPECT_TRUE(GameSystem::CalledPre);
}

class KeepBackpackTest : public PanelsTest {
protected:
    UISaveConditionPanel* keep = nullptr;
    // Builds a lost collect level with two logs in the backpack. The backpack must exist before
    // the panel whose UIBackpack field points at it, and stamina is set first so that the panel
    // starts from the right value.
    void Loss(int stamina) {
        PersonState::SetEnergy(stamina);
        CollectLevel(9);
        Unit(Log, 2);
        paneltest::Build({{"name", "Loss"},
                          {"rect", {{"anchor", "stretch"}}},
                          {"components",
                           {{{"type", "UISaveConditionPanel"},
                             {"UIBackpack", "Canvas/Backpack"},
                             {"EnergyPanel", "NoStamina"},
                             {"BtnEnergy", "Pay"}}}},
                          {"children", {Button("Pay"), {{"name", "NoStamina"}, {"active", false}}}}});
        keep = GameObject::FindObject("Loss")->GetComponent<UISaveConditionPanel>();
        Frames(1);
    }
};

TEST_F(KeepBackpackTest, ShortStaminaKeepsThePaymentTappableAndPointsAtTheStaminaPanel) {
    // One short of the 25 that keeping the backpack costs.
    Loss(24);
    // Tappable, so its press reaches EnergyPointer; it only looks greyed.
    EXPECT_TRUE(Interactable(Path("Loss/Pay")));
    keep->EnergyPointer();
    EXPECT_TRUE(Path("Loss/NoStamina")->activeSelf());
    // The press does reach Energy(), so the method has to refuse by itself: no wood is credited
    // and the 24 stamina stay.
    keep->Energy();
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 0);
    EXPECT_EQ(PersonState::GetEnergy(), 24);
}

TEST_F(KeepBackpackTest, ALevelWithoutABackpackOffersNothingToKeepAndChargesNothing) {
    // More than the price, so a charge would go through if the panel checked stamina alone and not
    // the missing backpack.
    PersonState::SetEnergy(100);
    paneltest::Build(
        {{"name", "Loss"},
         {"rect", {{"anchor", "stretch"}}},
         {"components",
          {{{"type", "UISaveConditionPanel"}, {"BtnEnergy", "Pay"}, {"VideoButton", "Video"}, {"OfferText", "Ask"}}}},
         {"children", {Button("Pay"), Button("Video"), Button("Exit"), {{"name", "Ask"}}}}});
    keep = GameObject::FindObject("Loss")->GetComponent<UISaveConditionPanel>();
    Frames(1);
    EXPECT_FALSE(Path("Loss/Pay")->activeSelf());
    EXPECT_FALSE(Path("Loss/Video")->activeSelf());
    EXPECT_TRUE(Path("Loss/Ask")->activeSelf());  // it says there is nothing to keep
    EXPECT_TRUE(Path("Loss/Exit")->activeSelf());
    // Both payments are called directly, since hidden buttons cannot be pressed. The frame after
    // them gives a wrongly requested return to the camp time to show.
    keep->Energy();
    keep->Ads();
    Frames(1);
    EXPECT_EQ(PersonState::GetEnergy(), 100);
    EXPECT_NE(platform::SceneManager::ActiveSceneName(), "Home");
}

TEST_F(KeepBackpackTest, TwentyFiveStaminaKeepTheBackpackOnceAndReturnToTheCamp) {
    Loss(25);
    EXPECT_TRUE(Interactable(Path("Loss/Pay")));
    keep->Energy();
    // The first call uses up the 25 stamina and credits 2 logs. The second must not credit them
    // again.
    keep->Energy();
    EXPECT_EQ(PersonState::GetEnergy(), 0);
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 2);
    Frames(1);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Home");
}

TEST_F(KeepBackpackTest, TheKeepVideoCreditsTheBackpackAndReturnsToTheCamp) {
    // With zero stamina the payment is out of reach, so the 2 wood can come only from the reward
    // of placement 4.
    Loss(0);
    RewardedPlacement::Grant(4);
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 2);
    Frames(1);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Home");
}

TEST_F(PanelsTest, BoughtStaminaStopsAtItsMaximum) {
    PersonState::SetEnergy(90);
    PersonResources::AddResource(Kind::Crystals, 10);
    // The panel is built without any button or label, so Crystals() must work with those fields
    // unset.
    auto* o = paneltest::Build({{"name", "Energy"}, {"components", {{{"type", "UIEnergyConditionPanel"}}}}});
    o->GetComponent<UIEnergyConditionPanel>()->Crystals();
    // Stamina goes from 90 to the maximum of 100 and no further, and the full 10 crystals are
    // still taken.
    EXPECT_EQ(PersonState::GetEnergy(), 100);
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 0);
}

// ---- Restart ----

TEST_F(PanelsTest, TheRestartButtonFollowsThePriceHealthAndComa) {
    // The price is a process-wide value which the restart button reads, so a test must set it and
    // not rely on what an earlier one left.
    EnterLocation::Cost = 10;
    // The language is process-wide too. It is remembered here and put back below so that later
    // tests are not left in German.
    const auto language = Localizator::activeLanguage;
    Localizator::activeLanguage = Localizator::Language::German;
    paneltest::Build({{"name", "Restart"},
                      {"components", {{{"type", "Restart"}, {"TextRestart", "Price"}, {"BtnRestart", "Button"}}}},
                      {"children", {{{"name", "Price"}, {"components", {{{"type", "RichText"}}}}}, Button("Button")}}});
    auto* restart = GameObject::FindObject("Restart")->GetComponent<Restart>();
    GameObject* button = Path("Restart/Button");
    struct Case {
        int stamina, health;
        bool on;
    };
    // Each of the first two rows fails one condition: 9 stamina is under the price of 10, and
    // health 0 blocks even when the price can be paid. The last shows that stamina equal to the
    // price is enough.
    for (auto c : std::vector<Case>{{9, 100, false}, {10, 0, false}, {10, 50, true}}) {
        PersonState::SetEnergy(c.stamina);
        PersonState::SetHealth(c.health);
        Frames(1);
        EXPECT_EQ(Interactable(button), c.on) << c.stamina << " stamina, " << c.health << " health";
    }
    EXPECT_EQ(TextOf(Path("Restart/Price")), "10 Ausdauer");  // the price in the player's language
    Localizator::activeLanguage = language;
    // The last case left 10 stamina and 50 health, which would allow a restart, so the coma is the
    // only thing that can stop it.
    ComaState::IsComa = true;
    restart->RestartBtn();
    EXPECT_FALSE(Interactable(button));
    Frames(1);
    // The refused press switches the button off and charges nothing.
    EXPECT_EQ(PersonState::GetEnergy(), 10);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Fruit");
}

TEST_F(PanelsTest, ARestartChargesThePriceAndStartsTheLevelAfresh) {
    EnterLocation::Cost = 7;
    PersonState::SetEnergy(25);
    auto* marker = engine.CreateObject("FromTheAbandonedRun");
    // The scene has the same name before and after, so its name cannot prove a restart. This
    // reference turns false once the old run's object is destroyed.
    platform::Ref<GameObject> old = marker;
    auto* restart =
        paneltest::Build({{"name", "Restart"}, {"components", {{{"type", "Restart"}}}}})->GetComponent<Restart>();
    restart->RestartBtn();
    Frames(1);
    // 25 - 7 = 18, so the price is taken exactly once.
    EXPECT_EQ(PersonState::GetEnergy(), 18);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Fruit");
    EXPECT_FALSE(old);
}

// ---- Boost buttons ----

TEST_F(PanelsTest, ABoostButtonShowsItsCarriedCountAndArmedState) {
    paneltest::Build({{"name", "Lance"},
                      {"components",
                       {{{"type", "Image"}},
                        {{"type", "UIBoosts"},
                         {"index", 0},
                         {"BoostAmount", "Amount"},
                         {"BoostImage", "Picture"},
                         {"Active", "shape:rounded@20"},
                         {"Inactive", "shape:rect"}}}},
                      {"children", {Label("Amount"), {{"name", "Picture"}, {"components", {{{"type", "Image"}}}}}}}});
    auto* background = GameObject::FindObject("Lance")->GetComponent<platform::Image>();
    auto* picture = Path("Lance/Picture")->GetComponent<platform::Image>();
    Frames(1);  // the button makes the keeper, which loads the save
    ASSERT_TRUE(BoostsKeeper::instance);
    // Replaces the store after the keeper has loaded the save, as an earlier assignment could be
    // overwritten by that load. The entry is two lances, armed.
    BoostsKeeper::BoostsStore = std::vector<BoostsKeeper::Boosts>{{Kind::Lance, 2, true, 0}};
    Frames(7);
    EXPECT_EQ(TextOf(Path("Lance/Amount")), "2");
    EXPECT_EQ(background->sprite->Id(), "shape:rounded@20");
    EXPECT_EQ(picture->color.a, 1.0f);
    // An empty store means the boost is not carried at all, which must read as 0 and leave neither
    // the old count nor the armed background behind.
    BoostsKeeper::BoostsStore->clear();
    Frames(7);
    EXPECT_EQ(TextOf(Path("Lance/Amount")), "0");
    EXPECT_EQ(background->sprite->Id(), "shape:rect");
    // The picture is dimmed to an alpha of 50 out of 255, about 0.196, and is not hidden.
    EXPECT_NEAR(picture->color.a, 50.0f / 255.0f, 1e-4);
}

TEST_F(PanelsTest, TheAxeButtonShowsTheAxesItCannotArm) {
    auto* o = paneltest::Build(
        {{"name", "Axe"},
         {"components", {{{"type", "Image"}}, {{"type", "UIBoosts"}, {"index", 2}, {"BoostAmount", "Amount"}}}},
         {"children", {Label("Amount")}}});
    BoostsKeeper::BoostsStore = std::vector<BoostsKeeper::Boosts>{{Kind::Axe, 3, false, 2}};
    // Refresh() is called directly and no frame runs, so the label is filled from the store set
    // just above. The entry is not armed, yet its count of 3 must still appear.
    o->GetComponent<UIBoosts>()->Refresh();
    EXPECT_EQ(TextOf(Path("Axe/Amount")), "3");
}

TEST_F(PanelsTest, TheToolBarShowsUsesLeftAndKeepsItsFillWhenTheToolIsGone) {
    paneltest::Build({{"name", "AxeBar"},
                      {"components",
                       {{{"type", "BoostBar"},
                         {"bar", "Fill"},
                         {"kind", static_cast<int>(Kind::Axe)},
                         {"picture", "Pic"},
                         {"Active", "emoji:🪓"},
                         {"Deactive", "shape:rect"}}}},
                      {"children",
                       {{{"name", "Fill"}, {"components", {{{"type", "Image"}}}}},
                        {{"name", "Pic"}, {"components", {{{"type", "Image"}}}}}}}});
    auto* bar = GameObject::FindObject("AxeBar")->GetComponent<BoostBar>();
    auto* fill = Path("AxeBar/Fill")->GetComponent<platform::Image>();
    auto* pic = Path("AxeBar/Pic")->GetComponent<platform::Image>();
    // The last number is the uses left on the current tool, the Defence changed below. A full tool
    // has 3, so 2 fills the bar to two thirds.
    BoostsKeeper::BoostsStore = std::vector<BoostsKeeper::Boosts>{{Kind::Axe, 1, false, 2}};
    bar->Refresh();
    EXPECT_NEAR(fill->fillAmount(), 2.0f / 3.0f, 1e-5);
    EXPECT_EQ(pic->sprite->Id(), "emoji:🪓");
    (*BoostsKeeper::BoostsStore)[0].Defence = 0;
    // The entry still counts one axe, but with no uses left it is drawn as inactive with an empty
    // bar.
    bar->Refresh();
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_EQ(pic->sprite->Id(), "shape:rect");
    (*BoostsKeeper::BoostsStore)[0].Defence = 3;
    // Fills the bar to 1 before the entry is removed. Starting from 0, a bar that keeps its fill
    // could not be told from one that is reset.
    bar->Refresh();
    BoostsKeeper::BoostsStore->clear();
    bar->Refresh();
    // Without an entry the picture changes and the fill is left alone, so the fill by itself does
    // not tell whether a tool is carried.
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(pic->sprite->Id(), "shape:rect");
}

// ---- Lance tutorial ----

class LanceTutorialTest : public PanelsTest {
protected:
    TutorialBoostUsage* tutor = nullptr;
    // Sets what the player carries before building the tutorial, which decides when it starts
    // whether to show itself. The wolf, a block of type 0, is there for the second step to find.
    void Open(std::vector<BoostsKeeper::Boosts> carried) {
        BoostsKeeper::BoostsStore = std::move(carried);
        paneltest::Build(
            {{"name", "Wolf"}, {"components", {{{"type", "SpriteRenderer"}}, {{"type", "Blocks"}, {"_type", 0}}}}});
        paneltest::Build({{"name", "Tutor"},
                          {"components",
                           {{{"type", "TutorialBoostUsage"},
                             {"BoostButton", "Button"},
                             {"Panel", "Panel"},
                             {"PanelLow", "Low"},
                             {"Text", "Low/Text"}}}},
                          {"children",
                           {Button("Button"),
                            {{"name", "Panel"}, {"active", false}},
                            {{"name", "Low"}, {"active", false}, {"children", {Label("Text")}}}}}});
        tutor = GameObject::FindObject("Tutor")->GetComponent<TutorialBoostUsage>();
        Frames(1);
    }
};

TEST_F(LanceTutorialTest, ACarriedLancePointsAtTheButtonThenAtAnEnemyAndClosesForGood) {
    Open({{Kind::Lance, 1, false, 0}});
    EXPECT_TRUE(Path("Tutor/Panel")->activeSelf());
    EXPECT_EQ(TextOf(Path("Tutor/Low/Text")), Localizator::GetTextValue("Tutorial.UseBoosts.Step.1"));
    // The button was built with just an Image and a Button, so this Canvas was added by the
    // tutorial.
    EXPECT_TRUE(Path("Tutor/Button")->GetComponent<platform::Canvas>());
    // Closing at the first step must be ignored. Otherwise the preference would be saved and the
    // player would never see the enemy step.
    tutor->Close();  // not yet at the enemy step
    EXPECT_EQ(PlayerPrefs::GetInt("Tutorial.UseBoosts"), 0);

    tutor->StepShift();
    EXPECT_EQ(tutor->Step, 2);
    EXPECT_EQ(tutor->Wolf.get(), GameObject::FindObject("Wolf"));
    EXPECT_EQ(TextOf(Path("Tutor/Low/Text")), Localizator::GetTextValue("Tutorial.UseBoosts.Step.2"));
    // The step stops at 2, so repeated calls from arming and disarming the lance cannot run past
    // the last text.
    tutor->StepShift();  // disarming the lance again keeps the enemy step
    EXPECT_EQ(tutor->Step, 2);

    tutor->Close();
    EXPECT_FALSE(Path("Tutor/Panel")->activeSelf());
    EXPECT_FALSE(Path("Tutor/Low")->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("Tutorial.UseBoosts"), 1);
    // Closing at the enemy step also reports the completed step, with its number at the end of the
    // event name.
    auto names = platform::AnalyticsSdk::RecentNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Booster_TutorStep_COMPLETE_2"), names.end());
}

TEST_F(LanceTutorialTest, NoCarriedLanceOrATutorialDoneShowsNothing) {
    struct Case {
        const char* what;
        std::vector<BoostsKeeper::Boosts> carried;
        int done;
    };
    // An entry with a count of 0 does not count as carrying a lance, and another boost does not
    // stand in for one. The third case carries a lance, so there only the saved preference can
    // keep the tutorial closed.
    for (const auto& c : std::vector<Case>{{"an empty lance entry", {{Kind::Lance, 0, false, 0}}, 0},
                                           {"only a torch", {{Kind::Torch, 2, false, 0}}, 0},
                                           {"already done", {{Kind::Lance, 1, false, 0}}, 1}}) {
        SCOPED_TRACE(c.what);
        engine.LoadSceneNow("Fruit");
        // Written in each case, zero included, so no case depends on the value left by the one
        // before.
        PlayerPrefs::SetInt("Tutorial.UseBoosts", c.done);
        Open(c.carried);
        // The whole tutorial object switches itself off, not just its panels.
        EXPECT_FALSE(tutor->gameObject().activeSelf());
        EXPECT_FALSE(tutor->gameObject().Find("Panel")->activeSelf());
    }
}

// ---- Small pieces ----

TEST_F(PanelsTest, TheBackpackTutorialShowsOncePerSceneAndAlwaysFreesTheDropEffect) {
    engine.LoadSceneNow("Bush");
    paneltest::Build(
        {{"name", "HUD"},
         {"children",
          {{{"name", "Backpack"}},
           {{"name", "Tip"}, {"active", false}},
           {{"name", "Tutor"},
            {"components",
             {{{"type", "BushBackpack"}, {"BackpackUI", "HUD/Backpack"}, {"TutorialPanel", "HUD/Tip"}}}}}}}});
    GameObject* tip = Path("HUD/Tip");
    GameObject* tutor = Path("HUD/Tutor");
    // No frame has run yet, so the tip opens as soon as the objects are woken.
    EXPECT_TRUE(tip->activeSelf());
    // Siblings with a higher index are drawn later. The backpack, built first at index 0, is moved
    // above the tip so that it stays visible, and Close() must return it to 0.
    EXPECT_GT(Path("HUD/Backpack")->GetSiblingIndex(), tip->GetSiblingIndex());
    tutor->GetComponent<BushBackpack>()->Close();
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(Path("HUD/Backpack")->GetSiblingIndex(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CanBlocksEffect"), 1);
    // Cleared by hand so that the value 1 at the end can come only from the switching off below
    // and not from the earlier Close().
    PlayerPrefs::SetInt("CanBlocksEffect", 0);
    tutor->SetActive(true);
    EXPECT_FALSE(tip->activeSelf());
    // The tip did not open this time, yet switching the object off must still set the flag, or the
    // drop effect would stay blocked.
    tutor->SetActive(false);
    EXPECT_EQ(PlayerPrefs::GetInt("CanBlocksEffect"), 1);
}

TEST_F(PanelsTest, ScoreStarsAreEarnedAboveEachThirdOfTheTarget) {
    struct Case {
        int score, target, stars;
    };
    // With a target of 300 the marks are 100, 200 and 300, and a score must exceed a mark: 100
    // earns nothing and 101 earns one star. Scores far above stay at three. With a target of 0 the
    // marks are all 0, so a score of 0 earns none and 1 earns three.
    for (auto c : std::vector<Case>{{100, 300, 0},
                                    {101, 300, 1},
                                    {200, 300, 1},
                                    {201, 300, 2},
                                    {300, 300, 2},
                                    {301, 300, 3},
                                    {900, 300, 3},
                                    {0, 0, 0},
                                    {1, 0, 3}})
        EXPECT_EQ(ClearConditionUI::StarsFor(c.score, c.target, 3), c.stars) << c.score << "/" << c.target;
}

TEST_F(PanelsTest, ThreeGoalsOfTheWorldDisplayStandInTwoColumns) {
    // Indexes 0 and 1 are the left and right columns of the first row. Index 2 starts a lower row,
    // and its picture stands back in the left half.
    EXPECT_NEAR(ClearConditionUI::GoalTextPos(0).x, -0.17f, 1e-5);
    EXPECT_NEAR(ClearConditionUI::GoalTextPos(1).x, 0.36f, 1e-5);
    EXPECT_NEAR(ClearConditionUI::GoalTextPos(2).y, -0.2f, 1e-5);
    EXPECT_NEAR(ClearConditionUI::GoalSpritePos(2).x, -0.4f, 1e-5);
}

TEST_F(PanelsTest, TheNoMoveBannerFadesFasterTheLongerTheGameHasRun) {
    auto* banner = engine.CreateObject("Banner")->AddComponent<UITurnsEnd>();
    EXPECT_NEAR(banner->Factor(100), 0.2f, 1e-6);
    // Growing in proportion from 0.2 at 100 would give 1.2 at 600, so the expected 1 shows that
    // the factor is held at its top value.
    EXPECT_EQ(banner->Factor(600), 1.0f);
}

TEST_F(PanelsTest, ThePauseFlagStaysWhileAnyRemovalEffectLives) {
    auto* board = engine.CreateObject("Board")->AddComponent<GameSystem>();
    auto* a = engine.CreateObject("EffectA");
    auto* b = engine.CreateObject("EffectB");
    // Two effects share one board, so the flag cannot simply be cleared by whichever ends first.
    // The count of live effects decides.
    a->AddComponent<GameUpdatePause>()->SetGameSystem(board);
    b->AddComponent<GameUpdatePause>()->SetGameSystem(board);
    EXPECT_TRUE(board->_updatePause);
    platform::Destroy(a);
    // Destroy() takes effect when the frame runs, so the flag is checked after it. One effect is
    // still alive and the board must stay paused.
    Frames(1);
    EXPECT_TRUE(board->_updatePause);
    platform::Destroy(b);
    Frames(1);
    EXPECT_FALSE(board->_updatePause);
    // The count is shared by the whole process. If it did not return to zero, a later board could
    // stay paused with no effect alive.
    EXPECT_EQ(GameUpdatePause::LiveCount, 0);
}

}  // namespace
