#include "platform/ProcessState.h"

#include <algorithm>
#include <utility>

#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/audio/Audio.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/PushSdk.h"
#include "platform/sdk/RewardedVideoAd.h"
#include "platform/sdk/VideoAdvertisement.h"

namespace platform {
namespace {

struct Entry {
    std::string name;
    ProcessState::Fn reset;
    ProcessState::Scope scope;
    ProcessState::Fn newGame;
};
struct Wiring {
    std::string name;
    ProcessState::Fn connect;
};
struct List {
    std::vector<Entry> entries;
    std::vector<Wiring> wirings;
};

// The engine's own statics come first, so a game reset that reaches into the engine (a scene
// change, a stopped sound) finds it fresh already. Requests in flight go before anything their
// callbacks could touch.
List MakeList() {
    using S = ProcessState::Scope;
    List list;
    auto add = [&](const char* name, ProcessState::Fn reset) {
        list.entries.push_back({name, std::move(reset), S::Process, {}});
    };
    add("Http", [] { Http::Shutdown(); });
    add("Settings", [] { Settings::Reset(); });
    add("Device", [] { Device::Reset(); });
    add("Clock", [] {
        Clock::Reset();
        // A running headless engine's wall clock moves with its frames, as when it started.
        if (Engine* e = Engine::TryGet(); e && e->GetBackend().Headless()) Clock::PinToMachine();
    });
    add("SceneManager", [] { SceneManager::Reset(); });
    add("Input", [] { Input::Reset(); });
    add("Audio", [] { Audio::Reset(); });
    add("AnalyticsSdk", [] { AnalyticsSdk::Reset(); });
    add("RewardedVideoAd", [] { RewardedVideoAd::Reset(); });
    add("VideoAdvertisement", [] { VideoAdvertisement::Reset(); });
    add("PushSdk", [] { PushSdk::Reset(); });
    return list;
}

List& L() {
    static List list = MakeList();
    return list;
}

}  // namespace

void ProcessState::Add(const std::string& name, Fn reset, Scope scope, Fn newGame) {
    auto& entries = L().entries;
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; })) return;
    entries.push_back({name, std::move(reset), scope, std::move(newGame)});
}

void ProcessState::AddWiring(const std::string& name, Fn connect) {
    auto& wirings = L().wirings;
    if (std::none_of(wirings.begin(), wirings.end(), [&](const Wiring& w) { return w.name == name; }))
        wirings.push_back({name, connect});
    connect();
}

void ProcessState::ResetAll() {
    // Copies: a reset may register (a lazily built table), which must not move the list under us.
    std::vector<Entry> entries = L().entries;
    for (const Entry& e : entries) e.reset();
    std::vector<Wiring> wirings = L().wirings;
    for (const Wiring& w : wirings) w.connect();
}

void ProcessState::ResetProgress() {
    std::vector<Entry> entries = L().entries;
    for (const Entry& e : entries)
        if (e.scope == Scope::Progress) (e.newGame ? e.newGame : e.reset)();
}

std::vector<std::string> ProcessState::Names() {
    std::vector<std::string> names;
    for (const Entry& e : L().entries) names.push_back(e.name);
    return names;
}

std::vector<std::string> ProcessState::Names(Scope scope) {
    std::vector<std::string> names;
    for (const Entry& e : L().entries)
        if (e.scope == scope) names.push_back(e.name);
    return names;
}

}  // namespace platform
