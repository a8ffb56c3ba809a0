/*
 * Runs the beach scene: it rolls a reward for each chest, shows the opened one and offers further
 * openings for crystals or an advert. Start, or ClickTutorPanel on the first visit, shows the
 * chests and calls Roulette, which stores type and count in each TouchCase. Opened puts up the
 * reward and blocks taps until CollectButton passes the collecting on to the chest at OpenedIndex.
 * That index links the steps, so it must name the right place in Cases before CollectButton or
 * OpenChosen runs. Leaving the scene reports how often CollectButton was pressed.
 */
#include "world/EventScript.h"

#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/FirebaseSendAnalytics.h"
#include "services/RewardedPlacement.h"
#include "services/UnityAds.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "world/EventLocationSheduler.h"
#include "world/TouchCase.h"

using platform::PlayerPrefs;
using R = EventScript::AvailibleRewards;
using Kind = PersonResources::AvailibleResources;

int EventScript::OpenedIndex = 0;

namespace {

constexpr int RollTop = 100;  // r is drawn from 0 to RollTop inclusive
constexpr int MaxSmallCount = 5;

void SetLabel(platform::GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* t = o->GetComponentInChildren<platform::Text>(true)) t->SetText(text);
}

void Show(platform::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

TouchCase* Chest(const platform::Ref<platform::GameObject>& o) { return o ? o->GetComponent<TouchCase>() : nullptr; }

}  // namespace

EventScript::EventScript() {
    Expose("CollectButton", &EventScript::CollectButton);
    Expose("CollectOneMoreCaseForCrystals", &EventScript::CollectOneMoreCaseForCrystals);
    Expose("CollectOneMoreCaseForAds", &EventScript::CollectOneMoreCaseForAds);
    Expose("ClickTutorPanel", &EventScript::ClickTutorPanel);
    Expose("Map", &EventScript::Map);
    Expose("Back", &EventScript::Back);
}

// Of the 101 values from 0 to 100, 0 to 44 give a small supply, 45 to 59 a large one, 60 to 73 the
// med kit, 74 to 98 the energy drink, and 99 and 100 crystals.
EventScript::AvailibleRewards EventScript::ThrowReward(int r, int pick) {
    // Brings any pick into 0 to 2, also a negative one, whose remainder C++ leaves negative: -1
    // gives -1, then 2. The result is added to FoodSmall or FoodLarge, so the three kinds of each
    // size must stay side by side in the enum.
    int third = ((pick % 3) + 3) % 3;
    if (r <= 44) return static_cast<R>(static_cast<int>(R::FoodSmall) + third);
    if (r <= 59) return static_cast<R>(static_cast<int>(R::FoodLarge) + third);
    if (r <= 73) return R::MedKit;
    if (r <= 98) return R::EnergyDrink;
    return R::Crystals;
}

int EventScript::GetCountOfResource(AvailibleRewards reward, int roll) {
    if (reward == R::MedKit || reward == R::EnergyDrink || reward == R::Crystals) return 1;
    return std::clamp(roll, 1, MaxSmallCount);
}

// The count matters only for food, water and wood; the other three give fixed amounts, whatever it
// says.
void EventScript::Grant(AvailibleRewards reward, int count) {
    switch (reward) {
        case R::FoodSmall:
        case R::FoodLarge: PersonResources::AddResource(Kind::Fruits, count); break;
        case R::WaterSmall:
        case R::WaterLarge: PersonResources::AddResource(Kind::Water, count); break;
        case R::WoodSmall:
        case R::WoodLarge: PersonResources::AddResource(Kind::Wood, count); break;
        case R::MedKit: PersonState::AddHealthWithBoost(VitalReward); break;
        case R::EnergyDrink:
            PersonState::AddEnergyWithBoost(VitalReward);
            FirebaseSendAnalytics::SendContentEvent("EnergyDrink_Use", 1);
            break;
        case R::Crystals: PersonResources::AddResource(Kind::Crystals, CrystalReward); break;
    }
}

