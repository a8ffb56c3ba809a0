/*
 * Runs timed crafting in the camp: the preview, the payment, the countdown, the speed-ups and the
 * saved progress. Jobs in ItemsInProcess each occupy one craft point, an index shared by the
 * progress buttons, timers and open flags. CraftItem hands a paid job to Begin, whose Countdown
 * ends in CraftingIsDone, where the item is delivered and the point freed. LoadProgress feeds
 * stored jobs into the same path. Awake must prepare the save keys and open points before Start
 * loads anything.
 */
#include "camp/Crafting.h"

#include <algorithm>

#include "camp/CampManager.h"
#include "camp/ContextWindowCaller.h"
#include "camp/ContextWindowInstantiateDynamic.h"
#include "camp/DataTimeStamp.h"
#include "camp/MissionReports.h"
#include "level/BoostsKeeper.h"
#include "localization/Localizator.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/FirebaseSendAnalytics.h"

using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;
using Crafting_::CraftType;

Crafting::Crafting() {
    // The save keys are built from this type in Awake, so a change after that no longer reaches
    // them.
    TypeForManager = CampManager_::TypeForCampManager::Bonfire;
    Expose("ButtonCrafting", &Crafting::ButtonCrafting);
    Expose("ButtonOpenCraftPreview", &Crafting::ButtonOpenCraftPreview);
    Expose("ButtonCloseCraftPreview", &Crafting::ButtonCloseCraftPreview);
    Expose("ButtonCloseBoostPreview", &Crafting::ButtonCloseBoostPreview);
    Expose("CraftItem", &Crafting::CraftItem);
    Expose("ButtonOpenBoostPreview", &Crafting::ButtonOpenBoostPreview);
    Expose("ButtonBoostCraftProgress", &Crafting::ButtonBoostCraftProgress);
    Expose("ButtonBoostCraftProgress_ADS", &Crafting::ButtonBoostCraftProgress_ADS);
    Expose("ButtonBoostCraftProgress_Crystals", &Crafting::ButtonBoostCraftProgress_Crystals);
}

void Crafting::Deserialize(const platform::Fields& f) {
    ReadJobFields(f);
    f.Get("WindowCrafting", WindowCrafting);
    f.Get("WindowCraftPreview", WindowCraftPreview);
    for (auto& e : f.List("ContentImages")) {
        ContentImage c;
        e.Get("type", c.type);
        e.Get("image", c.image);
        // An unknown type is reported and left out, so the lookups that follow from this list find
        // their info.
        if (!Crafting_::Info(c.type)) e.Error("type", "not a craft type");
        else ContentImages.push_back(c);
    }
    f.Get("InformationProgressButtons", InformationProgressButtons);
    f.Get("ClosedCraftPointImage", ClosedCraftPointImage);
    f.Get("SelectedItemImage", SelectedItemImage);
    f.Get("PreviewIcons", PreviewIcons);
    f.Get("PreviewTexts", PreviewTexts);
    f.Get("ItemNames", ItemNames);
    f.Get("ItemDescriptions", ItemDescriptions);
    f.Get("CraftTimeText", CraftTimeText);
    f.Get("CraftButton", CraftButton);
    if (PreviewIcons.size() != PreviewTexts.size()) f.Error("PreviewTexts", "needs as many texts as PreviewIcons");
    if (InformationProgressButtons.empty()) f.Error("InformationProgressButtons", "needs at least one craft point");
}

void Crafting::Awake() {
    // The type's name is part of each key, so crafting objects of different types keep separate
    // records.
    std::string t(CampManager_::Name(TypeForManager));
    ProcessSaveKey = "ItemsInProcessCraft" + t;
    OpenedPointKey = "OpenedCraftPointWindow" + t;
    SetDateKey("CraftDataTime" + t);
    // Every progress button starts hidden; LoadProgress shows those that get a stored job.
    for (auto& p : InformationProgressButtons)
        if (p) p->SetActive(false);
    CraftPointsIsActive.assign(InformationProgressButtons.size(), false);
    for (size_t n = 0; n < CraftPointsIsActive.size(); ++n) {
        // Point 0 is open from the start. The others need the "true" that OpenCraftPoint stores.
        bool open = n == 0 || PlayerPrefs::GetString(OpenedPointKey + std::to_string(n), "false") == "true";
        CraftPointsIsActive[n] = open;
        if (n > 0 && n < ClosedCraftPointImage.size() && ClosedCraftPointImage[n]) ClosedCraftPointImage[n]->SetActive(!open);
    }
    for (auto& t2 : Timers)
        if (t2) t2->SetText("");
}

