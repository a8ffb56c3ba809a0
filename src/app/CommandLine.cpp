#include "app/CommandLine.h"

#include <cstdlib>

namespace {
bool ValidPrefValue(const std::string& type, const std::string& value) {
    char* end = nullptr;
    if (type == "int") {
        std::strtol(value.c_str(), &end, 10);
        return !value.empty() && *end == '\0';
    }
    if (type == "float") {
        std::strtod(value.c_str(), &end);
        return !value.empty() && *end == '\0';
    }
    return type == "string";
}
}  // namespace

const char* CommandLine::Usage() {
    return "usage: veltrana [options]\n"
           "  --data-dir DIR        where the save and the logs live (default: the user's data folder)\n"
           "  --headless            no window and no sound; frames run as fast as the machine goes\n"
           "  --seed N              seed of every random draw\n"
           "  --lang CODE           the device language, e.g. en, ru, de, uk\n"
           "  --scene NAME          start in that scene instead of the first one\n"
           "  --scene-dir DIR       also look for scenes in DIR (test scenes)\n"
           "  --script FILE         play the game from a script, then quit (exit 1 on a failed expect)\n"
           "  --set-pref int|float|string KEY VALUE\n"
           "                        store a value before anything starts (repeatable)\n"
           "  --dump-prefs          print every stored key as one JSON object per line, then exit\n"
           "  --help                this text\n"
           "  --version             the game's version\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || v[0] == '-') {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.seed = n;
        } else if (a == "--lang") {
            if (!value(cl.lang)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(cl.scene)) return std::nullopt;
        } else if (a == "--scene-dir") {
            if (!value(v)) return std::nullopt;
            cl.sceneDirs.push_back(v);
        } else if (a == "--script") {
            if (!value(cl.script)) return std::nullopt;
        } else if (a == "--set-pref") {
            if (i + 3 >= args.size()) {
                error = "--set-pref needs TYPE KEY VALUE";
                return std::nullopt;
            }
            PrefSetting p{args[i + 1], args[i + 2], args[i + 3]};
            i += 3;
            if (p.type != "int" && p.type != "float" && p.type != "string") {
                error = "--set-pref type must be int, float or string, not \"" + p.type + "\"";
                return std::nullopt;
            }
            if (!ValidPrefValue(p.type, p.value)) {
                error = "--set-pref " + p.key + ": \"" + p.value + "\" is not a valid " + p.type;
                return std::nullopt;
            }
            cl.prefs.push_back(p);
        } else if (a == "--dump-prefs") {
            cl.dumpPrefs = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--version") {
            cl.version = true;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return cl;
}
