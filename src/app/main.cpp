// The `veltrana` binary: parses the command line, sets up the device, the save and the engine,
// and then either plays (window) or runs a script (usually headless).
#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRegistry.h"
#include "app/SaveNotice.h"
#include "localization/Localizator.h"
#include "platform/BackendFactory.h"
#include "platform/audio/Audio.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefStore.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ScriptDriver.h"
#include "platform/Settings.h"

using namespace platform;

namespace {

std::string DefaultDataDir() {
    char* path = SDL_GetPrefPath("Veltrana", "Veltrana");
    std::string dir = path ? path : "./veltrana-data";
    SDL_free(path);
    return dir;
}

std::string JsonEscape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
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
            case PrefType::Int: std::cout << "\"type\":\"int\",\"value\":" << e.intValue; break;
            case PrefType::Float: {
                // JSON has no NaN or infinity: such a stored value prints as null with its name.
                std::cout << "\"type\":\"float\",\"value\":";
                if (std::isfinite(e.floatValue)) {
                    char buf[64];
                    std::snprintf(buf, sizeof buf, "%.9g", e.floatValue);
                    std::cout << buf;
                } else {
                    std::cout << "null,\"special\":\""
                              << (std::isnan(e.floatValue) ? "nan" : e.floatValue > 0 ? "inf" : "-inf") << "\"";
                }
                break;
            }
            case PrefType::String: std::cout << "\"type\":\"string\",\"value\":\"" << JsonEscape(e.stringValue) << "\""; break;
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
    std::string dataDir = cl.dataDir.empty() ? DefaultDataDir() : cl.dataDir;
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
    Log::SetFile(dataDir + "/veltrana.log");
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
    Engine engine(options, CreateBackend(headless));
    // Without a display and without a script nobody could see or drive the game: a player
    // asking for a window is told so instead of being left with an invisible game.
    if (!headless && engine.GetBackend().Headless() && cl.script.empty()) {
        std::cerr << "veltrana: no display could be opened for the window (is DISPLAY set?); "
                     "--headless with --script runs the game without one\n";
        return 1;
    }
    Audio::Init(!engine.GetBackend().Headless());

    for (auto& p : cl.prefs) {
        if (p.type == "int") PlayerPrefs::SetInt(p.key, p.intValue);
        else if (p.type == "float") PlayerPrefs::SetFloat(p.key, p.floatValue);
        else PlayerPrefs::SetString(p.key, p.value);
    }
    PlayerPrefs::Save();
    if (cl.dumpPrefs) {
        DumpPrefs();
        Audio::Shutdown();
        return 0;
    }

    RegisterGameComponents();
    if (cl.scene.empty() && SceneManager::BuildScenes().empty()) {
        std::cerr << "veltrana: assets/config/scenes.json names no scene to start in\n";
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

    int code = 0;
    if (!cl.script.empty()) {
        ScriptDriver driver(engine);
        code = driver.RunFile(cl.script);
        engine.Quit();
    } else {
        engine.Run();
    }
    Audio::Shutdown();
    return code;
}