void Crafting::Start() {
    // Jobs come first: they occupy points, and one with no time left can be delivered during
    // loading and change the stock that the icons are then drawn from.
    LoadProgress();
    ResourcesWasChanged();
}

void Crafting::OnDestroy() { SaveProgress(); }
void Crafting::OnApplicationPause(bool paused) {
    // A mobile system may end a paused app without any further call, so progress is saved on the
    // way into the pause.
    if (paused) SaveProgress();
}
void Crafting::OnApplicationQuit() { SaveProgress(); }

bool Crafting::Offers(int type) const {
    for (auto& c : ContentImages)
        if (static_cast<int>(c.type) == type) return true;
    return false;
}

// An item can be crafted if it is offered here and the stock covers each resource: needs of 3 and
// 2 against a stock of 3 and 1 give false. A missing or empty recipe counts as not craftable, not
// as free. Whether a craft point is free is a separate question, which callers ask themselves.
bool Crafting::CheckPossibilityToCraft(int index) const {
    auto* hub = CampManager::instance.get();
    if (!hub || !Offers(index)) return false;
    const auto* recipe = hub->Recipes().Craft(static_cast<CraftType>(index));
    if (!recipe || recipe->requiredResources.empty()) return false;
    for (auto& r : recipe->requiredResources)
        if (PersonResources::GetResource(r.resource) < r.Count) return false;
    return true;
}

void Crafting::ResourcesWasChanged() {
    auto* hub = CampManager::instance.get();
    for (auto& c : ContentImages) {
        if (!c.image || !hub) continue;
        int kind = Crafting_::CraftTypeAdapter_ForItem(c.type, Crafting_::NoKind);
        // The icon shows only whether the resources suffice; a lack of free points affects just
        // the Craft button below.
        if (kind != Crafting_::NoKind) hub->ShowIcon(c.image.get(), static_cast<Kind>(kind), !CheckPossibilityToCraft(int(c.type)));
    }
    // A closed preview needs no update, because opening it sets the button anew.
    if (WindowCraftPreview && WindowCraftPreview->activeSelf() && CraftButton)
        CraftButton->SetInteractable(CheckPossibilityToCraft(itemSelected) && ContainsFreeCraftPoint());
}

void Crafting::CloseWindows() {
    if (WindowCrafting) WindowCrafting->SetActive(false);
    ButtonCloseBoostPreview();
    ButtonCloseCraftPreview();
}

void Crafting::ButtonCrafting() {
    if (auto* hub = CampManager::instance.get()) {
        hub->LeftButtonChangeSprite(TypeForManager, true);
        hub->RigthButtonChangeSprite(TypeForManager, false);
    }
    // The side buttons' sprites are refreshed even when the window is already open; only the rest
    // is skipped.
    if (WindowCrafting && WindowCrafting->activeSelf()) return;
    // The hub closes windows before this one is shown, so whatever it closes, this window ends up
    // open.
    if (auto* hub = CampManager::instance.get()) hub->CloseWindows(TypeForManager, true);
    if (WindowCrafting) WindowCrafting->SetActive(true);
}

// Serves both the craft preview and the boost preview. A type without info blanks the labels, so
// the previous item's text does not linger, and an item without a description key gets an empty
// description.
void Crafting::ChangeDescriptionsAndNames(int index) {
    const auto* info = Crafting_::Info(static_cast<CraftType>(index));
    std::string name = info ? Localizator::GetTextValue(info->nameKey) : "";
    std::string desc = info && !info->descriptionKey.empty() ? Localizator::GetTextValue(info->descriptionKey) : "";
    for (auto& t : ItemNames)
        if (t) t->SetText(name);
    for (auto& t : ItemDescriptions)
        if (t) t->SetText(desc);
}

