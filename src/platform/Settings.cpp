/*
 * Answers configuration lookups from one process-wide state holding two string maps: the file's
 * members flattened to text, and the overrides set by code. Get first makes sure that some load
 * has been attempted, then tries the overrides, the environment and the file in turn. The typed
 * getters parse the text Get returns, so a value follows the same rules whichever source it came
 * from.
 */
#include "platform/Settings.h"
#include "platform/BuildPaths.h"

#include <charconv>
#include <cstdlib>
#include <map>

#include "platform/Json.h"
#include "platform/Log.h"

namespace platform {
namespace {

struct SettingsState {
    // The transparent comparator std::less<> lets find take a string_view without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> file;
    std::map<std::string, std::string, std::less<>> overrides;
    bool loaded = false;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

void EnsureLoaded() {
    if (!State().loaded) Settings::Load(Settings::DefaultPath());
}

// These compare ASCII ranges directly, so the result does not depend on the process locale.
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

std::string Settings::DefaultPath() { return BuildAssetsDir() + "/config/settings.json"; }

bool Settings::Load(const std::string& path) {
    SettingsState& state = State();
    state.file.clear();
    // Set before the read, so a missing or malformed file is tried once instead of again, with a
    // new warning, at every Get. The overrides are left alone: a Set made before Load still wins
    // after it.
    state.loaded = true;
    std::string error;
    auto document = LoadJsonFile(path, &error);
    if (!document) return false;  // LoadJsonFile wrote the warning with the path
    if (!document->is_object()) {
        Log::Warning("Settings: " + path + ": not a JSON object, no settings read");
        return false;
    }
    for (const auto& [key, value] : document->items()) {
        if (value.is_string()) {
            state.file[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            state.file[key] = value.get<bool>() ? "true" : "false";
        } else if (value.is_number()) {
            // Numbers keep their JSON spelling: 60 becomes "60", while 1.0 becomes "1.0", which
            // GetInt then refuses.
            state.file[key] = value.dump();
        } else {
            Log::Warning("Settings: " + path + ": \"" + key + "\" is not a string, number or boolean, skipped");
        }
    }
    return true;
}

std::string Settings::Get(std::string_view key, std::string_view def) {
    EnsureLoaded();
    SettingsState& state = State();
    if (auto it = state.overrides.find(key); it != state.overrides.end()) return it->second;
    // A variable that exists but is empty still wins over the file: Get returns "", and GetInt and
    // GetBool then use the caller's default.
    if (const char* env = std::getenv(EnvName(key).c_str())) return env;
    if (auto it = state.file.find(key); it != state.file.end()) return it->second;
    return std::string(def);
}

int Settings::GetInt(std::string_view key, int def) {
    std::string text = Get(key);
    if (text.empty()) return def;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12px" stops at the p and is refused, as are "+5", " 5" and
    // numbers outside int.
    if (ec != std::errc() || end != text.data() + text.size()) {
        Log::Warning("Settings: \"" + std::string(key) + "\" is not a whole number, using the default");
        return def;
    }
    return value;
}

bool Settings::GetBool(std::string_view key, bool def) {
    std::string text = Lowered(Get(key));
    if (text.empty()) return def;
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "0" || text == "no" || text == "off") return false;
    Log::Warning("Settings: \"" + std::string(key) + "\" is not a yes/no value, using the default");
    return def;
}

void Settings::Set(std::string_view key, std::string_view value) {
    State().overrides[std::string(key)] = std::string(value);
}

void Settings::Reset() {
    SettingsState& state = State();
    state.overrides.clear();
    state.file.clear();
    state.loaded = false;
}

std::string Settings::EnvName(std::string_view key) {
    std::string name = "VELTRANA_";
    // Starting from '_' keeps a leading capital from adding a second underscore after the prefix.
    char previous = '_';
    for (char c : key) {
        // Only a capital after a lower-case letter or digit starts a word, so a run of capitals
        // stays together: "adID" gives AD_ID.
        if (IsUpper(c) && (IsLower(previous) || IsDigit(previous))) name += '_';
        if (IsLower(c))
            name += static_cast<char>(c - 'a' + 'A');
        else if (IsUpper(c) || IsDigit(c))
            name += c;
        else
            name += '_';
        previous = c;
    }
    return name;
}

}  // namespace platform
