// OmbrixAdsSchedulerIcon: the cross-promotion icon in the start screen's corner. It waits
// off-screen until the offer's picture has arrived, then opens a popup with the picture and caption
// whose download button reports the click and opens the store link (web links only).
#pragma once
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"
#include "platform/Vector.h"

class OmbrixAdsSchedulerIcon : public platform::Component {
public:
    static constexpr const char* PopupTemplate = "OmbrixAdsIconIntersitial";
    static constexpr const char* CanvasName = "Canvas";
    static constexpr platform::Vector2 OffScreen{-10000, -10000};
    static constexpr platform::Vector2 CornerPosition{80, -80};

    platform::TemplateRef intersitial;  // the popup template; the default one when empty
    platform::Ref<platform::GameObject> intersitialObj;

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void onCallIntersitial();
    void onClose();
    void onDownload();

private:
    void RefreshPopup();
};
