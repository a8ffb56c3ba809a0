/*
 * Keeps a chosen index within a list of options and shows its text in the caption. A click builds
 * two temporary objects, a full-screen blocker and the list with one button per option; picking an
 * item or tapping the blocker tears both down through Hide. Changes of value go through Set, which
 * clamps, refreshes the caption and then notifies. The open list is a snapshot, so options added
 * meanwhile appear at the next opening.
 */
#include "platform/ui/Dropdown.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {
// The gap between the item's edges and its label.
constexpr float LabelInset = 12.0f;

// With the anchors on the parent's corners, sizeDelta is the difference from the parent's size, so
// zero fills it exactly.
void Stretch(RectTransform& r) {
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = {0, 0};
    r.sizeDelta = {0, 0};
}

GameObject* TopCanvasObject(GameObject* o) {
    GameObject* top = nullptr;
    for (GameObject* p = o; p; p = p->parent())
        if (p->GetComponent<Canvas>()) top = p;
    return top ? top : o->Root();
}
}  // namespace

void Dropdown::Deserialize(const Fields& f) {
    Selectable::Deserialize(f);
    if (const auto* raw = f.Raw("options"); raw && raw->is_array()) {
        // Options are replaced only when the data holds a list; otherwise the existing ones stay.
        options.clear();
        for (auto& item : *raw) {
            // Both spellings of the usual data: plain texts and {"text": ...} records.
            if (item.is_string()) options.push_back(item.get<std::string>());
            else if (item.is_object() && item.contains("text") && item["text"].is_string())
                options.push_back(item["text"].get<std::string>());
            else f.Error("options", "an option is neither a text nor {\"text\": ...}; it is skipped");
        }
    } else if (raw) {
        f.Error("options", "expected a list of options");
    }
    f.Get("value", value_);
    f.Get("captionText", caption_);
    f.Get("onValueChanged", boundValueChanged);
    f.Get("listColor", listColor);
    f.Get("itemColor", itemColor);
    f.Get("selectedItemColor", selectedItemColor);
    f.Get("itemTextColor", itemTextColor);
    f.Get("itemHeight", itemHeight);
    // Clamped only after the options are read: with three options a value of 7 becomes 2.
    value_ = Clamp(value_);
}

void Dropdown::Start() { RefreshShownValue(); }

int Dropdown::Clamp(int index) const {
    // With no options 0 is not a valid index either, so code that reads options[value_] has to
    // test for an empty list first.
    if (options.empty()) return 0;
    return index < 0 ? 0 : (index >= static_cast<int>(options.size()) ? static_cast<int>(options.size()) - 1 : index);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
    index = Clamp(index);
    bool changed = index != value_;
    value_ = index;
    // The caption is refreshed even when the index is unchanged, since the text behind it may be
    // new.
    RefreshShownValue();
    if (!changed || !notify) return;
    // The loop runs over a copy, so a handler may change boundValueChanged. Bound calls come
    // before listeners added by code.
    std::vector<BoundCall> calls = boundValueChanged;
    InvokeBound(calls, MessageArg(value_));
    onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // The reset is silent: no change handlers run.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // value_ must lie within options here. Code that shortens the public list directly should go
    // through SetValue, which clamps before it refreshes.
    if (Text* t = caption_.get()) t->SetText(options.empty() ? std::string() : options[value_]);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

std::vector<GameObject*> Dropdown::ItemObjects() const {
    std::vector<GameObject*> out;
    for (auto& item : items_)
        if (GameObject* o = item.get(); o && !o->IsDestroying()) out.push_back(o);
    return out;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || options.empty()) return;
    Engine& engine = Engine::Get();
    // Falls back from the set height to the dropdown's own, then to 60 when that has no height
    // yet.
    float h = itemHeight > 0 ? itemHeight : gameObject().WorldRect().height;
    if (h <= 0) h = 60;
    float listHeight = h * static_cast<float>(options.size());

    // The blocker sits just under the list and closes it on a tap anywhere else.
    GameObject* blocker = engine.CreateObject("Blocker", TopCanvasObject(&gameObject()));
    Stretch(blocker->rect());
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->overrideSorting = true;
    // One below the list, 29999 against 30000, so a tap on an item reaches the item and not the
    // blocker.
    blockerCanvas->sortingOrder = ListSortingOrder - 1;
    blocker->AddComponent<GraphicRaycaster>();
    // Invisible, but needed: the event system only hits objects that carry a graphic.
    blocker->AddComponent<Image>()->color = Color::Clear();
    blocker->AddComponent<Button>()->AddListener([this] { Hide(); });
    blocker_ = blocker;

    GameObject* list = engine.CreateObject("Dropdown List", &gameObject());
    RectTransform& lr = list->rect();
    Rect own = gameObject().WorldRect();
    // The list hangs from the bottom edge at own.y. Four items of 60 need 240, so at y = 200 it
    // would end at -40 and opens upwards instead.
    bool above = own.y - listHeight < 0;  // no room below on the screen: open upwards
    lr.anchorMin = {0, above ? 1.0f : 0.0f};
    lr.anchorMax = {1, above ? 1.0f : 0.0f};
    lr.pivot = {0.5f, above ? 0.0f : 1.0f};
    lr.anchoredPosition = {0, 0};
    lr.sizeDelta = {0, listHeight};
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = ListSortingOrder;
    list->AddComponent<GraphicRaycaster>();
    list->AddComponent<Image>()->color = listColor;
    list_ = list;

    items_.clear();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        GameObject* item = engine.CreateObject("Item " + std::to_string(i) + ": " + options[i], list);
        RectTransform& r = item->rect();
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        // Items are placed from the list's top edge downwards: with a height of 60, item 2 sits at
        // -120.
        r.anchoredPosition = {0, -h * static_cast<float>(i)};
        r.sizeDelta = {0, h};
        item->AddComponent<Image>()->color = i == value_ ? selectedItemColor : itemColor;
        item->AddComponent<Button>()->AddListener([this, i] { Choose(i); });
        GameObject* label = engine.CreateObject("Label", item);
        Stretch(label->rect());
        // 24 narrower than the item around a centred pivot, which leaves 12 on each side.
        label->rect().sizeDelta = {-2 * LabelInset, 0};
        auto* text = label->AddComponent<Text>();
        text->SetText(options[i]);
        text->color = itemTextColor;
        // The item's own image takes the tap; the label only draws.
        text->raycastTarget = false;
        if (Text* caption = caption_.get()) text->fontSize = caption->fontSize;
        items_.emplace_back(item);
    }
}

void Dropdown::Choose(int index) {
    // Closed first, so that change handlers see a collapsed dropdown and may open it again.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    if (GameObject* o = list_.get()) Destroy(o);
    if (GameObject* o = blocker_.get()) Destroy(o);
    // Cleared at once, so IsExpanded() is false from here on and a second Hide does nothing.
    list_ = nullptr;
    blocker_ = nullptr;
    items_.clear();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The blocker hangs under the top canvas, not under this object, so it would stay active and
    // swallow taps if it were not removed here.
    Hide();
}

// Needed for the same reason as in OnDisable: the blocker is not a child and would outlive the
// dropdown.
void Dropdown::OnDestroy() { Hide(); }

}  // namespace platform
