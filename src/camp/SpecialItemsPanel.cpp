#include "camp/SpecialItemsPanel.h"

#include "localization/Localizator.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

platform::Ref<SpecialItemsPanel> SpecialItemsPanel::instance;

void SpecialItemsPanel::Deserialize(const platform::Fields& f) {
    f.Get("Item", Item);
    f.Get("ItemName", ItemName);
    f.Get("ItemDescription", ItemDescription);
    f.Get("Sprites", Sprites);
}

void SpecialItemsPanel::Awake() {
    if (!instance) instance = this;
}

void SpecialItemsPanel::OnEnable() {
    size_t i = static_cast<size_t>(CurrentItem);
    if (Item && i < Sprites.size()) Item->SetSprite(Sprites[i]);
    bool gps = CurrentItem == Items::GPS;
    if (ItemName) ItemName->SetText(Localizator::GetTextValue(gps ? "Camp.Storage.GPS.Name" : "Camp.Storage.Radio.Name"));
    if (ItemDescription) ItemDescription->SetText(Localizator::GetTextValue(gps ? "Camp.Storage.GPS" : "Camp.Storage.Radio"));
}

void SpecialItemsPanel::Close() { gameObject().SetActive(false); }

void SpecialItem::Deserialize(const platform::Fields& f) {
    f.Get("Panel", Panel);
    f.Get("Item", Item);
}

void SpecialItem::OpenDescription() {
    auto* panel = Panel.get();
    if (!panel) return;
    panel->SetItem(Item);
    panel->gameObject().SetActive(true);
}
