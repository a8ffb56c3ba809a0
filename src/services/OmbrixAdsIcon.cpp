/*
 * Binds the start screen's icon to the same OmbrixClient routines as the full-screen offer, but
 * with its own path, record, loaded flag, listener type and iconRules switched on. LoadAd and Show
 * are independent calls that meet only in this static state.
 */
#include "services/OmbrixAdsIcon.h"

#include "platform/Component.h"
#include "services/IOmbrixAdsListener.h"
#include "services/OmbrixAdRecord.h"

platform::Ref<platform::GameObject> OmbrixAdsIcon::Template;
bool OmbrixAdsIcon::isLoaded = false;
IOmbrixAdsListenerIcon* OmbrixAdsIcon::listener = nullptr;

OmbrixClient::Form OmbrixAdsIcon::MakeForm() {
    OmbrixClient::Form form;
    form.pathPrefix = PathPrefix;
    // The form points at static objects, so it remains usable by the routine after LoadAd has
    // returned.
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

platform::GameObject* OmbrixAdsIcon::Show() { return OmbrixClient::ShowTemplate(Template, TemplatePath); }

void OmbrixAdsIcon::Start() { OmbrixClient::PreloadTemplate(Template, TemplatePath); }

void OmbrixAdsIcon::Reset() {
    Template = {};
    isLoaded = false;
    listener = nullptr;
    // Clear empties the record in place, so pointers to it held by a form stay valid.
    OmbrixAdIcon.Clear();
}
