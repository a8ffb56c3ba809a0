// Clear and over conditions: when a level is won or lost, and what enemy attacks do to the survivor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FreshProcess.h"
#include "PanelTestSupport.h"
#include "level/BlockToBag.h"
#include "level/Blocks.h"
#include "level/conditions/GameClearCondition_Blocks.h"
#include "level/conditions/GameClearCondition_Collect.h"
#include "level/conditions/GameClearCondition_Moves.h"
#include "level/conditions/GameClearCondition_Score.h"
#include "level/conditions/GameOverCondition_Damage.h"
#include "level/conditions/GameOverCondition_Health.h"
#include "level/conditions/GameOverCondition_Move.h"
#include "level/conditions/GameOverCondition_Time.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "world/MapData.h"
#include "world/Tasks.h"

using nlohmann::json;
using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

namespace {

// Builds single conditions from JSON, feeds them the calls a running level makes, and checks
// isClear, isOver and the survivor's state. Input arrives through RemoveThreeOrMoreType for
// matched pieces, through message for moves and removals, and through Attack for enemy hits; the
// verdict is then polled. For a collect condition the poll itself pays the reward and advances the
// map. The active scene decides what a win pays and what an attack inflicts, so tests that depend
// on it load their scene first. Health, resources, map progress and preferences are static state
// shared by all tests, so each one relies on SetUp for its starting values.
class ConditionsTest : public ::testing::Test {
protected:
    platform::Engine engine{paneltest::Options()};

    void SetUp() override {
        // Exact totals below, such as BushEnter reaching 1 after one win or 10 branches after the
        // first reward, hold only from an empty save, so a value left by an earlier test would
        // break them.
        PlayerPrefs::DeleteAll();
        FreshProcess();
    }

