/*
 * Turns the argument list into a CommandLine value, checking each option as it is met, so the
 * first bad argument ends the parse with a one-line message. The helpers in the unnamed namespace
 * judge single values: a stored preference, a scene name, a language code, a script path. Parse
 * walks the arguments once, left to right, with one index that options taking values move forward
 * themselves. It looks at the file system but opens nothing.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "platform/Device.h"

namespace {

// Scene names are file names under assets/scenes; a longer one is a mistake, not a scene.
constexpr size_t MaxSceneNameLength = 64;

// Converts the value the way the store will hold it; false when it does not fit.
bool ConvertPrefValue(PrefSetting& p) {
    // The caller must have checked the type already: whatever is neither "string" nor "int" is
    // converted as a float here.
    const std::string& value = p.value;
    if (p.type == "string") return true;
    // strtoll and strtod skip leading white space, so " 5" would otherwise pass. An empty value
    // would pass too, since the end pointer would stop at once on the terminator.
    if (value.empty() || std::isspace(static_cast<unsigned char>(value[0]))) return false;
    char* end = nullptr;
    // The conversion sets errno on overflow but never clears it, so an old ERANGE would refuse a
    // good number.
    errno = 0;
    if (p.type == "int") {
        long long n = std::strtoll(value.c_str(), &end, 10);
        // The whole text must be used up: "12x" stops at the x and is refused. 2147483648 fits a
        // long long without ERANGE, so the int limits need their own test before the cast.
        if (*end != '\0' || errno == ERANGE || n < INT_MIN || n > INT_MAX) return false;
        p.intValue = static_cast<int>(n);
        return true;
    }
    double d = std::strtod(value.c_str(), &end);
    // strtod reads "inf" and "nan" as numbers and turns 1e400 into infinity, so finiteness is
    // tested. 1e39 is finite as a double but above FLT_MAX, and casting it to float would be
    // undefined.
    if (*end != '\0' || !std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
    p.floatValue = static_cast<float>(d);
    return true;
}

bool ValidSceneName(const std::string& name) {
    if (name.empty() || name.size() > MaxSceneNameLength) return false;
    // Going through unsigned char keeps bytes above 127 from reaching isalnum as negative values,
    // which is undefined. Dots and slashes are refused, so a name cannot lead to another folder.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

// "en", "pt-BR", "zh-Hant": a code the device maps to a language.
bool KnownLanguage(const std::string& code) {
    if (code.size() < 2 || code.size() > 16) return false;
    for (unsigned char c : code)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    // The part before the first separator may have at most 3 characters: "zh-Hant" counts 2 and
    // goes on to the device's lookup, "engl" counts 4 and is refused.
    size_t dash = code.find_first_of("-_");
    if ((dash == std::string::npos ? code.size() : dash) > 3) return false;
    auto language = platform::Device::LanguageFromCode(code);
    return language != platform::SystemLanguage::Other && language != platform::SystemLanguage::Unknown;
}

// Any file or stream that can be read: a plain file, /dev/null, /dev/stdin, a pipe from <(...).
// Not opened here: opening a pipe to check it would be harmless, but a named pipe with no
// writer would wait for one.
bool ReadableFile(const std::string& path) {
    // With an error code, a path that cannot be examined gives false instead of throwing.
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_directory(status)) return false;
    return access(path.c_str(), R_OK) == 0;
}

// "EN" reads as "en", "PT-BR" as "pt-BR": language codes are lower case; what follows the
// language is left as given.
std::string NormalLanguageCode(std::string code) {
    // Without a separator find_first_of returns npos, the largest size_t, so min falls back to the
    // whole code. For "PT-BR" the end is 2 and only "PT" is lowered.
    size_t end = std::min(code.find_first_of("-_"), code.size());
    for (size_t i = 0; i < end; ++i) code[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
    return code;
}

}  // namespace

// Kept by hand apart from Parse: an option added there must be added here as well.
const char* CommandLine::Usage() {
    return "usage: veltrana [options]\n"
           "  --data-dir DIR        where the save and the logs live (default: the user's data folder)\n"
           "  --assets-dir DIR      the game's assets (default: $VELTRANA_ASSETS, else the folder\n"
           "                        installed beside the binary, else the source tree's)\n"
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

// Returns nullopt with the reason in error, which is left untouched on success. A repeated option
// overwrites its earlier value, except --scene-dir and --set-pref, which add to their lists.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the next round starts after the value. The reference
            // a was bound before and still names the option in messages. The value is taken as it
            // stands, even when it begins with a dash.
            out = args[++i];
            return true;
        };
        std::string v;
        auto refuse = [&](const std::string& why) {
            error = a + ": " + why;
            return std::nullopt;
        };
        if (a == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
            if (cl.dataDir.empty()) return refuse("needs a folder, not an empty value");
        } else if (a == "--assets-dir") {
            if (!value(cl.assetsDir)) return std::nullopt;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(std::filesystem::path(cl.assetsDir) / "config" / "scenes.json", ec))
                return refuse("\"" + cl.assetsDir + "\" holds no game assets (no config/scenes.json)");
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            errno = 0;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // strtoull accepts a sign and wraps "-1" to the largest value, so the first character
            // must be a digit. 18446744073709551616, one past the 64-bit range, is caught by
            // ERANGE.
            if (v.empty() || *end != '\0' || !std::isdigit(static_cast<unsigned char>(v[0])) || errno == ERANGE) {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            cl.seed = n;
        } else if (a == "--lang") {
            if (!value(cl.lang)) return std::nullopt;
            // Lowered before the check, so the stored code and the one quoted in a refusal are
            // both the normal form.
            cl.lang = NormalLanguageCode(cl.lang);
            if (!KnownLanguage(cl.lang)) return refuse("\"" + cl.lang + "\" is not a language code this game knows");
        } else if (a == "--scene") {
            if (!value(cl.scene)) return std::nullopt;
            if (!ValidSceneName(cl.scene))
                return refuse("a scene name is 1 to " + std::to_string(MaxSceneNameLength) +
                              " letters, digits, '_' or '-'");
        } else if (a == "--scene-dir") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) return refuse("needs a folder, not an empty value");
            std::error_code ec;
            if (!std::filesystem::is_directory(v, ec)) return refuse("\"" + v + "\" is not a folder");
            cl.sceneDirs.push_back(v);
        } else if (a == "--script") {
            if (!value(cl.script)) return std::nullopt;
            if (!ReadableFile(cl.script)) return refuse("\"" + cl.script + "\" is not a readable file or stream");
        } else if (a == "--set-pref") {
            // The last of the three values sits at i + 3 and must lie inside the list: with the
            // option at 0, four arguments are enough and three are not.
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
            if (p.key.empty()) {
                error = "--set-pref " + p.type + ": a key cannot be empty";
                return std::nullopt;
            }
            // Fills in the number inside p, so it has to run before p is copied into the list.
            if (!ConvertPrefValue(p)) {
                error = "--set-pref " + p.key + ": \"" + p.value + "\" is not a valid " + p.type +
                        (p.type == "int" ? " (whole numbers from -2147483648 to 2147483647)"
                                         : " (a finite number within the float range)");
                return std::nullopt;
            }
            cl.prefs.push_back(p);
        } else if (a == "--dump-prefs") {
            cl.dumpPrefs = true;
        } else if (a == "--help" || a == "-h") {
            // Only noted: parsing goes on, and a bad argument after it still fails the whole line.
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
