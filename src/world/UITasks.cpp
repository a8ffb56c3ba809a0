/*
 * Fills the task window from the current mission and keeps it up to date while open. OnEnable
 * saves the panel's layout, deals with the final episode and the fork, then calls Fill, which
 * copies the reward and bar templates. Update refreshes the buttons, the description and the bars
 * through bars_, the list that ties a bar to its mission entry. Closing restores the panel and
 * destroys the copies, so the next opening starts from the same layout.
 */
#include "world/UITasks.h"

#include <algorithm>

#include "camp/ContextWindowCaller.h"
#include "level/UIReward.h"
#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/Attention.h"
#include "world/EnterLocation.h"
#include "world/EnterPanelActivator.h"
#include "world/FinalAppear.h"
#include "world/MapData.h"
#include "world/UIBar.h"
#include "world/UIChoose.h"

using T = Tasks::MissionsType;
using platform::GameObject;

namespace {

constexpr const char* CampScene = "Home";
constexpr const char* MapScene = "Map";

void SetLabel(GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* t = o->GetComponent<platform::Text>()) t->SetText(text);
}

// An index outside the list yields an empty string; it is static because the function returns a
// reference, which must outlive the call.
const std::string& Pick(const std::vector<std::string>& list, int i) {
    static const std::string none;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : none;
}

// The windows the task window opens stand above it, wherever the scene lists them.
void ShowOnTop(GameObject* o) {
    o->SetActive(true);
    o->SetAsLastSibling();
}

std::string Ratio(int done, int total) { return std::to_string(done) + "/" + std::to_string(total); }

}  // namespace

UITasks::UITasks() {
    Expose("Close", &UITasks::Close);
    Expose("ButtonReward", &UITasks::ButtonReward);
}

void UITasks::Deserialize(const platform::Fields& f) {
    for (auto [key, ref] : std::initializer_list<std::pair<const char*, platform::Ref<GameObject>*>>{
             {"EndEpisode", &EndEpisode},
             {"TutorialTasks", &TutorialTasks},
             {"FinalSet", &FinalSet},
             {"EnterPanel", &EnterPanel},
             {"ButtonText", &ButtonText},
             {"GoButton", &GoButton},
             {"MainPanel", &MainPanel},
             {"TaskName", &TaskName},
             {"TaskDescription", &TaskDescription},
             {"TaskImage", &TaskImage},
             {"BarPrefab", &BarPrefab},
             {"RewardPrefab", &RewardPrefab},
             {"RewardPanel", &RewardPanel},
             {"BarPanel", &BarPanel},
             {"RadioWindow", &RadioWindow},
             {"WolfWindow", &WolfWindow},
             {"ChooseWindow", &ChooseWindow}})
        f.Get(key, *ref);
    f.Get("RewardResources", RewardResources);
    f.Get("RewardItems", RewardItems);
    f.Get("BuildImages", BuildImages);
    f.Get("LocationsImages", LocationsImages);
    f.Get("SearchImages", SearchImages);
    f.Get("TasksImages", TasksImages);
    f.Get("TasksImagesE2", TasksImagesE2);
    f.Get("TasksImagesE3", TasksImagesE3);
}

void UITasks::OnEnable() {
    if (TutorialTasks) TutorialTasks->SetActive(true);
    // The layout is saved before Fill, since ResizeWindow grows the panel with the number of bars
    // and RestoreSize needs the untouched values.
    if (MainPanel && MainPanel->IsUI()) {
        OriginalSize = MainPanel->rect().sizeDelta;
        OriginalPosition = MainPanel->rect().anchoredPosition;
        sized_ = true;
    }
    if (Tasks::CurrentEpisode == 2) {
        if (FinalSet)
            if (auto* final = FinalSet->GetComponent<FinalAppear>()) final->Appear();
        Attention::ClearActivatedFlag();
    }
    // No mission is shown in the final episode: the window closes itself, and EndEpisode appears
    // unless FinalSet is active.
    if (Tasks::CurrentEpisode == Tasks::FinalEpisode) {
        gameObject().SetActive(false);
        if ((!FinalSet || !FinalSet->activeSelf()) && EndEpisode) ShowOnTop(EndEpisode.get());
        Attention::ClearActivatedFlag();
        return;
    }
    // The fork of the first episode is chosen before its mission is shown.
    // The choice window may stand after this one in the scene, so it is also looked up by type.
    UIChoose* choose =
        ChooseWindow ? ChooseWindow->GetComponent<UIChoose>() : platform::FindObjectOfType<UIChoose>(true);
    if (Tasks::CurrentEpisode == 1 && Tasks::CurrentMission == BranchIndex && choose && !Tasks::CurrentComplete())
        if (choose->Appear()) {
            gameObject().SetActive(false);
            return;
        }
    Fill();
}

