// Dropdown: a caption showing the chosen option; a tap opens the option list, built at run time
// on a canvas of its own that sorts above everything (with a full-screen blocker under it that
// closes the list when tapped beside it). Choosing an option sets the value, updates the caption
// and runs onValueChanged. The list is rebuilt on each opening; the dropdown never keeps it.
#pragma once
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    // Above every authored canvas, so the open list takes touches before anything else.
    static constexpr int ListSortingOrder = 30000;

    std::vector<std::string> options;
    Event<int> onValueChanged;
    std::vector<BoundCall> boundValueChanged;  // "onValueChanged" in data; gets the index
    Color listColor{1, 1, 1, 1};
    Color itemColor{0.95f, 0.95f, 0.95f, 1};
    Color selectedItemColor{0.8f, 0.87f, 1, 1};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1};
    float itemHeight = 0;  // 0: as tall as the dropdown itself

    int Value() const { return value_; }
    // Clamped to the options; notifies only on a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();
    void RefreshShownValue();
    Text* captionText() const { return caption_.get(); }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The option buttons' objects while the list is open, in option order (tests and tools).
    std::vector<GameObject*> ItemObjects() const;

    void Deserialize(const Fields& f) override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    int value_ = 0;
    Ref<Text> caption_;
    Ref<GameObject> list_, blocker_;
    std::vector<Ref<GameObject>> items_;
    int Clamp(int index) const;
    void Set(int index, bool notify);
    void Choose(int index);
};

}  // namespace platform
