// The board's own rules on small fixtures: cell geometry, the glide, the run scan and its
// crossings, the match pass with its score, credits and special pieces, the specials firing,
// cream pieces, gravity with slides around blockers, and the first fill's neighbour rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BoardTestSupport.h"
#include "level/BlockDestroyerMissile.h"
#include "level/LevelComponents.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/world/SpriteRenderer.h"

using leveltest::Board;
using leveltest::BombTemplates;
using leveltest::CountType;
using leveltest::CrossTemplates;
using leveltest::LineTemplates;
using leveltest::WithSpecials;
using platform::Vector2;

namespace {


}  // namespace

TEST(GameSystem, CellPositionsCentreTheBoardOnItsFrame) {
    // All cells are empty because blockPos depends only on the size of the board, the gaps and the
    // frame, not on pieces.
    Board b({".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
             "........."});
    auto* frame = b.engine->CreateObject("Frame", b.root)->AddComponent<platform::SpriteRenderer>();
    frame->SetSprite("shape:rect");
    // Nine cells of one unit fill the frame exactly, so the outer centres lie (9 - 1) / 2 = 4
    // units from the middle. Rows count downwards while y grows upwards, which is why cell (0, 0)
    // sits at (-4, 4).
    frame->size = {9, 9};
    b.sys->_background = frame;
    struct Case {
        int x, y;
        Vector2 expected;
    } cases[] = {{0, 0, {-4, 4}}, {8, 8, {4, -4}}, {4, 4, {0, 0}}, {8, 0, {4, 4}}};
    for (auto& c : cases) {
        Vector2 p = b.sys->blockPos(c.x, c.y);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.x << "," << c.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.x << "," << c.y;
    }
}

TEST(GameSystem, GapsSitBetweenAndAroundCells) {
    Board b({"...", "..."});
    // A gap of 10 adds 0.1 units, so centres are 1.1 apart. Three columns then lie at -1.1, 0 and
    // 1.1, and two rows at half a step, 0.55 and -0.55.
    b.sys->_gapX = 10;
    b.sys->_gapY = 10;
    // Without a frame the board is centred as if a frame fitted cells and gaps exactly.
    EXPECT_NEAR(b.sys->blockPos(0, 0).x, -1.1f, 1e-4);
    EXPECT_NEAR(b.sys->blockPos(2, 0).x, 1.1f, 1e-4);
    EXPECT_NEAR(b.sys->blockPos(0, 0).y, 0.55f, 1e-4);
    EXPECT_NEAR(b.sys->blockPos(0, 1).y, -0.55f, 1e-4);
}

TEST(GameSystem, CreatedPiecesTakeTheCellScaleAndResinASmallerOne) {
    Board b({"..."});
    Blocks* log = b.sys->createBlock(platform::TemplateRef{"Level/Pieces/Log"}, 0, 0, GameSystem::CreateScale);
    Blocks* resin = b.sys->createBlock(platform::TemplateRef{"Level/Pieces/Resin"}, 1, 0, GameSystem::CreateScale);
    ASSERT_TRUE(log && resin);
    // The log's pixel width serves for both expected values, so the test relies on the two sprites
    // being equally wide. With 200 pixels the log's scale would be 0.55 and the resin's 0.47.
    float r = log->_sprite->sprite->PixelSize().x;
    EXPECT_NEAR(log->gameObject().transform.localScale.x, 100 / r * 1.1f, 1e-5);
    EXPECT_NEAR(resin->gameObject().transform.localScale.x, 100 / r * 0.94f, 1e-5);
    // The piece is placed in local coordinates, so blockPos can be compared with localPosition
    // directly; pos() gives the cell, not the place.
    Vector2 cell = b.sys->blockPos(1, 0);
    EXPECT_NEAR(resin->gameObject().transform.localPosition.x, cell.x, 1e-5);
    EXPECT_EQ(resin->pos(), (Vector2{1, 0}));
}

TEST(Blocks, GlideCoversFourTenthsOfTheRestEachFrameAndStopsShortOfTheCell) {
    Board b({"A."});
    Blocks* p = b.At(0, 0);
    // The piece starts exactly one unit left of the target cell, so the remaining gap after n
    // steps is simply 0.6 to the power n.
    p->gameObject().transform.localPosition = {b.sys->blockPos(1, 0).x - 1.0f, b.sys->blockPos(1, 0).y, 0};
    p->movePos(1, 0);
    float target = b.sys->blockPos(1, 0).x;
    float expectedGap = 1.0f;
    int frames = 0;
    while (p->isAnimation() && frames < 100) {
        p->GlideStep();
        expectedGap *= 0.6f;
        ++frames;
        EXPECT_NEAR(target - p->gameObject().transform.localPosition.x, expectedGap, 1e-5);
    }
    EXPECT_EQ(frames, 10);  // the tenth step, 0.4 x 0.6^9, is the first below 0.005
    // The glide ends after a step shorter than 0.005. Such a step is 0.4 of the gap before it, so
    // that gap was under 0.0125 and 0.6 of it, 0.0075, is the most that can remain. Here 0.6^10
    // leaves about 0.006.
    float rest = target - p->gameObject().transform.localPosition.x;
    EXPECT_GT(rest, 0);
    EXPECT_LT(rest, 0.0075f);
}

