/*
 * Runs the upgrades of one camp object as timed jobs that survive a closed game. Awake restores
 * the reached level and prepares the rows, Start restores a saved job, and Modificate begins a new
 * one when the stock covers the recipe. Countdown lowers the job's time about once a second until
 * ModificationIsDone raises the level and redraws the rows. The speed-up handlers act through the
 * job's time or the rate, which Countdown picks up on its next pass. jobSerial_ changes whenever a
 * job starts or ends, so a coroutine or callback bound to an older job stops itself.
 */
#include "camp/Modification.h"

#include "camp/BuildingsState.h"
#include "camp/CampManager.h"
#include "camp/DataTimeStamp.h"
#include "camp/InteractiveButtonsControl.h"
#include "camp/MissionReports.h"
#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using platform::PlayerPrefs;
using B = BuildingsState::BuildingsTimeParameters;

Modification::Modification() {
    TypeForManager = CampManager_::TypeForCampManager::Bonfire;
    Expose("ButtonModifications", &Modification::ButtonModifications);
    Expose("Modificate", &Modification::Modificate);
    Expose("ButtonOpenBoostPreview", &Modification::ButtonOpenBoostPreview);
    Expose("ButtonCloseBoostPreview", &Modification::ButtonCloseBoostPreview);
    Expose("ButtonBoostModificationProgress", &Modification::ButtonBoostModificationProgress);
    Expose("ButtonBoostModificationProgress_ADS", &Modification::ButtonBoostModificationProgress_ADS);
    Expose("ButtonBoostModificationProgress_Crystals", &Modification::ButtonBoostModificationProgress_Crystals);
    Expose("EnableBoost", &Modification::EnableBoost);
    Expose("DisableBoost", &Modification::DisableBoost);
}

// The button and cost lists are indexed by level. Entry 0 belongs to the starting level and is
// never offered, so the first upgrade uses entry 1 and three entries are expected.
void Modification::Deserialize(const platform::Fields& f) {
    ReadJobFields(f);
    f.Get("ModificateType", ModificateType);
    f.Get("WindowModification", WindowModification);
    f.Get("AllModificatedBack", AllModificatedBack);
    f.Get("ModificationProgressButtons", ModificationProgressButtons);
    f.Get("BoostButtons", BoostButtons);
    ResoursesImagesAndText = Modification_::ResoursesImagesAndText::ReadList(f, "ResoursesImagesAndText");
    if (ModificationProgressButtons.size() != size_t(levelMax + 1))
        f.Error("ModificationProgressButtons", "needs one upgrade button per level 0 to 2");
}

// The saved keys use the name of TypeForManager, while recipes, durations and records go by
// ModificateType. Two components with the same TypeForManager would share one saved level.
void Modification::Awake() {
    std::string t(CampManager_::Name(TypeForManager));
    SetDateKey("ModificatonDataTime" + t);
    ProcessSaveKey = "ItemsInProcessModification" + t;
    LevelKey = "ModificationLevel" + t;
    BoostedKey = "ModificationBoosted" + t;
    itemLevel = std::clamp(PlayerPrefs::GetInt(LevelKey, 0), 0, levelMax);
    EditorLog("Current item level " + std::string(Modification_::Name(ModificateType)) + ": " +
              std::to_string(itemLevel));
    // Positions are taken before HideModificatedSlots moves a row. A level without a UI row still
    // pushes a zero vector, so an index in basePos_ stays equal to the level.
    for (int l = 0; l <= levelMax; ++l) {
        auto* row = RowOf(l);
        basePos_.push_back(row && row->IsUI() ? row->rect().anchoredPosition : platform::Vector2{});
    }
    for (int l = 1; l <= levelMax; ++l)
        if (auto* s = SliderOf(l)) s->gameObject().SetActive(false);
    HideModificatedSlots();
    if (itemLevel >= 1)
        if (auto* bar = platform::FindObjectOfType<InteractiveButtonsControl>()) bar->ChangeSprite(ModificateType);
    for (size_t l = 1; l < Timers.size(); ++l)
        if (Timers[l]) Timers[l]->SetText("");
    ModificateButtonsInteractable();
}

// The saved job must be back before the costs are checked, because CheckRequiredResources keeps
// the next button off while job_ is set.
void Modification::Start() {
    LoadProgress();
    CheckRequiredResources();
}

