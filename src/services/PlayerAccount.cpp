#include "services/PlayerAccount.h"

#include <string>

#include "platform/Log.h"

PlayerAccount::Hooks PlayerAccount::hooks;

namespace {

void Dropped(const char* what, double amount) {
    platform::Log::Warning(std::string("PlayerAccount: no survivor to take ") + what + " " + std::to_string(amount));
}

}  // namespace

bool PlayerAccount::SpendCrystals(int price) {
    if (hooks.spendCrystals) return hooks.spendCrystals(price);
    Dropped("a payment of crystals", price);
    return false;
}

void PlayerAccount::AddCrystals(int count) {
    if (hooks.addCrystals) return hooks.addCrystals(count);
    Dropped("crystals", count);
}

int PlayerAccount::MaxStamina() { return hooks.maxStamina ? hooks.maxStamina() : 0; }

void PlayerAccount::AddStamina(int amount) {
    if (hooks.addStamina) return hooks.addStamina(amount);
    Dropped("stamina", amount);
}

void PlayerAccount::AddStaminaWithBoost(int amount) {
    if (hooks.addStaminaWithBoost) return hooks.addStaminaWithBoost(amount);
    Dropped("stamina", amount);
}

void PlayerAccount::AddHealthWithBoost(int amount) {
    if (hooks.addHealthWithBoost) return hooks.addHealthWithBoost(amount);
    Dropped("health", amount);
}

void PlayerAccount::SpeedUpComa(float seconds) {
    if (hooks.speedUpComa) return hooks.speedUpComa(seconds);
    Dropped("a coma speed-up of seconds", seconds);
}
