#include "services/OmbrixAds.h"

#include "platform/Component.h"
#include "platform/SceneLoader.h"
#include "services/IOmbrixAdsListener.h"
#include "services/OmbrixAdRecord.h"

bool OmbrixAds::isLoaded = false;
IOmbrixAdsListener* OmbrixAds::listener = nullptr;

OmbrixClient::Form OmbrixAds::MakeForm() {
    OmbrixClient::Form form;
    form.pathPrefix = PathPrefix;
    form.record = &OmbrixAd;
    form.isLoaded = &isLoaded;
    form.onLoad = [] {
        if (listener) listener->onLoad();
    };
    form.onFail = [] {
        if (listener) listener->onFail();
    };
    form.iconRules = false;
    return form;
}

void OmbrixAds::LoadAd(const std::string& key, platform::Component& context) {
    context.StartCoroutine(OmbrixClient::LoadOffer(MakeForm(), key));
}

platform::GameObject* OmbrixAds::Show() { return platform::SceneLoader::Instantiate(TemplatePath); }

void OmbrixAds::Reset() {
    isLoaded = false;
    listener = nullptr;
    OmbrixAd.Clear();
}