// Runs that share a cell are merged into one crossing that holds the shared piece once: the L has
// 3 + 3 - 1 = 5 pieces, the plus 5 + 5 - 1 = 9. Merged runs no longer appear among the plain
// lines, so no piece is handled twice.
TEST(GameSystem, RunScanFindsLinesAndMergesCrossingRuns) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<size_t> lines;      // sizes in scan order
        std::vector<size_t> crossings;  // sizes
    } cases[] = {
        {"two runs in one row", {"AAABBB"}, {3, 3}, {}},
        {"broken by another type", {"AABAA"}, {}, {}},
        {"broken by an empty cell", {"AA.AA"}, {}, {}},
        {"cream never extends a run", {"ArAA"}, {}, {}},
        {"cream then three", {"rAAA"}, {3}, {}},
        {"a column", {"AB", "AC", "AB"}, {3}, {}},
        {"an L", {"ABC", "ACB", "AAA"}, {}, {5}},
        {"a T", {"AAA", "BAC", "CAB"}, {}, {5}},
        {"a plus of five and five", {"BCADE", "DEACB", "AAAAA", "BCADE", "DEACB"}, {}, {9}},
        {"two separate lines", {"AAAC", "CBBB"}, {3, 3}, {}},
    };
    for (auto& c : cases) {
        Board b(c.rows);
        auto [lines, crossings] = b.sys->match3Check();
        std::vector<size_t> ls, cs;
        for (auto& g : lines) ls.push_back(g.size());
        for (auto& g : crossings) cs.push_back(g.size());
        EXPECT_EQ(ls, c.lines) << c.name;
        EXPECT_EQ(cs, c.crossings) << c.name;
    }
}

// The order inside a crossing matters because the special is left at its first piece when the
// player moved none of them. Here the column gives the first two entries and the row, starting at
// the corner, the rest.
TEST(GameSystem, CrossingOfAnLStartsWithTheColumnLineBesideTheCorner) {
    Board b({"ABC", "ACB", "AAA"});
    auto [lines, crossings] = b.sys->match3Check();
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_EQ(crossings[0].front(), b.At(0, 0));
    EXPECT_EQ(crossings[0][2], b.At(0, 2));  // then the row line, corner first
}

// In these cases each matched piece is worth 15 points and the credits are the pieces less two, so
// the L of five gives 75 and 3 and the plus of nine gives 135 and 7. Four in a line leave a 4,
// five a 5 and a crossing a +, while six leave nothing.
TEST(GameSystem, MatchPassScoresCreditsAndLeavesTheRightSpecial) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Vector2 moved;  // (-1, -1) when the player moved none of the matched pieces
        std::vector<std::string> after;
        size_t credits;
        int score;
    } cases[] = {
        {"line of three", {"AAAB", "CDCD"}, {-1, -1}, {"...B", "CDCD"}, 1, 45},
        {"line of four, first cell", {"AAAAB", "CDCDC"}, {-1, -1}, {"4...B", "CDCDC"}, 2, 60},
        {"line of four, moved cell", {"AAAAB", "CDCDC"}, {2, 0}, {"..4.B", "CDCDC"}, 2, 60},
        {"line of five", {"AAAAAB", "CDCDCD"}, {-1, -1}, {"5....B", "CDCDCD"}, 3, 75},
        {"line of six", {"AAAAAA", "CDCDCD"}, {-1, -1}, {"......", "CDCDCD"}, 4, 90},
        {"an L of three and three", {"ABC", "ACB", "AAA"}, {-1, -1}, {"+BC", ".CB", "..."}, 3, 75},
        {"a plus of five and five", {"BCADE", "DEACB", "AAAAA", "BCADE", "DEACB"}, {-1, -1},
         {"BC+DE", "DE.CB", ".....", "BC.DE", "DE.CB"}, 7, 135},
    };
    for (auto& c : cases) {
        Board b(c.rows);
        // Without templates for the specials the cell would stay empty, as in the test with empty
        // special lists.
        WithSpecials(b);
        // A matched piece that the player moved takes precedence over the first one, so the
        // special appears at (2, 0) and not at (0, 0).
        if (c.moved.x >= 0) b.sys->_lastMovedBlock1 = b.At(int(c.moved.x), int(c.moved.y));
        b.sys->Update3Match();
        // The pass only removes and places pieces. Gravity is a separate step, so the holes are
        // still there.
        EXPECT_EQ(b.Rows(), c.after) << c.name;
        EXPECT_EQ(b.log->credits.size(), c.credits) << c.name;
        EXPECT_EQ(b.sys->nowScore(), c.score) << c.name;
        // The whole pass reports its score once, as a total, and not once for each piece.
        ASSERT_EQ(b.log->scores.size(), 1u) << c.name;
        EXPECT_EQ(b.log->scores[0], c.score) << c.name;
    }
}