std::string EventScript::RewardText_(AvailibleRewards reward, int count) {
    auto named = [count](const char* key) { return Localizator::GetTextValue(key) + " " + std::to_string(count); };
    switch (reward) {
        case R::FoodSmall:
        case R::FoodLarge: return named("Camp.Storage.Fruits.Name");
        case R::WaterSmall:
        case R::WaterLarge: return named("Camp.Storage.Water.Name");
        case R::WoodSmall:
        case R::WoodLarge: return named("Camp.Storage.Wood.Name");
        case R::MedKit: return Localizator::GetTextValue("Store.Description.HealthKit");
        case R::EnergyDrink: return Localizator::GetTextValue("Store.Description.EnergyDrink");
        // The same constant that Grant adds, so the text and the amount given stay equal.
        case R::Crystals: return std::to_string(CrystalReward);
    }
    // Reached only by a value outside the enum, which the cast from a chest's int type would
    // allow.
    return {};
}

void EventScript::Deserialize(const platform::Fields& f) {
    for (const char* key :
         {"Beach", "Store", "TutorialPanel", "RewardText", "ExplainText", "CollectButtonObject", "MoreWindow"}) {
        std::string path;
        f.Get(key, path);
        paths_.push_back({key, path});
    }
    f.Get("Cases", casePaths_);
    f.Get("RewardSprites", RewardSprites);
}

// The buttons of the scene name this controller, so it stands first and finds its objects here.
void EventScript::Awake() {
    auto at = [](const std::string& path) {
        return platform::Ref<platform::GameObject>(path.empty() ? nullptr : platform::Engine::Get().ObjectAtPath(path));
    };
    for (const auto& [key, path] : paths_) {
        std::string k = key;
        auto ref = at(path);
        if (k == "Beach")
            Beach = ref;
        else if (k == "Store")
            Store = ref;
        else if (k == "TutorialPanel")
            TutorialPanel = ref;
        else if (k == "RewardText")
            RewardText = ref;
        else if (k == "ExplainText")
            ExplainText = ref;
        else if (k == "CollectButtonObject")
            CollectButtonObject = ref;
        else if (k == "MoreWindow")
            MoreWindow = ref;
    }
    Cases.clear();
    // A path that finds nothing still takes its place as an empty reference, so the positions
    // OpenedIndex counts by do not shift.
    for (const auto& p : casePaths_) Cases.push_back(at(p));
}

void EventScript::Start() {
    // Looks the controller up when called instead of capturing this one, so the call does not
    // depend on this object still being there.
    RewardedPlacement::hooks.extraChest = [] {
        if (auto* s = platform::FindObjectOfType<EventScript>()) s->PostAds();
    };
    if (EventLocationSheduler::EventAvailible) {
        Show(ExplainText.get(), true);
        SetLabel(ExplainText.get(), Localizator::GetTextValue("Event.ChooseObject"));
    }
    if (PlayerPrefs::GetInt(FirstVisitKey, 0) != 0) {
        // Shown before the roll, because Roulette passes over chests that are not active.
        for (auto& c : Cases) Show(c.get(), true);
        Roulette();
    } else {
        Show(TutorialPanel.get(), true);
        // Stored when the panel is shown, not when it is tapped away, so the next visit goes
        // straight to the chests either way.
        PlayerPrefs::SetInt(FirstVisitKey, 1);
    }
}

void EventScript::Update() {
    if (PlayerPrefs::GetInt(TouchCase::CollectedKey, 0) > 1 &&
        !(CollectButtonObject && CollectButtonObject->activeSelf()))
        Show(ExplainText.get(), false);
    // A chest left waiting on an earlier visit offers its reward again.
    for (auto& c : Cases)
        if (TouchCase* chest = Chest(c); chest && chest->Waiting && c->activeInHierarchy() &&
                                         !(CollectButtonObject && CollectButtonObject->activeSelf())) {
            // Opened shows the collect button, which makes the condition above false, so a second
            // waiting chest has its turn only after that button is hidden again.
            chest->ShowReward();
            OpenedIndex = chest->IndexCase;
            Opened(*chest);
        }
    if (platform::Input::GetBackKeyDown()) Back();
}

