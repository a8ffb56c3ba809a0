// The shipped level scenes and the small components around the board: the guided first board of
// "Bush", the first-play tutorial text and description, entry fills and blockers, a broken level
// file, the board-event relays, the match sound and the flying copy of a credited piece.
#include <gtest/gtest.h>

#include <map>

#include "FreshProcess.h"
#include "BoardTestSupport.h"
#include "app/GameRegistry.h"
#include "level/BlockToBag.h"
#include "level/conditions/GameClearCondition_Blocks.h"
#include "level/GameMessage.h"
#include "level/GetPositionOfResource.h"
#include "level/MatchSound.h"
#include "platform/ScriptDriver.h"
#include "level/ScoreUI.h"
#include "level/UIBackPack.h"
#include "level/conditions/UIConditions.h"
#include "level/UIReward.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

using platform::PlayerPrefs;

namespace {

// Runs level scenes and board components in a real engine, advancing it frame by frame and reading
// the state left behind. Scene tests go through Open, which builds a seeded engine with chosen
// preferences, then play by calling swapBlock and letting time pass with Run. Flight tests skip
// scene files and put a bare canvas over a small board, where a copied piece looks for its target.
// The remaining tests call the board's match pass or create objects directly. Engine, preferences
// and the static instances are shared state, so the fixture here resets them around each test.
class LevelScene : public ::testing::Test {
protected:
    std::unique_ptr<platform::Engine> engine;

    // Opens a scene as a newly started game would, with only the given preferences set. They are
    // written after the wipe and before the load, so that components see them from their first
    // moment. Component types are registered before the load because the scene is built from them,
    // and the tests' own scene folder is added so that scenes kept there can be opened by name. A
    // single frame then runs, so callers see a board that has already been started.
    void Open(const std::string& scene, const std::map<std::string, int>& prefs = {}) {
        platform::EngineOptions o;
        o.seed = 3;
        o.hasSeed = true;
        // make_unique would construct the new engine before the assignment released the old one,
        // so the old one has to go first.
        engine.reset();  // one engine at a time
        engine = std::make_unique<platform::Engine>(o);
        PlayerPrefs::DeleteAll();
        for (auto& [k, v] : prefs) PlayerPrefs::SetInt(k, v);
        FreshProcess();
        RegisterGameComponents();
        platform::SceneLoader::AddSceneDirectory(std::string(VELTRANA_TESTS_DIR) + "/scenes");
        engine->LoadSceneNow(scene);
        engine->Frame();
    }
    // Valid only once Open has loaded a scene that holds a GameSystem; the tests that doubt this
    // assert the instance first.
    GameSystem& Sys() { return *GameSystem::instance; }
    // Waits in engine time, not wall time, so the result doesn't depend on the machine's speed.
    // The loop ends only because each frame moves engine->time forward.
    void Run(float seconds) {
        double until = engine->time + seconds;
        while (engine->time < until) engine->Frame();
    }
    void TearDown() override {
        // The engine goes first, so its objects are gone before the static state is cleared.
        engine.reset();
        FreshProcess();
    }
};

}  // namespace

TEST_F(LevelScene, BushStandsItsGuidedBoardOnTheFirstVisit) {
    Open("Bush");
    ASSERT_TRUE(GameSystem::instance);
    // Top row first, read as rows[y][x]. With no preferences set this is a first visit, and the
    // layout is fixed whatever the seed.
    const char* rows[] = {"BNFWBNF", "WBNFWFN", "FWBNBWB", "NFBBWFW", "WNFWNBN", "BWNFBWF", "FBWNFNW"};
    // Maps the letters of the drawing to piece types: the 'W' at x = 3, y = 0 expects type 1.
    std::map<char, int> types{{'B', 6}, {'N', 14}, {'F', 3}, {'W', 1}};
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            Blocks* b = Sys().GetBlocks().At(x, y);
            ASSERT_TRUE(b) << x << "," << y;
            EXPECT_EQ(b->type(), types[rows[y][x]]) << x << "," << y;
        }
}

TEST_F(LevelScene, BushAfterItsBackpackTutorialFillsFromTheEntryColumns) {
    Open("Bush", {{"Bush.Tutorial.Step.3.Bush", 1}});
    // Straight after opening, pieces are still coming in, so the board must not count as stable
    // yet. This also proves that the guided board, which would stand complete, was not used.
    EXPECT_FALSE(Sys().CheckFieldStable());
    Run(6);
    EXPECT_TRUE(Sys().CheckFieldStable());
    EXPECT_TRUE(Sys()._isFieldFull);
}

