#include "services/OmbrixAdsIcon.h"

#include "platform/Component.h"
#include "platform/SceneLoader.h"
#include "services/IOmbrixAdsListener.h"
#include "services/OmbrixAdRecord.h"

bool OmbrixAdsIcon::isLoaded = false;
IOmbrixAdsListenerIcon* OmbrixAdsIcon::listener = nullptr;

OmbrixClient::Form OmbrixAdsIcon::MakeForm() {
    OmbrixClient::Form form;
    form.pathPrefix = PathPrefix;
    form.record = &OmbrixAdIcon;
    form.isLoaded = &isLoaded;
    form.onLoad = [] {
        if (listener) listener->onLoad();
    };
    form.onFail = [] {
        if (listener) listener->onFail();
    };
    form.iconRules = true;
    return form;
}

void OmbrixAdsIcon::LoadAd(const std::string& key, platform::Component& context) {
    context.StartCoroutine(OmbrixClient::LoadOffer(MakeForm(), key));
}

platform::GameObject* OmbrixAdsIcon::Show() { return platform::SceneLoader::Instantiate(TemplatePath); }

void OmbrixAdsIcon::Reset() {
    isLoaded = false;
    listener = nullptr;
    OmbrixAdIcon.Clear();
}