void EventScript::Roulette() {
    for (auto& c : Cases) {
        TouchCase* chest = Chest(c);
        // A waiting chest keeps its type and count, so a reward not yet collected is not rolled
        // anew.
        if (!chest || !c->activeInHierarchy() || chest->Waiting) continue;
        R reward = ThrowReward(platform::Random::Range(0, RollTop + 1), platform::Random::Range(0, 3));
        chest->type = static_cast<int>(reward);
        chest->count = GetCountOfResource(reward, platform::Random::Range(1, MaxSmallCount + 1));
        chest->ShowReward();
    }
}

// Finds chests by tag, not through Cases. Opened switches taps off; CollectButton and OpenChosen
// switch them on again.
void EventScript::SetTapsEnabled(bool on) {
    for (platform::GameObject* o : platform::GameObject::FindGameObjectsWithTag(TouchCase::CasesTag))
        if (auto* b = o->GetComponent<platform::Button>()) b->SetInteractable(on);
}

// Does not set OpenedIndex itself; the caller has to, or CollectButton could collect from another
// chest.
void EventScript::Opened(TouchCase& chest) {
    Show(ExplainText.get(), true);
    Show(CollectButtonObject.get(), true);
    if (RewardText) {
        SetLabel(RewardText.get(), RewardText_(static_cast<R>(chest.type), chest.count));
        Show(RewardText.get(), true);
    }
    SetLabel(ExplainText.get(), Localizator::GetTextValue("Event.YourReward"));
    if (chest.Reward) Show(chest.Reward.get(), true);
    if (chest.Shine) Show(chest.Shine.get(), true);
    SetTapsEnabled(false);
}

void EventScript::CollectButton() {
    // The index is static and outlives the scene, so it is checked against the chests of this one.
    if (OpenedIndex >= 0 && OpenedIndex < static_cast<int>(Cases.size()))
        if (TouchCase* chest = Chest(Cases[static_cast<size_t>(OpenedIndex)])) chest->Collect();
    Show(CollectButtonObject.get(), false);
    Show(ExplainText.get(), false);
    Show(RewardText.get(), false);
    ++ButtonClickCollect;
    SetTapsEnabled(true);
}

void EventScript::OpenChosen() {
    SetTapsEnabled(true);
    // Reset before Tap, so that the chest is opened with no other marked as open.
    TouchCase::IsSomeOpen = false;
    Show(MoreWindow.get(), false);
    if (OpenedIndex >= 0 && OpenedIndex < static_cast<int>(Cases.size()))
        if (TouchCase* chest = Chest(Cases[static_cast<size_t>(OpenedIndex)])) chest->Tap();
}

void EventScript::CollectOneMoreCaseForCrystals() {
    if (PersonResources::GetResource(Kind::Crystals) < ChestPrice) {
        Show(Store.get(), true);
        return;
    }
    PersonResources::DecResource(Kind::Crystals, ChestPrice);
    OpenChosen();
}

// Only asks for the advert; the chest opens when the extraChest hook set in Start calls PostAds.
void EventScript::CollectOneMoreCaseForAds() { UnityAds::ShowAd(VideoPlacement); }

void EventScript::PostAds() { OpenChosen(); }

void EventScript::ClickTutorPanel() {
    Show(TutorialPanel.get(), false);
    for (auto& c : Cases) Show(c.get(), true);
    Roulette();
}

void EventScript::Map() { platform::SceneManager::LoadScene("Map"); }
void EventScript::Back() { platform::SceneManager::LoadScene("Start"); }

void EventScript::Report() {
    // Quit and destroy can both come here; the flag keeps the second from reporting again.
    if (Sended) return;
    if (ButtonClickCollect >= 1 && ButtonClickCollect <= TouchCase::MaxOpenings)
        FirebaseSendAnalytics::SendContentEvent("GetDailyReward", ButtonClickCollect);
    Sended = true;
    ButtonClickCollect = 0;
}

void EventScript::OnApplicationPause(bool paused) {
    if (paused) EventLocationSheduler::SaveOutDate();
}

void EventScript::OnApplicationQuit() { Report(); }

void EventScript::OnDestroy() {
    Report();
    EventLocationSheduler::SaveOutDate();
    RewardedPlacement::hooks.extraChest = nullptr;
}
