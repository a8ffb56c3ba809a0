// The level's flow around the board: swaps that stand or go back and the moves they count,
// enemy attacks, hints and reshuffles, the win and loss windows, the board boosts and the real
// pointer path.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "level/LevelComponents.h"
#include "platform/Input.h"
#include "platform/sdk/VideoAdvertisement.h"
#include "platform/sdk/VideoStandIn.h"
#include "platform/Time.h"
#include "platform/world/Camera.h"

using leveltest::Board;
using leveltest::Window;
using leveltest::ProbeOver;
using platform::Vector2;
using Over = GameOverCondition::OverType;
using Clear = GameClearCondition::ClearType;

namespace {

// What the pointer does when the player swaps: the pieces exchange and the pass settles it.
void PlayerSwap(Board& b, Vector2 touched, Vector2 target) {
    // An ASSERT inside a helper ends only the helper, so a refused swap is reported as a failure
    // here while the calling test still runs on. Both cells must hold a piece.
    Blocks* t = b.At(int(touched.x), int(touched.y));
    Blocks* p = b.At(int(target.x), int(target.y));
    ASSERT_TRUE(b.sys->swapBlock(p, t));
    // The pair in _swapTest1 and _swapTest2 is what the next Update3Match puts back when it finds
    // no line. The last-moved fields and the direction serve the specials instead: they choose the
    // cell where one appears and whether a line piece clears a row or a column.
    b.sys->_swapTest1 = p;
    b.sys->_swapTest2 = t;
    b.sys->_lastMoveDir = {target.x - touched.x, target.y - touched.y};
    b.sys->_lastMovedBlock1 = p;
    b.sys->_lastMovedBlock2 = t;
    // Pieces still gliding would hold up the checks that wait for a still board, so the glide is
    // ended before the test goes on.
    b.Land();
}

// Conditions also hear of plain removals, with an attack size of 0, so the zeros are dropped and
// only real attacks are compared. A log of 0, 0, 0, 1 comes back as just 1.
std::vector<int> Strikes(const ProbeOver* c) {
    std::vector<int> out;
    for (int s : c->attackSizes)
        if (s != 0) out.push_back(s);
    return out;
}

// The position is read from the piece and not from the cell, so the cell must be occupied and the
// result holds only until that piece moves.
Vector2 ScreenOf(Board& b, int x, int y) {
    return platform::Camera::WorldToScreen(b.At(x, y)->gameObject().Position());
}

}  // namespace

// After the exchange the top row is BAAB and no row or column holds three alike. The pass then
// undoes the swap, and since the move is reported only for a swap that stands, the MOVE condition
// hears nothing.
TEST(GameSystem, SwapWithoutAnyMatchGoesBackAndCountsNoMove) {
    Board b({"ABAB", "BACD", "CDBA"});
    ProbeOver* moves = b.AddOver(Over::MOVE);
    PlayerSwap(b, {0, 0}, {1, 0});
    EXPECT_EQ(b.Rows()[0], "BAAB");
    b.sys->Update3Match();
    // The pieces glide back as well, so they are landed again before the row is read.
    b.Land();
    EXPECT_EQ(b.Rows()[0], "ABAB");
    EXPECT_TRUE(moves->heard.empty());
}

// The bottom row CCC touches neither swapped piece, yet it is enough: any line found by the pass
// lets the swap stand and count. Each condition's log must hold exactly one "move", so a double
// report would fail too.
TEST(GameSystem, SwapStandsWhenAnotherLineStandsOnTheBoard) {
    Board b({"ABAB", "BACD", "CCCA"});
    ProbeOver* moves = b.AddOver(Over::MOVE);
    auto* turns = b.AddClear(Clear::TURNS);
    PlayerSwap(b, {0, 0}, {1, 0});
    b.sys->Update3Match();
    EXPECT_EQ(b.Rows()[0], "BAAB");
    EXPECT_EQ(moves->heard, (std::vector<std::string>{"move"}));
    EXPECT_EQ(turns->heard, (std::vector<std::string>{"move"}));  // one swap counts down both
}

