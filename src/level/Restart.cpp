/*
 * Writes the entry price into a label once and keeps the button's state in step with the player's
 * means. Update checks energy and health on every frame, while RestartBtn checks energy and coma
 * again at the press, before it reloads the scene and takes the price.
 */
#include "level/Restart.h"

#include "level/LevelHooks.h"
#include "localization/Localizator.h"

#include <string>

#include "platform/Fields.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "survivor/ComaState.h"
#include "survivor/PersonState.h"

Restart::Restart() { Expose("RestartBtn", &Restart::RestartBtn); }

void Restart::Deserialize(const platform::Fields& f) {
    f.Get("TextRestart", TextRestart);
    f.Get("BtnRestart", BtnRestart);
}

bool Restart::CanPay() { return PersonState::GetEnergy() >= LevelHooks::EntryCost(); }

void Restart::Start() {
    if (auto* o = TextRestart.get())
        if (auto* t = o->GetComponent<platform::RichText>()) {
            std::string text = Localizator::GetTextValue(PriceKey);
            // Only the first placeholder is replaced, and 3 is its length: at a cost of 5, "{0}
            // stamina" becomes "5 stamina". A text without one is shown unchanged.
            if (auto at = text.find("{0}"); at != std::string::npos)
                text.replace(at, 3, std::to_string(LevelHooks::EntryCost()));
            t->SetText(text);
        }
}

void Restart::Update() {
    if (auto* o = BtnRestart.get())
        if (auto* b = o->GetComponent<platform::Button>()) {
            bool on = CanPay() && PersonState::GetHealth() > 0;
            // The button is touched only when its state really changes.
            if (b->interactable() != on) b->SetInteractable(on);
        }
}

void Restart::RestartBtn() {
    if (!CanPay() || ComaState::IsComa) {
        if (auto* o = BtnRestart.get())
            if (auto* b = o->GetComponent<platform::Button>()) b->SetInteractable(false);
        return;
    }
    platform::SceneManager::LoadScene(platform::SceneManager::ActiveSceneName());
    PersonState::DecEnergy(LevelHooks::EntryCost());
}
