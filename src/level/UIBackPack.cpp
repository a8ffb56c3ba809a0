/*
 * Turns resource events from the collect goal into cells on screen and running totals per type.
 * Start finds the goal, caches it and subscribes PushResourceToBackPack to its event, and
 * OnDestroy undoes the subscription. Each push fills the slot at CurrentCellIndex and updates the
 * BackpackStack entry, which GetResource, PullResourceFromBackPack and ExtractAllResources then
 * read. A coroutine rewrites the capacity text from the goal once per period. CurrentCellIndex,
 * MaxCellIndex and the stored cellIndex values must stay in step, because slots are indexed from
 * them without a further range check.
 */
#include "level/UIBackPack.h"

#include <algorithm>
#include <charconv>

#include "level/Blocks.h"
#include "level/conditions/GameClearCondition_Collect.h"
#include "level/PiecePrototype.h"
#include "level/UIReward.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "survivor/PersonResources.h"
#include "survivor/ResourceAdapter.h"

using platform::GameObject;
using platform::PlayerPrefs;

namespace {

// The whole text must be a number: "12" gives 12, while "12a" and an empty text return false. On
// "12a" the 12 has already been written to out, so callers must test the result before using it.
bool ParseType(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

void SetInteractable(GameObject* o, bool on) {
    if (!o) return;
    if (auto* b = o->GetComponent<platform::Button>()) b->SetInteractable(on);
}

}  // namespace

void UIBackPack::Deserialize(const platform::Fields& f) {
    f.Get("BackpackCells", BackpackCells);
    f.Get("CellPrefab", CellPrefab);
    f.Get("PuzzleSystem", PuzzleSystem);
    f.Get("ClearCondition", ClearCondition);
    f.Get("TurnsPrefab", TurnsPrefab);
    f.Get("ParentPanel", ParentPanel);
    f.Get("BackButton", BackButton);
    f.Get("BarOffset", BarOffset);
    f.Get("FirstUnitTutorial", FirstUnitTutorial);
    f.Get("TutorialUnit", TutorialUnit);
    // Caps the usable slots at both the constant and the list's real length, so a push cannot
    // index past the list: 7 authored slots give 7, and 12 give 9. A wrong length is also
    // reported, but the component still works with what it has.
    MaxCellIndex = std::min(Cells, static_cast<int>(BackpackCells.size()));
    if (static_cast<int>(BackpackCells.size()) != Cells) f.Error("BackpackCells", "the backpack has nine cell slots");
}

// Tries the cached reference first, then the authored object, then a search of the scene. Before
// Start has filled the cache, or once the cached goal is gone, the later steps still find one if
// it exists; callers must handle null.
GameClearCondition_Collect* UIBackPack::Condition() const {
    if (auto* c = condition_.get()) return c;
    if (auto* o = ClearCondition.get())
        if (auto* c = o->GetComponent<GameClearCondition_Collect>()) return c;
    return platform::FindObjectOfType<GameClearCondition_Collect>();
}

void UIBackPack::Start() {
    condition_ = Condition();
    auto* goal = condition_.get();
    if (goal)
        subscription_ = goal->ResourceEventAdd.Add(
            [this](const std::string& type, int count) { PushResourceToBackPack(type, count); });
    if (TurnsPrefab && ParentPanel)
        if (GameObject* t = platform::Instantiate(TurnsPrefab, ParentPanel.get())) {
            Turns = t->GetComponent<UIReward>();
            if (Turns && goal) Turns->SetText(std::to_string(goal->_backpack));
        }
    StartCoroutine(CapacityLoop());
    std::string scene = platform::SceneManager::ActiveSceneName();
    // In the first level the back button starts disabled until the tutorial key is set;
    // PushResourceToBackPack is what enables it again.
    if (scene == FirstLevel && PlayerPrefs::GetInt(TutorialKeyBase + scene, 0) == 0) SetInteractable(BackButton.get(), false);
}

void UIBackPack::OnDestroy() {
    if (auto* goal = condition_.get(); goal && subscription_) goal->ResourceEventAdd.Remove(subscription_);
}

platform::Routine UIBackPack::CapacityLoop() {
    for (;;) {
        auto* goal = condition_.get();
        // A missing goal or a negative capacity ends the loop for good, as Start is the one place
        // that launches it.
        if (!goal || goal->_backpack < 0) co_return;
        co_await platform::WaitForSeconds(CapacityPeriod);
        // The goal is fetched again because it may have been destroyed during the wait.
        if ((goal = condition_.get()) && Turns) Turns->SetText(std::to_string(goal->_backpack));
    }
}

UIBackPack::BacpackCell* UIBackPack::Find(const std::string& type) {
    for (auto& [key, cell] : BackpackStack)
        if (key == type) return &cell;
    return nullptr;
}

// The loop does not stop at a match, so the last block of the type supplies the picture. Without a
// goal or a match the sprite stays null.
platform::SpriteRef UIBackPack::SpriteOfType(int type) const {
    platform::SpriteRef sprite;
    if (auto* goal = Condition()) goal->EnsurePieces();
    if (auto* goal = Condition())
        for (auto& b : goal->_blocks)
            if (b && b->_type == type) sprite = PiecePrototype::SpriteOf(b.get());
    return sprite;
}

void UIBackPack::PlaceInSlot(GameObject* cell, int slot) {
    GameObject* parent = BackpackCells[static_cast<size_t>(slot)].get();
    if (!parent) return;
    if (cell->parent() != parent) cell->SetParent(parent);
    auto& r = cell->rect();
    // The pivot is copied before the offset is zeroed, so the cell's pivot lands according to the
    // slot's own layout and not the prefab's.
    if (auto* pr = parent->rectOrNull()) r.pivot = pr->pivot;
    r.anchoredPosition = {0, 0};
}

// Each call takes a new slot even when the type is already held. Two pushes of one unit of "3"
// into an empty backpack fill slots 0 and 1, and the entry ends with cellIndex 1 and count 2 while
// each cell shows 1. When all slots are taken the units are dropped, but the back button check
// below still runs.
void UIBackPack::PushResourceToBackPack(const std::string& type, int count) {
    if (CurrentCellIndex < MaxCellIndex) {
        GameObject* slot = BackpackCells[static_cast<size_t>(CurrentCellIndex)].get();
        GameObject* cell = CellPrefab && slot ? platform::Instantiate(CellPrefab, slot) : nullptr;
        auto* goal = Condition();
        int capacity = goal ? goal->_backpack : 0;
        // Clips this push to the goal's capacity: 5 units against a capacity of 2 count as 2.
        // Without a goal the capacity is 0.
        if (count >= capacity) count = capacity;
        BacpackCell* entry = Find(type);
        if (entry) {
            *entry = {CurrentCellIndex, cell, entry->count + count};
        } else {
            BackpackStack.emplace_back(type, BacpackCell{CurrentCellIndex, cell, count});
            entry = &BackpackStack.back().second;
        }
        if (cell) {
            PlaceInSlot(cell, CurrentCellIndex);
            if (auto* reward = cell->GetComponent<UIReward>()) {
                int t = 0;
                if (ParseType(type, t)) reward->SetImage(SpriteOfType(t));
                reward->SetText(std::to_string(count));  // what this cell holds, not the kind's total
            }
        }
        ++CurrentCellIndex;
        LastSpawnedResource = cell;
        // The index has already been advanced, so TutorialUnit counts from 1: the default of 1
        // wakes the tutorial on the first unit.
        if (auto* tutor = FirstUnitTutorial.get(); tutor && CurrentCellIndex == TutorialUnit &&
                                                    platform::SceneManager::ActiveSceneName() == FirstLevel)
            tutor->SetActive(true);
    }
    if (BackButton) {
        int key = PlayerPrefs::GetInt(DisableBackButton_Key, 0);
        // With the key at 0 the button waits for a full backpack; with 1 any push enables it;
        // other values leave it as it is.
        if ((CurrentCellIndex >= MaxCellIndex && key == 0) || key == 1) SetInteractable(BackButton.get(), true);
    }
}

bool UIBackPack::ExtractAllResources() {
    if (payments_ >= MaxPayments) return false;
    // Counted before the loop, so a call on an empty backpack also uses up a payment.
    ++payments_;
    for (const auto& [key, cell] : BackpackStack) {
        int type = 0;
        if (!ParseType(key, type)) continue;
        PersonResources::AddResource(ResourceAdapter::FieldTypeToPersonResource(type), cell.count);
    }
    return true;
}

UIBackPack::Resource UIBackPack::GetResource(int type) const {
    Resource r;
    // Keys are compared as decimal text. A type that is not held gives count 0, though its sprite
    // is still looked up.
    for (const auto& [key, cell] : BackpackStack)
        if (key == std::to_string(type)) r.count = cell.count;
    r.sprite = SpriteOfType(type);
    return r;
}

// All or nothing: asking for 3 when 2 are held changes nothing. Taking 1 of 2 lowers only the
// total; the cell goes when the total reaches 0.
void UIBackPack::PullResourceFromBackPack(const std::string& type, int count) {
    BacpackCell* entry = Find(type);
    if (!entry || entry->count < count) return;
    entry->count -= count;
    if (entry->count > 0) return;
    int removed = entry->cellIndex;
    if (auto* c = entry->Cell.get()) platform::DestroyImmediate(c);
    // Entries behind the removed slot move down by one: with entries at 0, 1 and 2, removing the
    // one at 1 puts the last at 1. The emptied entry is skipped, since its index equals removed,
    // and is erased last so that entry stays valid until then.
    for (auto& [key, cell] : BackpackStack) {
        if (cell.cellIndex <= removed) continue;
        --cell.cellIndex;
        if (auto* c = cell.Cell.get()) PlaceInSlot(c, cell.cellIndex);
    }
    --CurrentCellIndex;
    std::erase_if(BackpackStack, [&](const auto& e) { return e.first == type; });
}
