// FirebaseSendAnalytics: the one reporter every subsystem sends its analytics events through. It
// builds each event name from a fixed pattern and hands it to the analytics layer at once; it keeps
// no state, batches nothing and never reports a failure back to the game.
#pragma once
#include <string>
#include <string_view>

class FirebaseSendAnalytics {
public:
    enum class AdsType { BANNER = 0, INTERSTITIAL_UNITY = 1, INTERSTITIAL_ADMOB = 2, REWARDED_UNITY = 3, REWARDED_ADMOB = 4 };
    enum class StandartButton { START = 0, MORE_GAMES = 1, RATING = 2, SHARE = 3, INAPP_STORE = 4 };
    enum class StandartProgress { TUTOR = 0, LEVEL = 1, QUEST = 2 };

    // "BUTTON_{screen}_{button}"; callers pass the active scene's name as the screen.
    static void SendButtonEvent(std::string_view nameOfScreen, std::string_view nameOfButton);
    static void SendButtonEvent(std::string_view nameOfScreen, StandartButton nameOfButton);
    // "CONTENT_{content}_{index}"
    static void SendContentEvent(std::string_view nameOfContent, int indexOfContent);
    // "{progress}_COMPLETE_{step}"
    static void SendProgressEvent(std::string_view nameOfProgress, int stepOfProgress);
    static void SendProgressEvent(StandartProgress nameOfProgress, int stepOfProgress);
    // Rewarded videos log "AD_REWARDED_{content}_START" when isStart, else
    // "AD_REWARDED_{content}_FINISH" and the network's totals; a type outside the list logs nothing.
    static void SendAdsEvent(AdsType type, std::string_view content, bool isStart);
    static void SendAdsEvent(AdsType type);

    static std::string_view Name(AdsType type);
    static std::string_view Name(StandartButton button);
    static std::string_view Name(StandartProgress progress);
};
