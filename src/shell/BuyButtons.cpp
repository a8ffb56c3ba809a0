/*
 * The registered copy sweeps the priced buttons every frame and compares each cost with the
 * current crystals, while a duplicate leaves the buttons alone until it is destroyed.
 */
#include "shell/BuyButtons.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "shell/CostKeeper.h"
#include "survivor/PersonResources.h"
#include "tutorials/TutorialConstructor.h"
#include "tutorials/TutorialConstructorSea.h"

platform::Ref<BuyButtons> BuyButtons::instance;

void BuyButtons::Awake() {
    if (instance && instance != this) {
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(&gameObject());
}

void BuyButtons::OnDestroy() {
    // A dying duplicate must not clear the reference to the surviving copy.
    if (instance == this) instance = nullptr;
}

void BuyButtons::Update() {
    if (instance != this) return;
    int crystals = PersonResources::GetResource(PersonResources::AvailibleResources::Crystals);
    // Both guides must still be early: main step 23 with sea step 3 is strict, main step 24 is
    // not.
    bool strict = TutorialConstructor::Step <= LastStrictMainStep && TutorialConstructorSea::Step <= LastStrictSeaStep;
    for (CostKeeper* price : platform::FindObjectsOfType<CostKeeper>()) {
        platform::GameObject& object = price->gameObject();
        if (!object.CompareTag(PricedTag)) continue;
        auto* button = object.GetComponent<platform::Button>();
        if (!button) continue;
        // An exact match is enough: 20 crystals enable a button that costs 20.
        if (crystals >= price->cost) button->SetInteractable(true);
        else if (strict) button->SetInteractable(false);
    }
}

void BuyButtons::Reset() { instance = nullptr; }
