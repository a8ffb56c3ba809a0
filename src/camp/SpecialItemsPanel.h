// SpecialItemsPanel and SpecialItem: the story's radio and GPS. An item's icon shows only while the
// survivor holds the item; a tap on it opens the panel, which shows the item's picture, name and
// description each time it becomes active.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class SpecialItemsPanel : public platform::Component {
public:
    enum class Items : int { Radio = 0, GPS = 1 };
    static platform::Ref<SpecialItemsPanel> instance;

    platform::Ref<platform::Image> Item;
    platform::Ref<platform::Text> ItemName, ItemDescription;
    std::vector<std::string> Sprites;
    Items CurrentItem = Items::Radio;

    SpecialItemsPanel() { Expose("Close", &SpecialItemsPanel::Close); }
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void SetItem(Items item) { CurrentItem = item; }
    void Close();
};

class SpecialItem : public platform::Component {
public:
    platform::Ref<SpecialItemsPanel> Panel;
    SpecialItemsPanel::Items Item = SpecialItemsPanel::Items::Radio;

    SpecialItem() { Expose("OpenDescription", &SpecialItem::OpenDescription); }
    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void Update() override;
    void OpenDescription();
    bool Shown() const { return shown_; }

private:
    bool shown_ = true;
    void Show(bool on);
};
