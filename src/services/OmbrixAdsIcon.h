// OmbrixAdsIcon: the start screen's cross-promotion icon offer: it asks the service for an offer
// under the icon's key, fetches its picture into the icon record and makes the icon itself. It holds
// only process-wide state and never opens a link on its own.
#pragma once
#include <string>

#include "services/OmbrixClient.h"

class IOmbrixAdsListenerIcon;
namespace platform {
class Component;
class GameObject;
}  // namespace platform

class OmbrixAdsIcon {
public:
    static constexpr const char* TemplatePath = "OmbrixAdsIcon";
    static constexpr const char* PathPrefix = "api/startscreen/";

    static bool isLoaded;  // the last picture download worked
    static IOmbrixAdsListenerIcon* listener;

    static bool IsLoaded() { return isLoaded; }
    static IOmbrixAdsListenerIcon* Listener() { return listener; }
    static void Listener(IOmbrixAdsListenerIcon* value) { listener = value; }

    // The offer request and then the picture, as a routine of `context`.
    static void LoadAd(const std::string& key, platform::Component& context);
    // Creates one icon; it waits off-screen until the picture is there.
    static platform::GameObject* Show();
    static OmbrixClient::Form MakeForm();

    static void Reset();  // no offer, no picture, no listener
};
