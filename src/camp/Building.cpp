/*
 * Runs one building job at a time, held in job_. Build or LoadProgress fills it, raises jobSerial_
 * and starts Countdown, which wears the time down and hands over to BuildingIsDone. The speed-up
 * handlers change only the remaining time or the boost, so completion still comes from the
 * countdown. One building index ties together the table row, the cards, the timers, the cost rows
 * and the stored keys. Awake has to come before Start, because it makes the keys that LoadProgress
 * reads.
 */
#include "camp/Building.h"

#include <algorithm>
#include <array>
#include <vector>

#include "camp/BuildingsState.h"
#include "camp/CampManager.h"
#include "camp/ContextWindowInstantiate.h"
#include "camp/DataTimeStamp.h"
#include "camp/MissionReports.h"
#include "localization/Localizator.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/ManagerNotify.h"
#include "survivor/TutorialGate.h"

using platform::PlayerPrefs;
using Type = CampManager_::TypeForCampManager;
using B = BuildingsState::BuildingsTimeParameters;

namespace {
// The row number is the building index used for buttons and stored keys, so reordering rows would
// give saved buildings another meaning. An empty last field means no notification.
const std::array<Building::BuildInfo, Building::BuildCount> Builds = {{
    {Crafting_::CraftType::Bonfire, "Camp.Build.Bonfire", "Build.Description.Bonfire", "Tasks.Name.3",
     static_cast<int>(B::Bonfire), Type::Bonfire, "ManagerNotify.PushText.Build.Bonfire"},
    {Crafting_::CraftType::Canopy, "Camp.Build.Canopy", "Build.Description.Canopy", "Tasks.Name.1",
     static_cast<int>(B::Canopy), Type::Storage, ""},
    {Crafting_::CraftType::Abatis, "Camp.Build.Abatis", "Build.Description.Abatis", "Tasks.Name.11",
     static_cast<int>(B::Abatis), Type::Abatis, "ManagerNotify.PushText.Build.Abatis"},
}};
}  // namespace

// An index other than 1 or 2 falls back to the bonfire row, so callers that must reject a bad
// index test the range themselves.
const Building::BuildInfo& Building::Info(int index) { return Builds[size_t(index == 1 || index == 2 ? index : 0)]; }

Crafting_::CraftType Building::GetCraftType(int i) { return Info(i).type; }

std::string Building::BuildedKeyOf(int index, std::string_view type) { return CampManager_::BuiltKeyOf(index, type); }

Building::Building() {
    Expose("ButtonBuilding", &Building::ButtonBuilding);
    Expose("ButtonOpenBuildPreview", &Building::ButtonOpenBuildPreview);
    Expose("ButtonCloseBuildPreview", &Building::ButtonCloseBuildPreview);
    Expose("ButtonCloseBoostPreview", &Building::ButtonCloseBoostPreview);
    Expose("Build", &Building::Build);
    Expose("ButtonOpenBoostPreview", &Building::ButtonOpenBoostPreview);
    Expose("ButtonBoostCraftProgress_Crystals", &Building::ButtonBoostCraftProgress_Crystals);
    Expose("ButtonBoostCraftProgress_ADS", &Building::ButtonBoostCraftProgress_ADS);
    Expose("ButtonBoostBuildProgress", &Building::ButtonBoostBuildProgress);
    Expose("EnableBoost", &Building::EnableBoost);
    Expose("DisableBoost", &Building::DisableBoost);
}

void Building::Deserialize(const platform::Fields& f) {
    ReadJobFields(f);
    f.Get("WindowBuilding", WindowBuilding);
    f.Get("WindowBuildPreview", WindowBuildPreview);
    f.Get("AllBuilt", AllBuilt);
    f.Get("BuildProgressButtons", BuildProgressButtons);
    f.Get("BoostButtons", BoostButtons);
    ResoursesImagesAndText = Modification_::ResoursesImagesAndText::ReadList(f, "ResoursesImagesAndText");
    f.Get("BuildPreviewNameText", BuildPreviewNameText);
    f.Get("BuildPreviewDecscriptionText", BuildPreviewDecscriptionText);
    f.Get("BuildButton", BuildButton);
    f.Get("currentBuildingIndex", currentBuildingIndex);
    if (BuildProgressButtons.size() != size_t(BuildCount)) f.Error("BuildProgressButtons", "needs three build buttons");
}