void Crafting::ButtonOpenCraftPreview(int i) {
    auto* hub = CampManager::instance.get();
    if (CraftButton) CraftButton->SetInteractable(CheckPossibilityToCraft(i) && ContainsFreeCraftPoint());
    if (WindowCraftPreview) WindowCraftPreview->SetActive(true);
    // CraftItem and ResourcesWasChanged later work on this selection.
    itemSelected = i;
    int kind = Crafting_::CraftTypeAdapter_ForItem(static_cast<CraftType>(i), Crafting_::NoKind);
    if (hub && SelectedItemImage && kind != Crafting_::NoKind) hub->ShowIcon(SelectedItemImage.get(), static_cast<Kind>(kind), false);
    std::vector<int> counts;
    // The kinds and counts run in parallel: counts[j] is the amount needed of kinds[j].
    std::vector<Kind> kinds = hub ? hub->GetArrayOfRequiredResources(static_cast<CraftType>(i), counts) : std::vector<Kind>{};
    // The open information window may hang on a preview icon that the loop reuses or hides.
    ContextWindowInstantiateDynamic::DestroyWindow();
    for (size_t j = 0; j < PreviewIcons.size(); ++j) {
        platform::Image* icon = PreviewIcons[j].get();
        platform::Text* text = j < PreviewTexts.size() ? PreviewTexts[j].get() : nullptr;
        bool shown = j < kinds.size();
        if (icon) icon->gameObject().SetActive(shown);
        if (text) text->gameObject().SetActive(shown);
        if (!shown) continue;
        bool enough = PersonResources::GetResource(kinds[j]) >= counts[j];
        if (icon) {
            // The hub cannot be null here: without it kinds is empty, and each slot has left the
            // loop body above.
            hub->ShowIcon(icon, kinds[j], !enough);
            ContextWindowCaller::Attach(&icon->gameObject(), &icon->gameObject(), kinds[j]);
        }
        if (text) {
            text->SetText(std::to_string(PersonResources::GetResource(kinds[j])) + "/" + std::to_string(counts[j]));
            text->color = enough ? platform::Color{0.16f, 0.42f, 0.16f, 1} : platform::Color{0.75f, 0.2f, 0.16f, 1};
        }
    }
    ChangeDescriptionsAndNames(i);
    if (CraftTimeText) CraftTimeText->SetText(ClockFormat(Crafting_::GetItemCraftTime(static_cast<CraftType>(i))));
}

void Crafting::ButtonCloseCraftPreview() {
    if (WindowCraftPreview) WindowCraftPreview->SetActive(false);
}

// Returns the lowest open point without a job, or -1. With points 0 and 1 open and a job on 0 the
// answer is 1; with jobs on both it is -1.
int Crafting::FreePoint() const {
    for (size_t n = 0; n < CraftPointsIsActive.size(); ++n) {
        if (!CraftPointsIsActive[n]) continue;
        bool busy = false;
        for (auto& j : ItemsInProcess) busy = busy || j->item.windowIndex() == int(n);
        if (!busy) return int(n);
    }
    return -1;
}

bool Crafting::IsPointOpen(int point) const {
    return point >= 0 && point < int(CraftPointsIsActive.size()) && CraftPointsIsActive[size_t(point)];
}

// Null is an ordinary answer, for a bad index, an unset button or one without a slider; callers
// test it before use.
platform::Slider* Crafting::SliderOf(int point) const {
    if (point < 0 || point >= int(InformationProgressButtons.size()) || !InformationProgressButtons[size_t(point)]) return nullptr;
    return InformationProgressButtons[size_t(point)]->GetComponentInChildren<platform::Slider>(true);
}

// Null means that the job is finished and gone. Each job is allocated on its own, so a found
// pointer survives growth of the list, but not the job's removal.
Crafting::Job* Crafting::Find(uint64_t serial) {
    for (auto& j : ItemsInProcess)
        if (j->serial == serial) return j.get();
    return nullptr;
}

// A point holds at most one job, since Begin is given points that FreePoint has just reported as
// unoccupied.
Crafting::Job* Crafting::OnPoint(int point) {
    for (auto& j : ItemsInProcess)
        if (j->item.windowIndex() == point) return j.get();
    return nullptr;
}

