#include "services/OmbrixAds.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "services/IOmbrixAdsListener.h"
#include "services/OmbrixAdRecord.h"

platform::Ref<platform::GameObject> OmbrixAds::Template;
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

platform::GameObject* OmbrixAds::Show() {
    if (platform::GameObject* loaded = Template.get()) {
        platform::GameObject* copy = platform::Instantiate(loaded);
        if (copy) copy->SetActive(true);
        return copy;
    }
    return platform::SceneLoader::Instantiate(TemplatePath);
}

void OmbrixAds::Start() {
    if (Template) return;
    platform::GameObject* loaded = platform::SceneLoader::Instantiate(TemplatePath);
    if (!loaded) return;
    // Kept as the template, not shown: inactive, named as its file, and never part of a scene.
    loaded->SetActive(false);
    loaded->SetName(TemplatePath);
    platform::DontDestroyOnLoad(loaded);
    Template = loaded;
}

void OmbrixAds::Reset() {
    Template = {};
    isLoaded = false;
    listener = nullptr;
    OmbrixAd.Clear();
}