TEST_F(LevelScene, ForestStandsItsBlockersAndFillsAroundThem) {
    Open("Forest");
    Blocks* rock = Sys().GetBlocks().At(2, 3);
    ASSERT_TRUE(rock);
    // The rock differs from a piece in two ways that the fill depends on: it has no create type
    // and it cannot be moved, so the other pieces have to settle around it.
    EXPECT_EQ(rock->CreateType(), Blocks::CREATETYPE::NONE);
    EXPECT_FALSE(rock->_canMove);
    Run(8);
    EXPECT_TRUE(Sys().CheckFieldStable());
}

TEST_F(LevelScene, FirstPlayHintShowsItsSwapGoesWithItAndRetires) {
    Open("Bush");
    ASSERT_TRUE(Sys().TutorText);
    EXPECT_TRUE(Sys().TutorText->activeSelf());
    EXPECT_TRUE(Sys().Panel->activeSelf());
    // While the guided piece shows its swap, the board is frozen.
    EXPECT_FALSE(Sys().swapBlock(platform::Vector2{4, 2}, platform::Vector2{4, 3}));
    Run(3);
    // The preference is stored once the guided animation has run, before the player swaps
    // anything.
    EXPECT_EQ(PlayerPrefs::GetInt("Tutorial.Play", 0), 1);
    // This swap makes a match: it trades the 'B' at (4, 2) for the 'W' at (4, 3), and row 3 turns
    // from NFBBWFW into NFBBBFW, three in a row at x = 2 to 4.
    EXPECT_TRUE(Sys().swapBlock(platform::Vector2{4, 2}, platform::Vector2{4, 3}));
    EXPECT_FALSE(Sys().TutorText->activeSelf());
    EXPECT_FALSE(Sys().Panel->activeSelf());

    // The next visit: no hint, and the guided board plays at once.
    Open("Bush", {{"Tutorial.Play", 1}});
    EXPECT_FALSE(Sys().TutorText->activeSelf());
    // A tenth of a second is enough here, against three seconds on the first visit, because no
    // guided animation holds the board.
    Run(0.1f);
    EXPECT_TRUE(Sys().swapBlock(platform::Vector2{4, 2}, platform::Vector2{4, 3}));
}

TEST_F(LevelScene, DescriptionShowsOnceAfterTheFirstSwap) {
    Open("Bush");
    ASSERT_TRUE(Sys().Description);
    EXPECT_FALSE(Sys().Description->activeSelf());
    Run(3);  // the guided piece's animation
    ASSERT_TRUE(Sys().swapBlock(platform::Vector2{4, 2}, platform::Vector2{4, 3}));
    Run(6);
    EXPECT_TRUE(Sys().Description->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("Bush.Tutorial.Step.2", 0), 1);

    Open("Bush", {{"Bush.Tutorial.Step.2", 1}});
    Run(3);
    ASSERT_TRUE(Sys().swapBlock(platform::Vector2{4, 2}, platform::Vector2{4, 3}));
    // The same swap and the same wait as in the first half, so a hidden description here comes
    // from the stored step and not from looking too early.
    Run(6);
    EXPECT_FALSE(Sys().Description->activeSelf());
}

TEST_F(LevelScene, LevelConditionsBecomeComponentsOfTheConditionsObject) {
    Open("Glade");
    ASSERT_EQ(Sys()._overCondition.size(), 4u);
    ASSERT_EQ(Sys()._clearCondition.size(), 1u);
    platform::GameObject* holder = &Sys()._clearCondition[0]->gameObject();
    // The relay passes board events to its own object, so the conditions have to live on that same
    // object to hear them. The loop below checks this for each losing condition.
    EXPECT_TRUE(holder->GetComponent<GameMessage>());
    for (auto& c : Sys()._overCondition) EXPECT_EQ(&c->gameObject(), holder);
    // The order is that of the level's list: the bleeding enemy comes first and the wounding one
    // second.
    EXPECT_EQ(Sys()._overCondition[0]->AttackReferenceType(), GameSystem::BleedEnemyType);
    EXPECT_EQ(Sys()._overCondition[1]->AttackReferenceType(), GameSystem::WoundEnemyType);
}

TEST_F(LevelScene, SetUpKeepsTheGoalsPieceTemplatesSoMatchesCountForTheGoal) {
    Open("Airplane");
    // The list holds conditions by their base type, and only this kind has the per-goal counts.
    auto* goal = dynamic_cast<GameClearCondition_Blocks*>(Sys()._clearCondition[0].get());
    ASSERT_TRUE(goal);
    int before = goal->_count[0];
    // The event is thrown directly, with no match played, so a change in the count can come only
    // from this credit. The count holds what is still needed and therefore goes down by one.
    Sys().EventThrow_RemoveThreeorMoreBlockType(13);  // a credit of metal, the first goal
    EXPECT_EQ(goal->_count[0], before - 1);
}

