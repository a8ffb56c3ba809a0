/*
 * Shows one survivor value as a number and, where it has a maximum, as a bar that glides towards
 * its share. CurrentBar selects the value, and Update reads it again each frame, so a change
 * appears without any notification. The number jumps at once while the bar follows at FillSpeed.
 */
#include "survivor/BarSheduler.h"

#include <string>

#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"

void BarSheduler::Deserialize(const platform::Fields& fields) {
    fields.Get("Bar", Bar);
    fields.Get("Count", Count);
    fields.Get("CurrentBar", CurrentBar);
}

void BarSheduler::Update() { CurrentBarEnterInfo(CurrentBar); }

void BarSheduler::CurrentBarEnterInfo(int index) {
    int value = 0;
    int maximum = 0;  // 0: a counter without a bar
    switch (static_cast<BarAvailible>(index)) {
        case BarAvailible::Health:
            // The boost raises the value but not the maximum, so the number can pass it: 90 with a
            // boost of 20 shows 110. Energy works the same way.
            value = PersonState::GetHealth() + PersonState::HealthBoost;
            maximum = PersonState::MaxHealth;
            break;
        case BarAvailible::Energy:
            value = PersonState::GetEnergy() + PersonState::EnergyBoost;
            maximum = PersonState::MaxEnergy;
            break;
        case BarAvailible::Food:
            value = PersonState::GetHungry();
            maximum = PersonState::MaxHungry;
            break;
        case BarAvailible::Water:
            value = PersonState::GetDry();
            maximum = PersonState::MaxDry;
            break;
        case BarAvailible::Crystals:
            value = PersonResources::GetResource(PersonResources::AvailibleResources::Crystals);
            break;
        default:
            // An unknown index leaves both the number and the bar as they were.
            return;
    }
    if (auto* count = Count.get()) count->SetText(std::to_string(value));
    platform::Image* bar = Bar.get();
    // Crystals stop here with a maximum of 0, which also keeps the division below from dividing by
    // zero.
    if (maximum == 0 || !bar) return;
    // Both sides are cast because integer division would give 0 for anything under the maximum; 45
    // of 90 has to give 0.5.
    float target = static_cast<float>(value) / static_cast<float>(maximum);
    float step = FillSpeed * platform::Time::DeltaTime();
    // Both tests run, so the fill settles within one step of the target instead of stopping on it.
    if (bar->fillAmount() > target) bar->SetFillAmount(bar->fillAmount() - step);
    // With the fill at 0.5, a target of 0.48 and a step of 0.05, the first test gives 0.45 and
    // this one brings it back to 0.5.
    if (bar->fillAmount() < target) bar->SetFillAmount(bar->fillAmount() + step);
}