const Crafting_::Item* Crafting::JobOnPoint(int point) const {
    for (auto& j : ItemsInProcess)
        if (j->item.windowIndex() == point) return &j->item;
    return nullptr;
}

void Crafting::Begin(Crafting_::Item item) {
    // The point is read before the item is moved from.
    int point = item.windowIndex();
    // Points are reused by later jobs, so only a fresh serial tells a countdown which job is its
    // own.
    uint64_t serial = ++nextSerial_;
    ItemsInProcess.push_back(std::make_unique<Job>(Job{std::move(item), serial}));
    int kind = Crafting_::CraftTypeAdapter_ForItem(ItemsInProcess.back()->item.GetItemType(), Crafting_::NoKind);
    StartCoroutine(Countdown(serial));
    // A job with no time left can finish inside StartCoroutine. Its point is then already cleared,
    // and setting the picture would bring it back.
    if (Find(serial)) ChangeEquipmentButtonsImage(point, kind, false);
}

void Crafting::CraftItem() {
    // Paying is tested when Craft is pressed: the stock may have changed since the preview opened.
    if (!CheckPossibilityToCraft(itemSelected)) return;
    int point = FreePoint();
    if (point < 0) {
        EditorLog("Достигнуто максимальное число одновременных крафтов");
        return;
    }
    auto type = static_cast<CraftType>(itemSelected);
    // The button is shown before Begin, because a job that ends at once hides it again.
    if (point < int(InformationProgressButtons.size()) && InformationProgressButtons[size_t(point)])
        InformationProgressButtons[size_t(point)]->SetActive(true);
    platform::Slider* slider = SliderOf(point);
    if (slider) slider->SetInteractable(false);
    const auto* info = Crafting_::Info(type);
    if (info && !info->startMission.empty())
        MissionReports::CraftStarted(static_cast<Kind>(info->crafted), 1, std::string(info->startMission));
    Crafting_::Item item(point, type, Crafting_::GetItemCraftTime(type), slider);
    Begin(std::move(item));
    // The stock was checked against this same recipe at the top, and no return lies between, so a
    // started job is also paid for.
    if (auto* hub = CampManager::instance.get())
        if (const auto* recipe = hub->Recipes().Craft(type))
            for (auto& r : recipe->requiredResources) PersonResources::DecResource(r.resource, r.Count);
    // Saved at once, so that an abrupt end of the app does not lose a job already paid for.
    SaveProgress();
    ButtonCloseCraftPreview();
}

// Counts one job down in steps of a real second. It holds the serial and not a pointer across the
// wait, and ends quietly once the job is gone.
platform::Routine Crafting::Countdown(uint64_t serial) {
    for (;;) {
        Job* job = Find(serial);
        if (!job) co_return;
        if (job->item.craftTime() <= 0) {
            CraftingIsDone(serial);
            co_return;
        }
        // The clock is written before the wait, so a new job shows its full time immediately.
        SecondsToClockFormat(static_cast<int>(job->item.craftTime()), job->item.windowIndex());
        co_await platform::WaitForSecondsRealtime(1.0f);
        // The job may have been removed during the wait, so the old pointer must not be used.
        job = Find(serial);
        if (!job) co_return;
        // The boost is the number of seconds taken off per real second: at 1, 90 becomes 89; at 3
        // it becomes 87.
        job->item.SetCraftTime(job->item.craftTime() - job->item.boost() * 1.0f);
        // The boost preview closes when the whole seconds left are a multiple of 60, with 0 among
        // them; 120.4 counts as 120.
        if (static_cast<int>(job->item.craftTime()) % 60 == 0) ButtonCloseBoostPreview();
    }
}

