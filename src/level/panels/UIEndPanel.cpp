/*
 * Pays the level's loot, shows it as a row of cells and controls the accept button. Start runs the
 * layout and then a polling routine; enabling and disabling only count the window in LevelPanels.
 * The layout looks up the level's conditions, has the backpack or the goal display pay out, then
 * builds the cells, which all go through Place. Accept and the doubling methods are reached by
 * name and work on state the layout does not keep.
 */
#include "level/panels/UIEndPanel.h"

#include <string>

#include "level/Blocks.h"
#include "level/UIBackPack.h"
#include "level/conditions/GameClearCondition_Blocks.h"
#include "level/conditions/GameClearCondition_Collect.h"
#include "level/conditions/GameOverCondition_Move.h"
#include "level/conditions/UIConditions.h"
#include "level/panels/LevelPanels.h"
#include "level/panels/UIBlock.h"
#include "level/panels/UIClickableBlock.h"
#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/UnityAds.h"
#include "survivor/PersonResources.h"
#include "survivor/ResourceAdapter.h"

using platform::GameObject;

namespace {

// A wired holder is the only place searched, so a holder without the component gives null; the
// scene is searched only when no holder is set.
template <class T>
T* On(const platform::Ref<GameObject>& holder) {
    if (auto* o = holder.get()) return o->GetComponent<T>();
    return platform::FindObjectOfType<T>();
}

void SetInteractable(GameObject* o, bool on) {
    if (!o) return;
    if (auto* b = o->GetComponent<platform::Button>()) b->SetInteractable(on);
}

}  // namespace

UIEndPanel::UIEndPanel() {
    Expose("Accept", &UIEndPanel::Accept);
    Expose("ShowDoubleAd", &UIEndPanel::ShowDoubleAd);
    Expose("DoubleResources", &UIEndPanel::DoubleResources);
}

void UIEndPanel::Deserialize(const platform::Fields& f) {
    f.Get("UiConditions", UiConditions);
    f.Get("UiBackPack", UiBackPack);
    f.Get("ClearCondition", ClearCondition);
    f.Get("OverCondition", OverCondition);
    f.Get("Counter", Counter);
    f.Get("AcceptButton", AcceptButton);
    f.Get("BackpackRewardPrefab", BackpackRewardPrefab);
    f.Get("GoalRewardPrefab", GoalRewardPrefab);
    f.Get("BlockPanel", BlockPanel);
    f.Get("FirstVisit", FirstVisit);
    f.Get("BlockOffset", BlockOffset);
    // "type" names the component in scene data, so the field goes by another key.
    f.Get("creditedType", type);
}

void UIEndPanel::OnEnable() { LevelPanels::Opened(); }
void UIEndPanel::OnDisable() { LevelPanels::Closed(); }

void UIEndPanel::Start() {
    InstantiateBlocks2();
    StartCoroutine(AcceptHandle());
}

// Five cells give 0, 125, -125, 250, -250 and four give 62.5, -62.5, 187.5, -187.5. Zero gives an
// empty list. The result has exactly n entries, which the layout relies on when it indexes by cell
// number.
std::vector<float> UIEndPanel::RowPositions(int n) {
    // An odd row has a cell in the middle; an even row starts half a step out. Pairs stand a full
    // step apart either way, so cells of the panel's width never overlap.
    std::vector<float> xs;
    float first = n % 2 == 1 ? 0.0f : CellStep / 2;
    if (n % 2 == 1) xs.push_back(0);
    for (int pair = 0; static_cast<int>(xs.size()) < n; ++pair) {
        float x = first + (n % 2 == 1 ? CellStep : 0) + pair * CellStep;
        xs.push_back(x);
        if (static_cast<int>(xs.size()) < n) xs.push_back(-x);
    }
    return xs;
}

// Returns null, and records no cell, when the template or the panel is missing. BlockPoint is
// shared scratch that each call overwrites.
GameObject* UIEndPanel::Place(const platform::TemplateRef& templ, float x) {
    if (!templ || !BlockPanel) return nullptr;
    GameObject* cell = platform::Instantiate(templ, BlockPanel.get());
    if (!cell) return nullptr;
    auto& r = cell->rect();
    // Both anchors go to the panel's centre because the row's x values are offsets from there.
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    // The template's own height is the row's height.
    BlockPoint.y = r.anchoredPosition.y;
    BlockPoint.x = x;
    r.anchoredPosition = BlockPoint;
    cells_.emplace_back(cell);
    return cell;
}