// Fill adds copies without removing earlier ones, so ClearUI has to run between two calls. Without
// a current mission it changes nothing.
void UITasks::Fill() {
    const Tasks::MissionStruct* m = Tasks::Current();
    if (!m) return;
    SetLabel(TaskName.get(), Localizator::GetTextValue(m->Name));
    const auto& images = Tasks::CurrentEpisode == 1   ? TasksImages
                         : Tasks::CurrentEpisode == 2 ? TasksImagesE2
                                                      : TasksImagesE3;
    if (TaskImage && Tasks::CurrentMission < static_cast<int>(images.size()))
        if (auto* img = TaskImage->GetComponent<platform::Image>())
            img->SetSprite(images[static_cast<size_t>(Tasks::CurrentMission)]);
    // Zero searches leaves TryFind at its earlier value, which RefreshBars uses as the goal of a
    // FindLocation bar.
    if (int searches = MapData::SearchesNeeded(m->Name)) TryFind = searches;
    SetLabel(TaskDescription.get(), Localizator::GetTextValue(m->MissionComplete ? m->FinishName : m->Description));
    SetLabel(ButtonText.get(), Localizator::GetTextValue("Tasks.Reward"));
    InstantiateRewards();
    InstantiateBars();
    RefreshBars();
}

GameObject* UITasks::PlaceCopy(GameObject* prefab, GameObject* parent, platform::Vector2 at) {
    GameObject* copy = platform::Instantiate(prefab, parent);
    if (!copy) return nullptr;
    copy->SetActive(true);
    copy->rect().anchoredPosition = at;
    return copy;
}

// Lays the cells out in one row, resources first and then items, from the template's position.
// With cells 100 wide and a RewardOffset of 10, a row starting at x 0 continues at 110 and 220.
void UITasks::InstantiateRewards() {
    const Tasks::MissionStruct* m = Tasks::Current();
    if (!m || !RewardPrefab || !RewardPanel) return;
    platform::Vector2 cursor = RewardPrefab->rect().anchoredPosition;
    auto place = [&](const std::string& sprite, int amount, PersonResources::AvailibleResources kind) {
        GameObject* cell = PlaceCopy(RewardPrefab.get(), RewardPanel.get(), cursor);
        if (!cell) return;
        cursor.x += cell->RectSize().x + RewardOffset;
        if (auto* r = cell->GetComponent<UIReward>()) {
            r->SetImage(platform::Sprite::Get(sprite));
            r->SetText(std::to_string(amount));
        }
        // A tap on a reward explains it, as on every other resource cell.
        ContextWindowCaller::Attach(cell, cell, kind);
    };
    for (const auto& r : m->RewardResources)
        place(Pick(RewardResources, static_cast<int>(r.ResourceType)), r.AmountOfResources, r.ResourceType);
    for (const auto& r : m->RewardItems)
        place(Pick(RewardItems, static_cast<int>(r.ItemType)), r.AmountOfItems, r.ItemType);
}

