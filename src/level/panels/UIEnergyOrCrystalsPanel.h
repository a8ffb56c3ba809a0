// UIEnergyOrCrystalsPanel: the base of the windows that sell one choice for crystals or a rewarded
// video. The crystals button is usable only when the survivor can pay; when no video is to be had
// the video button says so and stays off, and the panel's other buttons keep working.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class UIEnergyOrCrystalsPanel : public platform::Component {
public:
    static constexpr int DefaultCrystalsCost = 10;

    platform::Ref<platform::GameObject> CrystalsButton;
    int CrystalsCost = DefaultCrystalsCost;
    bool CalledOnce = false;  // authored, not read
    platform::Ref<platform::GameObject> VideoButton;  // the video choice's button
    platform::Ref<platform::GameObject> NoVideo;      // the note shown while no video is to be had

    UIEnergyOrCrystalsPanel();
    void Deserialize(const platform::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Pays with crystals and grants the choice; nothing when the crystals are short.
    void Crystals();
    // Hides the panel and asks for the video of `placement`; its reward comes with the video.
    // Without a video to show nothing happens and the panel stays.
    void Ads(int placement);
    virtual void PostAction() = 0;
    // Turned down: the panel goes, nothing is paid or granted.
    void Close() { gameObject().SetActive(false); }

protected:
    // Whether this panel counts as an end-of-play window while it is shown.
    virtual bool EndsPlay() const { return false; }

private:
    bool counted_ = false;
    void ShowVideoState();
};
