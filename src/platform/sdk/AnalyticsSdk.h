// AnalyticsSdk: our own stand-in for the analytics service the game reports to. It logs named
// events, with at most one text parameter, as one JSON line each in the data directory and keeps
// the latest ones in memory for tests. Nothing reaches the file before Start (the player's
// consent): until then events wait in memory, and Discard drops them. It never sends anything off the device and never
// fails or blocks its caller: a file that cannot be written costs one log line and the event stays in memory.
#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AnalyticsEvent {
    std::string name;
    std::string parameter;  // "" for an event without a parameter
    std::string value;
};

class AnalyticsSdk {
public:
    // Enough for any test or script session to look back over a whole scene's worth of events.
    static constexpr std::size_t RecentCapacity = 512;
    static constexpr std::string_view FileName = "analytics.jsonl";

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);

    // Oldest first.
    static const std::deque<AnalyticsEvent>& Recent();
    static std::vector<std::string> RecentNames();
    // The file the events go to on this engine, "" when the engine keeps its data in memory.
    static std::string FilePath();

    // Starts the service: the waiting events and every later one go to the file. Idempotent.
    static void Start();
    static bool Started();
    // Drops the events waiting for a Start (a declined consent).
    static void Discard();

    static void Reset();  // forgets the events in memory and stops (tests); the file is left alone
};

}  // namespace platform
