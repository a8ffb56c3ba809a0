/*
 * Polls the shared boost list and paints one button from it. Start makes sure a BoostsKeeper
 * exists and launches a loop that calls Refresh; Press hands the toggle to the keeper and
 * refreshes at once. The list belongs to the keeper, and index is what ties this button to its
 * kind in both directions.
 */
#include "level/UIBoosts.h"

#include "level/BoostsKeeper.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// An empty or absent id gives null, which lets Deserialize keep the sprite the field already had.
platform::SpriteRef ReadSprite(const platform::Fields& f, const char* key) {
    std::string id;
    f.Get(key, id);
    return id.empty() ? nullptr : platform::Sprite::Get(id);
}

}  // namespace

UIBoosts::UIBoosts() { Expose("Press", &UIBoosts::Press); }

void UIBoosts::Press() {
    BoostsKeeper* keeper = platform::FindObjectOfType<BoostsKeeper>();
    // The static instance is the fallback for when the search finds no keeper. With neither, the
    // press just redraws the button.
    if (!keeper) keeper = BoostsKeeper::instance.get();
    if (keeper) keeper->ActivateBtn(index);
    // Shows the new state immediately instead of up to one refresh period later.
    Refresh();
}

void UIBoosts::Deserialize(const platform::Fields& f) {
    f.Get("BoostBackground", BoostBackground);
    f.Get("BoostAmount", BoostAmount);
    f.Get("BoostImage", BoostImage);
    if (auto s = ReadSprite(f, "Active")) Active = s;
    if (auto s = ReadSprite(f, "Inactive")) Inactive = s;
    f.Get("index", index);
}

void UIBoosts::Start() {
    // A level opened straight from the command line has had no scene with the keeper before it;
    // the first keeper loads the carried boosts from the save and stays for every later scene.
    if (!BoostsKeeper::instance) {
        auto* holder = platform::Engine::Get().CreateObject("BoostsKeeper");
        holder->AddComponent<BoostsKeeper>();
    }
    StartCoroutine(BoostState());
}

platform::Routine UIBoosts::BoostState() {
    for (;;) {
        // Waits before the first refresh, so the authored look stays on screen for one period
        // after Start.
        co_await platform::WaitForSeconds(RefreshPeriod);
        Refresh();
    }
}

void UIBoosts::Refresh() {
    ElementFound = false;
    auto kind = BoostsKeeper::FieldIndexToBoost(index);
    if (BoostsKeeper::BoostsStore) {
        for (const auto& b : *BoostsKeeper::BoostsStore) {
            // There is no early exit, so if two entries shared the kind, the later one would
            // decide the text and background. An armed entry with Count 3 shows "3" on the Active
            // sprite.
            if (b.Type != kind) continue;
            SetText(std::to_string(b.Count));
            SetBackground(b.Active ? Active : Inactive);
            ElementFound = true;
        }
    }
    auto* picture = BoostImage ? BoostImage->GetComponent<platform::Image>() : nullptr;
    if (ElementFound) {
        // Restores full opacity after an earlier fade. It depends on an entry being present, not
        // on its count, so an entry with Count 0 stays opaque and reads "0".
        if (picture) picture->color = platform::Color::White();
        return;
    }
    if (picture) picture->color = platform::Color(1, 1, 1, UncarriedAlpha);
    SetBackground(Inactive);
    SetText("0");
}

// Draws on the Image of this component's own object, not on BoostBackground.
void UIBoosts::SetBackground(const platform::SpriteRef& sprite) {
    if (auto* img = GetComponent<platform::Image>()) img->sprite = sprite;
}

void UIBoosts::SetText(const std::string& text) {
    if (auto* o = BoostAmount.get())
        if (auto* t = o->GetComponent<platform::Text>()) t->SetText(text);
}

void UIBoosts::SetBoostImage(const platform::SpriteRef& sprite) {
    if (auto* o = BoostImage.get())
        if (auto* img = o->GetComponent<platform::Image>()) img->sprite = sprite;
}
