/*
 * Redraws one bar and picture from the carried entries of its kind, on a coroutine loop that Awake
 * starts. Nothing tells it about a change, so the display follows BoostsStore with a delay of up
 * to one refresh period.
 */
#include "level/BoostBar.h"

#include <string>

#include "level/BoostsKeeper.h"
#include "platform/Fields.h"
#include "platform/ui/Image.h"

void BoostBar::Deserialize(const platform::Fields& f) {
    f.Get("bar", bar);
    // "type" names the component in scene data, so the kind goes by another key.
    f.Get("kind", type);
    f.Get("picture", picture);
    std::string id;
    f.Get("Active", id);
    if (!id.empty()) Active = platform::Sprite::Get(id);
    id.clear();
    f.Get("Deactive", id);
    if (!id.empty()) Deactive = platform::Sprite::Get(id);
}

void BoostBar::Awake() { StartCoroutine(BarHandle()); }

platform::Routine BoostBar::BarHandle() {
    for (;;) {
        co_await platform::WaitForSeconds(RefreshPeriod);
        Refresh();
    }
}

void BoostBar::Refresh() {
    auto* pic = picture.get();
    // The inactive picture goes in first, so a kind without an entry, or an absent list, leaves it
    // showing.
    if (pic) pic->sprite = Deactive;
    if (!BoostsKeeper::BoostsStore) return;
    auto* fill = bar ? bar->GetComponent<platform::Image>() : nullptr;
    for (const auto& b : *BoostsKeeper::BoostsStore) {
        if (b.Type != type) continue;
        // The cast keeps the division in float: 2 uses left of 3 fill about 0.67, where integer
        // division would give 0. With several entries of the kind the last one sets the fill.
        if (fill) fill->SetFillAmount(static_cast<float>(b.Defence) / BoostsKeeper::ToolDefence);
        if (b.Defence >= 1 && pic) pic->sprite = Active;
    }
}
