#include "level/Restart.h"

#include <string>

#include "platform/Fields.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "survivor/ComaState.h"
#include "survivor/PersonState.h"
#include "world/EnterLocation.h"

Restart::Restart() { Expose("RestartBtn", &Restart::RestartBtn); }

void Restart::Deserialize(const platform::Fields& f) {
    f.Get("TextRestart", TextRestart);
    f.Get("BtnRestart", BtnRestart);
}

bool Restart::CanPay() { return PersonState::GetEnergy() >= EnterLocation::Cost; }

void Restart::Start() {
    if (auto* o = TextRestart.get())
        if (auto* t = o->GetComponent<platform::RichText>()) t->SetText(std::to_string(EnterLocation::Cost) + PriceSuffix);
}

void Restart::Update() {
    if (auto* o = BtnRestart.get())
        if (auto* b = o->GetComponent<platform::Button>()) {
            bool on = CanPay() && PersonState::GetHealth() > 0;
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
    PersonState::DecEnergy(EnterLocation::Cost);
}