TEST(GameSystem, TheFirstSwapFreesFrozenPiecesButARockStaysImmovable) {
    Board b({"rAB", "BCD"});
    b.At(2, 0)->_canMove = false;  // frozen by a guided first board
    // A refused swap comes first on purpose: the thaw checked below has to come from the accepted
    // swap of C and D in the lower row.
    EXPECT_FALSE(b.sys->swapBlock(Vector2{0, 0}, Vector2{1, 0}));
    EXPECT_TRUE(b.sys->swapBlock(Vector2{1, 1}, Vector2{2, 1}));
    EXPECT_TRUE(b.At(2, 0)->_canMove);
    // The thaw must pass over rocks, which carry the same _canMove flag as a frozen piece. If it
    // set the flag on every piece, the last swap of this test would be accepted.
    EXPECT_FALSE(b.At(0, 0)->_canMove);
    EXPECT_FALSE(b.sys->swapBlock(Vector2{0, 0}, Vector2{1, 0}));
}

// The bomb is the target of the drag, so PlayerSwap stores it in _swapTest1. Once it has fired
// there is no pair left to exchange, and the pass must leave the partner in the bomb's old cell.
TEST(GameSystem, SwapWhosePartnerWentIsNotSwappedBack) {
    Board b({"5BC", "CDA"});
    Blocks* bomb = b.At(0, 0);
    Blocks* partner = b.At(1, 0);
    PlayerSwap(b, {1, 0}, {0, 0});
    bomb->swapEvent(partner);  // the bomb fires from its swap
    b.sys->Update3Match();
    b.Land();
    EXPECT_EQ(b.At(0, 0), partner);
    // The bomb is gone by now, so the stored reference has to read as null after the pass and must
    // not lead to a destroyed piece.
    EXPECT_EQ(b.sys->_swapTest1.get(), nullptr);
}

// The strike is the number of pieces matched in the whole pass less two, and it is dealt only if
// the last line found is an enemy's. Four A and three snakes give 4 + 3 - 2 = 5, while snakes
// followed by a line of A give nothing.
TEST(GameSystem, EnemyStrikeCountsEveryPieceOfThePassBeyondTwoWhenAnEnemyWentLast) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        // The enemy type the condition listens to: k pieces are type 101, s pieces 100 and w
        // pieces 0. In the last case a k line is matched but the condition waits for type 0, so it
        // gets no attack.
        int reference;
        std::vector<int> strikes;
    } cases[] = {
        {"three wounding enemies", {"kkkA", "BCDB"}, 101, {1}},
        {"four pieces then three snakes", {"AAAAB", "sssCD"}, 100, {5}},
        {"an ordinary line last", {"sssAB", "AAACD"}, 100, {}},
        {"another enemy's type", {"kkkA", "BCDB"}, 0, {}},
    };
    for (auto& c : cases) {
        Board b(c.rows);
        ProbeOver* health = b.AddOver(Over::HEALTH, c.reference);
        b.sys->Update3Match();
        EXPECT_EQ(Strikes(health), c.strikes) << c.name;
        // The pending attack count must read 0 after the pass, whether or not a strike was
        // delivered, or it could carry over into a later report.
        EXPECT_EQ(health->countAttack, 0) << c.name;
    }
}

// All three conditions sit on one object. The line of w strikes type 0 with 3 - 2 = 1, which
// reaches both the HEALTH and the DAMAGE condition of that type, while the HEALTH condition for
// type 100 on the same object is left out.
TEST(GameSystem, EveryTakerOfTheStruckTypeOnTheFirstConditionsObjectGetsTheAttack) {
    Board b({"wwwA", "BCDB"});
    platform::GameObject* holder = b.engine->CreateObject("Enemies", b.root);
    ProbeOver* bleed = b.AddOver(Over::HEALTH, 0, holder);
    ProbeOver* poison = b.AddOver(Over::HEALTH, 100, holder);
    ProbeOver* bleedDamage = b.AddOver(Over::DAMAGE, 0, holder);
    b.sys->Update3Match();
    EXPECT_EQ(Strikes(bleed), (std::vector<int>{1}));
    EXPECT_EQ(Strikes(bleedDamage), (std::vector<int>{1}));
    EXPECT_TRUE(Strikes(poison).empty());
}