void UIEndPanel::InstantiateBlocks2() {
    // The layout also pays, so a repeated call must stop here or the loot would be credited again.
    if (laidOut_) return;
    laidOut_ = true;
    GameObject* holder = ClearCondition.get();
    auto* collect = holder ? holder->GetComponent<GameClearCondition_Collect>()
                           : platform::FindObjectOfType<GameClearCondition_Collect>();
    auto* goals = holder ? holder->GetComponent<GameClearCondition_Blocks>()
                         : platform::FindObjectOfType<GameClearCondition_Blocks>();
    // The two branches are not exclusive: a level holding both conditions pays both kinds and
    // places both rows.
    if (collect) {
        auto* backpack = On<UIBackPack>(UiBackPack);
        if (backpack) {
            backpack->ExtractAllResources();
            int n = backpack->GetBackPackResourcesTypes();
            auto xs = RowPositions(n);
            for (int i = 0; i < n; ++i) InstantiateSimpleBlock(i, xs[static_cast<size_t>(i)]);
        }
        // The extra line needs both a positive payment and a wired text object; otherwise it stays
        // as the scene has it.
        if (int paid = collect->FirstVisitPaid(); paid > 0 && FirstVisit) {
            std::string text = Localizator::GetTextValue(FirstVisitKey);
            // Only the first placeholder is replaced, and 3 is its length; a translation without
            // one is shown unchanged.
            if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(paid));
            if (auto* t = FirstVisit->GetComponent<platform::Text>()) t->SetText(text);
            FirstVisit->SetActive(true);
        }
    }
    if (goals) {
        // Called before _blocks is read below, since its size sets the number of cells.
        goals->EnsurePieces();
        if (auto* moves = On<GameOverCondition_Move>(OverCondition); moves && Counter)
            if (auto* t = Counter->GetComponent<platform::Text>()) {
                t->SetText(std::to_string(moves->_move));
                Counter->SetActive(true);
            }
        if (auto* display = On<UIConditions>(UiConditions)) display->ExtractAllResources();
        int n = static_cast<int>(goals->_blocks.size());
        auto xs = RowPositions(n);
        for (int i = 0; i < n; ++i) InstantiateClickable(i, xs[static_cast<size_t>(i)]);
    }
}

GameObject* UIEndPanel::InstantiateSimpleBlock(int index, float x) {
    auto* backpack = On<UIBackPack>(UiBackPack);
    if (!backpack) return nullptr;
    const auto& stack = backpack->GetBackPackResources();
    if (index < 0 || index >= static_cast<int>(stack.size())) return nullptr;
    const auto& [key, entry] = stack[static_cast<size_t>(index)];
    // The index still uses up its x, so the other cells do not shift. With counts 4, 0, 2 the
    // cells stand at 0 and -125, and cells_ holds two entries, not three.
    if (entry.count == 0) return nullptr;  // its place in the row stays empty
    GameObject* cell = Place(BackpackRewardPrefab, x);
    if (!cell) return nullptr;
    if (auto* block = cell->GetComponent<UIBlock>()) {
        // Keys must be numbers written as text; std::stoi throws on anything else.
        block->SetImage(backpack->GetResource(std::stoi(key)).sprite);
        block->SetText(std::to_string(entry.count));
    }
    return cell;
}

GameObject* UIEndPanel::InstantiateClickable(int index, float x) {
    GameObject* holder = ClearCondition.get();
    auto* goals = holder ? holder->GetComponent<GameClearCondition_Blocks>()
                         : platform::FindObjectOfType<GameClearCondition_Blocks>();
    if (!goals || index >= static_cast<int>(goals->_blocks.size())) return nullptr;
    GameObject* cell = Place(GoalRewardPrefab, x);
    if (!cell) return nullptr;
    const Blocks* piece = goals->_blocks[static_cast<size_t>(index)].get();
    // A goal whose piece is gone is treated as type 0 rather than skipped, so its cell still
    // appears.
    int t = piece ? piece->_type : 0;
    if (auto* block = cell->GetComponent<UIClickableBlock>()) {
        UIConditions::Resource r;
        // Without a display the cell keeps the default resource: a count of 0 and no picture.
        if (auto* display = On<UIConditions>(UiConditions)) r = display->GetResource(t);
        block->SetImage(r.sprite);
        block->SetText(std::to_string(r.count));
        block->Type = t;
    }
    // With no moves left Accept has nothing to credit, so the button is enabled without waiting
    // for a type and the cell's own button is turned off. With moves left, AcceptHandle decides.
    if (auto* moves = On<GameOverCondition_Move>(OverCondition); moves && moves->_move <= 0) {
        SetInteractable(AcceptButton.get(), true);
        SetInteractable(cell, false);
    }
    return cell;
}

// Polls ten times a second for a chosen type instead of being told of one. It only ever enables
// the button, and ends at the first wake that finds the panel hidden.
platform::Routine UIEndPanel::AcceptHandle() {
    for (;;) {
        co_await platform::WaitForSeconds(AcceptPeriod);
        if (!gameObject().activeInHierarchy()) co_return;
        if (type != NoType || platform::SceneManager::ActiveSceneName() == StoryLevel)
            SetInteractable(AcceptButton.get(), true);
    }
}

// Credits one unit per move left: with type set and _move at 4, four of the matching resource are
// added. Nothing is credited without a move limit, in the story level or while no type is chosen.
void UIEndPanel::Accept() {
    auto* moves = OverCondition ? OverCondition->GetComponent<GameOverCondition_Move>() : nullptr;
    if (!moves) return;
    if (platform::SceneManager::ActiveSceneName() == StoryLevel) return;
    if (type != NoType) PersonResources::AddResource(ResourceAdapter::FieldTypeToPersonResource(type), moves->_move);
}

// Only asks for the video; no loot is credited in this call.
void UIEndPanel::ShowDoubleAd() { UnityAds::ShowAd(DoublePlacement); }

// Looks both payers up in the scene, ignoring the panel's own references. UIConditions counts its
// payments against MaxPayments, so the win's payment is the first of its two.
void UIEndPanel::DoubleResources() {
    if (auto* backpack = platform::FindObjectOfType<UIBackPack>()) backpack->ExtractAllResources();
    if (auto* display = platform::FindObjectOfType<UIConditions>()) display->ExtractAllResources();
}