// Stacks the bars downward from the template and records in bars_ which mission entry feeds which
// bar. With bars 40 high and a BarOffset of 5, a start at y 0 leads to -45 and -90. Fills and
// current texts stay unset until RefreshBars runs.
void UITasks::InstantiateBars() {
    const Tasks::MissionStruct* m = Tasks::Current();
    if (!m || !BarPrefab || !BarPanel) return;
    platform::Vector2 cursor = BarPrefab->rect().anchoredPosition;
    auto place = [&](T type, size_t entry, const std::string& sprite) {
        GameObject* bar = PlaceCopy(BarPrefab.get(), BarPanel.get(), cursor);
        if (!bar) return;
        cursor.y -= bar->RectSize().y + BarOffset;
        if (auto* b = bar->GetComponent<UIBar>()) b->SetPicture(sprite);
        // The entry is an index into the vector that matches type, and RefreshBars looks it up in
        // the current mission, so bars_ is only valid for the mission it was built from.
        bars_.push_back({platform::Ref<GameObject>(bar), type, entry});
    };
    auto list = [&](T type, size_t count, auto kindOf) {
        for (size_t i = 0; i < count; ++i) {
            // The first entry of a list needs no extra height; three entries grow the panel by two
            // bar heights.
            ResizeWindow(static_cast<int>(i));
            place(type, i, Pick(RewardResources, static_cast<int>(kindOf(i))));
        }
    };
    // A mission can combine several types, and their bars share one cursor. The yes-or-no types
    // take a single bar, whose entry 0 RefreshBars does not read.
    for (T type : m->Type) switch (type) {
            case T::GetResource:
                list(type, m->Resources.size(), [&](size_t i) { return m->Resources[i].ResourceType; });
                break;
            case T::AccumulateResource:
                list(type, m->ResourcesForAccumulate.size(),
                     [&](size_t i) { return m->ResourcesForAccumulate[i].ResourceType; });
                break;
            case T::CraftItem: list(type, m->Items.size(), [&](size_t i) { return m->Items[i].ItemType; }); break;
            case T::StartCraftItem:
                list(type, m->StartItems.size(), [&](size_t i) { return m->StartItems[i].ItemType; });
                break;
            case T::Build: place(type, 0, Pick(BuildImages, static_cast<int>(m->BuildType))); break;
            case T::PlayOnLevel: place(type, 0, Pick(LocationsImages, static_cast<int>(m->LocationPlay))); break;
            case T::StartBuild: place(type, 0, Pick(BuildImages, static_cast<int>(m->StartBuildType))); break;
            case T::Modify: place(type, 0, Pick(BuildImages, static_cast<int>(m->ModifyType))); break;
            case T::StartModify: place(type, 0, Pick(BuildImages, static_cast<int>(m->StartModifyType))); break;
            case T::FindLocation: place(type, 0, Pick(SearchImages, static_cast<int>(m->LocationFind))); break;
        }
}

// Bars follow the mission while the window is open; accumulate bars read the stock itself.
void UITasks::RefreshBars() {
    const Tasks::MissionStruct* m = Tasks::Current();
    if (!m) return;
    for (const BarSource& s : bars_) {
        auto* b = s.bar ? s.bar->GetComponent<UIBar>() : nullptr;
        if (!b) continue;
        // Total starts at 1 for the flag types, so they read 0/1 or 1/1.
        int done = 0, total = 1;
        // The mission stores what is still missing: with max 10 and amount 3, done is 7 and the
        // text is 7/10. An amount of 12 would be clamped to 0/10, and a total of at least 1
        // prevents a division by zero.
        auto missing = [&](int amount, int max) {
            total = std::max(max, 1);
            done = std::clamp(max - amount, 0, max);
        };
        auto flag = [&](bool on) { done = on ? 1 : 0; };
        switch (s.type) {
            case T::GetResource:
                missing(m->Resources[s.entry].AmountOfResources, m->Resources[s.entry].MaxOfResources);
                break;
            case T::AccumulateResource: {
                const auto& e = m->ResourcesForAccumulate[s.entry];
                total = std::max(e.MaxOfResources, 1);
                // Stock beyond the goal is cut off: 25 held for a goal of 20 shows 20/20, and
                // spending below the goal lowers the bar again.
                done = std::min(PersonResources::GetResource(e.ResourceType), e.MaxOfResources);
                break;
            }
            case T::CraftItem: missing(m->Items[s.entry].AmountOfItems, m->Items[s.entry].MaxOfItems); break;
            case T::StartCraftItem:
                missing(m->StartItems[s.entry].AmountOfItems, m->StartItems[s.entry].MaxOfItems);
                break;
            case T::Build: flag(m->isBuilded); break;
            case T::PlayOnLevel: flag(m->isLocationPlayed); break;
            case T::StartBuild: flag(m->isStartBuilded); break;
            case T::Modify: flag(m->isModify); break;
            case T::StartModify: flag(m->isStartModify); break;
            case T::FindLocation:
                total = std::max(TryFind, 1);
                done = std::min(MapData::FindStatus, TryFind);
                break;
        }
        b->SetBar(static_cast<float>(done) / static_cast<float>(total));
        b->SetTextCurrent(Ratio(done, total));
    }
}

