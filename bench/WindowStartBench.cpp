// The game's window start against a bare SDL2 program, side by side in one run. Each run is a
// fresh process, as a player's start is. Both programs say on stderr when their first frame is
// presented; the iteration time is launch to that line, and the counters give the rest:
//   present_peak_MiB  peak memory up to the first present (read when the line arrives),
//   quit_ms           launch to exit: the game runs its first scene frame first, the bare quits,
//   peak_MiB          peak memory of the whole run.
// The versus benchmark alternates the two so that a busy machine weighs on both alike, and
// prints the game's times over the bare's (first present: time_ratio; launch to exit:
// exit_ratio) and its extra memory (run_extra_MiB: whole run). Medians of the runs, so one slow
// start on a shared machine does not move them.
// Without a display SDL's offscreen driver stands in for one; without SDL_AUDIODRIVER the dummy
// driver is used, as on the machine the goals are set on.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"

extern char** environ;

namespace {

constexpr const char* PresentedLine = "first frame presented";
constexpr int PeakPollMilliseconds = 2;

struct Run {
    double presentSeconds = 0;
    double quitSeconds = 0;
    double presentPeakMiB = 0;
    double peakMiB = 0;
    bool ok = false;
};

// The high-water mark of a live process's resident memory so far.
double PeakMiBSoFar(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

Run Launch(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) env.emplace_back("SDL_VIDEODRIVER=offscreen");
    if (!std::getenv("SDL_AUDIODRIVER")) env.emplace_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int pipeFds[2];
    Run run;
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned) {
        // Read stderr to its end (the child must never block on a full pipe); the first
        // presented line stops the first clock.
        std::string pending;
        bool presented = false;
        char buffer[4096];
        // The child's high-water mark, read while it runs: what wait4 reports starts from this
        // process's own, which a spawned child inherits until its exec.
        double peak = 0;
        for (;;) {
            pollfd ready{pipeFds[0], POLLIN, 0};
            int polled = poll(&ready, 1, PeakPollMilliseconds);
            peak = std::max(peak, PeakMiBSoFar(pid));
            if (polled == 0) continue;
            if (polled < 0 && errno == EINTR) continue;
            ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (presented) continue;
            pending.append(buffer, size_t(n));
            if (pending.find(PresentedLine) != std::string::npos) {
                run.presentSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                run.presentPeakMiB = PeakMiBSoFar(pid);
                presented = true;
            } else if (size_t cut = pending.rfind('\n'); cut != std::string::npos) {
                pending.erase(0, cut + 1);
            }
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.quitSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.peakMiB = peak;
        run.ok = presented && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    close(pipeFds[0]);
    return run;
}

struct Totals {
    std::vector<double> present, quit, presentPeak, peak;
    int runs = 0;
    void Add(const Run& r) {
        present.push_back(r.presentSeconds);
        quit.push_back(r.quitSeconds);
        presentPeak.push_back(r.presentPeakMiB);
        peak.push_back(r.peakMiB);
        ++runs;
    }
    double PresentMs() const { return Median(present) * 1000; }
    double QuitMs() const { return Median(quit) * 1000; }
    double PeakMiB() const { return Median(peak); }
    double PresentPeakMiB() const { return Median(presentPeak); }
};

void Report(benchmark::State& state, const Totals& t) {
    state.counters["present_peak_MiB"] = t.PresentPeakMiB();
    state.counters["quit_ms"] = t.QuitMs();
    state.counters["peak_MiB"] = t.PeakMiB();
}

void Measure(benchmark::State& state, const std::vector<std::string>& args) {
    Totals totals;
    for (auto _ : state) {
        Run run = Launch(args);
        if (!run.ok) {
            state.SkipWithError("the program did not present a window");
            return;
        }
        state.SetIterationTime(run.presentSeconds);
        totals.Add(run);
    }
    Report(state, totals);
}

std::vector<std::string> BareArgs() { return {VELTRANA_BARE_SDL}; }

// The game's own start: the first scene, one frame of it, and quit.
class GameArgs {
public:
    GameArgs()
        : dir_(std::filesystem::temp_directory_path() / ("veltrana-window-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "first.vscript") << "frames 1\nquit\n";
    }
    ~GameArgs() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    // A fresh save each time, as on a first start.
    std::vector<std::string> Args() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_ / "data", ignored);
        return {VELTRANA_BINARY, "--data-dir", (dir_ / "data").string(), "--script", (dir_ / "first.vscript").string()};
    }

private:
    std::filesystem::path dir_;
};

void BM_WindowFirstPresentBareSdl(benchmark::State& state) { Measure(state, BareArgs()); }

void BM_WindowFirstPresentGame(benchmark::State& state) {
    GameArgs game;
    Measure(state, game.Args());
}

void BM_WindowFirstPresentGameVersusBare(benchmark::State& state) {
    GameArgs game;
    Totals bare, ours;
    for (auto _ : state) {
        Run b = Launch(BareArgs());
        Run g = Launch(game.Args());
        if (!b.ok || !g.ok) {
            state.SkipWithError("a program did not present a window");
            return;
        }
        state.SetIterationTime(g.presentSeconds);
        bare.Add(b);
        ours.Add(g);
    }
    state.counters["bare_ms"] = bare.PresentMs();
    state.counters["game_ms"] = ours.PresentMs();
    state.counters["time_ratio"] = bare.PresentMs() > 0 ? ours.PresentMs() / bare.PresentMs() : 0;
    state.counters["bare_exit_ms"] = bare.QuitMs();
    state.counters["game_exit_ms"] = ours.QuitMs();
    state.counters["exit_ratio"] = bare.QuitMs() > 0 ? ours.QuitMs() / bare.QuitMs() : 0;
    state.counters["present_extra_MiB"] = ours.PresentPeakMiB() - bare.PresentPeakMiB();
    state.counters["run_extra_MiB"] = ours.PeakMiB() - bare.PeakMiB();
}

}  // namespace

BENCHMARK(BM_WindowFirstPresentBareSdl)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFirstPresentGame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFirstPresentGameVersusBare)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);