// The removed B is type 2, and the health condition hears that number as text with an attack size
// of 0. The move condition stays silent because a removal is not a move.
TEST(GameSystem, RemovedPiecesReportTheirTypeToHealthConditionsWithoutAnAttack) {
    Board b({"AB"});
    ProbeOver* health = b.AddOver(Over::HEALTH, 2);
    ProbeOver* moves = b.AddOver(Over::MOVE);
    b.sys->DestroyBlock(1, 0);
    EXPECT_EQ(health->heard, (std::vector<std::string>{"2"}));
    EXPECT_EQ(health->attackSizes, (std::vector<int>{0}));
    EXPECT_TRUE(moves->heard.empty());
}

// In the first case swapping the middle A of the top row with the B below it gives BBB at the top;
// in the second the A at the left edge changes places with the B beside it. Both lines lie on the
// border, where a scan with wrong bounds would miss them.
TEST(GameSystem, MoveCheckFindsMovesIntoTheTopRowAndLeftColumn) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool move;
    } cases[] = {
        {"into the top row", {"BAB", "ABC", "CAB"}, true},
        {"into the left column", {"BCA", "ABC", "BAB"}, true},
        {"no move", {"ABC", "BCA", "CAB"}, false},
        {"a standing line", {"AAA", "BCB", "CBC"}, true},
    };
    for (auto& c : cases) {
        Board b(c.rows);
        EXPECT_EQ(b.sys->HasAvailableMove(), c.move) << c.name;
    }
}

// The nine pieces form a square with each type once in every row and column, so no single swap
// lines up three. UpdateHint then raises the banner and shuffles the pieces.
TEST(GameSystem, DeadFullBoardShowsTheBannerAndReshufflesUntilAMoveExists) {
    Board b({"ABC", "BCA", "CAB"});
    platform::GameObject* banner = Window(b, "TurnsEnd");
    b.sys->TurnsEnd = banner;
    b.sys->_updateHint = true;
    b.sys->UpdateHint();
    EXPECT_TRUE(banner->activeSelf());
    // A shuffle can produce another dead board, so the check is repeated. Each round has to land
    // the pieces and raise _updateHint again, since the check waits for moving pieces and runs
    // only on request. The limit of 50 keeps a failing shuffle from hanging the test.
    for (int i = 0; i < 50 && !b.sys->HasAvailableMove(); ++i) {
        b.Land();
        b.sys->_updateHint = true;
        b.sys->UpdateHint();
    }
    EXPECT_TRUE(b.sys->HasAvailableMove());
}

// This is the same dead board as in the reshuffle test, but one piece still moves. The request
// must stay raised so that the check happens later, and no piece may change its cell meanwhile.
TEST(GameSystem, MoveCheckWaitsWhilePiecesFall) {
    Board b({"ABC", "BCA", "CAB"});
    b.sys->_updateHint = true;
    b.At(0, 0)->_isAnimation = true;
    std::vector<std::string> before = b.Rows();
    b.sys->UpdateHint();
    EXPECT_TRUE(b.sys->_updateHint);
    EXPECT_EQ(b.Rows(), before);
}

// Swapping the top A with the w below it makes a line of w. A, B and C stand only twice each, so
// no other type can line up: the move list is not empty, yet holds nothing that may be hinted.
TEST(GameSystem, EnemiesAreNeverHintedAndABoardOfOnlyEnemyMovesIsReshuffled) {
    Board b({"wAw", "BwC", "CBA"});
    platform::GameObject* banner = Window(b, "TurnsEnd");
    b.sys->TurnsEnd = banner;
    auto moves = b.sys->GetAllAvailableMoves();
    ASSERT_FALSE(moves.empty());
    // HintOnField does the filtering: GetAllAvailableMoves still lists enemy moves, and only here
    // are they dropped. With none left the board is treated as dead, which raises the banner.
    b.sys->HintOnField(moves);
    EXPECT_FALSE(b.sys->HintActiveNow);
    EXPECT_TRUE(banner->activeSelf());
}

