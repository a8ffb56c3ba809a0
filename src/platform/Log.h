// Log: the engine's one log, with severities and subscribers. Tests subscribe to capture and
// count lines; the desktop build also writes every line to stderr and to the data directory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class LogSeverity { Info, Warning, Error };

class Log {
public:
    // A line longer than this is cut (a server's whole answer must not fill the disk).
    static constexpr std::size_t MaxLineBytes = 4096;
    // The file is rotated to "<path>.1" at this size, so the two files stay under twice of it.
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    using Listener = std::function<void(LogSeverity, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogSeverity severity, std::string_view message);

    // Returns an id for Unsubscribe. Listeners may unsubscribe from inside a callback.
    static uint64_t Subscribe(Listener listener);
    static void Unsubscribe(uint64_t id);

    // stderr echo is on for the game binary and off in tests unless VELTRANA_LOG=1.
    static void SetEcho(bool on);
    static void SetFile(const std::string& path);  // "" closes; appends, rotating when full
};

// Collects every line while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    int Count() const { return static_cast<int>(lines_.size()); }
    int Count(LogSeverity severity) const;
    bool Contains(std::string_view fragment) const;
    const std::vector<std::pair<LogSeverity, std::string>>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    uint64_t id_;
    std::vector<std::pair<LogSeverity, std::string>> lines_;
};

}  // namespace platform