// The keys carry the name of TypeForManager, and changing that name would lose the stored
// progress. The card positions are recorded here, before BuildButtonsSort moves any card, and
// serve as the fixed places from then on.
void Building::Awake() {
    std::string t(CampManager_::Name(TypeForManager));
    SetDateKey("BuildingDataTime" + t);
    ProcessSaveKey = "ItemsInProcessBuilding" + t;
    CurrentBuildingIndexKey = "CurrentBuildingIndex" + t;
    BuildedKey = "Builded" + t;
    for (auto& b : BuildProgressButtons) {
        // A missing button still adds an entry to both lists, which keeps their indexes equal to
        // the building index.
        ButtonsPos.push_back(b ? &b->gameObject() : nullptr);
        basePos_.push_back(b && b->gameObject().IsUI() ? b->gameObject().rect().anchoredPosition : platform::Vector2{});
        if (auto* s = b ? b->gameObject().GetComponentInChildren<platform::Slider>(true) : nullptr)
            s->gameObject().SetActive(false);
    }
    for (auto& t2 : Timers)
        if (t2) t2->SetText("");
}

void Building::Start() {
    // Progress is loaded first because CheckRequiredResources leaves the build buttons alone while
    // a job exists. The other way round, the check would not yet know of the restored job.
    LoadProgress();
    CheckRequiredResources();
    Invoke("ResourcesWasChanged", 1.0f, [this] { CheckRequiredResources(); });
}

void Building::OnDestroy() { SaveProgress(); }
void Building::OnApplicationPause(bool paused) {
    if (paused) SaveProgress();
}
void Building::OnApplicationQuit() { SaveProgress(); }

bool Building::IsBuilded(int index) const { return PlayerPrefs::GetInt(BuildedKey + std::to_string(index), 0) == 1; }

// Gives null for an index out of range, a missing button or a button without a slider, so callers
// test the result. Inactive sliders are found too, which matters because Awake hides them.
platform::Slider* Building::SliderOf(int index) const {
    if (index < 0 || index >= int(BuildProgressButtons.size()) || !BuildProgressButtons[size_t(index)]) return nullptr;
    return BuildProgressButtons[size_t(index)]->gameObject().GetComponentInChildren<platform::Slider>(true);
}

void Building::SetBuildButtonsInteractable(bool on) {
    for (auto& b : BuildProgressButtons)
        if (b) b->SetInteractable(on);
}

void Building::CloseWindows() {
    ContextWindowInstantiate::DestroyWindow();
    if (WindowBuilding) WindowBuilding->SetActive(false);
    ButtonCloseBoostPreview();
    ButtonCloseBuildPreview();
}

void Building::ButtonBuilding() {
    if (auto* hub = CampManager::instance.get()) {
        hub->LeftButtonChangeSprite(TypeForManager, true);
        hub->RigthButtonChangeSprite(TypeForManager, false);
    }
    // An open window returns here, before the hub is asked to close windows; only the side button
    // sprites have been refreshed by then.
    if (WindowBuilding && WindowBuilding->activeSelf()) return;
    if (auto* hub = CampManager::instance.get()) hub->CloseWindows(TypeForManager, true);
    if (WindowBuilding) WindowBuilding->SetActive(true);
}

void Building::ChangeDecriptionAndName() {
    if (currentBuildingIndex < 0 || currentBuildingIndex >= BuildCount) return;
    const auto& info = Info(currentBuildingIndex);
    if (BuildPreviewNameText) BuildPreviewNameText->SetText(Localizator::GetTextValue(info.nameKey));
    if (BuildPreviewDecscriptionText)
        BuildPreviewDecscriptionText->SetText(Localizator::GetTextValue(info.descriptionKey));
}

