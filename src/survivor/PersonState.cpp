/*
 * Keeps the survivor's vitals and conditions in static fields and copies them to and from
 * PlayerPrefs. Sets, losses and boosted gains of health and stamina go through BoostedVital, while
 * food, water and the plain gains use the small helpers with the same maximum. Ending a boost
 * writes its keys at once; the other changes stay in memory until a Save call. Loads overwrite
 * memory and write nothing back, so a load in the middle of play drops unsaved changes.
 */
#include "survivor/PersonState.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/PlayerPrefs.h"

using platform::Log;
using platform::PlayerPrefs;

bool PersonState::Bleeding = false;
bool PersonState::Poison = false;
bool PersonState::ZeroDryOrHungryState = false;
bool PersonState::GodMode = false;
bool PersonState::IsEnergyBoost = false;
bool PersonState::IsHealthBoost = false;
int PersonState::EnergyBoost = 0;
int PersonState::HealthBoost = 0;
int PersonState::_Health = PersonState::MaxHealth;
int PersonState::_Hungry = PersonState::MaxHungry;
int PersonState::_Dry = PersonState::MaxDry;
int PersonState::_Energy = PersonState::MaxEnergy;

// Health and stamina share one boost arithmetic; this names the parts of one of them.
struct PersonState::BoostedVital {
    // References to the static fields: the object is a short-lived view, so a change made through
    // a temporary still lands in PersonState.
    int& vital;
    int maximum;
    int& points;
    bool& active;
    std::string_view flagKey;
    std::string_view valueKey;

    // The zeros are stored here because Save skips an inactive boost; without them a stored flag
    // of 1 would bring the ended boost back at the next Load.
    void End() {
        active = false;
        points = 0;
        PlayerPrefs::SetInt(flagKey, 0);
        PlayerPrefs::SetInt(valueKey, 0);
    }

    void Set(int value) {
        // The range test stands before End so that a refused value costs no boost: Set(101) on a
        // maximum of 100 leaves vital, points and keys as they were.
        if (value < 0 || value > maximum) return;
        End();
        vital = value;
    }

    // Boost points stop where the vital plus its boost, as the bars show them, still fits an int.
    int MaxPoints() const { return std::numeric_limits<int>::max() - maximum; }

    // With the vital at 100 and 5 points, a loss of 8 takes points to -3, the vital to 97, and
    // ends the boost. A loss of exactly 5 ends the boost too but leaves the vital at 100.
    void Lose(int amount) {
        if (active) {
            points = platform::Mathf::SaturatingSub(points, amount);
            // A partial drain changes memory alone; the stored points follow at the next Save.
            if (points > 0) return;
            // The loss that empties the boost carries its remainder over to the vital.
            vital = platform::Mathf::SaturatingAdd(vital, points);
            if (vital < 0) vital = 0;
            End();
            return;
        }
        vital = platform::Mathf::SaturatingSub(vital, amount);
        if (vital <= 0) vital = 0;
    }

    // From 90, a gain of 25 makes 115, which becomes 100 with 15 points; a further gain of 10
    // raises the points to 25. A gain that ends below the maximum leaves the boost fields alone.
    void GainWithBoost(int amount) {
        vital = platform::Mathf::SaturatingAdd(vital, amount);
        if (vital < maximum) return;
        points = std::min(platform::Mathf::SaturatingAdd(points, vital - maximum), MaxPoints());
        active = true;
        // The cut comes last because the points above are counted from the part over the maximum.
        vital = maximum;
    }

    void Save() const {
        if (!active) return;
        PlayerPrefs::SetInt(flagKey, 1);
        PlayerPrefs::SetInt(valueKey, points);
    }

    void Load() {
        // Without a stored flag of exactly 1 the value key is not read, so points left under it
        // have no effect.
        if (PlayerPrefs::GetInt(flagKey, 0) != 1) {
            active = false;
            points = 0;
            return;
        }
        active = true;
        points = PlayerPrefs::GetInt(valueKey, 0);
        if (points < 0) {
            Log::Warning("PersonState: stored " + std::string(valueKey) + " " + std::to_string(points) +
                         " is negative; the boost loads with 0 points");
            // The flag stays set, giving an active boost with 0 points. The next loss then passes
            // whole to the vital and ends the boost.
            points = 0;
        }
        points = std::min(points, MaxPoints());
    }
};

// The braces fill the fields by position. The two keys share a type, as do the two int references,
// so a swapped pair would compile and mix up flag and points or vital and boost.
PersonState::BoostedVital PersonState::HealthParts() {
    return {_Health, MaxHealth, HealthBoost, IsHealthBoost, BoostedHealthKey, BoostedHealthValueKey};
}

PersonState::BoostedVital PersonState::EnergyParts() {
    return {_Energy, MaxEnergy, EnergyBoost, IsEnergyBoost, BoostedEnergyKey, BoostedEnergyValueKey};
}