void Crafting::CraftingIsDone(uint64_t serial) {
    Job* job = Find(serial);
    if (!job) return;
    // The point and type are copied out because the erase below frees the job.
    int point = job->item.windowIndex();
    CraftType type = job->item.GetItemType();
    EditorLog("Craft is done! (Window: " + std::to_string(point) + ")");
    if (point < int(InformationProgressButtons.size()) && InformationProgressButtons[size_t(point)])
        InformationProgressButtons[size_t(point)]->SetActive(false);
    if (point < int(Timers.size()) && Timers[size_t(point)]) Timers[size_t(point)]->SetText("");
    // The job leaves the list before SaveProgress runs, or its record would be written again.
    ItemsInProcess.erase(std::remove_if(ItemsInProcess.begin(), ItemsInProcess.end(),
                                        [serial](const auto& j) { return j->serial == serial; }),
                         ItemsInProcess.end());
    PlayerPrefs::DeleteKey(ProcessSaveKey + std::to_string(point));
    AddCraftedTo(type);
    ChangeEquipmentButtonsImage(point, Crafting_::CraftTypeAdapter_ForItem(type, Crafting_::NoKind), true);
    // The finished job must not come back at the next start.
    SaveProgress();
}

void Crafting::AddCraftedTo(CraftType type) {
    const auto* info = Crafting_::Info(type);
    // A type that yields no resource ends here, with neither a report nor a delivery.
    if (!info || info->crafted == Crafting_::NoKind) return;
    auto kind = static_cast<Kind>(info->crafted);
    if (info->reportsDone)
        MissionReports::Crafted(kind, 1,
                                info->doneMission.empty() ? std::string() : Localizator::GetTextValue(info->doneMission));
    PersonResources::AddItem(kind, 1);
    FirebaseSendAnalytics::SendContentEvent("CraftingInProcess", info->crafted);
    // Everything crafted goes into the stock; only carried items also go into the boosts store.
    if (!info->carried) return;
    // The store may not exist yet, and the lines below write into it.
    if (!BoostsKeeper::BoostsStore) BoostsKeeper::BoostsStore.emplace();
    auto& store = *BoostsKeeper::BoostsStore;
    // An entry of the same kind grows, for example from 2 to 3; only without one is a new entry of
    // 1 added.
    bool merged = false;
    for (auto& b : store)
        if (b.Type == kind) {
            ++b.Count;
            merged = true;
        }
    // The counts were changed directly in the store, so they have to be saved here.
    if (merged) BoostsKeeper::SaveBoostMassive();
    else BoostsKeeper::AddBoost({kind, 1, false, BoostsKeeper::ToolDefence});
}

void Crafting::ChangeEquipmentButtonsImage(int windowIndex, int kind, bool clearing) {
    if (windowIndex < 0 || windowIndex >= int(InformationProgressButtons.size()) || !InformationProgressButtons[size_t(windowIndex)])
        return;
    auto* image = InformationProgressButtons[size_t(windowIndex)]->GetComponent<platform::Image>();
    if (!image) return;
    // Only the picture is switched off; hiding the whole button is left to CraftingIsDone.
    image->SetEnabled(!clearing);
    if (!clearing && kind != Crafting_::NoKind)
        if (auto* hub = CampManager::instance.get()) hub->ShowIcon(image, static_cast<Kind>(kind), false);
}

void Crafting::OpenCraftPoint(int n) {
    if (n < 0 || n >= int(CraftPointsIsActive.size())) return;
    if (n < int(ClosedCraftPointImage.size()) && ClosedCraftPointImage[size_t(n)]) ClosedCraftPointImage[size_t(n)]->SetActive(false);
    CraftPointsIsActive[size_t(n)] = true;
    // Awake reads this flag under the same key at the next start.
    PlayerPrefs::SetString(OpenedPointKey + std::to_string(n), "true");
    EditorLog("Craft point is open: " + std::to_string(n));
    // One more free point can make the Craft button of an open preview usable.
    ResourcesWasChanged();
}

void Crafting::ButtonOpenBoostPreview(int i) {
    Job* job = OnPoint(i);
    // The boost buttons find their job through this index. It is set even for an empty point, so
    // they cannot act on the job viewed before.
    currentInfo = i;
    if (!job) return;
    EditorLog("Show Information: " + std::to_string(i));
    ChangeDescriptionsAndNames(static_cast<int>(job->item.GetItemType()));
    OpenBoostPreview(job->item.craftTime());
}

