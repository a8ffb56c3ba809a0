// PersonState: the survivor's body, process-wide. Four vitals (health, food, water, stamina), a
// health and a stamina boost that soak up losses before their vital, and the condition flags.
// Every subsystem changes the survivor only through these operations; nothing here runs on a clock
// or touches the screen, and no object of this class is ever made.
#pragma once
#include <string_view>

class PersonState {
public:
    PersonState() = delete;

    static constexpr int MaxHealth = 100;
    static constexpr int MaxHungry = 100;
    static constexpr int MaxDry = 100;
    // Prices and rewards are derived from it: a quarter of it is the stamina a purchase or a video gives.
    static constexpr int MaxEnergy = 100;

    // Conditions. Bleeding, poison and the zero state (out of water) each take health on the decay
    // tick; god mode refills health and stamina on the state tick. God mode and the zero state are
    // never stored.
    static bool Bleeding;
    static bool Poison;
    static bool ZeroDryOrHungryState;
    static bool GodMode;

    // Boosts sit on top of their vital: they hold points only while their flag is set, and an
    // active boost may hold 0 points.
    static bool IsEnergyBoost;
    static bool IsHealthBoost;
    static int EnergyBoost;
    static int HealthBoost;

    // Setters ignore a value outside 0..maximum. An accepted health (stamina) value first ends the
    // health (stamina) boost and writes its two keys as 0.
    static void SetHealth(int health);
    static void SetHungry(int hungry);
    static void SetDry(int dry);
    static void SetEnergy(int energy);

    // The vitals without their boosts; displays add the boost themselves.
    static int GetHealth() { return _Health; }
    static int GetHungry() { return _Hungry; }
    static int GetDry() { return _Dry; }
    static int GetEnergy() { return _Energy; }

    // Losses of health and stamina drain an active boost first; the loss that empties the boost
    // passes its overflow on to the vital in the same call and writes the boost keys as 0. No vital
    // goes below 0 and none of these tests that the survivor can pay.
    static void DecHealth(int health);
    static void DecHungry(int hungry);
    static void DecDry(int dry);
    static void DecEnergy(int energy);

    // Gains stop at the maximum and never feed or touch the boost.
    static void AddHealth(int health);
    static void AddHungry(int hungry);
    static void AddDry(int dry);
    static void AddEnergy(int energy);

    // Gains whose part above the maximum becomes boost points; reaching the maximum exactly still
    // activates the boost, with 0 points.
    static void AddHealthWithBoost(int health);
    static void AddEnergyWithBoost(int energy);

    static void AddBleeding() { Bleeding = true; }
    static void DecBleeding() { Bleeding = false; }
    static bool GetBleeding() { return Bleeding; }
    static void AddPoison() { Poison = true; }
    static void DecPoison() { Poison = false; }
    static bool GetPoison() { return Poison; }
    static void AddZeroDryOrHungryState() { ZeroDryOrHungryState = true; }
    static void DecZeroDryOrHungryState() { ZeroDryOrHungryState = false; }
    static bool GetZero() { return ZeroDryOrHungryState; }
    // A debug mode: bound to no button of a shipped scene, and it lasts until the process ends.
    static void GodModeOn();
    static void GodModeOff() { GodMode = false; }
    static bool GetGod() { return GodMode; }

    // Persistence. A missing key loads the vital's maximum (0 for flags and boosts); a stored value
    // outside its range is a damaged save and loads clamped, with one log line. Flags load as set
    // only from a stored 1.
    static void LoadHealthState();
    static void SaveHealthState();
    static void LoadHungryState();
    static void SaveHungryState();
    static void LoadDryState();
    static void SaveDryState();
    static void LoadEnergyState();
    static void SaveEnergyState();
    static void LoadPoisonState();
    static void SavePoisonState();
    static void LoadBleedingState();
    static void SaveBleedingState();
    // The boost saves write only an active boost; an ended boost was written as 0 when it ended.
    static void LoadBoostedEnergyState();
    static void SaveBoostedEnergyState();
    static void LoadBoostedHealthState();
    static void SaveBoostedHealthState();

    // Ends both boosts and writes their four keys as 0, the health pair first.
    static void ClearBoosts();
    // Food, water, health, stamina, poison, bleeding, then the active boosts.
    static void SaveAllState();

    // A new game: boosts ended, no bleeding, poison or empty stomach, vitals at their maxima. God
    // mode, a tester's switch, is left as it is.
    static void NewGame();
    // The state of a fresh process: vitals at their maxima, no conditions, no boosts, no god mode.
    static void Reset();

    static constexpr std::string_view HealthKey = "health";
    static constexpr std::string_view HungryKey = "food";
    static constexpr std::string_view DryKey = "water";
    static constexpr std::string_view EnergyKey = "energy";
    static constexpr std::string_view PoisonKey = "PersonState.Poison";
    static constexpr std::string_view BleedingKey = "PersonState.Bleeding";
    static constexpr std::string_view BoostedEnergyKey = "BoostedEnergy";
    static constexpr std::string_view BoostedEnergyValueKey = "BoostedEnergyValue";
    static constexpr std::string_view BoostedHealthKey = "BoostedHealth";
    static constexpr std::string_view BoostedHealthValueKey = "BoostedHealthValue";

private:
    struct BoostedVital;
    static BoostedVital HealthParts();
    static BoostedVital EnergyParts();

    static int _Health;
    static int _Hungry;
    static int _Dry;
    static int _Energy;
};