TEST_F(LevelScene, BrokenLevelFileIsReportedAndLeavesAnInertBoard) {
    // Capturing starts before Open, since the error is reported while the scene loads.
    platform::LogCapture log;
    Open("LevelBroken");
    ASSERT_TRUE(GameSystem::instance);
    EXPECT_TRUE(log.Contains("NoSuchLevel"));
    // Frames have to keep running on a board without cells; a width of 0 and no losing conditions
    // show that nothing was half built.
    Run(1);
    EXPECT_EQ(Sys().maxX(), 0);
    EXPECT_TRUE(Sys()._overCondition.empty());
}

TEST(GameMessage, RelaysRemovalsAndCreditsToItsOwnObject) {
    leveltest::Board b({"AAAB", "CDCD"});
    platform::GameObject* holder = b.engine->CreateObject("Conditions", b.root);
    auto* relay = holder->AddComponent<GameMessage>();
    auto* clear = holder->AddComponent<leveltest::ProbeClear>();
    std::vector<int> credits, removals;
    // One match of three gives one credit but three removals, so the two messages are collected
    // apart. Expected for "AAAB" are a single 1 and then 1, 1, 1.
    clear->On("RemoveThreeOrMoreType", [&](const platform::MessageArg& a) { credits.push_back(a.AsInt()); });
    clear->On("RemoveBlockType", [&](const platform::MessageArg& a) { removals.push_back(a.AsInt()); });
    // The board reaches only the listeners in this list, so the relay must be added before the
    // pass runs.
    b.sys->_eventObjects.push_back(relay);
    b.sys->Update3Match();
    EXPECT_EQ(credits, (std::vector<int>{1}));
    EXPECT_EQ(removals, (std::vector<int>{1, 1, 1}));
}

TEST(ScoreUI, ShowsTheScoreOfEachPass) {
    leveltest::Board b({"AAAAAB", "CDCDCD"});
    platform::GameObject* label = b.engine->CreateObject("Score", b.root);
    auto* text = label->AddComponent<platform::Text>();
    auto* score = label->AddComponent<ScoreUI>();
    b.sys->_eventObjects.push_back(score);
    b.sys->Update3Match();
    // One pass over a run of five gives 75. The second row holds no run and adds nothing.
    EXPECT_EQ(text->GetText(), "75");
}

TEST(MatchSound, SecondSoundRemovesItselfAtCreation) {
    platform::Engine engine(platform::EngineOptions{});
    // The instance is static and outlives an engine, so it is cleared both before the first sound
    // and after the last check.
    MatchSound::Reset();
    auto make = [&] {
        platform::GameObject* o = engine.CreateObject("Sound");
        auto* src = o->AddComponent<platform::AudioSource>();
        src->clip = "match";
        src->Play();
        o->AddComponent<MatchSound>();
        return o;
    };
    platform::GameObject* first = make();
    platform::GameObject* second = make();
    EXPECT_TRUE(first->IsAlive());
    // No frame has run, so the second object must have been removed while its component was being
    // added. The first keeps the instance.
    EXPECT_FALSE(second->IsAlive());
    EXPECT_EQ(MatchSound::instance.get(), first->GetComponent<MatchSound>());
    MatchSound::Reset();
}

TEST_F(LevelScene, TheBoardChimesOnceAsItOpensAndTheSoundObjectLeavesWhenItEnds) {
    MatchSound::Reset();
    Open("Glade");
    auto* chime = platform::ScriptDriver::ObjectAtPath("Board/MatchSound");
    ASSERT_NE(chime, nullptr);
    EXPECT_EQ(MatchSound::instance.get(), chime->GetComponent<MatchSound>());
    Run(5);
    // The object has to be gone, not just silent, and the instance must be empty with it, or a
    // later sound would take itself for a second one.
    EXPECT_EQ(platform::ScriptDriver::ObjectAtPath("Board/MatchSound"), nullptr);
    EXPECT_EQ(MatchSound::instance.get(), nullptr);
    EXPECT_NE(platform::ScriptDriver::ObjectAtPath("Board/Audio"), nullptr) << "the board's own sound stays";
}

class FlightTest : public ::testing::Test {
protected:
    std::unique_ptr<leveltest::Board> board;
    platform::GameObject* canvas = nullptr;

