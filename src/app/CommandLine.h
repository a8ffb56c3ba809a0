// CommandLine: the options of the `veltrana` binary. Tests and checks outside the project rely
// on these names and meanings; new options are added, never renamed.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct PrefSetting {
    std::string type;  // int | float | string
    std::string key;
    std::string value;
    int intValue = 0;  // the value converted, for int and float settings
    float floatValue = 0.0f;
};

struct CommandLine {
    std::string dataDir;
    std::string assetsDir;
    bool headless = false;
    std::optional<unsigned long long> seed;
    std::string lang;
    std::string scene;
    std::string script;
    std::vector<std::string> sceneDirs;
    std::vector<PrefSetting> prefs;
    bool dumpPrefs = false;
    bool help = false;
    bool version = false;

    // nullopt and a message in `error` naming the option for an unknown option or a missing or bad
    // value: a number out of range, an empty folder, a script that is not a readable file, a
    // language code the device does not know, a scene name that cannot be a scene.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