void Modification::OnDestroy() { SaveProgress(); }
void Modification::OnApplicationPause(bool paused) {
    if (paused) SaveProgress();
}
void Modification::OnApplicationQuit() { SaveProgress(); }

// Null for a level out of range lets callers ask for itemLevel + 1 even at the top: at level 2
// they ask for 3 and get nothing.
platform::Button* Modification::UpgradeButton(int level) const {
    return level >= 0 && level < int(ModificationProgressButtons.size())
               ? ModificationProgressButtons[size_t(level)].get()
               : nullptr;
}

// The argument true includes inactive objects, which is needed because Awake switches the sliders
// off.
platform::Slider* Modification::SliderOf(int level) const {
    auto* b = UpgradeButton(level);
    return b ? b->gameObject().GetComponentInChildren<platform::Slider>(true) : nullptr;
}

// The window is never returned as a row; otherwise hiding a reached level would hide the whole
// window.
platform::GameObject* Modification::RowOf(int level) const {
    auto* b = UpgradeButton(level);
    if (!b) return nullptr;
    platform::GameObject* parent = b->gameObject().parent();
    return parent && parent != WindowModification.get() ? parent : &b->gameObject();
}

// A level reached takes its row away and the next row moves up into its place; "Fully upgraded"
// shows once no level is left to offer.
void Modification::HideModificatedSlots() {
    // At level 1, row 1 goes and row 2 takes the place kept in basePos_[1]. At level 2 both rows
    // go.
    for (int l = 1; l <= std::min(itemLevel, levelMax); ++l)
        if (auto* row = RowOf(l)) row->SetActive(false);
    if (itemLevel == 1)
        if (auto* row = RowOf(2); row && row->IsUI() && basePos_.size() > 1) row->rect().anchoredPosition = basePos_[1];
    if (AllModificatedBack) AllModificatedBack->SetActive(itemLevel >= levelMax);
}

void Modification::ModificateButtonsInteractable() {
    for (auto& b : ModificationProgressButtons)
        if (b) b->SetInteractable(false);
    // At most one button comes back on, that of the next level, and none while a job runs.
    if (!job_)
        if (auto* b = UpgradeButton(itemLevel + 1)) b->SetInteractable(true);
}

void Modification::HideRequiredResourcesList(int level) {
    if (level >= 0 && level < int(ResoursesImagesAndText.size()))
        ResoursesImagesAndText[size_t(level)].SetVisible(false);
}

// Refreshes the cost lists and turns the next upgrade button on only if its costs are met and no
// job runs. Without a hub or a recipe it returns early and the buttons keep their last state.
void Modification::CheckRequiredResources() {
    if (itemLevel >= levelMax) {
        HideRequiredResourcesList(1);
        HideRequiredResourcesList(2);
        return;
    }
    auto* hub = CampManager::instance.get();
    const auto* recipe = hub ? hub->Recipes().Upgrade(ModificateType) : nullptr;
    if (!recipe) return;
    bool nextMet = false;
    for (int level = 1; level <= levelMax; ++level) {
        if (level >= int(ResoursesImagesAndText.size()) || level >= int(recipe->resourcesForLevels.size())) continue;
        const auto& resources = recipe->resourcesForLevels[size_t(level)].requiredResources;
        bool met = ResoursesImagesAndText[size_t(level)].Show(resources);
        // An empty cost list counts as not met, so it leaves the button off.
        if (level == itemLevel + 1) nextMet = met && !resources.empty();
        // The hide comes after Show, so a reached level's list ends up hidden whatever Show did
        // with it.
        if (level <= itemLevel) HideRequiredResourcesList(level);
    }
    if (auto* b = UpgradeButton(itemLevel + 1)) b->SetInteractable(nextMet && !job_);
}

void Modification::CloseWindows() {
    if (WindowModification) WindowModification->SetActive(false);
    ButtonCloseBoostPreview();
}

void Modification::ButtonModifications() {
    if (auto* hub = CampManager::instance.get()) {
        hub->LeftButtonChangeSprite(TypeForManager, false);
        hub->RigthButtonChangeSprite(TypeForManager, true);
    }
    // Done before the early return, so a tap while the window is open still refreshes the costs.
    CheckRequiredResources();
    if (WindowModification && WindowModification->activeSelf()) return;
    if (auto* hub = CampManager::instance.get()) hub->CloseWindows(TypeForManager, true);
    if (WindowModification) WindowModification->SetActive(true);
}

