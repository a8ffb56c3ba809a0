// OmbrixAdsIcon: the start screen's cross-promotion icon offer: it asks the service for an offer
// under the icon's key, fetches its picture into the icon record and makes the icon itself. Placed
// in a scene, the component only preloads the icon's template. It never opens a link on its own.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "services/OmbrixClient.h"

class IOmbrixAdsListenerIcon;

class OmbrixAdsIcon : public platform::Component {
public:
    static constexpr const char* TemplatePath = "OmbrixAdsIcon";
    static constexpr const char* PathPrefix = "api/startscreen/";

    // The form's template, loaded once by a component of this type placed in a scene and kept
    // inactive across scenes; Show copies it. Empty until then, and Show loads by name instead.
    static platform::Ref<platform::GameObject> Template;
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

    // Fills the template slot when it is empty.
    void Start() override;

    static void Reset();  // no offer, no picture, no listener
};