void Building::ButtonOpenBuildPreview(int i) {
    ContextWindowInstantiate::DestroyWindow();
    currentBuildingIndex = i;
    ChangeDecriptionAndName();
    if (BuildButton) {
        // The preview's button copies the state of the building's card, so the affordability
        // decided by CheckRequiredResources holds here as well. An index without a card leaves it
        // disabled.
        bool free = i >= 0 && i < int(BuildProgressButtons.size()) && BuildProgressButtons[size_t(i)] &&
                    BuildProgressButtons[size_t(i)]->interactable();
        BuildButton->SetInteractable(free && !job_);
    }
    if (WindowBuildPreview) {
        // Shown again so that its cost bar is laid out for this building.
        WindowBuildPreview->SetActive(false);
        WindowBuildPreview->SetActive(true);
    }
}

void Building::ButtonCloseBuildPreview() {
    if (WindowBuildPreview) WindowBuildPreview->SetActive(false);
}

// Refreshes the cost rows and, when no job is running, the build buttons. It runs at start, after
// each completion and whenever the resources change, so it has to be repeatable without side
// effects on the job.
void Building::CheckRequiredResources() {
    auto* hub = CampManager::instance.get();
    for (int index = 0; index < BuildCount; ++index) {
        bool met = false;
        if (index < int(ResoursesImagesAndText.size())) {
            const auto& row = ResoursesImagesAndText[size_t(index)];
            const auto* recipe = hub ? hub->Recipes().Craft(GetCraftType(index)) : nullptr;
            met = row.Show(recipe ? recipe->requiredResources : std::vector<Crafting_::RequiredResources::Resource>{});
            // Without a recipe the row is shown with an empty list, which must not count as a cost
            // that is met.
            met = met && recipe;
            if (IsBuilded(index)) row.SetVisible(false);
        }
        // During a job the buttons stay disabled as Build or LoadProgress left them; only the cost
        // rows are brought up to date.
        if (!job_ && index < int(BuildProgressButtons.size()) && BuildProgressButtons[size_t(index)])
            BuildProgressButtons[size_t(index)]->SetInteractable(met && !IsBuilded(index));
    }
    // The lean-to is the first lesson: it can always be started while nothing is building.
    if (!job_ && BuildProgressButtons.size() > size_t(LeanToIndex) && BuildProgressButtons[LeanToIndex] &&
        !IsBuilded(LeanToIndex))
        BuildProgressButtons[LeanToIndex]->SetInteractable(true);
}

void Building::Build() {
    if (job_) return;  // one build at a time
    int i = currentBuildingIndex;
    if (i < 0 || i >= BuildCount || IsBuilded(i)) return;
    // The cost is tested here too: a preview left open must not build what the stock cannot pay,
    // except the lean-to, which is free to start.
    auto* hub = CampManager::instance.get();
    const auto* recipe = hub ? hub->Recipes().Craft(GetCraftType(i)) : nullptr;
    if (i != LeanToIndex) {
        if (!recipe) return;
        // Every resource is tested before anything is taken, so a shortage in the last one leaves
        // the stock untouched.
        for (auto& r : recipe->requiredResources)
            if (PersonResources::GetResource(r.resource) < r.Count) return;
    }
    SetBuildButtonsInteractable(false);
    if (i < int(BoostButtons.size()) && BoostButtons[size_t(i)]) BoostButtons[size_t(i)]->gameObject().SetActive(true);
    platform::Slider* slider = SliderOf(i);
    if (slider) slider->gameObject().SetActive(true);
    job_.emplace(i, GetCraftType(i), Crafting_::GetItemCraftTime(GetCraftType(i)), slider);
    // A new serial makes a countdown or video callback that belongs to an earlier job stop when it
    // next compares its own number.
    ++jobSerial_;
    SaveProgress();
    StartCountdown();
    if (recipe)
        for (auto& r : recipe->requiredResources) PersonResources::DecResource(r.resource, r.Count);
    const auto& info = Info(i);
    MissionReports::BuildStarted(static_cast<B>(info.building), Localizator::GetTextValue(info.missionKey));
    SetBuildButtonsInteractable(false);
    ButtonCloseBuildPreview();
    // This needs job_ to be set, since the delay of the notification is the job's remaining time.
    PushNotify();
}

void Building::StartCountdown() { StartCoroutine(Countdown(jobSerial_)); }

