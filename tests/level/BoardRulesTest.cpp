// Rules that play showed wrong where a real game meets them, each on a small board: a settled
// board is full and still, rocks never move, the move check only counts swaps of two pieces,
// a tap shorter than a poll still lands, and one swap counts once for each condition.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "level/LevelScriptCommands.h"
#include "platform/Input.h"
#include "platform/world/Camera.h"

using leveltest::Board;
using leveltest::Window;
using platform::Vector2;
using Over = GameOverCondition::OverType;
using Clear = GameClearCondition::ClearType;

namespace {

TEST(BoardRules, SettledMeansEveryCellFullNothingMovingAndNothingPending) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::function<void(Board&)> change;
        bool settled;
    } cases[] = {
        {"full and still", {"ABAB", "BABA"}, [](Board&) {}, true},
        {"blank cells do not count", {"AB B", "BA A"}, [](Board&) {}, true},
        {"an empty board cell", {"AB.B", "BABA"}, [](Board&) {}, false},
        {"a piece gliding", {"ABAB", "BABA"}, [](Board& b) { b.At(1, 1)->_isAnimation = true; }, false},
        {"a line waiting for the pass", {"AAAB", "BABA"}, [](Board&) {}, false},
        {"a missile in flight", {"ABAB", "BABA"},
         [](Board& b) { b.sys->TrackMissile(b.engine->CreateObject("Missile", b.root)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(c.rows);
        c.change(b);
        EXPECT_EQ(b.sys->IsSettled(), c.settled);
    }
}

TEST(BoardRules, NoEndWindowOpensWhileACellIsEmpty) {
    struct Case {
        const char* name;
        std::function<void(Board&)> end;
        const char* window;
    } cases[] = {
        {"a win", [](Board& b) { b.AddClear(Clear::SCORE)->clear = true; }, "EndWindow"},
        {"out of moves", [](Board& b) { b.AddOver(Over::MOVE)->over = true; }, "DeathWindow"},
        {"health gone", [](Board& b) { b.AddOver(Over::HEALTH)->over = true; }, "DeathWindow"},
        {"time up", [](Board& b) { b.AddOver(Over::TIME)->over = true; }, "PostEndWindow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b({"AB.B", "BABA"});
        b.sys->EndWindow = Window(b, "EndWindow");
        b.sys->DeathWindow = Window(b, "DeathWindow");
        b.sys->PostEndWindow = Window(b, "PostEndWindow");
        c.end(b);
        auto window = [&] { return b.root->Find(c.window)->activeSelf(); };
        b.sys->CheckWin();
        b.sys->CheckLoss();
        EXPECT_FALSE(window());
        b.Put('C', 2, 0);  // the refill lands
        b.sys->CheckWin();
        if (!b.sys->Called) b.sys->CheckLoss();
        EXPECT_TRUE(window());
    }
}

TEST(BoardRules, RocksNeverFallNorSlideAfterMoves) {
    // A rock over an empty cell, beside a column that could feed a slide into it.
    Board b({"ArB", "C.D", "EFG"});
    Blocks* rock = b.At(1, 0);
    ASSERT_TRUE(b.sys->swapBlock(Vector2{0, 2}, Vector2{1, 2}));  // the first accepted swap
    for (int tick = 0; tick < 10; ++tick) {
        b.sys->UpdateDropdown();
        b.Land();
    }
    EXPECT_EQ(b.At(1, 0), rock);
    EXPECT_FALSE(rock->_canMove);
    EXPECT_FALSE(b.sys->swapBlock(Vector2{1, 0}, Vector2{0, 0}));
}

TEST(BoardRules, StepsIntoBlankCellsAreNoMoveSoTheDeadBoardIsShuffled) {
    // Moving the right-hand A into the blank would line up three, but a blank holds nothing to
    // swap with: the board is dead and must be bannered and reshuffled.
    {
        Board b({"AA A", "BCBC"});
        platform::GameObject* banner = Window(b, "TurnsEnd");
        b.sys->TurnsEnd = banner;
        EXPECT_FALSE(b.sys->HasAvailableMove());
        EXPECT_TRUE(b.sys->GetAllAvailableMoves().empty());
        b.sys->_updateHint = true;
        b.sys->UpdateHint();
        EXPECT_TRUE(banner->activeSelf());
    }
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool move;
    } cases[] = {
        // A swap with a rock is refused on the board, so it is no move either ...
        {"onto a rock", {"AAr", "BCA"}, false},
        // ... while the same pattern with a piece to swap with is one.
        {"onto a piece", {"AAD", "BCA"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(c.rows);
        EXPECT_EQ(b.sys->HasAvailableMove(), c.move);
    }
    // A guided first board frozen while its animation plays is waiting, not dead: no banner,
    // no reshuffle of the hand-set board.
    Board guided({"AAD", "BCA"});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) guided.At(x, y)->_canMove = false;
    EXPECT_TRUE(guided.sys->HasAvailableMove());
}

TEST(BoardRules, ATapWithinOnePollStillStrikesWithTheArmedLance) {
    Board b({"wAB", "BCA"});
    b.sys->BoostOn(GameSystem::LanceIndex);
    Blocks* wolf = b.At(0, 0);
    Vector2 screen = platform::Camera::WorldToScreen(wolf->gameObject().Position());
    // Press and release before the game-process tick reads the pointer.
    platform::Input::PushPointer(platform::PointerEvent::Type::Down, screen);
    platform::Input::PushPointer(platform::PointerEvent::Type::Up, screen);
    b.engine->Frame();
    b.engine->Frame();
    b.sys->GameProcessTick();
    EXPECT_EQ(b.At(0, 0), nullptr);
    EXPECT_FALSE(b.sys->_boostOn);
}

TEST(BoardRules, AMovesLimitAndATurnsGoalOnOneObjectEachCountASwapOnce) {
    Board b({"ABA", "CAD"});
    platform::GameObject* holder = b.engine->CreateObject("Conditions", b.root);
    auto* moves = b.AddOver(Over::MOVE, GameOverCondition::NoAttackType, holder);
    auto* turns = holder->AddComponent<leveltest::ProbeClear>();
    turns->kind = Clear::TURNS;
    b.sys->_clearCondition.push_back(turns);
    Blocks* a = b.At(1, 1);
    Blocks* top = b.At(1, 0);
    ASSERT_TRUE(b.sys->swapBlock(a, top));
    b.sys->_swapTest1 = a;
    b.sys->_swapTest2 = top;
    b.Land();
    b.sys->Update3Match();
    EXPECT_EQ(moves->heard, (std::vector<std::string>{"move"}));
    EXPECT_EQ(turns->heard, (std::vector<std::string>{"move"}));
}

}  // namespace

namespace {

TEST(BoardRules, DumpBoardWritesTemplateNamesBlanksEmptyCellsAndMovingPieces) {
    Board b({"AB C", "r..A"});
    b.At(0, 0)->gameObject().SetName("Log(Clone)");
    b.At(1, 0)->gameObject().SetName("Water(Clone)");
    b.At(3, 0)->gameObject().SetName("Nut(Clone)");
    b.At(0, 1)->gameObject().SetName("Rock(Clone)");
    b.At(3, 1)->gameObject().SetName("Log(Clone)");
    b.At(1, 0)->_isAnimation = true;
    EXPECT_EQ(LevelScriptCommands::DumpBoard(*b.sys), "Log Water* . Nut\nRock _ _ Log\n");
}

}  // namespace