TEST(GameSystem, HintPulsesThreeSecondsAfterTheBoardSettlesAndStopsAtTheNextSwap) {
    Board b({"ABAC", "CACB", "BDBD"});
    b.engine->Frame();
    // Run the loops until a hint is chosen; then time its pulse.
    for (int i = 0; i < 10 && !b.sys->HintActiveNow; ++i) b.engine->Frame();
    // The next line needs a chosen piece, and the ten frames above are only an upper limit, so the
    // test stops here if no hint came.
    ASSERT_TRUE(b.sys->HintActiveNow);
    platform::GameObject* hinted = b.sys->HighlightedBlock.get();
    ASSERT_TRUE(hinted);
    platform::Vector3 rest = hinted->transform.localScale;
    // The clock starts when the hint is chosen. The piece must still have its resting size at 2.9
    // seconds and be larger by 3.6, which leaves some room on both sides of the three-second wait
    // for the length of a frame.
    double chosenAt = b.engine->time;
    while (b.engine->time - chosenAt < 2.9) b.engine->Frame();
    EXPECT_EQ(hinted->transform.localScale.x, rest.x);
    while (b.engine->time - chosenAt < 3.6) b.engine->Frame();
    EXPECT_GT(hinted->transform.localScale.x, rest.x);
    // The pulse may reach 1.2 times the resting size; the small extra term allows for float
    // rounding.
    EXPECT_LE(hinted->transform.localScale.x, rest.x * 1.2f + 1e-4f);
    // StopAnim is called directly, without a swap. It must restore the exact resting size, or an
    // interrupted pulse would leave the piece enlarged.
    b.sys->StopAnim();
    EXPECT_EQ(hinted->transform.localScale.x, rest.x);
    EXPECT_FALSE(b.sys->HintActiveNow);
}

TEST(GameSystem, CellFittingTwoPatternsIsListedTwice) {
    // (1, 1) completes the top row by moving up; on the second board also the left column by
    // moving left.
    struct Case {
        std::vector<std::string> rows;
        // Signed, because std::count returns a signed difference type and the two are compared
        // directly.
        long listed;
    } cases[] = {{{"ABA", "CAD", "BCB"}, 1}, {{"ABA", "CAD", "ACB"}, 2}};
    for (auto& c : cases) {
        Board b(c.rows);
        auto moves = b.sys->GetAllAvailableMoves();
        EXPECT_EQ(std::count(moves.begin(), moves.end(), Vector2{1, 1}), c.listed);
    }
}

struct Windows {
    platform::GameObject *death, *post, *end;
};

// Links the three windows to the game system and also returns them, so a test can watch which one
// opens. The struct holds plain pointers and frees nothing.
Windows AddWindows(Board& b) {
    Windows w{Window(b, "DeathWindow"), Window(b, "PostEndWindow"), Window(b, "EndWindow")};
    b.sys->DeathWindow = w.death;
    b.sys->PostEndWindow = w.post;
    b.sys->EndWindow = w.end;
    return w;
}

// The goal is met from the start, so the moving piece alone holds the window back. CheckWin has to
// be called again after landing, since the first call opens nothing, and Called marks that the win
// was shown.
TEST(GameSystem, WinOpensTheEndWindowOnceTheBoardHasSettled) {
    Board b({"ABAB", "BABA"});
    Windows w = AddWindows(b);
    auto* goal = b.AddClear(Clear::SCORE);
    goal->clear = true;
    b.At(0, 0)->_isAnimation = true;
    b.sys->CheckWin();
    EXPECT_FALSE(w.end->activeSelf());
    b.Land();
    b.sys->CheckWin();
    EXPECT_TRUE(w.end->activeSelf());
    EXPECT_TRUE(b.sys->Called);
}

