// OmbrixAdsScheduler: the full-screen cross-promotion window. It shows the full-screen offer's
// picture and caption; its download button reports the click and opens the store link (web links
// only), and either button removes the window.
#pragma once
#include "platform/Component.h"

class OmbrixAdsScheduler : public platform::Component {
public:
    void Awake() override;
    void Start() override;
    void onClose();
    void onDownload();
};
