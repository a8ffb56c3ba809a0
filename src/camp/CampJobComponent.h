// CampJobComponent: what the three camp job components (building, crafting, upgrades) share:
// the clock format, the date stamp and the time away, the crystal price of a speed-up and its
// preview, and the rules of the crystal and video speed-ups. A job counts down on real time, so
// the component must sit on an object that stays active while its windows open and close.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "camp/CampManager_.h"
#include "camp/ICampManager.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class CampJobComponent : public platform::Component, public ICampManager {
public:
    static constexpr int crystalsOnMinute = 2;
    static constexpr int decimSeconds_ADS = 300;
    static constexpr float boostDefault = 1;
    static constexpr float boostCoefficient = 1;
    static constexpr int PriceLabelMax = 1000;
    static constexpr int VideoPlacement = 9;
    static constexpr char separateSign = ';';

    // Minutes (at least two digits) ":" seconds (two digits): 3600 -> "60:00", 65 -> "01:05".
    static std::string ClockFormat(int seconds);
    // 2 crystals per whole minute left; the last part-minute is free.
    static int CrystalPrice(float secondsLeft);

    // Scene data shared by the three.
    bool LogSpam = false;
    CampManager_::TypeForCampManager TypeForManager = CampManager_::TypeForCampManager::Build;
    std::vector<platform::Ref<platform::Text>> Timers;
    platform::Ref<platform::GameObject> WindowBoostPreview;
    platform::Ref<platform::Button> BoostCrystalButton, BoostADSButton;
    platform::Ref<platform::Text> CRYSTALS_text;
    float boost = boostDefault;

    CampManager_::TypeForCampManager GetTypeForManager() const override { return TypeForManager; }

    void SecondsToClockFormat(int seconds, int window);
    void SaveDataTime();
    int GetSecondSinceLastSession() const;
    void ButtonCloseBoostPreview();
    const std::string& DateTimeSaveKey() const { return dateKey_; }

protected:
    // Call from Deserialize of the subclass.
    void ReadJobFields(const platform::Fields& f);
    void SetDateKey(std::string key) { dateKey_ = std::move(key); }
    // Opens the speed-up preview for a job with `left` seconds.
    void OpenBoostPreview(float left);
    // The price check: the crystal button goes off when the stock is short or less than a
    // minute is left (it never comes back on here); the label shows the price and its icon.
    void CheckCrystalCount(float left);
    // The crystal speed-up of a job: nothing unless the price was taken, then the job has at most
    // its last part-minute left and completes at its next tick. False when nothing was paid.
    bool PayCrystalSpeedUp(float& left);
    // Asks for the video; `grant` runs only when it was watched to the end.
    void RequestVideoSpeedUp(std::function<void()> grant);
    void EditorLog(const std::string& message) const;

private:
    std::string dateKey_;
    std::string priceToken_;
};