// One tick covers both outcomes. While a piece moves neither window opens; once it lands the offer
// appears; when the goal is then met, the next tick closes the offer and opens the end window,
// although the MOVE condition is still over.
TEST(GameSystem, OutOfMovesOfferWaitsForTheCascadeAndGivesWayToTheWin) {
    Board b({"ABAB", "BABA"});
    Windows w = AddWindows(b);
    ProbeOver* moves = b.AddOver(Over::MOVE);
    auto* goal = b.AddClear(Clear::SCORE);
    moves->over = true;
    b.At(0, 0)->_isAnimation = true;
    b.sys->GameProcessTick();
    EXPECT_FALSE(w.death->activeSelf());
    b.Land();
    b.sys->GameProcessTick();
    EXPECT_TRUE(w.death->activeSelf());
    goal->clear = true;
    b.sys->GameProcessTick();
    EXPECT_FALSE(w.death->activeSelf());
    EXPECT_TRUE(w.end->activeSelf());
}

// A still board is needed to open the offer, not to keep it open. The HEALTH condition matters
// because it is checked before the MOVE condition and is not over: its wish to hide the windows
// must not close what the other one opened.
TEST(GameSystem, OutOfMovesOfferStaysOpenWhileTheBoardMovesBehindIt) {
    Board b({"ABAB", "BABA"});
    Windows w = AddWindows(b);
    b.AddOver(Over::HEALTH, 0);  // listed first and never over: it asks to hide the windows
    b.AddOver(Over::MOVE)->over = true;
    b.sys->CheckLoss();
    ASSERT_TRUE(w.death->activeSelf());
    b.At(0, 0)->_isAnimation = true;  // a reshuffle behind the offer
    b.sys->CheckLoss();
    EXPECT_TRUE(w.death->activeSelf());
}

// The loss comes in two stages. The first time moves run out the offer opens; with CalledPre set
// and moves available again it closes; the second time the final panel opens in its place.
TEST(GameSystem, TakenOfferLeadsToTheFinalLossPanelWhenMovesRunOutAgain) {
    Board b({"ABAB", "BABA"});
    Windows w = AddWindows(b);
    ProbeOver* moves = b.AddOver(Over::MOVE);
    moves->over = true;
    b.sys->CheckLoss();
    EXPECT_TRUE(w.death->activeSelf());
    // CalledPre is a static member, so it is set on the class and not on this board's system.
    GameSystem::CalledPre = true;  // the offer was taken
    moves->over = false;
    b.sys->CheckLoss();
    EXPECT_FALSE(w.death->activeSelf());
    moves->over = true;
    b.sys->CheckLoss();
    EXPECT_TRUE(w.post->activeSelf());
    EXPECT_FALSE(w.death->activeSelf());
}

// Both conditions are over in the same check. Health takes precedence, so DeathWindow opens,
// PostEndWindow stays shut and CalledDeath records the death for later checks.
TEST(GameSystem, HealthLossBlocksTheMoveAndTimeWindowsForTheRestOfTheLevel) {
    Board b({"ABAB", "BABA"});
    Windows w = AddWindows(b);
    ProbeOver* health = b.AddOver(Over::HEALTH, 0);
    ProbeOver* time = b.AddOver(Over::TIME);
    health->over = true;
    time->over = true;
    b.sys->CheckLoss();
    EXPECT_TRUE(w.death->activeSelf());
    EXPECT_FALSE(w.post->activeSelf());
    EXPECT_TRUE(b.sys->CalledDeath);
    // The goal is added only after the death, so the win check below meets a board that is already
    // lost.
    auto* goal = b.AddClear(Clear::SCORE);
    goal->clear = true;
    b.sys->CheckWin();  // a death on screen is not overruled by a win
    EXPECT_FALSE(w.end->activeSelf());
}

// Running out of time makes no offer: the final panel opens directly, but like the other windows
// it waits until the board is still.
TEST(GameSystem, TimeLimitShowsTheFinalLossPanelOnceTheBoardSettles) {
    Board b({"ABAB", "BABA"});
    Windows w = AddWindows(b);
    b.AddOver(Over::TIME)->over = true;
    b.At(0, 0)->_isAnimation = true;
    b.sys->CheckLoss();
    EXPECT_FALSE(w.post->activeSelf());
    b.Land();
    b.sys->CheckLoss();
    EXPECT_TRUE(w.post->activeSelf());
}

