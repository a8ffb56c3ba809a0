// level_curve: the difficulty curve of the nine levels as the first-legal-move player meets it.
// For each level over N seeds (default 20): how many first plays are won, the mean number of
// plays until a win (at most MaxPlays, a loss opening the level again with the survivor healed),
// and the moves or seconds left on the won first plays, beside the figures before the curve was
// authored. With --sweep it plays every level once on each of 40 seeds, trying now and then a
// swap that makes no line, and counts the settled boards and the rule faults met on them.
//   level_curve [--seeds N] [--sweep] [LEVEL...]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../LevelPlayer.h"

namespace {

constexpr int MaxPlays = 10;
constexpr int SweepSeeds = 40;

struct Before {
    const char* level;
    int firstWins;    // of 20
    float movesLeft;  // on the won first plays; < 0 when not measured
};
// The curve as it stood: the easiest level last but one, the first level won one play in two.
const Before Previous[] = {{"Bush", 10, 1.9f}, {"Fruit", 20, 12.7f}, {"Airplane", 18, -1},
                           {"Forest", 14, -1}, {"River", 20, -1},    {"Mountain", 17, -1},
                           {"Bog", 18, -1},    {"Bay", 9, -1},       {"Glade", 3, -1}};

std::string Figure(float v, const char* unit) {
    if (v < 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%s", v, unit);
    return buf;
}

void Curve(const std::vector<std::string>& levels, int seeds) {
    std::printf("%-9s %10s %8s %11s %11s | %10s %10s\n", "level", "first win", "plays", "moves left", "secs left",
                "was: wins", "moves left");
    for (const std::string& level : levels) {
        int firstWins = 0, wonEventually = 0, plays = 0;
        double moves = 0, secs = 0;
        int withMoves = 0, withSecs = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            LevelPlayer player(level, uint64_t(seed));
            for (int n = 1; n <= MaxPlays; ++n) {
                if (n > 1) player.Restart();
                LevelPlayer::Play p = player.PlayOnce(false);
                if (n == 1 && p.won) {
                    ++firstWins;
                    if (p.movesLeft >= 0) moves += p.movesLeft, ++withMoves;
                    if (p.secondsLeft >= 0) secs += p.secondsLeft, ++withSecs;
                }
                if (p.won) {
                    ++wonEventually;
                    plays += n;
                    break;
                }
                if (n == MaxPlays) plays += MaxPlays;
            }
        }
        const Before* was = nullptr;
        for (const Before& b : Previous)
            if (level == b.level) was = &b;
        char wins[16], before[16];
        std::snprintf(wins, sizeof wins, "%d/%d", firstWins, seeds);
        std::snprintf(before, sizeof before, was ? "%d/20" : "-", was ? was->firstWins : 0);
        std::printf("%-9s %10s %8.2f %11s %11s | %10s %10s\n", level.c_str(), wins, double(plays) / seeds,
                    Figure(withMoves ? float(moves / withMoves) : -1, "").c_str(),
                    Figure(withSecs ? float(secs / withSecs) : -1, " s").c_str(), before,
                    Figure(was ? was->movesLeft : -1, "").c_str());
        if (wonEventually < seeds)
            std::printf("          (%d seed(s) not won in %d plays)\n", seeds - wonEventually, MaxPlays);
        std::fflush(stdout);
    }
}

int Sweep(const std::vector<std::string>& levels, int seeds) {
    LevelPlayer::Faults total;
    for (const std::string& level : levels) {
        LevelPlayer::Faults sum;
        for (int seed = 1; seed <= seeds; ++seed) {
            LevelPlayer player(level, uint64_t(seed));
            player.PlayOnce(true);
            const LevelPlayer::Faults& f = player.faults;
            sum.boards += f.boards;
            sum.emptyOrMoving += f.emptyOrMoving;
            sum.rocksMoved += f.rocksMoved;
            sum.refusedTried += f.refusedTried;
            sum.refusedCharged += f.refusedCharged;
        }
        std::printf("%-9s %6d settled boards, %d empty or moving, %d rocks moved, %d of %d refused swaps charged\n",
                    level.c_str(), sum.boards, sum.emptyOrMoving, sum.rocksMoved, sum.refusedCharged, sum.refusedTried);
        std::fflush(stdout);
        total.boards += sum.boards;
        total.emptyOrMoving += sum.emptyOrMoving;
        total.rocksMoved += sum.rocksMoved;
        total.refusedTried += sum.refusedTried;
        total.refusedCharged += sum.refusedCharged;
    }
    std::printf("all       %6d settled boards, %d empty or moving, %d rocks moved, %d of %d refused swaps charged\n",
                total.boards, total.emptyOrMoving, total.rocksMoved, total.refusedCharged, total.refusedTried);
    return total.emptyOrMoving + total.rocksMoved + total.refusedCharged == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> levels;
    int seeds = 0;
    bool sweep = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--sweep"))
            sweep = true;
        else if (!std::strcmp(argv[i], "--seeds") && i + 1 < argc)
            seeds = std::atoi(argv[++i]);
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "usage: level_curve [--seeds N] [--sweep] [LEVEL...]\n");
            return 2;
        } else
            levels.push_back(argv[i]);
    }
    if (levels.empty())
        for (const Before& b : Previous) levels.push_back(b.level);
    if (seeds <= 0) seeds = sweep ? SweepSeeds : 20;
    if (sweep) return Sweep(levels, seeds);
    Curve(levels, seeds);
    return 0;
}