// Tests every cost first, then sets up and saves the job, and takes the resources last. A failed
// test returns before anything has changed.
void Modification::Modificate() {
    if (job_ || itemLevel >= levelMax) return;
    int L = itemLevel + 1;
    // Paying is tested here too: a window left open must not start what the stock cannot pay.
    auto* hub = CampManager::instance.get();
    const auto* recipe = hub ? hub->Recipes().Upgrade(ModificateType) : nullptr;
    if (!recipe || L >= int(recipe->resourcesForLevels.size())) return;
    const auto& resources = recipe->resourcesForLevels[size_t(L)].requiredResources;
    for (auto& r : resources)
        if (PersonResources::GetResource(r.resource) < r.Count) return;
    if (L < int(BoostButtons.size()) && BoostButtons[size_t(L)]) BoostButtons[size_t(L)]->gameObject().SetActive(true);
    if (auto* b = UpgradeButton(L)) b->SetInteractable(false);
    platform::Slider* slider = SliderOf(L);
    if (slider) slider->gameObject().SetActive(true);
    // job_ is set before the resources are taken. If that change of stock calls
    // ResourcesWasChanged, CheckRequiredResources already sees a running job and keeps the button
    // off.
    job_.emplace(ModificateType, Modification_::GetItemModificationTime(ModificateType), slider, L);
    // Must come before StartCountdown, which hands the current serial to the coroutine; with an
    // outdated number the countdown would end itself early.
    ++jobSerial_;
    SaveProgress();
    StartCountdown();
    for (auto& r : resources) PersonResources::DecResource(r.resource, r.Count);
    platform::Log::Info(std::string(Modification_::Name(ModificateType)));
    if (int id = Modification_::MissionBuilding(ModificateType); id >= 0)
        MissionReports::UpgradeStarted(static_cast<B>(id));
}

void Modification::StartCountdown() { StartCoroutine(Countdown(jobSerial_)); }

// Ends itself once its job is gone or replaced, which is tested again after each wait. The time is
// tested before the wait, so a job restored with nothing left finishes without a delay.
platform::Routine Modification::Countdown(uint64_t serial) {
    for (;;) {
        if (!job_ || jobSerial_ != serial) co_return;
        if (job_->modificateTime() <= 0) {
            ModificationIsDone();
            co_return;
        }
        SecondsToClockFormat(static_cast<int>(job_->modificateTime()), job_->level());
        co_await platform::WaitForSecondsRealtime(1.0f);
        if (!job_ || jobSerial_ != serial) co_return;
        // boost is how many upgrade seconds one tick removes: at 2, the last 600 seconds would
        // take 300 ticks.
        job_->SetModificateTime(job_->modificateTime() - boost);
        CheckCrystalCount(job_->modificateTime());
    }
}

// L and the progress bar are reached through job_, so both are dealt with before the reset.
// Raising the serial afterwards makes callbacks still waiting on this job stale.
void Modification::ModificationIsDone() {
    if (!job_) return;
    int L = job_->level();
    itemLevel = std::min(itemLevel + 1, levelMax);
    EditorLog("Modification is done: " + std::string(Modification_::Name(ModificateType)) + " " + std::to_string(L));
    PlayerPrefs::SetInt(LevelKey, L);
    PlayerPrefs::SetFloat(BoostedKey, 1);
    boost = boostDefault;
    PlayerPrefs::DeleteKey(ProcessSaveKey + std::to_string(L));
    job_->DisableProgressBar();
    job_.reset();
    ++jobSerial_;
    if (L < int(BoostButtons.size()) && BoostButtons[size_t(L)]) BoostButtons[size_t(L)]->gameObject().SetActive(false);
    if (auto* hub = CampManager::instance.get()) hub->Modificated(TypeForManager, L);
    HideRequiredResourcesList(L);
    if (L < int(Timers.size()) && Timers[size_t(L)]) Timers[size_t(L)]->SetText("");
    // After level 1 this turns button 2 on, and CheckRequiredResources then turns it off again if
    // its costs are not met. That call needs job_ already reset, since a running job blocks the
    // button.
    for (int l = 1; l <= levelMax; ++l)
        if (auto* b = UpgradeButton(l)) b->SetInteractable(l > L);
    CheckRequiredResources();
    if (int id = Modification_::MissionBuilding(ModificateType); id >= 0) MissionReports::Upgraded(static_cast<B>(id));
    HideModificatedSlots();
    if (auto* bar = platform::FindObjectOfType<InteractiveButtonsControl>()) bar->ChangeSprite(ModificateType);
    SaveDataTime();
}

