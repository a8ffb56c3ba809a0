// PlayerAccount: what the services may ask of the player without knowing the survival rules: the
// crystal balance, stamina, health and the coma timer, for the rewards of videos and the shop.
// The survivor fills `hooks` at registration (RegisterSurvivorComponents); unfilled, a grant is
// dropped with a log line, a purchase is refused and the maximum stamina reads 0.
#pragma once
#include <functional>

class PlayerAccount {
public:
    struct Hooks {
        std::function<bool(int price)> spendCrystals;  // false, spending nothing, when short
        std::function<void(int count)> addCrystals;
        std::function<int()> maxStamina;
        std::function<void(int amount)> addStamina;           // capped at the maximum
        std::function<void(int amount)> addStaminaWithBoost;  // any part above the maximum is a boost
        std::function<void(int amount)> addHealthWithBoost;
        std::function<void(float seconds)> speedUpComa;  // the coma runs fast for `seconds` of its timer
    };
    // Wiring, not state: no reset empties it.
    static Hooks hooks;

    static bool SpendCrystals(int price);
    static void AddCrystals(int count);
    static int MaxStamina();
    static void AddStamina(int amount);
    static void AddStaminaWithBoost(int amount);
    static void AddHealthWithBoost(int amount);
    static void SpeedUpComa(float seconds);
};
