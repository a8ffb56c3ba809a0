/*
 * Shows story item icons according to the inventory and describes a tapped item in a shared panel.
 * SpecialItem compares the stock with shown_ on every update and redraws only on a change. A tap
 * passes the item to the panel and then activates it, and OnEnable fills in the picture and texts.
 */
#include "camp/SpecialItemsPanel.h"

#include "localization/Localizator.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "survivor/PersonResources.h"

platform::Ref<SpecialItemsPanel> SpecialItemsPanel::instance;

void SpecialItemsPanel::Deserialize(const platform::Fields& f) {
    f.Get("Item", Item);
    f.Get("ItemName", ItemName);
    f.Get("ItemDescription", ItemDescription);
    f.Get("Sprites", Sprites);
}

// The first panel to awake stays the instance while it exists; later ones do not replace it.
void SpecialItemsPanel::Awake() {
    if (!instance) instance = this;
}

void SpecialItemsPanel::OnEnable() {
    // The item's number is its index in Sprites: 0 for the radio, 1 for the GPS.
    size_t i = static_cast<size_t>(CurrentItem);
    if (Item && i < Sprites.size()) Item->SetSprite(Sprites[i]);
    bool gps = CurrentItem == Items::GPS;
    if (ItemName)
        ItemName->SetText(Localizator::GetTextValue(gps ? "Camp.Storage.GPS.Name" : "Camp.Storage.Radio.Name"));
    if (ItemDescription)
        ItemDescription->SetText(Localizator::GetTextValue(gps ? "Camp.Storage.GPS" : "Camp.Storage.Radio"));
}

void SpecialItemsPanel::Close() { gameObject().SetActive(false); }

void SpecialItem::Deserialize(const platform::Fields& f) {
    f.Get("Panel", Panel);
    f.Get("Item", Item);
}

namespace {

bool Held(SpecialItemsPanel::Items item) {
    using Kind = PersonResources::AvailibleResources;
    return PersonResources::GetResource(item == SpecialItemsPanel::Items::GPS ? Kind::GPS : Kind::Radio) > 0;
}

}  // namespace

// Show runs here unconditionally because shown_ starts true before anything was applied, so Update
// alone could miss the first state.
void SpecialItem::Start() { Show(Held(Item)); }

void SpecialItem::Update() {
    if (bool held = Held(Item); held != shown_) Show(held);
}

// The object stays active so that it keeps watching; its picture, its button and its children go.
void SpecialItem::Show(bool on) {
    shown_ = on;
    for (auto& c : gameObject().Components())
        if (auto* g = dynamic_cast<platform::Graphic*>(c.get()))
            g->SetEnabled(on);
        else if (auto* b = dynamic_cast<platform::Button*>(c.get()))
            b->SetEnabled(on);
    for (platform::GameObject* child : gameObject().Children()) child->SetActive(on);
}

void SpecialItem::OpenDescription() {
    if (!shown_) return;
    auto* panel = Panel.get();
    if (!panel) return;
    // The item must be set before activation, since OnEnable reads CurrentItem.
    panel->SetItem(Item);
    panel->gameObject().SetActive(true);
}
