#include "camp/AccelerateBuild.h"

#include "localization/Localizator.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "tutorials/TutorialConstructor.h"
#include "world/Tasks.h"

void AccelerateBuild::Deserialize(const platform::Fields& f) {
    f.Get("BtnText", BtnText);
    f.Get("BtnText2", BtnText2);
    f.Get("BtnImage", BtnImage);
}

void AccelerateBuild::Update() {
    bool free = TutorialConstructor::Step < FreeUntilStep;
    if (free && BtnText2)
        if (auto* t = BtnText2->GetComponent<platform::Text>()) t->SetText(Localizator::GetTextValue("freeInTutorial"));
    if (BtnText2) BtnText2->SetActive(free);
    if (BtnImage) BtnImage->SetActive(!free);
    if (BtnText) BtnText->SetActive(!free);
}

void DeactiveBuilding::Deserialize(const platform::Fields& f) { f.Get("task", task); }

void DeactiveBuilding::Start() {
    auto& list = Tasks::CurrentMissionsList;
    if (!list || Tasks::CurrentMission < 0 || Tasks::CurrentMission >= int(list->size())) return;
    const auto& m = (*list)[size_t(Tasks::CurrentMission)];
    if (m.Name == task) gameObject().SetActive(m.MissionInProcess || m.MissionComplete);
}
