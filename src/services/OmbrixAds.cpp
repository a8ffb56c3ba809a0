/*
 * Binds the full-screen offer to the shared OmbrixClient. MakeForm bundles the path, record,
 * loaded flag and listener hooks; LoadAd runs the loading as a coroutine of the caller's
 * component, while Start and Show work on the same Template slot.
 */
#include "services/OmbrixAds.h"

#include "platform/Component.h"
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
    // The listener is read when the hook runs, not when the form is made, so one set or removed
    // during a load takes effect.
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

platform::GameObject* OmbrixAds::Show() { return OmbrixClient::ShowTemplate(Template, TemplatePath); }

void OmbrixAds::Start() { OmbrixClient::PreloadTemplate(Template, TemplatePath); }

void OmbrixAds::Reset() {
    Template = {};
    isLoaded = false;
    listener = nullptr;
    OmbrixAd.Clear();
}
