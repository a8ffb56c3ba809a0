/*
 * Holds the device's state in one process-wide record and answers the game's questions from it.
 * The language is found on first use and then kept; network state, screen size and the link opener
 * are plain values that callers set. Opening a link, quitting and keeping the screen awake also
 * reach outward, to SDL or to the running engine.
 */
#include "platform/Device.h"

#include <SDL.h>

#include <cstdlib>
#include <map>

#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Log.h"

namespace platform {
namespace {
// These defaults are what a fresh process and Reset both start from: a local network and a 720 by
// 1280 screen.
struct DeviceState {
    bool languageSet = false;
    std::string language;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalArea;
    std::function<bool(const std::string&)> opener;
    bool keepAwake = false;
    bool quit = false;
    int width = 720, height = 1280;
};
DeviceState& S() {
    static DeviceState s;
    return s;
}

std::string SystemLocaleCode() {
    // The region stays on the code ("zh-TW"): some tables differ by script or country.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Only the first locale is used, as SDL lists them in order of preference. The country may
        // be null, in which case the bare language is returned.
        std::string code = locales[0].language ? locales[0].language : "";
        if (!code.empty() && locales[0].country) code += std::string("-") + locales[0].country;
        // SDL allocates the list as one block, so this must come after the strings have been
        // copied into code.
        SDL_free(locales);
        if (!code.empty()) return code;
    }
    // Checked in the order POSIX gives them: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    // Unset, empty, "C" and "POSIX" values name no language and are passed over.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v || std::string(v) == "C" || std::string(v) == "POSIX") continue;
        std::string code(v);
        // Cuts the encoding and modifier, so "pt_BR.UTF-8" becomes "pt_BR" here and "pt-BR" after
        // the loop. With neither present, find_first_of gives npos and the whole string stays.
        code = code.substr(0, code.find_first_of(".@"));
        for (char& c : code)
            if (c == '_') c = '-';
        return code;
    }
    return "";
}
}  // namespace

std::string Device::LanguageCode() {
    DeviceState& s = S();
    // A separate flag rather than a test for an empty string, so that an unknown language is not
    // looked up again on each call and SetLanguageCode("") holds.
    if (!s.languageSet) {
        s.language = SystemLocaleCode();
        s.languageSet = true;
    }
    return s.language;
}

void Device::SetLanguageCode(std::string code) {
    S().language = std::move(code);
    S().languageSet = true;
}

SystemLanguage Device::LanguageFromCode(std::string_view code) {
    // The table has both "he" and the older code "iw" for Hebrew, and both "no" and "nb" for
    // Norwegian.
    static const std::map<std::string, SystemLanguage, std::less<>> table = {
        {"en", SystemLanguage::English},    {"ru", SystemLanguage::Russian},    {"uk", SystemLanguage::Ukrainian},
        {"de", SystemLanguage::German},     {"fr", SystemLanguage::French},     {"es", SystemLanguage::Spanish},
        {"pt", SystemLanguage::Portuguese}, {"pl", SystemLanguage::Polish},     {"it", SystemLanguage::Italian},
        {"nl", SystemLanguage::Dutch},      {"tr", SystemLanguage::Turkish},    {"ar", SystemLanguage::Arabic},
        {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},     {"zh", SystemLanguage::Chinese},
        {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"th", SystemLanguage::Thai},
        {"hi", SystemLanguage::Hindi},      {"cs", SystemLanguage::Czech},      {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},  {"hu", SystemLanguage::Hungarian},  {"ro", SystemLanguage::Romanian},
        {"bg", SystemLanguage::Bulgarian},  {"el", SystemLanguage::Greek},      {"sv", SystemLanguage::Swedish},
        {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"da", SystemLanguage::Danish},
        {"fi", SystemLanguage::Finnish},    {"et", SystemLanguage::Estonian},   {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian}, {"hr", SystemLanguage::Croatian},   {"sr", SystemLanguage::Serbian},
        {"id", SystemLanguage::Indonesian}, {"vi", SystemLanguage::Vietnamese}, {"be", SystemLanguage::Belarusian},
    };
    std::string lower;
    // Two letters decide: "zh-TW" and "ZH" both look up "zh".
    for (char c : code.substr(0, std::min<size_t>(code.size(), 2))) lower += static_cast<char>(std::tolower(c));
    if (lower.empty()) return SystemLanguage::Unknown;
    auto it = table.find(lower);
    // Unknown means there was no code at all; Other means a code that the table lacks.
    return it == table.end() ? SystemLanguage::Other : it->second;
}

SystemLanguage Device::Language() { return LanguageFromCode(LanguageCode()); }

NetworkReachability Device::Reachability() { return S().reachability; }
void Device::SetReachability(NetworkReachability value) { S().reachability = value; }

bool Device::OpenURL(const std::string& url) {
    // The web client's check: a space or a control character would let a link carry options or
    // commands to the system's opener ("https://x --version").
    if (!Http::IsWebUrl(url)) {
        Log::Warning("OpenURL: refused a link that is not a plain http or https address");
        return false;
    }
    // The injected opener comes after the address check, so tests see the same refusals as a real
    // device.
    if (S().opener) return S().opener(url);
    return SDL_OpenURL(url.c_str()) == 0;
}

void Device::SetUrlOpener(std::function<bool(const std::string&)> opener) { S().opener = std::move(opener); }

void Device::Quit() {
    // The flag is kept even when no engine is running, so QuitRequested still answers true.
    S().quit = true;
    if (Engine* e = Engine::TryGet()) e->RequestQuit();
}

bool Device::QuitRequested() { return S().quit; }
void Device::SetKeepAwake(bool on) {
    S().keepAwake = on;
    // Without SDL video there is no screen saver to control; the wish is still stored for
    // KeepAwake.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (on) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
}
bool Device::KeepAwake() { return S().keepAwake; }
int Device::ScreenWidth() { return S().width; }
int Device::ScreenHeight() { return S().height; }
void Device::SetScreenSize(int width, int height) {
    S().width = width;
    S().height = height;
}
std::string Device::Identifier() { return "com.veltrana.survival"; }
std::string Device::Platform() { return "Linux"; }
// Replaces the whole record, which also drops the link opener and lets the language be detected
// again.
void Device::Reset() { S() = DeviceState{}; }

}  // namespace platform