void UITasks::Update() {
    bool complete = Tasks::CurrentComplete();
    if (ButtonText)
        if (GameObject* parent = ButtonText->parent())
            if (auto* b = parent->GetComponent<platform::Button>(); b && b->interactable() != complete)
                b->SetInteractable(complete);
    // Equal values mean the wrong state, because GoButton is shown exactly while the mission is
    // incomplete.
    if (GoButton && GoButton->activeSelf() == complete) GoButton->SetActive(!complete);
    if (const Tasks::MissionStruct* m = Tasks::Current())
        SetLabel(TaskDescription.get(), Localizator::GetTextValue(complete ? m->FinishName : m->Description));
    RefreshBars();
}

// Adds one bar height and moves the panel down by half of it, which keeps the top edge in place if
// the pivot is centred. For h 60, a sizeDelta.y of 400 becomes 460 and the position drops by 30.
void UITasks::ResizeWindow(int index) {
    if (index <= 0 || !MainPanel || !BarPrefab) return;
    float h = BarPrefab->RectSize().y;
    auto& r = MainPanel->rect();
    r.sizeDelta.y += h;
    r.anchoredPosition.y -= h / 2;
}

void UITasks::RestoreSize() {
    // The sized_ flag makes a repeated call harmless and prevents restoring values that were never
    // saved.
    if (!sized_ || !MainPanel) return;
    MainPanel->rect().sizeDelta = OriginalSize;
    MainPanel->rect().anchoredPosition = OriginalPosition;
    sized_ = false;
}

void UITasks::ClearUI() {
    bars_.clear();
    std::vector<GameObject*> doomed;
    gameObject().Visit(true, [&](GameObject* o) {
        // The templates carry the same components as their copies and must survive for the next
        // opening.
        if (o == BarPrefab.get() || o == RewardPrefab.get()) return;
        if (o->GetComponent<UIBar>() || o->GetComponent<UIReward>()) doomed.push_back(o);
    });
    // Destruction waits until the walk has ended, because removing objects during Visit would
    // change the tree being walked.
    for (GameObject* o : doomed) platform::DestroyImmediate(o);
}

// Covers the window being deactivated by code other than Close, so copies do not pile up on the
// next OnEnable.
void UITasks::OnDisable() {
    RestoreSize();
    ClearUI();
}

void UITasks::Close() {
    RestoreSize();
    ClearUI();
    gameObject().SetActive(false);
}

// Serves both states of the mission: a complete one is rewarded, an incomplete one sends the
// player towards its scene. Without a Tasks instance the tap does nothing.
void UITasks::ButtonReward() {
    Tasks* model = Tasks::instanceRef.get();
    if (!model) return;
    const Tasks::MissionStruct* m = Tasks::Current();
    if (Tasks::CurrentComplete()) {
        // The name is tested before model->ButtonReward runs, so the extra window matches the
        // mission being rewarded even if that call changes the current one.
        if (m->Name == "Tasks.Name.5" && RadioWindow) ShowOnTop(RadioWindow.get());
        if (m->Name == "Tasks.Name.16" && WolfWindow) ShowOnTop(WolfWindow.get());
        model->ButtonReward();
    } else if (m) {
        const std::string& scene = m->Scene;
        std::string active = platform::SceneManager::ActiveSceneName();
        // An empty scene name counts as known and is treated as the camp below.
        bool known = scene.empty() || platform::SceneManager::Exists(scene);
        if (!known) {
            platform::Log::Warning("UITasks: the mission's scene is no scene of the game");
        } else if (active == CampScene && scene != CampScene) {
            // From the camp a location is reached through the map: the target is stored under
            // PendingKey before the map scene loads, so it survives the scene change.
            platform::PlayerPrefs::SetString(EnterPanelActivator::PendingKey, scene);
            platform::SceneManager::LoadScene(MapScene);
            return;
        } else if (scene.empty() || scene == CampScene) {
            if (active != CampScene) platform::SceneManager::LoadScene(CampScene);
        } else if (EnterPanelActivator::Found(scene)) {
            platform::Log::Info("UITasks: to " + scene);
            if (EnterPanel)
                if (auto* panel = EnterPanel->GetComponent<EnterLocation>()) panel->Appear(scene);
        }
    }
    RestoreSize();
    ClearUI();
    gameObject().SetActive(false);
}