// Every removed piece is reported with its type, but credits follow the rule of pieces less two,
// so five A give five removals and three credits.
TEST(GameSystem, LineOfFiveRaisesFiveRemovalsAndThreeCredits) {
    Board b({"AAAAAB", "CDCDCD"});
    b.sys->Update3Match();
    EXPECT_EQ(b.log->removed, (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(b.log->credits, (std::vector<int>{1, 1, 1}));
}

TEST(GameSystem, EmptySpecialListsLeaveTheCellForGravity) {
    Board b({"AAAAB", "CDCDC"});
    b.sys->Update3Match();
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"....B", "CDCDC"}));
}

// The second call finds the cell already empty and must neither fail nor score, so the total stays
// at 10.
TEST(GameSystem, DestroyBlockScoresTenForAPieceNotMatched) {
    Board b({"AB"});
    b.sys->DestroyBlock(1, 0);
    b.sys->DestroyBlock(1, 0);  // an empty cell is only cleared
    EXPECT_EQ(b.sys->nowScore(), 10);
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"A."}));
}

// A vertical swap makes a piece that clears its column, a horizontal one a piece that clears its
// row; the sign of the direction does not matter. Click then fires it, to show that the flag
// really steers the effect.
TEST(Match4Blocks, DirectionFollowsTheLastSwap) {
    struct Case {
        Vector2 dir;
        bool column;
    } cases[] = {{{1, 0}, false}, {{-1, 0}, false}, {{0, 1}, true}, {{0, -1}, true}};
    for (auto& c : cases) {
        Board b({"AAAAB", "CDCDC", "DCDCD"});
        WithSpecials(b);
        b.sys->_lastMoveDir = c.dir;
        b.sys->Update3Match();
        auto* line = dynamic_cast<Match4Blocks*>(b.At(0, 0));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->_direct, c.column);
        line->Click();
        if (c.column)
            EXPECT_EQ(b.Rows(), (std::vector<std::string>{"....B", ".DCDC", ".CDCD"}));
        else
            EXPECT_EQ(b.Rows(), (std::vector<std::string>{".....", "CDCDC", "DCDCD"}));
    }
}

TEST(Match4Blocks, RowPieceRemovesItsRowInColumnOrderAndFiresSpecialsOnTheWay) {
    Board b({"4AB4CDE", "FGHIJKL", "MNOPQRS"});
    // Turned to a column, since a second row piece would clear the same row and the nested firing
    // would not show.
    dynamic_cast<Match4Blocks*>(b.At(3, 0))->_direct = true;
    b.At(0, 0)->Click();
    EXPECT_EQ(b.log->removed, (std::vector<int>{50, 1, 2, 50, 9, 16, 3, 4, 5}));
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{".......", "FGH.JKL", "MNO.QRS"}));
}

// The cross reports itself once, as 52, then B and G from the column and D and E from the row. Its
// own cell lies on both lines but must not be counted again.
TEST(MatchCrossBlocks, TapClearsItsColumnThenItsRow) {
    Board b({"ABC", "D+E", "FGH"});
    b.At(1, 1)->Click();
    EXPECT_EQ(b.log->removed, (std::vector<int>{52, 2, 7, 4, 5}));
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"A.C", "...", "F.H"}));
}