    // A condition as a level file makes it: its registered type and its authored fields.
    template <class T>
    T* Make(const char* type, const json& fields) {
        // The type is written into a copy, so the caller's fields stay as given. Each call builds
        // another object named "Conditions", and a test that calls Make twice gets two independent
        // conditions with their own counters.
        json component = fields;
        component["type"] = type;
        auto* o = paneltest::Build({{"name", "Conditions"}, {"components", json::array({component})}});
        return o->GetComponent<T>();
    }
    // The same message reports both a removed piece and an attack; the attack count set beforehand
    // tells them apart. It goes back to 0 afterwards so that a later bare message reads as a
    // removal and costs no health.
    static void Attack(GameOverCondition& c, int type, int units) {
        c.SetCountAttack(units);
        c.message(std::to_string(type));
        c.SetCountAttack(0);
    }
};

TEST_F(ConditionsTest, AScoreTargetMustBeBeatenNotReached) {
    auto* board = engine.CreateObject("Board")->AddComponent<GameSystem>();
    auto* goal = Make<GameClearCondition_Score>("GameClearCondition_Score", {{"_targetScore", 100}});
    // The goal reads its score from the board it is linked to, and nothing in this setup links
    // them, so the test does it before the first poll.
    goal->_system = board;
    board->_score = 100;
    EXPECT_FALSE(goal->isClear());
    board->_score = 101;
    EXPECT_TRUE(goal->isClear());
}

TEST_F(ConditionsTest, PieceGoalsCountCreditsAndNeverGoBelowZero) {
    // Each case lists the piece types credited in order, the counts expected to remain and the
    // verdict.
    struct Case {
        const char* what;
        std::vector<int> credits;  // type of each credit of a matched line
        std::vector<int> left;
        bool clear;
    };
    // Counts start at 3, 4 and 2 for types 2, 1 and 8. Five credits of type 2 take the first count
    // 3, 2, 1, 0, 0, 0 and leave the others alone, so surplus credits neither go negative nor
    // spill into another goal. Types 6 and 101 match no goal and change nothing.
    const std::vector<Case> cases = {
        {"a line of four credits its goal twice", {2, 2}, {1, 4, 2}, false},
        {"a met goal stays at 0", {2, 2, 2, 2, 2}, {0, 4, 2}, false},
        {"a type that is no goal is ignored", {6, 101}, {3, 4, 2}, false},
        {"all met", {2, 2, 2, 1, 1, 1, 1, 8, 8}, {0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // _types and _count are parallel lists: the piece at an index is needed as many times as
        // the count at that index. A new condition per case keeps credits from adding up across
        // cases.
        auto* goal = Make<GameClearCondition_Blocks>(
            "GameClearCondition_Blocks",
            {{"_types", {"Level/Pieces/Log", "Level/Pieces/Water", "Level/Pieces/Fish"}}, {"_count", {3, 4, 2}}});
        for (int type : c.credits) goal->RemoveThreeOrMoreType(type);
        EXPECT_EQ(goal->_count, c.left);
        EXPECT_EQ(goal->isClear(), c.clear);
    }
}

TEST_F(ConditionsTest, EveryCreditLaunchesAFlyingCopyAlsoForAMetGoal) {
    paneltest::Build({{"name", "Canvas"}, {"rect", {{"anchor", "stretch"}}}, {"components", {{{"type", "Canvas"}}}}});
    auto* goal =
        Make<GameClearCondition_Blocks>("GameClearCondition_Blocks", {{"_types", {"Level/Pieces/Log"}}, {"_count", {1}}});
    engine.Frame();  // the goal loads its copy's template when it starts
    // The spawn position is a static member, so it is set before the credits that launch the
    // copies.
    GameClearCondition::FakeBlock_SpawnPos = {1.0f, -2.0f};
    goal->RemoveThreeOrMoreType(2);
    goal->RemoveThreeOrMoreType(2);
    // The goal needs one piece and gets two credits. The count stops at 0 after the first, yet the
    // second still launches a copy, so the number of copies follows the credits and not the
    // remaining count.
    auto copies = platform::FindObjectsOfType<BlockToBag>();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->blockType, 2);
    EXPECT_EQ(goal->_count[0], 0);
}

TEST_F(ConditionsTest, AConditionWhoseFieldsArriveAfterItWokeStillKnowsItsPieces) {
    // The controller attaches the level file's conditions to a live object, then reads their fields.
    auto* holder = engine.CreateObject("Conditions");
    // Attaching before Deserialize means the condition wakes with empty fields. Piece types must
    // therefore be worked out when the fields arrive; a lookup done only on waking would leave the
    // credit below unmatched and the enemy type unknown.
    auto* goal = static_cast<GameClearCondition_Blocks*>(engine.Attach(
        holder, platform::ComponentRegistry::Create("GameClearCondition_Blocks"), "GameClearCondition_Blocks"));
    auto* health = static_cast<GameOverCondition_Health*>(engine.Attach(
        holder, platform::ComponentRegistry::Create("GameOverCondition_Health"), "GameOverCondition_Health"));
    json goalData = {{"_types", {"Level/Pieces/Log"}}, {"_count", {2}}};
    json healthData = {{"enemies", "Level/Pieces/Snake"}};
    platform::LoadContext ctx{"level", holder};
    goal->Deserialize(platform::Fields(goalData, ctx, holder, "GameClearCondition_Blocks"));
    health->Deserialize(platform::Fields(healthData, ctx, holder, "GameOverCondition_Health"));
    goal->RemoveThreeOrMoreType(2);
    EXPECT_EQ(goal->_count[0], 1);
    EXPECT_EQ(health->AttackReferenceType(), 100);
}

TEST_F(ConditionsTest, OfTwoGoalsOfOneTypeOnlyTheFirstIsCredited) {
    auto* goal = Make<GameClearCondition_Blocks>(
        "GameClearCondition_Blocks", {{"_types", {"Level/Pieces/Log", "Level/Pieces/Log"}}, {"_count", {1, 1}}});
    // A credit goes to the first entry of its type even when that entry is already at 0. The first
    // call takes {1, 1} to {0, 1}, the second changes nothing, and the condition stays unmet.
    goal->RemoveThreeOrMoreType(2);
    goal->RemoveThreeOrMoreType(2);
    EXPECT_EQ(goal->_count, (std::vector<int>{0, 1}));
    EXPECT_FALSE(goal->isClear());
}

TEST_F(ConditionsTest, AGoalConditionWithoutGoalsHoldsAtOnce) {
    // With no counts left to fill there is nothing unmet, so an empty goal list is a win on the
    // first poll.
    EXPECT_TRUE(Make<GameClearCondition_Blocks>("GameClearCondition_Blocks", json::object())->isClear());
}

TEST_F(ConditionsTest, GoalPiecesNeverWakeOrStandOnTheBoard) {
    auto* goal =
        Make<GameClearCondition_Blocks>("GameClearCondition_Blocks", {{"_types", {"Level/Pieces/Log"}}, {"_count", {1}}});
    // The goal keeps a piece per listed type just to know its type number, here 2. That piece must
    // stay out of object searches, or code that looks for Blocks would take it for a piece on the
    // board.
    ASSERT_TRUE(goal->_blocks[0]);
    EXPECT_EQ(goal->_blocks[0]->_type, 2);
    EXPECT_TRUE(platform::FindObjectsOfType<Blocks>().empty());
}

TEST_F(ConditionsTest, CollectReportsEachUnitToTheBackpackAndHoldsWhenFull) {
    auto* goal = Make<GameClearCondition_Collect>(
        "GameClearCondition_Collect", {{"_types", {"Level/Pieces/Branch", "Level/Pieces/Nut"}}, {"_backpack", 2}});
    std::vector<std::pair<std::string, int>> units;
    // The listener records each report in order, with the type passed as text and an amount of 1.
    goal->ResourceEventAdd.Add([&](const std::string& t, int n) { units.emplace_back(t, n); });
    goal->RemoveThreeOrMoreType(6);
    goal->RemoveThreeOrMoreType(2);  // no goal
    EXPECT_FALSE(goal->isClear());
    // The backpack has room for 2: type 6 takes it to 1 and the first 14 to 0. The second 14 is
    // still reported to the listener while _backpack stays at 0, so units has three entries.
    goal->RemoveThreeOrMoreType(14);
    goal->RemoveThreeOrMoreType(14);
    EXPECT_EQ(goal->_backpack, 0);
    EXPECT_TRUE(goal->isClear());
    EXPECT_EQ(units, (std::vector<std::pair<std::string, int>>{{"6", 1}, {"14", 1}, {"14", 1}}));
}

TEST_F(ConditionsTest, TheFirstBushWinPaysBranchesOncePerSaveAndAdvancesTheMapEveryWin) {
    engine.LoadSceneNow("Bush");
    // A backpack size of 0 is full from the start, so the first poll is already the win and runs
    // its effects.
    auto* first = Make<GameClearCondition_Collect>("GameClearCondition_Collect", {{"_backpack", 0}});
    EXPECT_TRUE(first->isClear());
    EXPECT_TRUE(first->isClear());  // polled again: nothing runs twice
    EXPECT_EQ(PersonResources::GetResource(Kind::Branches), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("Bush.FirstTimeReward"), 1);
    EXPECT_EQ(MapData::BushEnter, 1);

    // A new condition stands for another win in the same save. The guard against repeated polls
    // belongs to the condition, so the map advances from 1 to 2, while the stored FirstTimeReward
    // flag keeps the branches at 10.
    auto* later = Make<GameClearCondition_Collect>("GameClearCondition_Collect", {{"_backpack", 0}});
    EXPECT_TRUE(later->isClear());
    EXPECT_EQ(PersonResources::GetResource(Kind::Branches), 10);
    EXPECT_EQ(MapData::BushEnter, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("MapData.BushEnter"), 2);
    EXPECT_TRUE(PlayerPrefs::HasKey("MapData.OpenedLocations"));
}

TEST_F(ConditionsTest, AWinElsewhereNeitherPaysNorAdvancesTheMap) {
    engine.LoadSceneNow("Fruit");
    EXPECT_TRUE(Make<GameClearCondition_Collect>("GameClearCondition_Collect", {{"_backpack", 0}})->isClear());
    EXPECT_EQ(PersonResources::GetResource(Kind::Branches), 0);
    EXPECT_EQ(MapData::BushEnter, 0);
}

TEST_F(ConditionsTest, TurnsAreWonByMatchingSwapsAndShownOnTheCounter) {
    // The text object is built first because the goal names it as its Counter, and the goal
    // already shows 10 on it before any frame has run.
    auto* text = paneltest::Build({{"name", "TurnsText"}, {"components", {{{"type", "Text"}}}}});
    auto* goal = Make<GameClearCondition_Moves>("GameClearCondition_Moves", {{"turns", 10}, {"Counter", "TurnsText"}});
    EXPECT_EQ(text->GetComponent<platform::Text>()->GetText(), "10");
    // Nine "move" messages leave one turn. The "swap" message does not count, so the level is
    // still open until the tenth "move" brings the counter to 0.
    for (int i = 0; i < 9; ++i) goal->gameObject().SendMessage("message", platform::MessageArg("move"));
    goal->gameObject().SendMessage("message", platform::MessageArg("swap"));
    EXPECT_FALSE(goal->isClear());
    goal->gameObject().SendMessage("message", platform::MessageArg("move"));
    EXPECT_TRUE(goal->isClear());
    EXPECT_EQ(text->GetComponent<platform::Text>()->GetText(), "0");
}

TEST_F(ConditionsTest, AMoveLimitOfOneEndsAtTheFirstMatchingSwap) {
    auto* limit = Make<GameOverCondition_Move>("GameOverCondition_Move", {{"_move", 1}});
    // A piece's type number arrives through the same message as a move and must not use up the
    // limit.
    limit->message("3");
    EXPECT_FALSE(limit->isOver());
    limit->gameObject().SendMessage("message", platform::MessageArg("move"));
    EXPECT_TRUE(limit->isOver());
}

TEST_F(ConditionsTest, ATimeLimitRunsOnUnpausedGameTimeOnly) {
    auto* limit = Make<GameOverCondition_Time>("GameOverCondition_Time", {{"_time", 1.0f}});
    // Ninety frames at time scale 0 would outlast the one-second limit if paused time counted.
    platform::Time::SetTimeScale(0);
    for (int i = 0; i < 90; ++i) engine.Frame();
    EXPECT_FALSE(limit->isOver());
    platform::Time::SetTimeScale(1);
    // The limit has to fall between 55 and 65 running frames. The gap leaves room for rounding in
    // the summed frame times, so the test does not hang on one exact frame.
    for (int i = 0; i < 55; ++i) engine.Frame();
    EXPECT_FALSE(limit->isOver());
    for (int i = 0; i < 10; ++i) engine.Frame();
    EXPECT_TRUE(limit->isOver());
    EXPECT_LT(limit->_time, 0.0f);
}

TEST_F(ConditionsTest, AttacksWoundAndInflictByTheirSize) {
    struct Case {
        const char* what;
        const char* scene;
        const char* enemy;
        std::vector<int> attacks;  // units of each attack
        int healthLost;
        bool bleeding, poison;
    };
    // A unit costs 3 health: five units from the boar take 15, and three single bites from the
    // wolf take 9. Bleeding or poison comes on top of the loss and does not change it. The Bush
    // row loses the same 9 health as the bleeding row but stays unhurt otherwise.
    const std::vector<Case> cases = {
        {"two one-unit bites only wound", "Fruit", "Level/Pieces/Wolf", {1, 1}, 6, false, false},
        {"the third one-unit bite makes the survivor bleed", "Fruit", "Level/Pieces/Wolf", {1, 1, 1}, 9, true, false},
        {"the second two-unit bite poisons", "Fruit", "Level/Pieces/Snake", {2, 2}, 12, false, true},
        {"one two-unit bite does not", "Fruit", "Level/Pieces/Snake", {2}, 6, false, false},
        {"a wounding enemy only wounds", "Fruit", "Level/Pieces/Boar", {5}, 15, false, false},
        {"in Bush enemies never make the survivor bleed", "Bush", "Level/Pieces/Wolf", {3}, 9, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Health, bleeding and poison outlive a condition, so without this reset the losses of one
        // case would count in the next.
        PersonState::Reset();
        engine.LoadSceneNow(c.scene);
        auto* health = Make<GameOverCondition_Health>("GameOverCondition_Health", {{"enemies", c.enemy}});
        int type = health->AttackReferenceType();
        for (int units : c.attacks) {
            health->message(std::to_string(type));  // a removed piece's report takes nothing
            Attack(*health, type, units);
        }
        EXPECT_EQ(PersonState::MaxHealth - PersonState::GetHealth(), c.healthLost);
        EXPECT_EQ(PersonState::GetBleeding(), c.bleeding);
        EXPECT_EQ(PersonState::GetPoison(), c.poison);
    }
}

TEST_F(ConditionsTest, AnAttackOfAnotherEnemyTypeIsIgnored) {
    engine.LoadSceneNow("Fruit");
    auto* health = Make<GameOverCondition_Health>("GameOverCondition_Health", {{"enemies", "Level/Pieces/Wolf"}});
    // Type 0 is a real enemy, the wolf, so 0 cannot be used to mean that a condition has no enemy.
    EXPECT_EQ(health->AttackReferenceType(), 0);
    Attack(*health, 100, 3);
    EXPECT_EQ(PersonState::GetHealth(), PersonState::MaxHealth);
}

TEST_F(ConditionsTest, HealthIsLostAtZeroHealth) {
    auto* health = Make<GameOverCondition_Health>("GameOverCondition_Health", {{"enemies", "Level/Pieces/Boar"}});
    // One unit costs 3 health, which takes the survivor from 3 to exactly 0, the point at which
    // the condition ends the level.
    PersonState::SetHealth(3);
    EXPECT_FALSE(health->isOver());
    Attack(*health, 101, 1);
    EXPECT_TRUE(health->isOver());
}

// Stands in for the information panel by counting how often it receives "Appear", so a test can
// tell one showing from none or several.
class AppearCounter : public platform::Component {
public:
    int shown = 0;
    AppearCounter() {
        Expose("Appear", [this](const platform::MessageArg&) { ++shown; });
    }
};

TEST_F(ConditionsTest, TheInformationPanelShowsWhenAnAttackInflicts) {
    engine.LoadSceneNow("Fruit");
    auto* panelObject = engine.CreateObject("BleedOrPoisonInfo");
    auto* panel = panelObject->AddComponent<AppearCounter>();
    auto* health = Make<GameOverCondition_Health>("GameOverCondition_Health", {{"enemies", "Level/Pieces/Wolf"}});
    health->BleedOrPoisonInfo = panelObject;
    // Two units wound without inflicting anything, so the panel stays hidden; the following
    // three-unit attack causes bleeding and shows it once.
    Attack(*health, 0, 2);
    EXPECT_EQ(panel->shown, 0);
    Attack(*health, 0, 3);
    EXPECT_EQ(panel->shown, 1);
    EXPECT_TRUE(PersonState::GetBleeding());
}

TEST_F(ConditionsTest, ADamageConditionEndsTheLevelAtTheFirstAttackButNotAtARemoval) {
    engine.LoadSceneNow("Fruit");
    auto* hit = Make<GameOverCondition_Damage>("GameOverCondition_Damage", {{"enemies", "Level/Pieces/Boar"}});
    hit->message("101");  // the boar taken off by a lance or a special
    EXPECT_FALSE(hit->isOver());
    // The hit ends the level and also costs the usual 3 health for one unit, so this condition
    // adds to the wound and does not replace it.
    Attack(*hit, 101, 1);
    EXPECT_TRUE(hit->isOver());
    EXPECT_EQ(PersonState::GetHealth(), PersonState::MaxHealth - 3);
}

}  // namespace
