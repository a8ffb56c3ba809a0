/*
 * Every event takes one path: Record either appends it to the file or, before Start, queues it,
 * and in both cases adds it to the in-memory history. The queue and the history are separate, so
 * Start and Discard empty the first and leave Recent untouched. Append opens the file anew for
 * each event, and a failed write is not retried.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {
namespace {

std::deque<AnalyticsEvent>& Events() {
    static std::deque<AnalyticsEvent> events;
    return events;
}

struct Service {
    bool started = false;
    std::deque<AnalyticsEvent> waiting;  // reported before the start, oldest first
};

Service& S() {
    static Service service;
    return service;
}

// One warning per path, so a read-only data folder does not flood the log with one line per tap.
void WarnOnce(const std::string& path) {
    static std::string warned;
    if (warned == path) return;
    warned = path;
    Log::Warning("AnalyticsSdk: cannot append to " + path + "; events stay in memory");
}

void Append(const AnalyticsEvent& event) {
    std::string path = AnalyticsSdk::FilePath();
    if (path.empty()) return;
    nlohmann::json line;
    line["time"] = Clock::Format(Clock::UtcNow());
    line["name"] = event.name;
    // Without a parameter name the value is left out and the line has no params object.
    if (!event.parameter.empty()) line["params"][event.parameter] = event.value;
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) return WarnOnce(path);
    // Names come from the game's own texts, but a broken byte must never stop the line.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) WarnOnce(path);
}

void Record(AnalyticsEvent event) {
    if (S().started) {
        Append(event);
    } else {
        // The cap keeps a long wait bounded: the 513th waiting event pushes out the first, which
        // then never reaches the file.
        S().waiting.push_back(event);
        while (S().waiting.size() > AnalyticsSdk::RecentCapacity) S().waiting.pop_front();
    }
    auto& events = Events();
    // Moved only here, at its last use; both branches above need the event intact.
    events.push_back(std::move(event));
    while (events.size() > AnalyticsSdk::RecentCapacity) events.pop_front();
}

}  // namespace

void AnalyticsSdk::LogEvent(std::string_view name) { Record({std::string(name), "", ""}); }

void AnalyticsSdk::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Record({std::string(name), std::string(parameter), std::string(value)});
}

const std::deque<AnalyticsEvent>& AnalyticsSdk::Recent() { return Events(); }

std::vector<std::string> AnalyticsSdk::RecentNames() {
    std::vector<std::string> names;
    for (const auto& e : Events()) names.push_back(e.name);
    return names;
}

std::string AnalyticsSdk::FilePath() {
    Engine* engine = Engine::TryGet();
    // An empty path makes Append write nothing; the event still lands in Recent.
    if (!engine || engine->Options().dataDir.empty()) return "";
    return engine->Options().dataDir + "/" + std::string(FileName);
}

void AnalyticsSdk::Start() {
    if (S().started) return;
    S().started = true;
    for (const AnalyticsEvent& event : S().waiting) Append(event);
    S().waiting.clear();
}

bool AnalyticsSdk::Started() { return S().started; }

// The started flag stays as it is, so events logged after a Discard queue up again until Start.
void AnalyticsSdk::Discard() { S().waiting.clear(); }

void AnalyticsSdk::Reset() {
    Events().clear();
    S() = Service{};
}

}  // namespace platform