void Crafting::ButtonBoostCraftProgress() {
    boost = boostCoefficient;
    // The new rate takes effect at the countdown's next step; the time left is not changed here.
    if (Job* job = OnPoint(currentInfo)) job->item.SetBoost(boostCoefficient);
    ButtonCloseBoostPreview();
}

void Crafting::ButtonBoostCraftProgress_ADS() {
    Job* job = OnPoint(currentInfo);
    if (!job) return;
    // The callback may come after this object or the job is gone, so it keeps a reference and a
    // serial, and looks both up again.
    platform::Ref<Crafting> self(this);
    uint64_t serial = job->serial;
    RequestVideoSpeedUp([self, serial] {
        Crafting* c = self.get();
        Job* j = c ? c->Find(serial) : nullptr;
        if (!j) return;
        // Only the time is changed; if none is left, the running countdown finishes the job at its
        // next check.
        j->item.DecimationTime(decimSeconds_ADS);
        c->SaveProgress();
    });
}

void Crafting::ButtonBoostCraftProgress_Crystals() {
    Job* job = OnPoint(currentInfo);
    if (!job) return;
    float left = job->item.craftTime();
    // A refused payment leaves the job's time untouched and the preview open.
    if (!PayCrystalSpeedUp(left)) return;
    job->item.SetCraftTime(left);
    // Saved at once, so that the bought time is kept if the app ends abruptly.
    SaveProgress();
    ButtonCloseBoostPreview();
}

void Crafting::SaveProgress() {
    int count = 0;
    // Points without a job lose their record, so a finished craft does not return at the next
    // load.
    for (size_t n = 0; n < InformationProgressButtons.size(); ++n)
        if (!JobOnPoint(int(n))) PlayerPrefs::DeleteKey(ProcessSaveKey + std::to_string(n));
    for (auto& j : ItemsInProcess) {
        std::string record = j->item.GetSaveString();
        PlayerPrefs::SetString(ProcessSaveKey + std::to_string(j->item.windowIndex()), record);
        EditorLog("Save craft progress data " + std::to_string(++count) + ": " + record);
    }
    // The time stamp belongs with the records: they hold the time left at this moment, and the
    // next load measures the absence from the stamp.
    SaveDataTime();
    EditorLog("Save craft data time: " + PlayerPrefs::GetString(DateTimeSaveKey()));
}

void Crafting::LoadProgress() {
    EditorLog("InformationProgressButtons.Length " + std::to_string(InformationProgressButtons.size()));
    // Read once before the loop: a job that ends while loading calls SaveProgress, which writes a
    // new stamp.
    int elapsed = GetSecondSinceLastSession();
    for (size_t n = 0; n < InformationProgressButtons.size(); ++n) {
        std::string key = ProcessSaveKey + std::to_string(n);
        // The Clear value stands in for a key that was never written, so both cases mean an empty
        // point.
        std::string record = PlayerPrefs::GetString(key, DataTimeStamp::Clear);
        if (record == DataTimeStamp::Clear) {
            EditorLog("Load craft progress data " + std::to_string(n) + ": Data is empty ");
            continue;
        }
        // The record is removed before it is used, because the job may move to another point and
        // will be saved under that point's key.
        PlayerPrefs::DeleteKey(key);
        // Jobs are packed onto the first free open points and not put back by number: with points
        // 0 and 1 open, records 0 and 2 come back on 0 and 1.
        int point = FreePoint();
        if (point < 0) {
            platform::Log::Warning(key + ": no open craft point for the stored craft; it is dropped");
            continue;
        }
        platform::Slider* slider = SliderOf(point);
        auto item = Crafting_::Item::FromRecord(point, record, slider, elapsed);
        // A record that yields no item is skipped, and its key is already gone.
        if (!item) continue;
        EditorLog("Subtract data time: " + std::to_string(elapsed) + " sec");
        if (InformationProgressButtons[size_t(point)]) InformationProgressButtons[size_t(point)]->SetActive(true);
        if (slider) slider->SetInteractable(false);
        EditorLog("Load craft progress data " + std::to_string(n) + ": " + record);
        // From here a restored job runs like a new one, but without a second payment or start
        // report.
        Begin(std::move(*item));
    }
}
