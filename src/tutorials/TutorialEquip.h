// TutorialEquip: the camp tutorial on equipping a tool for the next expedition,
// in the first episode, while the hunting mission is current and a lance is
// held. It runs once per installation (its once-flag), resumes at its stored
// step, and keeps the building window shut while it shows.
#pragma once
#include "platform/Object.h"
#include "tutorials/TutorialOf.h"

class TutorialEquip : public TutorialOf<TutorialEquip> {
public:
    static constexpr std::string_view ClassName = "TutorialEquip";
    static constexpr const char* OnceFlag = "FirstPointInstantiated.Equip";
    static constexpr std::string_view MissionKey = "Tasks.Name.16";

    platform::Ref<platform::GameObject> BuildingWindow;

    void Deserialize(const platform::Fields& fields) override;
    void Awake() override;
    void Start() override;

protected:
    const Config& Settings() const override;
    void AfterFrame(int step) override;
    void AfterAdvance() override;
    void StoreOnClose(Closing why) override;
};
