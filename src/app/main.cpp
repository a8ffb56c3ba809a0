// The `veltrana` binary: parses the command line, sets up the device, the save and the engine,
// and then either plays (window) or runs a script (usually headless).
#include <SDL.h>
#include <sys/vfs.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/CommandLine.h"
#include "app/GameRegistry.h"
#include "app/SaveNotice.h"
#include "app/SceneErrorNotice.h"
#include "localization/Localizator.h"
#include "platform/BackendFactory.h"
#include "platform/BuildPaths.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefStore.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ScriptDriver.h"
#include "platform/Settings.h"
#include "platform/audio/Audio.h"

using namespace platform;

namespace {

// The user's data folder by the desktop's rules: $XDG_DATA_HOME/veltrana, else
// $HOME/.local/share/veltrana. A save that earlier builds kept in SDL's folder for the game
// ($XDG_DATA_HOME/Veltrana/Veltrana) stays where it is, so a player never loses sight of it.
// "" with the reason in error when there is no home to put it in.
std::string DefaultDataDir(std::string& error) {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    if (xdg && *xdg == '/') {
        base = xdg;
    } else if (home && *home == '/') {
        base = fs::path(home) / ".local" / "share";
    } else {
        error =
            "no data folder: neither XDG_DATA_HOME nor HOME names an absolute folder; "
            "--data-dir DIR says where the save should live";
        return "";
    }
    std::error_code ec;
    fs::path earlier = base / "Veltrana" / "Veltrana";
    if (fs::exists(earlier / "prefs.sqlite", ec) && !fs::exists(base / "veltrana" / "prefs.sqlite", ec))
        return earlier.string();
    return (base / "veltrana").string();
}

// /proc, /sys and their kind show the kernel's state as files: a save can never live there.
bool OnKernelFileSystem(const std::string& dir) {
    struct statfs fs {};
    if (statfs(dir.c_str(), &fs) != 0) return false;
    constexpr unsigned long Kinds[] = {
        0x9fa0,      // proc
        0x62656572,  // sysfs
        0x27e0eb,    // cgroup
        0x63677270,  // cgroup2
        0x1cd1,      // devpts
        0x64626720,  // debugfs
        0x74726163,  // tracefs
        0x73636673,  // securityfs
        0xcafe4a11,  // bpf
    };
    for (unsigned long kind : Kinds)
        if (static_cast<unsigned long>(fs.f_type) == kind) return true;
    return false;
}

std::string JsonEscape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

void DumpPrefs() {
    for (auto& e : PlayerPrefs::Store().All()) {
        std::cout << "{\"key\":\"" << JsonEscape(e.key) << "\",";
        switch (e.type) {
            case PrefType::Int:
                std::cout << "\"type\":\"int\",\"value\":" << e.intValue;
                break;
            case PrefType::Float: {
                // JSON has no NaN or infinity: such a stored value prints as null with its name.
                std::cout << "\"type\":\"float\",\"value\":";
                if (std::isfinite(e.floatValue)) {
                    char buf[64];
                    std::snprintf(buf, sizeof buf, "%.9g", e.floatValue);
                    std::cout << buf;
                } else {
                    std::cout << "null,\"special\":\""
                              << (std::isnan(e.floatValue) ? "nan"
                                  : e.floatValue > 0       ? "inf"
                                                           : "-inf")
                              << "\"";
                }
                break;
            }
            case PrefType::String:
                std::cout << "\"type\":\"string\",\"value\":\"" << JsonEscape(e.stringValue) << "\"";
                break;
        }
        std::cout << "}\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Decoded pictures, converted surfaces and sound being made are big and short-lived. glibc
    // raises its mmap threshold after freeing one, so the next lands in the heap and its pages
    // stay resident for good; a fixed threshold sends each back to the system when freed.
    constexpr int BigBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, BigBlockBytes);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = CommandLine::Parse(args, error);
    if (!parsed) {
        std::cerr << "veltrana: " << error << "\n" << CommandLine::Usage();
        return 2;
    }
    CommandLine cl = *parsed;
    if (cl.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (cl.version) {
        std::cout << "veltrana " << VELTRANA_VERSION << "\n";
        return 0;
    }

    Log::SetEcho(true);
    std::string dataDir = cl.dataDir;
    if (dataDir.empty()) {
        dataDir = DefaultDataDir(error);
        if (dataDir.empty()) {
            std::cerr << "veltrana: " << error << "\n";
            return 2;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "veltrana: --data-dir: cannot create the folder " << dataDir << ": " << ec.message() << "\n";
        return 2;
    }
    if (!std::filesystem::is_directory(dataDir, ec)) {
        std::cerr << "veltrana: --data-dir: " << dataDir << " is not a folder\n";
        return 2;
    }
    if (OnKernelFileSystem(dataDir)) {
        std::cerr << "veltrana: --data-dir: " << dataDir
                  << " is not a writable data folder (it belongs to the kernel's own file system)\n";
        return 2;
    }
    Log::SetFile(dataDir + "/veltrana.log");
    if (!cl.assetsDir.empty()) SetAssetsDir(cl.assetsDir);
    Log::Info("veltrana: assets from " + BuildAssetsDir());
    Settings::Load(Settings::DefaultPath());
    if (!cl.lang.empty()) Device::SetLanguageCode(cl.lang);
    for (auto& dir : cl.sceneDirs) SceneLoader::AddSceneDirectory(dir);

    bool headless = cl.headless || cl.dumpPrefs;
    EngineOptions options;
    options.dataDir = dataDir;
    options.headless = headless;
    if (cl.seed) {
        options.seed = *cl.seed;
        options.hasSeed = true;
    }
    std::optional<Engine> running;
    running.emplace(options, CreateBackend(headless));
    Engine& engine = *running;
    // Without a display and without a script nobody could see or drive the game: a player
    // asking for a window is told so instead of being left with an invisible game.
    if (!headless && engine.GetBackend().Headless() && cl.script.empty()) {
        std::cerr << "veltrana: no display could be opened for the window (is DISPLAY set?); "
                     "--headless with --script runs the game without one\n";
        return 1;
    }
    Audio::Init(!engine.GetBackend().Headless());

    for (auto& p : cl.prefs) {
        if (p.type == "int")
            PlayerPrefs::SetInt(p.key, p.intValue);
        else if (p.type == "float")
            PlayerPrefs::SetFloat(p.key, p.floatValue);
        else
            PlayerPrefs::SetString(p.key, p.value);
    }
    PlayerPrefs::Save();
    if (cl.dumpPrefs) {
        DumpPrefs();
        Audio::Shutdown();
        return 0;
    }

    RegisterGameComponents();
    if (cl.scene.empty() && SceneManager::BuildScenes().empty()) {
        std::cerr << "veltrana: " << BuildAssetsDir() << "/config/scenes.json names no scene to start in\n";
        return 2;
    }
    std::string first = cl.scene.empty() ? SceneManager::BuildScenes()[0] : cl.scene;
    if (!SceneManager::Exists(first)) {
        std::cerr << "veltrana: no scene named \"" << first << "\"\n";
        return 2;
    }
    // Starting past the first scene skips its language button, so choose the language here as
    // that button would have.
    if (!cl.scene.empty()) Localizator::Init();
    engine.LoadSceneNow(first);
    SaveNotice::Install();
    SceneErrorNotice::Install();
    if (engine.SceneBroken()) {
        // The language button of the scene that failed never ran: the error is told in the device's language.
        Localizator::Init();
        std::cerr << "veltrana: the scene \"" << first << "\" could not be built (the reasons are above)\n";
    }

    int code = 0;
    if (!cl.script.empty()) {
        ScriptDriver driver(engine);
        code = driver.RunFile(cl.script);
        // A scene that could not be built is a failure of the run, whatever the script checked.
        if (code == 0 && engine.BrokenScenes() > 0) {
            std::cerr << "veltrana: " << engine.BrokenScenes() << " scene(s) could not be built during the run\n";
            code = 1;
        }
        engine.Quit();
    } else {
        engine.Run();
    }
    Audio::Shutdown();
    // The engine closes the scene (its components save what they keep) and the save store; what
    // is left (the window and its GL context, fonts, pictures, the libraries' own state) is the
    // process's memory and the display's, which the system frees at exit far faster than taking
    // it down piece by piece would.
    engine.GetBackend().LeaveToExit();
    running.reset();
    Log::SetFile("");
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}
