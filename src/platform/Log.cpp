/*
 * Sends each log line to stderr, to a file and to the subscribed listeners, in that order. Info,
 * Warning and Error all end in Write, which caps the line once so that every destination gets the
 * same text; only stderr and the file add the severity prefix. Settings, listeners and the open
 * file live in one process-wide state created at first use. LogCapture is an ordinary listener
 * that stores what it receives.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace platform {
namespace {

// No lock guards this state, so calls have to come from one thread at a time. The map is ordered
// by id, so listeners are called in the order they subscribed.
struct LogState {
    std::map<uint64_t, Log::Listener> listeners;
    uint64_t nextId = 1;
    bool echo = std::getenv("VELTRANA_LOG") != nullptr;
    FILE* file = nullptr;
    std::string path;
    long fileBytes = 0;
};

// Cuts a line to the cap at a whole character and says how much was left out.
std::string Capped(std::string_view message) {
    if (message.size() <= Log::MaxLineBytes) return std::string(message);
    // The index is valid because the message is longer than the cap. If a three-byte character
    // starts at byte 4095, byte 4096 is a continuation byte and the cut steps back to 4095; a
    // 5000-byte message then reports 905 more bytes.
    size_t cut = Log::MaxLineBytes;
    while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
    return std::string(message.substr(0, cut)) + "... (" + std::to_string(message.size() - cut) + " more bytes)";
}

void OpenFile(LogState& state) {
    state.file = std::fopen(state.path.c_str(), "a");
    state.fileBytes = 0;
    // Seeking to the end counts what earlier runs left in the file, so the size limit holds across
    // restarts.
    if (state.file && std::fseek(state.file, 0, SEEK_END) == 0) state.fileBytes = std::ftell(state.file);
}

// The file moves to "<path>.1" (replacing the one before) once it holds MaxFileBytes.
void RotateIfFull(LogState& state) {
    // Checked after a write, so the file can pass the limit by one line: 1048570 bytes plus a
    // 20-byte line gives 1048590, above 1048576, and the file is rotated.
    if (!state.file || state.fileBytes < static_cast<long>(Log::MaxFileBytes)) return;
    std::fclose(state.file);
    std::string older = state.path + ".1";
    std::remove(older.c_str());
    std::rename(state.path.c_str(), older.c_str());
    OpenFile(state);
}

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Info: return "[info] ";
        case LogSeverity::Warning: return "[warn] ";
        case LogSeverity::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogSeverity::Info, message); }
void Log::Warning(std::string_view message) { Write(LogSeverity::Warning, message); }
void Log::Error(std::string_view message) { Write(LogSeverity::Error, message); }

void Log::Write(LogSeverity severity, std::string_view message) {
    LogState& state = State();
    std::string line = Capped(message);
    if (state.echo) std::fprintf(stderr, "%s%s\n", Prefix(severity), line.c_str());
    if (state.file) {
        int written = std::fprintf(state.file, "%s%s\n", Prefix(severity), line.c_str());
        std::fflush(state.file);
        if (written > 0) state.fileBytes += written;
        RotateIfFull(state);
    }
    // Copy the ids first: a listener may unsubscribe itself or others while we walk.
    std::vector<uint64_t> ids;
    ids.reserve(state.listeners.size());
    for (auto& [id, listener] : state.listeners) ids.push_back(id);
    for (uint64_t id : ids) {
        auto it = state.listeners.find(id);
        if (it == state.listeners.end()) continue;
        // Runs a copy, because a listener that unsubscribes itself destroys the stored function
        // during its own call. A listener that logs re-enters Write, so it must not do so for
        // every line.
        Listener listener = it->second;
        listener(severity, line);
    }
}

uint64_t Log::Subscribe(Listener listener) {
    LogState& state = State();
    uint64_t id = state.nextId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::Unsubscribe(uint64_t id) { State().listeners.erase(id); }

void Log::SetEcho(bool on) { State().echo = on; }

void Log::SetFile(const std::string& path) {
    LogState& state = State();
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
    state.path = path;
    if (!path.empty()) OpenFile(state);
}

LogCapture::LogCapture() {
    id_ = Log::Subscribe([this](LogSeverity severity, const std::string& line) { lines_.emplace_back(severity, line); });
}

// The body runs before lines_ is destroyed, so no line can reach a dead vector.
LogCapture::~LogCapture() { Log::Unsubscribe(id_); }

int LogCapture::Count(LogSeverity severity) const {
    int n = 0;
    for (auto& line : lines_)
        if (line.first == severity) ++n;
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& line : lines_)
        if (line.second.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace platform
