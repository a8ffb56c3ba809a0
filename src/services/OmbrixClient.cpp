/*
 * Turns an offer key into a filled record and puts that record on screen. LoadOffer requests the
 * offer's JSON, writes its texts into the caller's record and hands over to LoadImage, which
 * downloads and decodes the picture, sets the loaded flag and calls onLoad. Errors on the way
 * mostly end in Failed, which clears the flag and calls onFail. The class keeps no state of its
 * own: record, flag and template slot belong to the calling form. FillLayout, PreloadTemplate and
 * ShowTemplate work on the window's objects and send nothing.
 */
#include "services/OmbrixClient.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/Settings.h"
#include "platform/sdk/WebPicture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/HttpWait.h"
#include "services/OmbrixAdRecord.h"

using platform::Http;
using platform::Log;

namespace {

// Read from the settings at each call. The result is either empty or ends in a slash, so a path
// can be appended directly; an empty setting must stay empty because Configured tests for that.
std::string BaseUrl() {
    std::string base = platform::Settings::Get(OmbrixClient::BaseUrlSetting);
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

// The flag is cleared before the callback, so a listener that looks at it already sees the
// failure.
void Failed(const OmbrixClient::Form& form) {
    *form.isLoaded = false;
    if (form.onFail) form.onFail();
}

}  // namespace

std::string_view OmbrixClient::LanguagePart() {
    return platform::Device::Language() == platform::SystemLanguage::Russian ? "/rus/" : "/eng/";
}

// For prefix "api/games/" and key "abc" on an English device the part after the base is
// "api/games/abc/eng/". The key is encoded, so a slash or question mark in it cannot change the
// path.
std::string OmbrixClient::OfferUrl(std::string_view pathPrefix, const std::string& key) {
    return BaseUrl() + std::string(pathPrefix) + Http::UrlEncode(key) + std::string(LanguagePart());
}

// Same shape without a language: "api/games/abc/click/".
std::string OmbrixClient::ClickUrl(std::string_view pathPrefix, const std::string& key) {
    return BaseUrl() + std::string(pathPrefix) + Http::UrlEncode(key) + "/click/";
}

bool OmbrixClient::Configured() { return !BaseUrl().empty(); }

// Form and key are taken by value because the routine runs on after its caller has returned. The
// record, the flag and the characters behind pathPrefix are only pointed to, so they must outlive
// the routine.
platform::Routine OmbrixClient::LoadOffer(Form form, std::string key) {
    // No address configured: the offer stays away and nothing is asked of the network, not even
    // a name lookup.
    if (!Configured()) {
        Failed(form);
        co_return;
    }
    platform::HttpRequest request;
    request.url = OfferUrl(form.pathPrefix, key);
    request.maxBodyBytes = MaxOfferBytes;
    HttpWait web(std::move(request));
    co_await web.Wait();
    const platform::HttpResponse& response = web.Response();
    if (!response.ok()) {
        Log::Warning("WWW Error: " + response.ErrorText());
        Failed(form);
        co_return;
    }
    auto offer = platform::ParseJson(response.body, OfferMaxDepth);
    if (offer) {
        form.record->name = platform::JsonString(*offer, "caption");
        form.record->imageURL = platform::JsonString(*offer, "image");
        form.record->gameURL = platform::JsonString(*offer, "url");
    } else {
        Log::Warning("OmbrixClient: the offer answer is not readable JSON");
        // The full-screen form ends here with the flag untouched and neither callback called. The
        // icon form goes on with the imageURL the record already holds.
        if (!form.iconRules) co_return;
    }
    // Stored before the picture is fetched, because the click report later takes its key from the
    // record.
    form.record->key = key;
    co_await LoadImage(form);
}

platform::Routine OmbrixClient::LoadImage(Form form) {
    std::string address = form.record->imageURL;
    // For the icon an offer without a picture is no error: no log line, no onFail, and the flag
    // stays as it was.
    if (form.iconRules && address.empty()) co_return;
    if (!Http::IsWebUrl(address)) {
        Log::Warning("OmbrixClient: the offer's picture is not a web address; it is not fetched");
        Failed(form);
        co_return;
    }
    platform::HttpRequest request;
    request.url = address;
    // A bigger picture fails as "too large", exactly like a failed download.
    request.maxBodyBytes = platform::WebPicture::MaxBytes;
    HttpWait web(std::move(request));
    co_await web.Wait();
    const platform::HttpResponse& response = web.Response();
    if (!response.ok()) {
        Log::Warning("OmbrixClient: the offer's picture did not arrive: " + response.ErrorText());
        Failed(form);
        co_return;
    }
    // Decoded on a worker: even the largest accepted picture costs the frames nothing.
    auto decoding = platform::WebPicture::Decode(response.body, address);
    co_await platform::WaitFor(decoding);
    platform::SpriteRef sprite = decoding->Result();
    if (!sprite) {
        Failed(form);
        co_return;
    }
    // The picture is written after the texts, link and key, and the icon waits for exactly this
    // field, so it appears with the rest in place. The flag follows before onLoad, so a listener
    // sees a finished offer.
    form.record->_sprite = sprite;
    *form.isLoaded = true;
    if (form.onLoad) form.onLoad();
}

void OmbrixClient::SendClick(std::string_view pathPrefix, const std::string& key) {
    // With an empty base the address would be a bare path, so nothing is sent.
    if (!Configured()) return;
    platform::HttpRequest request;
    request.url = ClickUrl(pathPrefix, key);
    request.maxBodyBytes = MaxOfferBytes;
    // The callback captures nothing, which is what lets the request outlive the window that sent
    // it.
    Http::Send(std::move(request), [](const platform::HttpResponse&) {});
}

// All three parts are looked up before the first one is changed, so a layout lacking one is left
// exactly as it was. A null root returns false without a log line. The record's picture may still
// be empty, as when the icon prepares its popup early.
bool OmbrixClient::FillLayout(platform::GameObject* root, const OmbrixAdRecord& record) {
    if (!root) return false;
    auto* picture = root->Find(PicturePath);
    auto* caption = root->Find(CaptionPath);
    auto* label = root->Find(DownloadLabelPath);
    auto* image = picture ? picture->GetComponent<platform::Image>() : nullptr;
    auto* captionText = caption ? caption->GetComponent<platform::Text>() : nullptr;
    auto* labelText = label ? label->GetComponent<platform::Text>() : nullptr;
    if (!image || !captionText || !labelText) {
        Log::Error("OmbrixClient: the offer window \"" + root->name() +
                   "\" lacks its picture, caption or download label");
        return false;
    }
    image->sprite = record._sprite;
    // The caption is the service's text: no markup of ours may come out of it.
    captionText->richText = false;
    captionText->SetText(record.name);
    // The offers come in English or Russian only, so the label follows the offer, not the game's texts.
    labelText->SetText(platform::Device::Language() == platform::SystemLanguage::Russian ? RussianDownloadLabel
                                                                                         : EnglishDownloadLabel);
    return true;
}

// A filled slot makes this a no-op, so it can be called repeatedly. A failed load leaves the slot
// empty, so the next call tries again.
void OmbrixClient::PreloadTemplate(platform::Ref<platform::GameObject>& slot, const char* templatePath) {
    if (slot) return;
    platform::GameObject* loaded = platform::SceneLoader::Instantiate(templatePath);
    if (!loaded) return;
    // Kept as the template, not shown: inactive, named as its file, and never part of a scene.
    loaded->SetActive(false);
    loaded->SetName(templatePath);
    platform::DontDestroyOnLoad(loaded);
    slot = loaded;
}

// The kept template itself is never handed out, so destroying a shown window does not empty the
// slot. The copy is activated explicitly because its source is inactive. The result can be null,
// which callers have to check.
platform::GameObject* OmbrixClient::ShowTemplate(const platform::Ref<platform::GameObject>& slot,
                                                 const char* templatePath) {
    if (platform::GameObject* loaded = slot.get()) {
        platform::GameObject* copy = platform::Instantiate(loaded);
        if (copy) copy->SetActive(true);
        return copy;
    }
    return platform::SceneLoader::Instantiate(templatePath);
}
