/*
 * Lays out the cost cells when the component is enabled and destroys them when it is disabled,
 * keeping no list of its own. The recipe comes from currentBuildingIndex on the Building found in
 * the scene, so that index has to be set before the panel is shown.
 */
#include "camp/BuildBar.h"

#include "camp/Building.h"
#include "camp/CampIcons.h"
#include "camp/CampManager.h"
#include "camp/ContextWindowCaller.h"
#include "level/UIReward.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Image.h"

void BuildBar::Deserialize(const platform::Fields& f) {
    f.Get("Cell", Cell);
    f.Get("Panel", Panel);
}

float BuildBar::CellX(int i, int count) {
    if (count % 2 == 1) {
        if (i == 0) return 0;
        int pair = (i + 1) / 2;
        return (i % 2 == 1 ? -OddStep : OddStep) * static_cast<float>(pair);
    }
    int pair = i / 2 + 1;
    return (i % 2 == 0 ? -EvenStep : EvenStep) * static_cast<float>(pair);
}

void BuildBar::OnEnable() {
    auto* building = platform::FindObjectOfType<Building>();
    auto* hub = CampManager::instance.get();
    auto* panel = Panel.get();
    if (!building || !hub || !panel) return;
    int index = building->currentBuildingIndex;
    auto type = index == 0 ? Crafting_::CraftType::Bonfire : index == 1 ? Crafting_::CraftType::Canopy : Crafting_::CraftType::Abatis;
    const auto* recipe = hub->Recipes().Craft(type);
    int count = recipe ? int(recipe->requiredResources.size()) : 0;
    for (int i = 0; i < count; ++i) {
        const auto& r = recipe->requiredResources[size_t(i)];
        auto* cell = platform::Instantiate(Cell, panel);
        if (!cell) return;
        auto& rect = cell->rect();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        cell->transform.localScale = {CellScale, CellScale, 1};
        rect.anchoredPosition = {CellX(i, count), rect.anchoredPosition.y};
        // Each resource is judged on its own, and a shortage only fades the icon; the amount shown
        // stays the full cost.
        bool enough = PersonResources::GetResource(r.resource) >= r.Count;
        if (auto* reward = cell->GetComponent<UIReward>()) {
            reward->SetImage(platform::Sprite::Get(CampIcons::Sprite(r.resource)));
            reward->SetText(std::to_string(r.Count));
            if (auto* o = reward->Image.get())
                if (auto* img = o->GetComponent<platform::Image>()) img->color.a = enough ? 1.0f : CampManager::GreyAlpha;
        }
        ContextWindowCaller::Attach(cell, cell, r.resource);
    }
}

void BuildBar::OnDisable() {
    // Inactive cells are included, and the panel itself is spared if it carries a UIReward.
    // Destruction is immediate because Building hides and shows the preview within one call, and
    // old cells must be gone before OnEnable adds new ones.
    if (auto* panel = Panel.get())
        for (auto* reward : panel->GetComponentsInChildren<UIReward>(true))
            if (&reward->gameObject() != panel) platform::DestroyImmediate(&reward->gameObject());
}