namespace {

void Gain(int& vital, int amount, int maximum) {
    vital += amount;
    if (vital >= maximum) vital = maximum;
}

// Food at 3 that loses 5 reaches -2 and is kept as 0; the part that could not be taken is not
// reported.
void Lose(int& vital, int amount) {
    vital -= amount;
    if (vital <= 0) vital = 0;
}

void Assign(int& vital, int value, int maximum) {
    if (value >= 0 && value <= maximum) vital = value;
}

// A stored 130 loads as 100 and a stored -4 as 0. The damaged value stays in storage until the
// vital is next saved.
int LoadVital(std::string_view key, int maximum) {
    int value = PlayerPrefs::GetInt(key, maximum);
    if (value >= 0 && value <= maximum) return value;
    int clamped = value < 0 ? 0 : maximum;
    Log::Warning("PersonState: stored " + std::string(key) + " " + std::to_string(value) + " is outside 0.." +
                 std::to_string(maximum) + "; loaded as " + std::to_string(clamped));
    return clamped;
}

bool LoadFlag(std::string_view key) { return PlayerPrefs::GetInt(key, 0) == 1; }

}  // namespace

void PersonState::SetHealth(int health) { HealthParts().Set(health); }
void PersonState::SetHungry(int hungry) { Assign(_Hungry, hungry, MaxHungry); }
void PersonState::SetDry(int dry) { Assign(_Dry, dry, MaxDry); }
void PersonState::SetEnergy(int energy) { EnergyParts().Set(energy); }

void PersonState::DecHealth(int health) { HealthParts().Lose(health); }
void PersonState::DecHungry(int hungry) { Lose(_Hungry, hungry); }
void PersonState::DecDry(int dry) { Lose(_Dry, dry); }
void PersonState::DecEnergy(int energy) { EnergyParts().Lose(energy); }

void PersonState::AddHealth(int health) { Gain(_Health, health, MaxHealth); }
void PersonState::AddHungry(int hungry) { Gain(_Hungry, hungry, MaxHungry); }
void PersonState::AddDry(int dry) { Gain(_Dry, dry, MaxDry); }
void PersonState::AddEnergy(int energy) { Gain(_Energy, energy, MaxEnergy); }

void PersonState::AddHealthWithBoost(int health) { HealthParts().GainWithBoost(health); }
void PersonState::AddEnergyWithBoost(int energy) { EnergyParts().GainWithBoost(energy); }

void PersonState::GodModeOn() {
    Log::Info("GodMode On");
    GodMode = true;
}

void PersonState::LoadHealthState() { _Health = LoadVital(HealthKey, MaxHealth); }
void PersonState::SaveHealthState() { PlayerPrefs::SetInt(HealthKey, _Health); }
void PersonState::LoadHungryState() { _Hungry = LoadVital(HungryKey, MaxHungry); }
void PersonState::SaveHungryState() { PlayerPrefs::SetInt(HungryKey, _Hungry); }
void PersonState::LoadDryState() { _Dry = LoadVital(DryKey, MaxDry); }
void PersonState::SaveDryState() { PlayerPrefs::SetInt(DryKey, _Dry); }
void PersonState::LoadEnergyState() { _Energy = LoadVital(EnergyKey, MaxEnergy); }
void PersonState::SaveEnergyState() { PlayerPrefs::SetInt(EnergyKey, _Energy); }
void PersonState::LoadPoisonState() { Poison = LoadFlag(PoisonKey); }
void PersonState::SavePoisonState() { PlayerPrefs::SetInt(PoisonKey, Poison ? 1 : 0); }
void PersonState::LoadBleedingState() { Bleeding = LoadFlag(BleedingKey); }
void PersonState::SaveBleedingState() { PlayerPrefs::SetInt(BleedingKey, Bleeding ? 1 : 0); }
// The boost has its own keys beside the vital's, so restoring 100 stamina with 15 points takes
// this call as well as LoadEnergyState.
void PersonState::LoadBoostedEnergyState() { EnergyParts().Load(); }
void PersonState::SaveBoostedEnergyState() { EnergyParts().Save(); }
void PersonState::LoadBoostedHealthState() { HealthParts().Load(); }
void PersonState::SaveBoostedHealthState() { HealthParts().Save(); }

void PersonState::ClearBoosts() {
    HealthParts().End();
    EnergyParts().End();
}

// The zero state needs no key: StateControl's state tick works it out again from water, health and
// the coma.
void PersonState::SaveAllState() {
    SaveHungryState();
    SaveDryState();
    SaveHealthState();
    SaveEnergyState();
    SavePoisonState();
    SaveBleedingState();
    SaveBoostedEnergyState();
    SaveBoostedHealthState();
}

void PersonState::NewGame() {
    ClearBoosts();
    DecBleeding();
    DecZeroDryOrHungryState();
    DecPoison();
    // These setters change memory only. Until a save, storage still holds the previous vitals and
    // conditions, while the boost keys are already 0.
    SetDry(MaxDry);
    SetEnergy(MaxEnergy);
    SetHealth(MaxHealth);
    SetHungry(MaxHungry);
}

// Assigns the fields directly because SetHealth, SetEnergy and ClearBoosts would write zeros over
// the stored boosts. Storage is untouched, so the Load calls can still bring the saved survivor
// back.
void PersonState::Reset() {
    Bleeding = Poison = ZeroDryOrHungryState = GodMode = false;
    _Health = MaxHealth;
    _Hungry = MaxHungry;
    _Dry = MaxDry;
    _Energy = MaxEnergy;
    IsEnergyBoost = IsHealthBoost = false;
    EnergyBoost = HealthBoost = 0;
}