TEST(Match5Blocks, TapDoesNothingAndSwapSendsAMissileToEveryPieceOfThePartnersType) {
    Board b({"5BAB", "ABAB", "BACD"});
    Blocks* bomb = b.At(0, 0);
    // The bomb needs a partner to know which type to remove, so a tap alone has to leave it
    // standing.
    bomb->Click();
    EXPECT_EQ(b.At(0, 0), bomb);
    bomb->swapEvent(b.At(1, 0));
    EXPECT_EQ(b.At(0, 0), nullptr);
    auto missiles = b.engine->FindObjectsOfType<BlockDestroyerMissile>();
    // B stands twice in each of the first two rows and once in the third. The missiles are sent at
    // once, but the pieces go only as the missiles arrive, so frames have to run before counting.
    EXPECT_EQ(missiles.size(), 5u);
    // The limit keeps a missile that never arrives from hanging the test.
    for (int i = 0; i < 200 && !b.engine->FindObjectsOfType<BlockDestroyerMissile>().empty(); ++i) b.engine->Frame();
    EXPECT_EQ(CountType(b, 2), 0);
    EXPECT_EQ(CountType(b, 1), 4);
}

// Enemies are not resources: w stands seven times and is still not chosen. The C at the end of the
// top row counts too, because the row is cleared from left to right and the bomb fires before that
// C is reached.
TEST(Match5Blocks, BombFiredByAnotherSpecialTargetsTheMostCommonResource) {
    Board b({"45wwC", "wAwAw", "CwAwC"});
    b.At(0, 0)->Click();  // the row piece removes the bomb on its way
    // A and C stand three times each when the bomb fires: the lower type number wins.
    EXPECT_EQ(b.engine->FindObjectsOfType<BlockDestroyerMissile>().size(), 3u);
    for (int i = 0; i < 200 && !b.engine->FindObjectsOfType<BlockDestroyerMissile>().empty(); ++i) b.engine->Frame();
    EXPECT_EQ(CountType(b, 1), 0);
    EXPECT_GT(CountType(b, 0), 0);
}

TEST(BlockDestroyerMissile, MissileWhoseTargetWentRemovesNothing) {
    Board b({"5BCB", "CDCD"});
    b.At(0, 0)->swapEvent(b.At(1, 0));
    b.sys->DestroyBlock(3, 0);  // another effect takes one target first
    // Read after the extra removal, so the 10 points for that piece are not part of the
    // difference. Of the two B only one is left for its missile.
    int scoreBefore = b.sys->nowScore();
    for (int i = 0; i < 200 && !b.engine->FindObjectsOfType<BlockDestroyerMissile>().empty(); ++i) b.engine->Frame();
    EXPECT_EQ(b.sys->nowScore(), scoreBefore + 10);  // only the remaining target was removed
}

TEST(CreamBlock, GoesWithAMatchBesideItButStaysForAPassingSpecial) {
    {
        Board b({"BCrD", "AAAB"});
        b.sys->Update3Match();
        // The cream stands directly above the third A and goes with the line although it is not
        // part of it.
        EXPECT_EQ(b.Rows(), (std::vector<std::string>{"BC.D", "...B"}));
        EXPECT_EQ(b.sys->nowScore(), 55);  // 45 for the line, 10 for the cream, which N does not count
    }
    Board c({"BrD", "4CB"});
    // The special clears the row below the cream. Being next to cells emptied that way is not
    // enough; only a match beside it removes the cream.
    c.At(0, 1)->Click();
    EXPECT_EQ(c.Rows(), (std::vector<std::string>{"BrD", "..."}));
    EXPECT_FALSE(c.At(1, 0)->_canMove);
}

// All four pieces above the hole drop together by one cell, so the column keeps its order and no
// new hole opens inside it. Two empty cells therefore need two ticks.
TEST(GameSystem, HoleOfTwoClosesOneCellPerTick) {
    Board b({"A", "B", "C", "D", ".", ".", "E"});
    b.sys->UpdateDropdown();
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{".", "A", "B", "C", "D", ".", "E"}));
    b.sys->UpdateDropdown();
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{".", ".", "A", "B", "C", "D", "E"}));
}

TEST(GameSystem, BlankCellsArePassedOnlyWhenTheLevelAllowsIt) {
    for (bool pass : {true, false}) {
        Board b({"A", " ", " ", "."});
        // A blank is no board cell and an empty cell is one. With passing allowed the A crosses
        // both blanks in a single tick; otherwise a blank stops it like a floor.
        b.sys->_isPassBlank = pass;
        b.sys->UpdateDropdown();
        if (pass) EXPECT_EQ(b.Rows(), (std::vector<std::string>{".", " ", " ", "A"}));
        else EXPECT_EQ(b.Rows(), (std::vector<std::string>{"A", " ", " ", "."}));
    }
}

