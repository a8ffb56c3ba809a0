// TutorialResourceUsage: the camp tutorial on eating and drinking from the
// storage, in the first episode, while the survival mission is current, nuts
// and water are held and nothing was ever used from the storage. It runs at
// most once and never resumes past its first step; while it shows, the task
// window is moved back under seven of its siblings and the building window is
// shut.
#pragma once
#include "platform/Object.h"
#include "tutorials/TutorialOf.h"

class TutorialResourceUsage : public TutorialOf<TutorialResourceUsage> {
public:
    static constexpr std::string_view ClassName = "TutorialResourceUsage";
    static constexpr const char* OnceFlag = "FirstPointInstantiated.Usage";
    static constexpr const char* UsedItemKey = "Storage.AlredyUseItem";
    static constexpr std::string_view MissionKey = "Tasks.Name.4";
    static constexpr int TaskWindowPlacesBack = 7;

    platform::Ref<platform::GameObject> TaskWindow;
    platform::Ref<platform::GameObject> BuildingWindow;

    void Deserialize(const platform::Fields& fields) override;
    void Awake() override;
    void Start() override;
    // Hides the tutorial unless its mission, its stock and an unused storage call
    // for it.
    void Check();

protected:
    const Config& Settings() const override;
    void AfterFrame(int step) override;
    void AfterAdvance() override;
    void StoreOnClose(Closing why) override;

private:
    int TaskWindowSilingIndex = 0;
    bool taskWindowMoved_ = false;
    bool removed_ = false;
};
