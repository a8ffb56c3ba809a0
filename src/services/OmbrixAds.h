// OmbrixAds: the full-screen cross-promotion offer: the same protocol as the icon under the games
// path, kept in its own record, shown as a window when a caller asks. It holds only process-wide
// state and never opens a link on its own.
#pragma once
#include <string>

#include "services/OmbrixClient.h"

class IOmbrixAdsListener;
namespace platform {
class Component;
class GameObject;
}  // namespace platform

class OmbrixAds {
public:
    static constexpr const char* TemplatePath = "OmbrixAdsCanvas";
    static constexpr const char* PathPrefix = "api/games/";

    static bool isLoaded;
    static IOmbrixAdsListener* listener;

    static bool IsLoaded() { return isLoaded; }
    static IOmbrixAdsListener* Listener() { return listener; }
    static void Listener(IOmbrixAdsListener* value) { listener = value; }

    static void LoadAd(const std::string& key, platform::Component& context);
    static platform::GameObject* Show();
    static OmbrixClient::Form MakeForm();

    static void Reset();
};