// Each pass waits one real second and takes the job's boost off the remaining time. With 60 left
// and a boost of 2, the job is done after 30 waits. The serial ties the routine to the job it was
// started for.
platform::Routine Building::Countdown(uint64_t serial) {
    for (;;) {
        if (!job_ || jobSerial_ != serial) co_return;
        // The test comes before the wait, so a job restored with no time left completes without
        // another second. A speed-up that sets the time to zero is noticed here after the current
        // wait ends.
        if (job_->craftTime() <= 0) {
            BuildingIsDone();
            co_return;
        }
        SecondsToClockFormat(static_cast<int>(job_->craftTime()), job_->windowIndex());
        co_await platform::WaitForSecondsRealtime(1.0f);
        // The job can have ended or been replaced during the wait, so both conditions are tested
        // again before job_ is used.
        if (!job_ || jobSerial_ != serial) co_return;
        job_->SetCraftTime(job_->craftTime() - job_->boost());
        // Index 1, the lean-to, is left out, so the price text set by ButtonOpenBoostPreview is
        // not refreshed over while the preview is open.
        if (boostPreviewIndex != 1 && WindowBoostPreview && WindowBoostPreview->activeSelf())
            CheckCrystalCount(job_->craftTime());
    }
}

// The order matters. The index is copied before job_ is cleared, the built flag is stored and the
// card hidden before BuildButtonsSort reads them, and CheckRequiredResources comes last because it
// enables buttons only when there is no job.
void Building::BuildingIsDone() {
    if (!job_) return;
    int i = job_->windowIndex();
    boost = boostDefault;
    // Without this the next LoadProgress would find a record of a job that has already finished.
    PlayerPrefs::DeleteKey(ProcessSaveKey);
    job_.reset();
    ++jobSerial_;
    if (auto* s = SliderOf(i)) s->gameObject().SetActive(false);
    if (i < int(Timers.size()) && Timers[size_t(i)]) Timers[size_t(i)]->SetText("");
    const auto& info = Info(i);
    MissionReports::Built(static_cast<B>(info.building), Localizator::GetTextValue(info.missionKey));
    if (i < int(BoostButtons.size()) && BoostButtons[size_t(i)]) BoostButtons[size_t(i)]->gameObject().SetActive(false);
    if (i < int(ResoursesImagesAndText.size())) ResoursesImagesAndText[size_t(i)].SetVisible(false);
    PlayerPrefs::SetInt(BuildedKey + std::to_string(i), 1);
    if (auto* hub = CampManager::instance.get()) hub->OpenCampButton(info.campButton);
    if (auto* b = ButtonsPos.size() > size_t(i) ? ButtonsPos[size_t(i)].get() : nullptr) b->SetActive(false);
    BuildButtonsSort();
    for (int k = 0; k < BuildCount && k < int(BuildProgressButtons.size()); ++k)
        if (BuildProgressButtons[size_t(k)]) BuildProgressButtons[size_t(k)]->SetInteractable(!IsBuilded(k));
    CheckRequiredResources();
}

// Rearranges the cards only once the lean-to stands; in other cases they keep their order. The
// places are the recorded ones, so calling it again gives the same result.
void Building::BuildButtonsSort() {
    if (ButtonsPos.size() < size_t(BuildCount) || basePos_.size() < size_t(BuildCount)) return;
    bool fire = IsBuilded(0), leanTo = IsBuilded(1), fence = IsBuilded(2);
    auto moveTo = [this](int button, int place) {
        if (auto* o = ButtonsPos[size_t(button)].get(); o && o->IsUI())
            o->rect().anchoredPosition = basePos_[size_t(place)];
    };
    if (leanTo) {
        if (!fire && !fence) {
            // With only the lean-to built, the fence takes place 0 and the bonfire place 1.
            // CloseUpCards then changes the x values but keeps the order these moves set.
            moveTo(2, 0);
            moveTo(0, 1);
        } else if (fire && !fence) {
            moveTo(2, 1);
        } else if (!fire && fence) {
            moveTo(0, 1);
        }
    }
    CloseUpCards();
}

