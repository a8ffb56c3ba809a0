// The game's window start against a bare SDL2 program, side by side in one run: wall time from
// launch to quitting after the first present, and peak memory. Each run is a fresh process, as a
// player's start is. Without a display SDL's offscreen driver stands in for one.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double seconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

Run Launch(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) env.emplace_back("SDL_VIDEODRIVER=offscreen");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.peakMiB = usage.ru_maxrss / 1024.0;
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

void Measure(benchmark::State& state, const std::vector<std::string>& args) {
    double peak = 0;
    for (auto _ : state) {
        Run run = Launch(args);
        if (!run.ok) {
            state.SkipWithError("the program did not open a window");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMiB);
    }
    state.counters["peak_MiB"] = peak;
}

void BM_WindowFirstPresentBareSdl(benchmark::State& state) { Measure(state, {VELTRANA_BARE_SDL}); }

void BM_WindowFirstPresentGame(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("veltrana-window-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "first.vscript") << "frames 1\nquit\n";
    Measure(state, {VELTRANA_BINARY, "--data-dir", (dir / "data").string(), "--script", (dir / "first.vscript").string()});
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace

BENCHMARK(BM_WindowFirstPresentBareSdl)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFirstPresentGame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
