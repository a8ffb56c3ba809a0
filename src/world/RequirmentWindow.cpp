/*
 * When enabled, the window either switches itself off or fills its board with icon copies of a
 * prefab. Opening adds one entry to Items and lays it out. Closing destroys the copies and empties
 * Items, so icons do not pile up over repeated openings.
 */
#include "world/RequirmentWindow.h"

#include "level/UIReward.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Button.h"

void RequirmentWindow::Deserialize(const platform::Fields& f) {
    f.Get("ButtonEnter", ButtonEnter);
    f.Get("RequirmentPanel", RequirmentPanel);
    f.Get("RequirmentPrefab", RequirmentPrefab);
    f.Get("Sprites", Sprites);
}

void RequirmentWindow::OnEnable() {
    EnterLocation* panel = platform::FindObjectOfType<EnterLocation>();
    auto* start = ButtonEnter ? ButtonEnter->GetComponent<platform::Button>() : nullptr;
    // A missing button counts as one that cannot be pressed, so it does not close the window.
    if (!panel || !panel->AxeEquiped || (start && start->interactable())) {
        gameObject().SetActive(false);
        return;
    }
    Items.push_back({Sprites.empty() ? std::string() : Sprites[0], 0});
    SetIconsOnBoard(Items, RequirmentPanel.get(), RequirmentPrefab.get());
}

void RequirmentWindow::OnDisable() {
    if (RequirmentPanel) {
        std::vector<platform::GameObject*> doomed;
        // The prefab may itself lie on the board; it is spared because the next opening copies it
        // again.
        for (auto* cell : RequirmentPanel->GetComponentsInChildren<UIReward>(true))
            if (&cell->gameObject() != RequirmentPrefab.get()) doomed.push_back(&cell->gameObject());
        for (auto* o : doomed) platform::DestroyImmediate(o);
    }
    Items.clear();
}

void RequirmentWindow::SetIconsOnBoard(const std::vector<EnterLocation::ItemsArray>& list, platform::GameObject* board,
                                       platform::GameObject* prefab) {
    if (!board || !prefab || list.empty()) return;
    bool odd = list.size() % 2 == 1;
    float w = prefab->RectSize().x;
    for (size_t i = 0; i < list.size(); ++i) {
        platform::GameObject* copy = platform::Instantiate(prefab, board);
        if (!copy) continue;
        copy->SetActive(true);
        if (auto* cell = copy->GetComponent<UIReward>()) cell->SetImage(platform::Sprite::Get(list[i].item));
        // Odd counts start in the middle and pair outwards; even counts straddle it.
        float x;
        // With w = 90 the step is 90 / 3 + 10 = 40, giving 0, 40, -40, 80, -80.
        if (odd) {
            float s = w / 3 + Gap;
            int ring = static_cast<int>((i + 1) / 2);
            x = i == 0 ? 0 : (i % 2 == 1 ? 1 : -1) * ring * s;
        } else {
            // With w = 70 the first offset is 20 and the step 40, giving 20, -20, 60, -60.
            float a = w / 3.5f;
            int ring = static_cast<int>(i / 2);
            x = (i % 2 == 0 ? 1 : -1) * (a + ring * w / 1.75f);
        }
        auto& r = copy->rect();
        r.anchoredPosition = {x, r.anchoredPosition.y};
        // The next icon is spaced by the width of this copy, no longer by the prefab's.
        w = copy->RectSize().x;
    }
}
