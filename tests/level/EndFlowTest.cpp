// The end windows decided from plain facts of one tick: nothing opens before the board has
// settled, an open window stays while the board moves, the offer comes once and then the loss.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "level/board/EndFlow.h"

namespace {

using Over = EndFlow::Over;

// Feeds EndFlow plain structs and compares the windows, win verdicts and reports it returns, with
// no engine or board involved. The caller passes what has already been shown, plus a callback that
// tells whether the board has settled. Loss decides between the offer, the final loss and the
// forest window, WinCheck decides whether a win may open, and WinReports lists what a won level
// records.
TEST(EndFlow, LossWindowsOpenOnlyOnASettledBoardAndFollowTheOffer) {
    struct Case {
        // The last four flags are expected in the order death, post, forest, hide. With moves gone
        // on a settled board the offer shows as death; once calledPre is set, the same facts give
        // post.
        const char* name;
        std::vector<EndFlow::Condition> conditions;
        EndFlow::LossState state;
        bool settled;
        bool death, post, forest, hide;
    } cases[] = {
        {"out of moves, still falling", {{Over::Move, true}}, {}, false, false, false, false, false},
        {"out of moves, settled: the offer", {{Over::Move, true}}, {}, true, true, false, false, false},
        {"the offer stays while the board moves", {{Over::Move, true}}, {.deathUp = true}, false, true, false, false, false},
        {"offer taken, out again: the loss", {{Over::Move, true}}, {.calledPre = true}, true, false, true, false, false},
        {"health gone mid-cascade waits", {{Over::Health, true}}, {}, false, false, false, false, false},
        {"health gone in the forest", {{Over::Health, true}}, {.forest = true}, true, false, false, true, false},
        {"time up after a death shows nothing", {{Over::Time, true}}, {.calledDeath = true}, true, false, false, false, false},
        {"a video hides them", {{Over::Move, true}}, {.video = true, .deathUp = true}, true, false, false, false, true},
        {"moves given back: the offer goes", {{Over::Move, false}}, {.deathUp = true}, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        // The settled check is passed as a function so that it runs only when the answer matters,
        // and at most once per decision. A row with nothing to decide may leave it uncalled.
        EndFlow::LossWindows w = EndFlow::Loss(c.conditions, c.state, [&] {
            ++asked;
            return c.settled;
        });
        EXPECT_LE(asked, 1);
        EXPECT_EQ(w.showDeath, c.death);
        EXPECT_EQ(w.showPost, c.post);
        EXPECT_EQ(w.showForest, c.forest);
        EXPECT_EQ(w.hide, c.hide);
    }
}

TEST(EndFlow, TheWinWaitsForTheBoardAndReplacesTheOfferButNotADeath) {
    struct Case {
        const char* name;
        // deathUp alone means the offer is on screen, which a win may replace. Together with
        // calledDeath it means a real death, which blocks the win. The called flag keeps a win
        // from opening a second time.
        EndFlow::WinState state;
        bool settled;
        EndFlow::Win win;
    } cases[] = {
        {"won, still falling", {.anyClear = true, .hasWindows = true}, false, EndFlow::Win::No},
        {"won, settled", {.anyClear = true, .hasWindows = true}, true, EndFlow::Win::Open},
        {"won over the offer", {.anyClear = true, .hasWindows = true, .deathUp = true}, true, EndFlow::Win::OpenOverTheOffer},
        {"a death stands", {.anyClear = true, .hasWindows = true, .deathUp = true, .calledDeath = true}, true, EndFlow::Win::No},
        {"already won", {.anyClear = true, .called = true, .hasWindows = true}, true, EndFlow::Win::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EndFlow::WinCheck(c.state, [&] { return c.settled; }), c.win);
    }
}

TEST(EndFlow, AWonLevelReportsItsMissionsAndFlagsByLocationAndEpisode) {
    using Flags = std::vector<std::pair<std::string, int>>;
    struct Case {
        const char* scene;
        int episode;
        // Order counts, since the lists are compared as vectors. Airplane in episode 2 reports its
        // episode 1 mission first and then adds another, while Bog reports nothing until episode
        // 2.
        std::vector<std::string> missions;
        // A flag with value 0, as for Mountain, is still an entry that must be reported; leaving
        // it out is a different result.
        Flags flags;
    } cases[] = {
        {"Airplane", 1, {"Tasks.Name.5"}, {}},
        {"Airplane", 2, {"Tasks.Name.5", "Tasks.Name.2.1"}, {}},
        {"Bog", 1, {}, {}},
        {"Bog", 2, {"Tasks.Name.2.10"}, {{"Credits.Activate.Episode.2", 1}}},
        {"Mountain", 1, {"Tasks.Name.17"}, {{"MapData.OpenedLocations.Mountain", 0}, {"Credits.Activate", 1}}},
        {"Bush", 2, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " in episode " + std::to_string(c.episode));
        EndFlow::WinReport r = EndFlow::WinReports(c.scene, c.episode);
        EXPECT_EQ(r.missions, c.missions);
        EXPECT_EQ(r.flags, c.flags);
    }
}

}  // namespace