// The cards left stand side by side in the middle of the sheet, in their order, without the gap
// a built one leaves.
void Building::CloseUpCards() {
    std::vector<platform::GameObject*> shown;
    for (int i = 0; i < BuildCount && i < int(ButtonsPos.size()); ++i)
        if (auto* o = ButtonsPos[size_t(i)].get(); o && o->IsUI() && o->activeSelf()) shown.push_back(o);
    // With every building standing the sheet would be an empty box: it says so instead.
    if (auto* line = AllBuilt.get(); line && line->activeSelf() != shown.empty()) line->SetActive(shown.empty());
    if (shown.empty() || basePos_.size() < 2) return;
    // Sorting by the present x rather than by index keeps the order BuildButtonsSort has just
    // chosen.
    std::stable_sort(shown.begin(), shown.end(), [](platform::GameObject* a, platform::GameObject* b) {
        return a->rect().anchoredPosition.x < b->rect().anchoredPosition.x;
    });
    float step = basePos_[1].x - basePos_[0].x;
    // The last place is read by index here; BuildButtonsSort, the caller, has already made sure
    // that there are BuildCount places.
    float middle = (basePos_[0].x + basePos_[size_t(BuildCount - 1)].x) / 2;
    // With places at -200, 0 and 200, the step is 200 and the middle 0: two cards go to -100 and
    // 100, and a single card goes to 0.
    for (size_t k = 0; k < shown.size(); ++k)
        shown[k]->rect().anchoredPosition.x = middle + (float(k) - float(shown.size() - 1) / 2) * step;
}

// Built cards are hidden before the sort because CloseUpCards counts the active ones. Only then is
// a saved job looked for, and a record that does not fit is deleted so that it is not tried again.
void Building::LoadProgress() {
    for (int i = 0; i < BuildCount; ++i)
        if (IsBuilded(i)) {
            if (i < int(ResoursesImagesAndText.size())) ResoursesImagesAndText[size_t(i)].SetVisible(false);
            if (i < int(BuildProgressButtons.size()) && BuildProgressButtons[size_t(i)]) {
                BuildProgressButtons[size_t(i)]->SetInteractable(false);
                BuildProgressButtons[size_t(i)]->gameObject().SetActive(false);
            }
        }
    BuildButtonsSort();
    std::string record = PlayerPrefs::GetString(ProcessSaveKey, DataTimeStamp::Clear);
    if (record == DataTimeStamp::Clear) return;
    currentBuildingIndex = PlayerPrefs::GetInt(CurrentBuildingIndexKey, 0);
    // A building that already stands is refused too, otherwise the restored job would build it a
    // second time.
    if (currentBuildingIndex < 0 || currentBuildingIndex >= BuildCount || IsBuilded(currentBuildingIndex)) {
        platform::Log::Warning(ProcessSaveKey +
                               ": the stored build index does not name a building left to build; no build");
        PlayerPrefs::DeleteKey(ProcessSaveKey);
        currentBuildingIndex = 0;
        return;
    }
    SetBuildButtonsInteractable(false);
    platform::Slider* slider = SliderOf(currentBuildingIndex);
    // The seconds since the last saved date go to FromRecord along with the record; SaveProgress
    // writes that date even when no job is running.
    int elapsed = GetSecondSinceLastSession();
    EditorLog("Subtract data time: " + std::to_string(elapsed) + " sec");
    auto item = Crafting_::Item::FromRecord(currentBuildingIndex, record, slider, elapsed);
    // The restored item must be of the type that belongs to the stored index; otherwise its
    // completion would mark a different building as built.
    if (!item || item->GetItemType() != GetCraftType(currentBuildingIndex)) {
        if (item)
            platform::Log::Warning(ProcessSaveKey + ": the stored build is not the building of its slot; no build");
        PlayerPrefs::DeleteKey(ProcessSaveKey);
        // All buttons are enabled again only for the moment: Start calls CheckRequiredResources
        // next, which disables those that are built or cannot be paid for.
        SetBuildButtonsInteractable(true);
        return;
    }
    if (slider) slider->gameObject().SetActive(true);
    job_ = std::move(item);
    ++jobSerial_;
    EditorLog("Load building progress data: " + record);
    StartCountdown();
    // The countdown may already have completed a job whose time ran out during the absence, which
    // clears job_, so it is tested again.
    if (job_) {
        int i = job_->windowIndex();
        if (i < int(BoostButtons.size()) && BoostButtons[size_t(i)])
            BoostButtons[size_t(i)]->gameObject().SetActive(true);
        // Any boost other than the default is brought back as boostCoefficient, and the boost
        // button gets its used state and label again.
        if (job_->boost() != boostDefault) ButtonBoostBuildProgress();
        SetBuildButtonsInteractable(false);
    }
}

