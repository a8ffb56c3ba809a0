// Device: what the game may ask of the phone it runs on (language, network, screen, identity)
// and the few things it may ask the phone to do (open a link, quit, keep the screen awake).
// Everything here is injectable so that tests and scripts can set up any device.
#pragma once
#include <functional>
#include <string>

namespace platform {

// The device language as the phone reports it, reduced to the languages the game cares about.
enum class SystemLanguage {
    Unknown, English, Russian, Ukrainian, German, French, Spanish, Portuguese, Polish, Italian,
    Dutch, Turkish, Arabic, Hebrew, Chinese, Japanese, Korean, Thai, Hindi, Czech, Slovak,
    Slovenian, Hungarian, Romanian, Bulgarian, Greek, Swedish, Norwegian, Danish, Finnish,
    Estonian, Latvian, Lithuanian, Croatian, Serbian, Indonesian, Vietnamese, Belarusian, Other
};

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class Device {
public:
    // ISO 639-1 code of the device language, with the region or script when known: "en", "ru",
    // "uk", "sl", "zh-TW", "zh-Hans" ("" unknown). Language() looks at the first two letters only.
    // Taken from --lang, else SDL's preferred locales, else LANG/LC_ALL.
    static std::string LanguageCode();
    static SystemLanguage Language();
    static void SetLanguageCode(std::string code);  // --lang and tests
    static SystemLanguage LanguageFromCode(std::string_view code);

    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability value);

    // Opens only http and https links; anything else is logged and refused (returns false).
    static bool OpenURL(const std::string& url);
    // Tests observe links the game opened instead of launching a browser.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    static void Quit();  // the application quits at the end of this frame (quit callbacks run)
    static bool QuitRequested();
    static void SetKeepAwake(bool on);
    static bool KeepAwake();
    static int ScreenWidth();   // design pixels of the backend's screen
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    static std::string Identifier();  // "com.veltrana.survival"
    static std::string Platform();    // "Android"-like platform name of this build ("Linux")

    static void Reset();  // fresh device for tests
};

}  // namespace platform