TEST(GameSystem, LossWindowsStayHiddenWhileAVideoPlays) {
    Board b({"ABAB", "BABA"});
    Windows w = AddWindows(b);
    b.AddOver(Over::MOVE)->over = true;
    // The fallback video service plays its stand-in card over the level.
    platform::VideoAdvertisement::Reset();
    // The service keeps its state outside the board, so it is reset first, then initialised and
    // marked ready before Show can bring up the card.
    platform::VideoAdvertisement::Initialize("level", true);
    platform::VideoAdvertisement::SetReady(true);
    auto play = [] { platform::VideoAdvertisement::Show("rewardedVideo", [](platform::ShowResult) {}); };
    play();
    ASSERT_TRUE(platform::VideoStandIn::Showing());
    b.sys->GameProcessTick();
    EXPECT_FALSE(w.death->activeSelf());
    platform::VideoStandIn::Finish();
    // A frame runs between the end of the video and the next check, so that the ended video is no
    // longer counted as playing.
    b.engine->Frame();
    b.sys->GameProcessTick();
    EXPECT_TRUE(w.death->activeSelf());
    // The offer is open when the second video starts and must be hidden again. This differs from a
    // moving board, which leaves an open offer alone.
    play();
    b.sys->GameProcessTick();
    EXPECT_FALSE(w.death->activeSelf());
    // The card and the service are shared state, so both are put back for the tests that follow.
    platform::VideoStandIn::Finish();
    platform::VideoAdvertisement::Reset();
}

// With empty lists, "every goal is met" would be true without a single goal, so a level with no
// conditions must be handled apart. Several ticks are run to show that nothing opens later either.
TEST(GameSystem, BoardWithoutConditionsIsNeverWonOrLost) {
    Board b({"ABAB", "BABA"});
    Windows w = AddWindows(b);
    for (int i = 0; i < 5; ++i) b.sys->GameProcessTick();
    EXPECT_FALSE(w.end->activeSelf() || w.death->activeSelf() || w.post->activeSelf());
}

class BoostTest : public ::testing::Test {
protected:
    std::vector<int> spent;
    // Apply is static and the lambda holds a pointer to this fixture, so each test arms its own
    // boost and collects in its own list. The kind reported there is a different value from the
    // index used for arming.
    void Arm(Board& b, int index) {
        b.sys->BoostOn(index);
        GameSystem::Apply = [this](int kind) { spent.push_back(kind); };
    }
    // Reset removes the previous press, and BeginFrame makes the new one current. DestroyByBoost
    // can then be called directly, without an engine frame that would also run the rest of the
    // board.
    void PressOn(Board& b, int x, int y) {
        platform::Input::Reset();
        platform::Input::PushPointer(platform::PointerEvent::Type::Down, ScreenOf(b, x, y));
        platform::Input::BeginFrame();
    }
};

TEST_F(BoostTest, LanceIgnoresOrdinaryPiecesAndIsSpentOnAnEnemy) {
    Board b({"AwB", "BCA"});
    Arm(b, GameSystem::LanceIndex);
    PressOn(b, 0, 0);
    b.sys->DestroyByBoost();
    EXPECT_TRUE(b.At(0, 0));
    // A press on an ordinary piece must not use up the boost, so it is still armed for the second
    // press.
    EXPECT_TRUE(b.sys->_boostOn);
    PressOn(b, 1, 0);
    b.sys->DestroyByBoost();
    EXPECT_EQ(b.Rows()[0], "A.B");
    EXPECT_FALSE(b.sys->_boostOn);
    EXPECT_EQ(spent, (std::vector<int>{GameSystem::LanceKind}));
    // Exactly 10 points, the price of one removed piece, also shows that the first press scored
    // nothing.
    EXPECT_EQ(b.sys->nowScore(), 10);
}