// The record is written only while a job exists, and BuildingIsDone removes it, so the two stay in
// step. The date is saved in either case.
void Building::SaveProgress() {
    if (job_) {
        PlayerPrefs::SetInt(CurrentBuildingIndexKey, job_->windowIndex());
        PlayerPrefs::SetString(ProcessSaveKey, job_->GetSaveString());
        EditorLog("Save building progress data: " + job_->GetSaveString());
    }
    SaveDataTime();
    EditorLog("Save modification data time: " + PlayerPrefs::GetString(DateTimeSaveKey()));
}

void Building::ButtonOpenBoostPreview(int i) {
    if (!job_) return;
    boostPreviewIndex = i;
    OpenBoostPreview(job_->craftTime());
    // This follows OpenBoostPreview so that the free label and the enabled button replace what the
    // ordinary price display has set.
    if (LeanToIsFree() && CRYSTALS_text) {
        CRYSTALS_text->SetText(Localizator::GetTextValue("Camp.Storage.Accelerate.Free"));
        if (BoostCrystalButton) BoostCrystalButton->SetInteractable(true);
    }
}

// A refused payment returns before anything changes. Otherwise the new time is saved and the
// notification is scheduled from it, while the building itself completes on the countdown's next
// pass.
void Building::ButtonBoostCraftProgress_Crystals() {
    if (!job_) return;
    float left = job_->craftTime();
    // The lean-to's speed-up is free during the first camp lesson, as its label says.
    if (LeanToIsFree())
        left = 0;
    else if (!PayCrystalSpeedUp(left))
        return;
    job_->SetCraftTime(left);
    SaveProgress();
    PushNotify();
    ButtonCloseBoostPreview();
}

// Step 19 is still free and step 20 is paid. The same test serves the label and the charge, which
// keeps the two in agreement.
bool Building::LeanToIsFree() const {
    return job_ && job_->windowIndex() == LeanToIndex && TutorialGate::MainStep() < FirstPaidTutorialStep;
}

void Building::ButtonBoostCraftProgress_ADS() {
    if (!job_) return;
    // The callback can arrive after this component is gone or after another job has begun. The
    // weak reference covers the first case and the serial the second, so a late video never
    // shortens the wrong job.
    platform::Ref<Building> self(this);
    uint64_t serial = jobSerial_;
    RequestVideoSpeedUp([self, serial] {
        Building* b = self.get();
        if (!b || !b->job_ || b->jobSerial_ != serial) return;
        b->job_->DecimationTime(decimSeconds_ADS);
        b->SaveProgress();
        b->PushNotify();
    });
}

void Building::ButtonBoostBuildProgress() {
    boost = boostCoefficient;
    if (job_) job_->SetBoost(boostCoefficient);
    if (currentBuildingIndex >= 0 && currentBuildingIndex < int(BoostButtons.size()) &&
        BoostButtons[size_t(currentBuildingIndex)]) {
        auto* b = BoostButtons[size_t(currentBuildingIndex)].get();
        b->SetInteractable(false);
        if (auto* t = b->gameObject().GetComponentInChildren<platform::Text>(true))
            t->SetText(Localizator::GetTextValue("Camp.Storage.Acelerate.2"));
    }
}

void Building::PushNotify() {
    if (!job_) return;
    const char* key = Info(job_->windowIndex()).pushKey;
    if (job_->windowIndex() == LeanToIndex || !*key) return;
    // The time can be below zero, for example when a boost of 2 is taken from 1 second left, so it
    // is raised to zero.
    ManagerNotify::BuildPostNotifiaction(std::max(0.0f, job_->craftTime()), key);
}