// Restores the upgrade saved for the next level, less the seconds since the last session. A
// missing key reads as Clear, which means no job. With 1200 seconds left and 1300 gone, the job
// comes back at -100 and Countdown finishes it at its first test.
void Modification::LoadProgress() {
    if (itemLevel >= levelMax) return;
    std::string key = ProcessSaveKey + std::to_string(itemLevel + 1);
    std::string record = PlayerPrefs::GetString(key, DataTimeStamp::Clear);
    if (record == DataTimeStamp::Clear) return;
    int L = itemLevel + 1;
    int elapsed = GetSecondSinceLastSession();
    platform::Slider* slider = SliderOf(L);
    auto item = Modification_::Item::FromRecord(record, slider, elapsed);
    // A rejected record is deleted so that it is not read again at the next start. FromRecord has
    // already logged one it could not parse, so only a mismatch is logged here.
    if (!item || item->level() != L || item->GetItemType() != ModificateType) {
        if (item) platform::Log::Warning(key + ": the stored upgrade is not the next level of this object; no upgrade");
        PlayerPrefs::DeleteKey(key);
        return;
    }
    if (L < int(BoostButtons.size()) && BoostButtons[size_t(L)]) BoostButtons[size_t(L)]->gameObject().SetActive(true);
    if (PlayerPrefs::GetFloat(BoostedKey, 1) != 1) {
        MarkBoosted(L);
        boost = boostCoefficient;
    }
    if (auto* b = UpgradeButton(L)) b->SetInteractable(false);
    if (slider) slider->gameObject().SetActive(true);
    EditorLog("Subtract data time: " + std::to_string(elapsed) + " sec");
    job_ = std::move(item);
    ++jobSerial_;
    EditorLog("Load modification progress data: " + record);
    StartCountdown();
    // A finished restore deleted its key; a running one keeps it until the next save rewrites it.
}

// The time left means something only next to the date stamp, from which LoadProgress works out the
// time passed, so both are written in one call.
void Modification::SaveProgress() {
    if (job_) {
        PlayerPrefs::SetString(ProcessSaveKey + std::to_string(job_->level()), job_->GetSaveString());
        EditorLog("Save modifications progress data: " + job_->GetSaveString());
    }
    SaveDataTime();
    EditorLog("Save modification data time: " + PlayerPrefs::GetString(DateTimeSaveKey()));
}

void Modification::MarkBoosted(int level) {
    if (level < 0 || level >= int(BoostButtons.size()) || !BoostButtons[size_t(level)]) return;
    auto* b = BoostButtons[size_t(level)].get();
    b->SetInteractable(false);
    if (auto* t = b->gameObject().GetComponentInChildren<platform::Text>(true))
        t->SetText(Localizator::GetTextValue("Camp.Storage.Acelerate.2"));
}

void Modification::ButtonOpenBoostPreview(int i) {
    boostIndex = i;
    if (!job_) return;
    OpenBoostPreview(job_->modificateTime());
}

void Modification::ButtonBoostModificationProgress() {
    ButtonCloseBoostPreview();
    MarkBoosted(boostIndex);
    boost = boostCoefficient;
    PlayerPrefs::SetFloat(BoostedKey, 1);
}

void Modification::ButtonBoostModificationProgress_ADS() {
    if (!job_) return;
    platform::Ref<Modification> self(this);
    uint64_t serial = jobSerial_;
    // When the callback runs, the component may be gone or another upgrade may be running. The
    // serial taken at the request makes the reward count only for the upgrade it was asked for.
    RequestVideoSpeedUp([self, serial] {
        Modification* m = self.get();
        if (!m || !m->job_ || m->jobSerial_ != serial) return;
        m->job_->DecimationTime(decimSeconds_ADS);
        m->SaveProgress();
    });
}

void Modification::ButtonBoostModificationProgress_Crystals() {
    if (!job_) return;
    float left = job_->modificateTime();
    // left goes in as the current time, and what it holds after the payment becomes the new time.
    // A refused payment leaves the job as it was.
    if (!PayCrystalSpeedUp(left)) return;
    job_->SetModificateTime(left);
    SaveProgress();
    ButtonCloseBoostPreview();
}
