// OmbrixAds: the full-screen cross-promotion offer: the same protocol as the icon under the games
// path, kept in its own record, shown as a window when a caller asks. Placed in a scene, the
// component only preloads the window's template. It never opens a link on its own.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "services/OmbrixClient.h"

class IOmbrixAdsListener;

class OmbrixAds : public platform::Component {
public:
    static constexpr const char* TemplatePath = "OmbrixAdsCanvas";
    static constexpr const char* PathPrefix = "api/games/";

    // The form's template, loaded once by a component of this type placed in a scene and kept
    // inactive across scenes; Show copies it. Empty until then, and Show loads by name instead.
    static platform::Ref<platform::GameObject> Template;
    static bool isLoaded;
    static IOmbrixAdsListener* listener;

    static bool IsLoaded() { return isLoaded; }
    static IOmbrixAdsListener* Listener() { return listener; }
    static void Listener(IOmbrixAdsListener* value) { listener = value; }

    static void LoadAd(const std::string& key, platform::Component& context);
    static platform::GameObject* Show();
    static OmbrixClient::Form MakeForm();

    // Fills the template slot when it is empty.
    void Start() override;

    static void Reset();
};