// The torch removes the tapped enemy and at most one more piece. An enemy directly above is taken
// rather than an ordinary piece below; with no enemy next to it the piece below goes; and an
// ordinary piece above is spared, so in the bottom row only the tapped enemy burns.
TEST_F(BoostTest, TorchBurnsAnEnemyAndTheEnemyBelowOrElseThePieceBelow) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Vector2 tap;
        std::vector<std::string> after;
    } cases[] = {
        {"enemy below", {"AwB", "CkC", "ABA"}, {1, 0}, {"A.B", "C.C", "ABA"}},
        {"enemy above", {"AsB", "CkC", "ABA"}, {1, 1}, {"A.B", "C.C", "ABA"}},
        {"ordinary below", {"ABB", "CkC", "ADA"}, {1, 1}, {"ABB", "C.C", "A.A"}},
        {"bottom row, ordinary above", {"ABB", "CDC", "AkA"}, {1, 2}, {"ABB", "CDC", "A.A"}},
    };
    for (auto& c : cases) {
        // The fixture lives through all the cases, so the list is emptied or the second case would
        // see two entries.
        spent.clear();
        Board b(c.rows);
        Arm(b, GameSystem::TorchIndex);
        PressOn(b, int(c.tap.x), int(c.tap.y));
        b.sys->DestroyByBoost();
        EXPECT_EQ(b.Rows(), c.after) << c.name;
        EXPECT_EQ(spent, (std::vector<int>{GameSystem::TorchKind})) << c.name;
        EXPECT_FALSE(b.sys->_boostOn) << c.name;
    }
}

TEST(GameSystem, DragOntoASideNeighbourSwapsThroughThePointer) {
    Board b({"ABAB", "BACD", "CCDA"});
    platform::Input::Reset();
    // Both points are taken before the drag starts, because the pieces leave their places once the
    // swap begins.
    Vector2 from = ScreenOf(b, 0, 0), to = ScreenOf(b, 1, 0);
    platform::Input::PushPointer(platform::PointerEvent::Type::Down, from);
    // Frames run between the pointer events so that the press, the drag and the release are each
    // noticed as separate steps.
    b.engine->Frame();
    b.engine->Frame();
    platform::Input::PushPointer(platform::PointerEvent::Type::Move, to);
    b.engine->Frame();
    b.engine->Frame();
    platform::Input::PushPointer(platform::PointerEvent::Type::Up, to);
    for (int i = 0; i < 3; ++i) b.engine->Frame();
    // The direction is target minus touched, here (1, 0) - (0, 0), the same rule PlayerSwap
    // follows.
    EXPECT_EQ(b.sys->_lastMoveDir, (Vector2{1, 0}));
    // No line: the pieces glide over and come back once the pass sees nothing.
    for (int i = 0; i < 60; ++i) b.engine->Frame();
    EXPECT_EQ(b.Rows()[0], "ABAB");
}

// The dragged piece is a line piece, so one row check covers both mistakes: a swap would move it
// out of its cell, and a release taken for a tap would fire it and empty the row.
TEST(GameSystem, DragOntoADiagonalNeighbourNeitherSwapsNorTaps) {
    Board b({"4BAB", "BACD", "CCDA"});
    platform::Input::Reset();
    platform::Input::PushPointer(platform::PointerEvent::Type::Down, ScreenOf(b, 0, 0));
    b.engine->Frame();
    b.engine->Frame();
    platform::Input::PushPointer(platform::PointerEvent::Type::Move, ScreenOf(b, 1, 1));
    b.engine->Frame();
    b.engine->Frame();
    platform::Input::PushPointer(platform::PointerEvent::Type::Up, ScreenOf(b, 1, 1));
    for (int i = 0; i < 5; ++i) b.engine->Frame();
    EXPECT_EQ(b.Rows()[0], "4BAB");
}

// Press and release fall on the same piece with no drag between, which makes it a tap. The piece
// clears its row of four, itself included, hence four removals.
TEST(GameSystem, TapOnALinePieceFiresIt) {
    Board b({"4BAB", "BACD", "CCDA"});
    platform::Input::Reset();
    platform::Input::PushPointer(platform::PointerEvent::Type::Down, ScreenOf(b, 0, 0));
    b.engine->Frame();
    b.engine->Frame();
    platform::Input::PushPointer(platform::PointerEvent::Type::Up, ScreenOf(b, 0, 0));
    b.engine->Frame();
    b.engine->Frame();
    EXPECT_EQ(b.log->removed.size(), 4u);
}
