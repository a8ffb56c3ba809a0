// Toggle: an on/off switch (sound, music, tabs). A tap flips it; its graphic object is shown only
// while it is on. In a ToggleGroup turning one on turns the others off. onValueChanged runs only
// when the value really changes; SetIsOnWithoutNotify changes it silently (restoring settings).
#pragma once
#include <vector>

#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    std::vector<BoundCall> boundValueChanged;  // "onValueChanged" in data; gets the value as 0/1

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // The object shown while the toggle is on (a check mark).
    GameObject* graphic() const { return graphic_.get(); }
    void SetGraphic(GameObject* object);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void Deserialize(const Fields& f) override;
    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    friend class ToggleGroup;
    bool isOn_ = true;
    Ref<GameObject> graphic_;
    Ref<ToggleGroup> group_;
    void Set(bool on, bool notify);
    void ShowGraphic();
};

}  // namespace platform
