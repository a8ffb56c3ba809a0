/*
 * Update runs the whole choice again each frame, so the button swaps its paid label and icon for
 * the free text as soon as the tutorial step changes. The other component decides once, in Start.
 */
#include "camp/AccelerateBuild.h"

#include "camp/MissionReports.h"
#include "localization/Localizator.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "survivor/TutorialGate.h"

void AccelerateBuild::Deserialize(const platform::Fields& f) {
    f.Get("BtnText", BtnText);
    f.Get("BtnText2", BtnText2);
    f.Get("BtnImage", BtnImage);
}

void AccelerateBuild::Update() {
    bool free = TutorialGate::MainStep() < FreeUntilStep;
    if (free && BtnText2)
        if (auto* t = BtnText2->GetComponent<platform::Text>()) t->SetText(Localizator::GetTextValue("freeInTutorial"));
    if (BtnText2) BtnText2->SetActive(free);
    if (BtnImage) BtnImage->SetActive(!free);
    if (BtnText) BtnText->SetActive(!free);
}

void DeactiveBuilding::Deserialize(const platform::Fields& f) { f.Get("task", task); }

void DeactiveBuilding::Start() {
    auto current = MissionReports::Current();
    // With no current mission, or one of another name, the object keeps its present active state.
    if (current && current->name == task) gameObject().SetActive(current->started);
}