TEST(GameSystem, CellsUnderBlockersFillBySlidesOneFromEachSidePerTick) {
    Board b({"BrBrBrB", "A.A.A.A"});
    b.sys->UpdateDropdown();
    auto rows = b.Rows();
    EXPECT_EQ(rows[0].substr(1, 1) + rows[0].substr(3, 1) + rows[0].substr(5, 1), "rrr");
    // Three cells below the blockers start empty. One slide from each side fills two of them in
    // the first tick, so exactly one is left.
    EXPECT_EQ(std::count(rows[1].begin(), rows[1].end(), '.'), 1);
    b.Land();
    // The cream piece itself never falls or slides.
    for (int i = 0; i < 6; ++i) {
        b.sys->UpdateDropdown();
        b.Land();
    }
    EXPECT_EQ(b.Rows()[0][1], 'r');
    EXPECT_NE(b.Rows()[1][1], '.');
}

TEST(GameSystem, FirstFillNeverPlacesAPieceBesideItsOwnType) {
    std::vector<platform::TemplateRef> list{{"Level/Pieces/Water"}, {"Level/Pieces/Log"}, {"Level/Pieces/Fruit"},
                                            {"Level/Pieces/Branch"}};
    Board b({"ACA", "A.B", "CAC"});  // Water left, Log right, Fruit above
    // The neighbour rule applies only while the first fill is not finished, so the flag is cleared
    // by hand for this ready-made board.
    b.sys->_isFieldFull = false;
    // The template is picked at random, so a single try could pass by luck. Each piece is
    // destroyed at once to free the cell for the next round.
    for (int i = 0; i < 20; ++i) {
        Blocks* p = b.sys->createBlock(list, 1, 1);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->type(), 6);
        platform::DestroyImmediate(&p->gameObject());
    }
}

// Both templates match a neighbour, A on the left and B on the right. The fill must still return a
// piece, as refusing would leave a hole in the board.
TEST(GameSystem, FirstFillTakesAnyTemplateWhenEveryOneClashes) {
    std::vector<platform::TemplateRef> list{{"Level/Pieces/Water"}, {"Level/Pieces/Log"}};
    Board b({"CAC", "A.B", "CBC"});
    b.sys->_isFieldFull = false;
    Blocks* p = b.sys->createBlock(list, 1, 1);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->type() == 1 || p->type() == 2);
}

// The blank in the top row does not make the board count as unfilled, but the hole left by the
// removed piece does.
TEST(GameSystem, FullBoardCountsOnlyBoardCells) {
    Board b({"A B", "BAB"});
    EXPECT_TRUE(b.sys->CheckFieldStable());
    b.sys->DestroyBlock(1, 1);
    EXPECT_FALSE(b.sys->CheckFieldStable());
}

// Column 0 begins with a blank, so its piece enters one row lower, in the first real board cell.
// Column 1 is no entry and stays empty.
TEST(GameSystem, EntryMakesOnePiecePerEntryColumnPerTickAtItsTopBoardCell) {
    Board b({" ..", "...", "..."});
    b.sys->_blocks = {platform::TemplateRef{"Level/Pieces/Log"}};
    b.sys->_blockEntry = {true, false, true};
    b.sys->UpdateEntryBlock();
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{" .B", "B..", "..."}));
    // New pieces can open or close moves, so entering them asks for a new move check.
    EXPECT_TRUE(b.sys->_updateHint);
    b.sys->UpdateEntryBlock();  // the entry cells are taken: nothing more enters
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{" .B", "B..", "..."}));
}

// The count runs over the whole pass: two lines of three are six pieces, and 6 - 2 = 4 plays.
// Counting each line alone would give only two.
TEST(GameSystem, MatchSoundRestartsOncePerPieceBeyondTwoAndStaysQuietWhenSoundsAreOff) {
    struct Case {
        int soundsSetting;
        uint64_t plays;
    } cases[] = {{1, 4}, {0, 0}};
    for (auto& c : cases) {
        Board b({"AAAC", "CBBB"});
        platform::GameObject* speaker = b.engine->CreateObject("Audio", b.root);
        auto* source = speaker->AddComponent<platform::AudioSource>();
        // Keeps the source from playing by itself when it starts, which would disturb the count.
        source->playOnAwake = false;
        b.sys->aud = speaker;
        platform::PlayerPrefs::SetInt("SoundButton.Sounds", c.soundsSetting);
        // The list of played clips is shared by all boards, so it is emptied before the pass that
        // is measured.
        platform::Audio::ClearPlayedClips();
        b.sys->Update3Match();
        uint64_t plays = 0;
        for (auto& played : platform::Audio::PlayedClips())
            if (played.name == "match") ++plays;
        EXPECT_EQ(plays, c.plays) << c.soundsSetting;
        EXPECT_EQ(source->clip, c.plays ? "match" : "") << c.soundsSetting;
    }
}
