// Settings: the build's settings (service addresses, keys, ad ids, font paths), read from a flat
// JSON object in assets/config/settings.json, each overridable from the environment so that secrets
// stay out of the repository. Values are never logged, only key names.
#pragma once
#include <string>
#include <string_view>

namespace platform {

class Settings {
public:
    // BuildAssetsDir() + "/config/settings.json".
    static std::string DefaultPath();
    // Replaces the file values with those of path. A missing or malformed file leaves none (every
    // Get falls back to the environment and the caller's default) and writes one warning; a member
    // that is not a string, number or boolean is skipped with one warning naming it.
    // Returns whether the file was read. Without a Load the first Get reads DefaultPath().
    static bool Load(const std::string& path);

    // Looks up, first match wins: Set, the environment variable EnvName(key), the file, def.
    static std::string Get(std::string_view key, std::string_view def = "");
    // An empty value gives def silently; a value that is not a whole int gives def and one warning.
    static int GetInt(std::string_view key, int def = 0);
    // true/false, 1/0, yes/no, on/off in any case; anything else gives def and one warning.
    static bool GetBool(std::string_view key, bool def = false);

    // Tests: a value that wins over the environment and the file until Reset.
    static void Set(std::string_view key, std::string_view value);
    // Forgets Set values and the file; the next Get reads DefaultPath() again.
    static void Reset();

    // "push.restKey" -> "VELTRANA_PUSH_REST_KEY": dots and other separators become underscores,
    // a camel-case hump starts a new word, all upper case.
    static std::string EnvName(std::string_view key);
};

}  // namespace platform