    // Prepares a board without any run of three, so no match disturbs a flight. The effect
    // preference is switched on and the rotation lock is lifted from all eight pieces, which lets
    // a test observe the wobble.
    void SetUp() override {
        board = std::make_unique<leveltest::Board>(std::vector<std::string>{"ABAB", "BABA"});
        PlayerPrefs::SetInt(Blocks::CanBlocksEffect_SaveKey, 1);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) board->At(x, y)->tutorDisableRotation = false;
        canvas = board->engine->CreateObject("Canvas");
        canvas->rect().sizeDelta = {720, 1280};
        canvas->AddComponent<platform::Canvas>();
        canvas->AddComponent<GetPositionOfResource>();
    }
    platform::GameObject* UiObject(const char* name, platform::Vector2 at) {
        platform::GameObject* o = board->engine->CreateObject(name, canvas);
        auto& r = o->rect();
        // Both anchors sit in the canvas's origin corner, so "at" can be compared directly with
        // world positions such as (620, 120).
        r.anchorMin = r.anchorMax = {0, 0};
        r.anchoredPosition = at;
        r.sizeDelta = {80, 80};
        return o;
    }
    // Creates the flying piece at (100, 300). Type and position are set before the next frame, so
    // the flight starts with both in place.
    platform::GameObject* Copy(int type) {
        platform::GameObject* copy = platform::SceneLoader::Instantiate("Prefab/Block Fake", canvas);
        copy->GetComponent<BlockToBag>()->SetBlockType(type);
        copy->rect().anchoredPosition = {100, 300};
        return copy;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) board->engine->Frame();
    }
};

TEST_F(FlightTest, CopyHidesTheFilledBackpackCellUntilItLandsThere) {
    platform::GameObject* pack = UiObject("Backpack", {600, 100});
    auto* backpack = pack->AddComponent<UIBackPack>();
    platform::GameObject* cell = UiObject("Cell", {620, 120});
    backpack->LastSpawnedResource = cell;
    // The reference turns false when the object is destroyed, which is how the tests notice a
    // landing. A raw pointer would dangle.
    platform::Ref<platform::GameObject> copy = Copy(2);
    Frames(2);
    EXPECT_FALSE(cell->activeSelf());
    EXPECT_TRUE(board->At(0, 0)->isRotation);  // the board wobbles as the copy sets off
    // The limit of 200 frames turns a copy that never lands into a failed check below instead of
    // an endless loop.
    for (int i = 0; i < 200 && copy; ++i) {
        // The position is read before the frame, because after the landing frame there is no
        // object left to ask. It is therefore one step short of the cell, hence the tolerance of
        // 40.
        platform::Vector2 seen = copy->WorldRect().Center();
        Frames(1);
        if (!copy) {
            EXPECT_NEAR(seen.x, 620, 40);
            EXPECT_NEAR(seen.y, 120, 40);
        }
    }
    EXPECT_FALSE(copy);
    EXPECT_TRUE(cell->activeSelf());
}

TEST_F(FlightTest, FrozenTimeEndsTheFlightAndShowsTheCell) {
    platform::GameObject* pack = UiObject("Backpack", {600, 100});
    auto* backpack = pack->AddComponent<UIBackPack>();
    platform::GameObject* cell = UiObject("Cell", {620, 120});
    backpack->LastSpawnedResource = cell;
    platform::Ref<platform::GameObject> copy = Copy(2);
    Frames(3);
    // Proves that the copy was still under way, so its end below is due to the stopped time.
    ASSERT_TRUE(copy);
    platform::Time::SetTimeScale(0);
    Frames(2);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(cell->activeSelf());
    // The time scale is set through a static call, so it is put back for whatever runs next.
    platform::Time::SetTimeScale(1);
}

TEST_F(FlightTest, GoalCopyHeadsForTheCellOfItsTypeOrElseTheOrigin) {
    UiObject("Goals", {360, 1100})->AddComponent<UIConditions>();
    platform::GameObject* goal = UiObject("Goal", {500, 1150});
    goal->AddComponent<UIReward>()->type = 3;
    EXPECT_EQ(GetPositionOfResource::GetPositionOfBar(3), goal->WorldRect().Center());
    // No goal cell has type 4, and a type without a cell yields the origin.
    EXPECT_EQ(GetPositionOfResource::GetPositionOfBar(4), (platform::Vector2{0, 0}));
    platform::Ref<platform::GameObject> toCell = Copy(3);
    platform::Ref<platform::GameObject> toOrigin = Copy(4);
    Frames(20);
    // Both copies must still be flying after 20 frames, or there would be no direction to compare.
    ASSERT_TRUE(toCell && toOrigin);
    EXPECT_GT(toCell->WorldRect().Center().y, 300);  // on its way up to the goal cell
    // It started at x = 100, so a smaller x means it is heading for the origin.
    EXPECT_LT(toOrigin->WorldRect().Center().x, 100);
    Frames(120);
    EXPECT_FALSE(toCell);
    EXPECT_FALSE(toOrigin);
}

TEST_F(FlightTest, CopyWithoutABackpackOrGoalDisplayRemovesItself) {
    platform::Ref<platform::GameObject> copy = Copy(2);
    // Neither target display exists on the canvas, so the copy has nowhere to go and must not stay
    // on screen.
    Frames(2);
    EXPECT_FALSE(copy);
}
