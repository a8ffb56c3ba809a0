// EndFlow: when a level's end windows open, from plain facts about the tick: which conditions
// are over, which windows are up, whether the board has settled, whether a video plays. It holds
// no engine object; the level controller asks it every tick and shows or hides what it answers.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

class EndFlow {
public:
    enum class Over { Health, Damage, Move, Time };
    struct Condition {
        Over kind;
        bool over;
    };
    struct LossState {
        bool video = false;        // a rewarded video is on screen
        bool deathUp = false;      // the out-of-moves offer or death window is up
        bool postUp = false;       // the final loss window is up
        bool calledPre = false;    // the five-more-moves offer was taken
        bool calledDeath = false;  // health or damage ended the level
        bool forest = false;       // the level has its own death window
    };
    struct LossWindows {
        bool showDeath = false, showPost = false, showForest = false;
        bool hide = false;  // a condition is not over: windows not shown this tick go down
        bool calledDeath = false;
    };
    // The loss windows of this tick. `settled` is asked at most once, and only when it matters:
    // no window opens before the board has settled, and one already up stays while it moves.
    static LossWindows Loss(const std::vector<Condition>& conditions, const LossState& state,
                            const std::function<bool()>& settled);

    struct WinState {
        bool anyClear = false;     // some win condition holds
        bool called = false;       // the win was already handled
        bool hasWindows = false;   // the level has its win and death windows
        bool deathUp = false;
        bool calledDeath = false;
    };
    enum class Win { No, Open, OpenOverTheOffer };
    // The win opens on a settled board; it takes the place of an out-of-moves offer the last
    // move made moot, never of a death.
    static Win WinCheck(const WinState& state, const std::function<bool()>& settled);

    // What a won level tells the rest of the game: the missions played on the location (their
    // name keys in the text tables, in order) and the saved flags it sets, by the level's scene
    // and the running episode.
    struct WinReport {
        std::vector<std::string> missions;
        std::vector<std::pair<std::string, int>> flags;
    };
    static WinReport WinReports(const std::string& scene, int episode);
};
