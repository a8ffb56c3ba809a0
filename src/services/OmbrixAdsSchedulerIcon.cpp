/*
 * Joins the scene's canvas off-screen, prepares a hidden popup, then polls the shared record
 * OmbrixAdIcon each frame until its picture is there. Nothing calls this component when the offer
 * arrives; the picture in the record is the only signal. From then on the icon sits in its corner,
 * and a tap routed to onCallIntersitial shows the popup with the record's current content. The
 * popup's buttons lead back to onClose and onDownload, which hide it for reuse rather than destroy
 * it.
 */
#include "services/OmbrixAdsSchedulerIcon.h"

#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/FirebaseSendAnalytics.h"
#include "services/IOmbrixAdsListener.h"
#include "services/OmbrixAdRecord.h"
#include "services/OmbrixAdsIcon.h"
#include "services/OmbrixClient.h"

using platform::GameObject;

void OmbrixAdsSchedulerIcon::Deserialize(const platform::Fields& f) { f.Get("intersitial", intersitial); }

void OmbrixAdsSchedulerIcon::Awake() {
    Expose("onCallIntersitial", &OmbrixAdsSchedulerIcon::onCallIntersitial);
    Expose("onClose", &OmbrixAdsSchedulerIcon::onClose);
    Expose("onDownload", &OmbrixAdsSchedulerIcon::onDownload);
}

void OmbrixAdsSchedulerIcon::Start() {
    if (GameObject* canvas = GameObject::FindObject(CanvasName)) gameObject().SetParent(canvas, false);
    gameObject().rect().anchoredPosition = OffScreen;
    if (auto* image = GetComponent<platform::Image>()) image->sprite = OmbrixAdIcon._sprite;
    if (!intersitial) intersitial.path = PopupTemplate;
    // On a failed load intersitialObj stays empty; the handlers test it, so the icon still works
    // without a popup.
    GameObject* popup = platform::SceneLoader::Instantiate(intersitial.path);
    intersitialObj = popup;
    if (!popup) return;
    // The popup is an object of its own and may outlast this icon, so its buttons hold a Ref and
    // test it before each call instead of keeping a raw this.
    platform::Ref<OmbrixAdsSchedulerIcon> self(this);
    OmbrixClient::FillLayout(popup, OmbrixAdIcon);
    if (GameObject* go = popup->Find(OmbrixClient::DownloadPath))
        if (auto* button = go->GetComponent<platform::Button>())
            button->AddListener([self] {
                if (self) self->onDownload();
            });
    if (GameObject* close = popup->Find(OmbrixClient::ClosePath))
        if (auto* button = close->GetComponent<platform::Button>())
            button->AddListener([self] {
                if (self) self->onClose();
            });
    popup->SetActive(false);
}

void OmbrixAdsSchedulerIcon::Update() {
    // An empty picture keeps the icon at OffScreen, where it cannot be tapped. Once set, the same
    // values are written every frame, so a picture replaced later in the record shows up by
    // itself.
    if (!OmbrixAdIcon._sprite) return;
    if (auto* button = GetComponent<platform::Button>()) button->SetInteractable(true);
    if (auto* image = GetComponent<platform::Image>()) {
        image->sprite = OmbrixAdIcon._sprite;
        image->color = platform::Color::White();
    }
    gameObject().rect().anchoredPosition = CornerPosition;
}

void OmbrixAdsSchedulerIcon::onCallIntersitial() {
    GameObject* popup = intersitialObj.get();
    if (!popup) return;
    popup->SetActive(true);
    // Start filled the popup with whatever the record held then, possibly before the offer
    // arrived, so it is filled again at each opening.
    RefreshPopup();
}

void OmbrixAdsSchedulerIcon::onClose() {
    if (GameObject* popup = intersitialObj.get()) popup->SetActive(false);
    // The analytics event goes out only with a listener registered; hiding the popup does not
    // depend on one.
    if (OmbrixAdsIcon::listener) {
        OmbrixAdsIcon::listener->onClose();
        FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), "Close_OmbrixAppAdWindow");
    }
}

void OmbrixAdsSchedulerIcon::onDownload() {
    if (OmbrixAdsIcon::listener) {
        OmbrixAdsIcon::listener->onClose();
        FirebaseSendAnalytics::SendButtonEvent(platform::SceneManager::ActiveSceneName(), "Download_OmbrixAppAdWindow");
    }
    // The click report and the link need no listener. The report goes first, and since SendClick
    // does not wait for an answer, the link opens without delay.
    OmbrixClient::SendClick(OmbrixAdsIcon::PathPrefix, OmbrixAdIcon.key);
    platform::Device::OpenURL(OmbrixAdIcon.gameURL);
    if (GameObject* popup = intersitialObj.get()) popup->SetActive(false);
}

void OmbrixAdsSchedulerIcon::RefreshPopup() { OmbrixClient::FillLayout(intersitialObj.get(), OmbrixAdIcon); }
