/*
 * Turns button, content, progress and ad events into flat name strings and passes them to the
 * analytics SDK. The Send methods build names with Cat, the enum overloads for buttons and
 * progress first go through Name, and they all end in Log, which looks at the consent afresh for
 * every event. One ad event can produce several names, so that a network's total and a common
 * total grow together.
 */
#include "services/FirebaseSendAnalytics.h"

#include <string>

#include "platform/sdk/AnalyticsSdk.h"
#include "services/Consent.h"

namespace {

// The single way to the SDK: a decline drops the event here. After an acceptance Start is called
// ahead of each event, so no caller has to start the service first.
void Log(const std::string& name) {
    if (Consent::Declined()) return;
    // Until the player has answered, events wait in memory; the service starts at the acceptance.
    if (Consent::Accepted()) platform::AnalyticsSdk::Start();
    platform::AnalyticsSdk::LogEvent(name);
}

// Joins up to four pieces with the space reserved once. The views are read only during the call,
// so a temporary such as the std::to_string result below lives long enough.
std::string Cat(std::string_view a, std::string_view b, std::string_view c, std::string_view d = {}) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size() + d.size());
    out.append(a).append(b).append(c).append(d);
    return out;
}

}  // namespace

void FirebaseSendAnalytics::SendButtonEvent(std::string_view nameOfScreen, std::string_view nameOfButton) {
    Log(Cat("BUTTON_", nameOfScreen, "_", nameOfButton));
}

// On a screen named "Menu", START becomes "BUTTON_Menu_START".
void FirebaseSendAnalytics::SendButtonEvent(std::string_view nameOfScreen, StandartButton nameOfButton) {
    SendButtonEvent(nameOfScreen, Name(nameOfButton));
}

void FirebaseSendAnalytics::SendContentEvent(std::string_view nameOfContent, int indexOfContent) {
    Log(Cat("CONTENT_", nameOfContent, "_", std::to_string(indexOfContent)));
}

// The progress name comes first here, unlike in the button and content events: "LEVEL" with step 5
// gives "LEVEL_COMPLETE_5".
void FirebaseSendAnalytics::SendProgressEvent(std::string_view nameOfProgress, int stepOfProgress) {
    Log(Cat(nameOfProgress, "_COMPLETE_", std::to_string(stepOfProgress)));
}

void FirebaseSendAnalytics::SendProgressEvent(StandartProgress nameOfProgress, int stepOfProgress) {
    SendProgressEvent(Name(nameOfProgress), stepOfProgress);
}

// The interstitial names are spelled "INTERSITIAL" and the second AdMob total lacks its "AD_"
// prefix: the dashboards are keyed on these exact names.
void FirebaseSendAnalytics::SendAdsEvent(AdsType type, std::string_view content, bool isStart) {
    switch (type) {
        case AdsType::BANNER:
            Log("AD_BANNER");
            break;
        case AdsType::INTERSTITIAL_UNITY:
            Log("AD_INTERSITIAL_UNITY");
            Log("AD_INTERSITIAL");
            break;
        case AdsType::INTERSTITIAL_ADMOB:
            Log("AD_INTERSITIAL_ADMOB");
            Log("AD_INTERSITIAL");
            break;
        // Both networks share the start and finish names, and only a finish adds to the totals.
        // With content "Coins", a finished Unity video logs "AD_REWARDED_Coins_FINISH",
        // "AD_REWARDED_UNITY" and "AD_REWARDED", while its start logs just
        // "AD_REWARDED_Coins_START".
        case AdsType::REWARDED_UNITY:
        case AdsType::REWARDED_ADMOB:
            if (isStart) {
                Log(Cat("AD_REWARDED_", content, "_START"));
                break;
            }
            Log(Cat("AD_REWARDED_", content, "_FINISH"));
            Log(type == AdsType::REWARDED_UNITY ? "AD_REWARDED_UNITY" : "REWARDED_ADMOB");
            Log("AD_REWARDED");
            break;
    }
}

// Suits the types that carry no content, since SendAdsEvent reads content and isStart only for
// rewarded videos.
void FirebaseSendAnalytics::SendAdsEvent(AdsType type) { SendAdsEvent(type, "", true); }

// These names spell "INTERSTITIAL" in full and so differ from the event names logged above; one
// cannot stand in for the other.
std::string_view FirebaseSendAnalytics::Name(AdsType type) {
    switch (type) {
        case AdsType::BANNER:
            return "BANNER";
        case AdsType::INTERSTITIAL_UNITY:
            return "INTERSTITIAL_UNITY";
        case AdsType::INTERSTITIAL_ADMOB:
            return "INTERSTITIAL_ADMOB";
        case AdsType::REWARDED_UNITY:
            return "REWARDED_UNITY";
        case AdsType::REWARDED_ADMOB:
            return "REWARDED_ADMOB";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "";
}

std::string_view FirebaseSendAnalytics::Name(StandartButton button) {
    switch (button) {
        case StandartButton::START:
            return "START";
        case StandartButton::MORE_GAMES:
            return "MORE_GAMES";
        case StandartButton::RATING:
            return "RATING";
        case StandartButton::SHARE:
            return "SHARE";
        case StandartButton::INAPP_STORE:
            return "INAPP_STORE";
    }
    return "";
}

std::string_view FirebaseSendAnalytics::Name(StandartProgress progress) {
    switch (progress) {
        case StandartProgress::TUTOR:
            return "TUTOR";
        case StandartProgress::LEVEL:
            return "LEVEL";
        case StandartProgress::QUEST:
            return "QUEST";
    }
    return "";
}
