/*
 * Forwards each request to the matching function in the shared static hooks and falls back to a
 * harmless default where none is set. The test before each call matters because calling an empty
 * std::function throws.
 */
#include "services/PlayerAccount.h"

#include <string>

#include "platform/Log.h"

PlayerAccount::Hooks PlayerAccount::hooks;

namespace {

void Dropped(const std::string& what) {
    platform::Log::Warning("PlayerAccount: no survivor fills the account; dropped " + what);
}

}  // namespace

// Callers must hand out goods only on true; an unfilled hook counts as a refused payment.
bool PlayerAccount::SpendCrystals(int price) {
    if (hooks.spendCrystals) return hooks.spendCrystals(price);
    Dropped("a payment of " + std::to_string(price) + " crystals");
    return false;
}

void PlayerAccount::AddCrystals(int count) {
    // Returning the void call leaves the method here, so a delivered grant is not also logged as
    // dropped.
    if (hooks.addCrystals) return hooks.addCrystals(count);
    Dropped(std::to_string(count) + " crystals");
}

// The fallback 0 comes without a log line, so a caller that divides by the maximum has to check it
// first.
int PlayerAccount::MaxStamina() { return hooks.maxStamina ? hooks.maxStamina() : 0; }

void PlayerAccount::AddStamina(int amount) {
    if (hooks.addStamina) return hooks.addStamina(amount);
    Dropped(std::to_string(amount) + " stamina");
}

void PlayerAccount::AddStaminaWithBoost(int amount) {
    if (hooks.addStaminaWithBoost) return hooks.addStaminaWithBoost(amount);
    Dropped(std::to_string(amount) + " stamina");
}

void PlayerAccount::AddHealthWithBoost(int amount) {
    if (hooks.addHealthWithBoost) return hooks.addHealthWithBoost(amount);
    Dropped(std::to_string(amount) + " health");
}

void PlayerAccount::SpeedUpComa(float seconds) {
    if (hooks.speedUpComa) return hooks.speedUpComa(seconds);
    // Only the log text is cut to whole seconds, 90.9 reading as "90 s"; the hook receives the
    // full float.
    Dropped("a coma speed-up of " + std::to_string(static_cast<int>(seconds)) + " s");
}
