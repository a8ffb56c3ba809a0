/*
 * Holds the time and price rules that the job components build on. A subclass calls ReadJobFields
 * from its Deserialize and sets its date key before the stamp is saved or the time away is read,
 * as both go through that key. The seconds left belong to the subclass: the preview only reads
 * them, and PayCrystalSpeedUp changes them in place.
 */
#include "camp/CampJobComponent.h"

#include <algorithm>
#include <cmath>

#include "camp/DataTimeStamp.h"
#include "platform/Clock.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/UnityAds.h"
#include "survivor/PersonResources.h"

using Kind = PersonResources::AvailibleResources;

std::string CampJobComponent::ClockFormat(int seconds) {
    int minutes = seconds / 60, rest = seconds % 60;
    std::string m = std::to_string(minutes), s = std::to_string(rest);
    // Below 600 seconds the minutes have a single digit: 599 gives "09:59", 600 gives "10:00".
    if (seconds < 600) m = "0" + m;
    if (rest <= 9) s = "0" + s;
    return m + ":" + s;
}

// 179 seconds hold two whole minutes and cost 4 crystals; anything under 60 gives 0.
int CampJobComponent::CrystalPrice(float secondsLeft) {
    int minutes = static_cast<int>(std::trunc(secondsLeft / 60.0f));
    return crystalsOnMinute * minutes;
}

void CampJobComponent::ReadJobFields(const platform::Fields& f) {
    f.Get("LogSpam", LogSpam);
    f.Get("TypeForManager", TypeForManager);
    f.Get("Timers", Timers);
    f.Get("WindowBoostPreview", WindowBoostPreview);
    f.Get("BoostCrystalButton", BoostCrystalButton);
    f.Get("BoostADSButton", BoostADSButton);
    f.Get("CRYSTALS_text", CRYSTALS_text);
    if (auto* t = CRYSTALS_text.get()) {
        // The label's first icon token is kept to follow every price.
        const std::string& text = t->GetText();
        size_t bar = text.find('|');
        if (bar != std::string::npos) {
            // The token runs from the bar through the letters after it. It has to be taken now,
            // because CheckCrystalCount overwrites the label.
            size_t end = bar + 1;
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
            priceToken_ = text.substr(bar, end - bar);
        }
    }
}

void CampJobComponent::SecondsToClockFormat(int seconds, int window) {
    if (window < 0 || window >= int(Timers.size())) return;
    if (auto* t = Timers[size_t(window)].get()) t->SetText(ClockFormat(seconds));
}

void CampJobComponent::SaveDataTime() {
    std::string stamp = DataTimeStamp::Format(platform::Clock::Now());
    platform::PlayerPrefs::SetString(dateKey_, stamp);
}

int CampJobComponent::GetSecondSinceLastSession() const {
    if (LogSpam) {
        EditorLog("Loaded data time: " + platform::PlayerPrefs::GetString(dateKey_, DataTimeStamp::Clear));
        EditorLog("Current data time: " + DataTimeStamp::Format(platform::Clock::Now()));
    }
    return DataTimeStamp::SecondsSince(dateKey_);
}

void CampJobComponent::ButtonCloseBoostPreview() {
    if (auto* w = WindowBoostPreview.get()) w->SetActive(false);
}

void CampJobComponent::OpenBoostPreview(float left) {
    // Switched on first because CheckCrystalCount can only switch it off; the other way round a
    // short stock would go unnoticed.
    if (auto* b = BoostCrystalButton.get()) b->SetInteractable(true);
    if (auto* b = BoostADSButton.get()) b->SetInteractable(UnityAds::VideoAvailable());
    CheckCrystalCount(left);
    if (auto* w = WindowBoostPreview.get()) w->SetActive(true);
}

void CampJobComponent::CheckCrystalCount(float left) {
    int price = CrystalPrice(left);
    // Under a minute the price is 0, which any stock covers, so the time needs its own test.
    if (PersonResources::GetResource(Kind::Crystals) < price || left < 60)
        if (auto* b = BoostCrystalButton.get()) b->SetInteractable(false);
    if (auto* t = CRYSTALS_text.get()) {
        int shown = std::clamp(price, 0, PriceLabelMax);
        t->SetText(std::to_string(shown) + (priceToken_.empty() ? "" : " " + priceToken_));
    }
}

bool CampJobComponent::PayCrystalSpeedUp(float& left) {
    int minutes = static_cast<int>(std::trunc(left / 60.0f));
    int price = crystalsOnMinute * minutes;
    // Without the minutes test a job under a minute would finish for a price of 0.
    if (minutes <= 0 || PersonResources::GetResource(Kind::Crystals) < price) return false;
    PersonResources::DecResource(Kind::Crystals, price);
    left -= 60.0f * static_cast<float>(minutes);
    // What remains after the whole minutes is under 60, so a paid job ends at 0: 150 seconds cost
    // 4 crystals, leave 30, and become 0.
    if (left < 60) left = 0;
    return true;
}

void CampJobComponent::RequestVideoSpeedUp(std::function<void()> grant) {
    // The preview closes at the request, whether or not the video is then watched to the end.
    ButtonCloseBoostPreview();
    UnityAds::ShowAd(VideoPlacement, std::move(grant));
}

void CampJobComponent::EditorLog(const std::string& message) const {
    if (LogSpam) platform::Log::Info("[EditorLogOnly] " + gameObject().name() + ": " + message);
}
