#include "level/board/EndFlow.h"

EndFlow::LossWindows EndFlow::Loss(const std::vector<Condition>& conditions, const LossState& state,
                                   const std::function<bool()>& settled) {
    LossWindows out;
    out.calledDeath = state.calledDeath;
    bool known = false, isSettled = false;
    auto boardSettled = [&] {
        if (!known) {
            isSettled = settled();
            known = true;
        }
        return isSettled;
    };
    // The windows' final state of this tick is decided once, so a window that stays up is never
    // switched off and on again within one tick.
    bool shown = false;
    bool deathUp = state.deathUp, postUp = state.postUp;
    auto keepOpenWindows = [&] {
        if (state.deathUp) out.showDeath = shown = true;
        if (state.postUp) out.showPost = shown = true;
    };
    for (const Condition& c : conditions) {
        if (!c.over || state.video) {
            if (!shown) {
                out.hide = true;
                deathUp = postUp = false;
            }
            continue;
        }
        // Every window waits for a settled board: the last pass may still refill, strike or win.
        if (c.kind != Over::Move && !boardSettled()) {
            if (!out.calledDeath || c.kind != Over::Time) keepOpenWindows();
            continue;
        }
        switch (c.kind) {
            case Over::Health:
                if (state.forest) out.showForest = true;
                else out.showDeath = true;
                out.calledDeath = shown = true;
                break;
            case Over::Damage:
                out.showDeath = true;
                out.calledDeath = shown = true;
                break;
            case Over::Move:
                if (out.calledDeath) break;
                // The last move's cascade may still win the level: the window opens once the
                // board has landed, and an open one stays while the board moves behind it.
                if (!boardSettled()) {
                    if (state.calledPre ? state.postUp : state.deathUp) {
                        (state.calledPre ? out.showPost : out.showDeath) = true;
                        shown = true;
                    }
                    break;
                }
                if (!state.calledPre) {
                    if (!(postUp || out.showPost)) out.showDeath = shown = true;
                } else if (!(deathUp || out.showDeath)) {
                    out.showPost = shown = true;
                }
                break;
            case Over::Time:
                if (out.calledDeath) break;
                out.showPost = shown = true;
                break;
        }
    }
    return out;
}

EndFlow::Win EndFlow::WinCheck(const WinState& state, const std::function<bool()>& settled) {
    if (!state.anyClear || state.called || !state.hasWindows) return Win::No;
    // The win waits for the last cascade to land, so the backpack and the goals are complete.
    if (!settled()) return Win::No;
    if (state.deathUp) return state.calledDeath ? Win::No : Win::OpenOverTheOffer;
    return Win::Open;
}

EndFlow::WinReport EndFlow::WinReports(const std::string& scene, int episode) {
    // The missions of the second episode exist only while it runs.
    constexpr int SecondEpisode = 2;
    WinReport r;
    if (scene == "Airplane") r.missions.push_back("Tasks.Name.5");
    if (episode == SecondEpisode) {
        if (scene == "Airplane") r.missions.push_back("Tasks.Name.2.1");
        if (scene == "Bog") {
            r.missions.push_back("Tasks.Name.2.10");
            r.flags.push_back({"Credits.Activate.Episode.2", 1});
        }
    }
    if (scene == "Mountain") {
        // Winning the mountain closes its map pin and lets the credits roll.
        r.missions.push_back("Tasks.Name.17");
        r.flags.push_back({"MapData.OpenedLocations.Mountain", 0});
        r.flags.push_back({"Credits.Activate", 1});
    }
    return r;
}
