/*
 * Start copies the shared record OmbrixAd into the window once, and the two button handlers,
 * exposed by name in Awake, notify the listener and destroy the window.
 */
#include "services/OmbrixAdsScheduler.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "services/IOmbrixAdsListener.h"
#include "services/OmbrixAdRecord.h"
#include "services/OmbrixAds.h"
#include "services/OmbrixClient.h"

void OmbrixAdsScheduler::Awake() {
    Expose("onClose", &OmbrixAdsScheduler::onClose);
    Expose("onDownload", &OmbrixAdsScheduler::onDownload);
}

void OmbrixAdsScheduler::Start() { OmbrixClient::FillLayout(&gameObject(), OmbrixAd); }

void OmbrixAdsScheduler::onClose() {
    platform::Destroy(&gameObject());
    if (OmbrixAds::listener) OmbrixAds::listener->onClose();
}

// The listener gets onClose for a download too, so it learns of the window's end whichever button
// was pressed.
void OmbrixAdsScheduler::onDownload() {
    if (OmbrixAds::listener) OmbrixAds::listener->onClose();
    OmbrixClient::SendClick(OmbrixAds::PathPrefix, OmbrixAd.key);
    platform::Device::OpenURL(OmbrixAd.gameURL);
    platform::Destroy(&gameObject());
}
