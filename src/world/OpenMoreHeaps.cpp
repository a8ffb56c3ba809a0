/*
 * Each frame the offer asks the tutorial hook whether the chest is free and shows either the free
 * text or the price with its image.
 */
#include "world/OpenMoreHeaps.h"

#include "localization/Localizator.h"
#include "platform/Fields.h"
#include "platform/ui/Text.h"
#include "world/EventScript.h"

std::function<bool()> OpenMoreHeaps::FreeInTutorial;

namespace {
// Acts on a difference only, so the per-frame calls do not set an unchanged state again.
void Show(platform::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void OpenMoreHeaps::Deserialize(const platform::Fields& f) {
    f.Get("BtnText", BtnText);
    f.Get("BtnText2", BtnText2);
    f.Get("BtnImage", BtnImage);
}

void OpenMoreHeaps::Update() {
    // With no hook set the offer counts as paid.
    bool free = FreeInTutorial && FreeInTutorial();
    if (free && BtnText2)
        if (auto* t = BtnText2->GetComponent<platform::Text>()) t->SetText(Localizator::GetTextValue("freeInTutorial"));
    if (!free && BtnText)
        if (auto* t = BtnText->GetComponent<platform::Text>())
            t->SetText(std::to_string(EventScript::ChestPrice) + " \xF0\x9F\x92\x8E");
    Show(BtnText2.get(), free);
    Show(BtnText.get(), !free);
    Show(BtnImage.get(), !free);
}
