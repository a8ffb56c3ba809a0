#include "survivor/StateControl.h"

#include <string>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "survivor/ComaState.h"
#include "survivor/DataKeeper.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"

using platform::PlayerPrefs;
using Param = DataKeeper::ParametrsForSave;

platform::Ref<StateControl> StateControl::instance;

namespace {

constexpr float SecondFillSpeed = 0.5f;
constexpr float FirstFillSpeed = 2.0f;

void MoveBar(platform::GameObject* bar, const char* fillChild, float speed, int value, int maxValue) {
    if (!bar || maxValue == 0) return;
    if (auto* fill = bar->Find(fillChild))
        if (auto* image = fill->GetComponent<platform::Image>()) {
            float target = static_cast<float>(value) / static_cast<float>(maxValue);
            image->SetFillAmount(
                platform::Mathf::MoveTowards(image->fillAmount(), target, speed * platform::Time::DeltaTime()));
        }
    if (auto* counter = bar->Find("Counter"))
        if (auto* text = counter->GetComponent<platform::Text>())
            text->SetText(std::to_string(value) + "/" + std::to_string(maxValue));
}

}  // namespace

StateControl::StateControl() {
    Expose("Back", [](const platform::MessageArg&) { Back(); });
}

void StateControl::Deserialize(const platform::Fields& fields) { fields.Get("resourceDecreaser", resourceDecreaser); }

void StateControl::Awake() {
    if (instance) {
        duplicate_ = true;
        platform::Destroy(&gameObject());
        return;
    }
    PersonResources::LoadResourcesValues();
    PersonState::LoadEnergyState();
    PersonState::LoadDryState();
    PersonState::LoadHungryState();
    PersonState::LoadHealthState();
    PersonState::LoadBleedingState();
    PersonState::LoadPoisonState();
    PersonState::LoadBoostedEnergyState();
    PersonState::LoadBoostedHealthState();
    CreditTimeAway();
    instance = this;
    platform::DontDestroyOnLoad(&gameObject());
    StartCoroutine(StateTick());
    StartCoroutine(DecayTick());
    StartCoroutine(SaveTick());
}

// Game time like the other ticks: while a window freezes the game nothing is written, and
// unfrozen the next tick writes what changed. Paused, the quit dates must stay at the pause, or
// the time away would shrink to nothing.
platform::Routine StateControl::SaveTick() {
    double next = platform::Time::NowPrecise();
    for (;;) {
        co_await UntilNext(next, SaveTickSeconds);
        if (!platform::Engine::Get().Paused()) SaveEverything();
    }
}

// Each wait aims at the next point of a fixed grid of game time rather than a period after the
// last resume: a resume lands on the first frame past its target, and over an hour those late
// frames would add up to whole minutes of lost stamina and decay.
platform::WaitForSeconds StateControl::UntilNext(double& next, float period) {
    next += period;
    return platform::WaitForSeconds(static_cast<float>(next - platform::Time::NowPrecise()));
}

platform::Routine StateControl::StateTick() {
    double next = platform::Time::NowPrecise();
    for (;;) {
        co_await UntilNext(next, StateTickSeconds);
        bool inComa = ComaState::IsComa;
        if ((PersonState::GetDry() > 0 && PersonState::GetHealth() > 0) || inComa)
            PersonState::DecZeroDryOrHungryState();
        else
            PersonState::AddZeroDryOrHungryState();
        PersonState::SaveEnergyState();
        if (PersonState::GetGod()) {
            platform::Log::Info("GetGod");
            PersonState::SetHealth(PersonState::MaxHealth);
            PersonState::SetEnergy(PersonState::MaxEnergy);
        }
    }
}

void StateControl::UpdateStaminaStep() {
    if (staminaStep_ != UpgradedStaminaStep) {
        if (PlayerPrefs::GetInt(StorageUpgradeKey, 0) > 0) staminaStep_ = UpgradedStaminaStep;
    } else if (!PlayerPrefs::HasKey(StorageUpgradeKey)) {
        // An upgrade is never undone in play; its key vanishes only with the progress reset, which
        // starts the camp over with a storage that was never upgraded.
        staminaStep_ = BaseStaminaStep;
    }
}

platform::Routine StateControl::DecayTick() {
    double next = platform::Time::NowPrecise();
    for (;;) {
        co_await UntilNext(next, DecayTickSeconds);
        UpdateStaminaStep();
        PersonState::AddEnergy(staminaStep_);
        if (ComaState::IsComa) continue;
        PersonState::DecDry(resourceDecreaser);
        PersonState::DecHungry(resourceDecreaser);
        if (PersonState::GetBleeding()) PersonState::DecHealth(BleedingLoss);
        if (PersonState::GetPoison()) PersonState::DecHealth(PoisonLoss);
        if (PersonState::GetZero()) PersonState::DecHealth(ZeroStateLoss);
    }
}

void StateControl::LateUpdate() {
    if (duplicate_ || !platform::Input::GetBackKeyDown()) return;
    std::string scene = platform::SceneManager::ActiveSceneName();
    if (scene == "Map" || scene == "Home")
        Back();
    else if (scene == "Start")
        platform::Device::Quit();
}

void StateControl::SaveEverything() {
    PersonResources::SaveAllResourcesValues();
    DataKeeper::SaveOutDate(Param::Energy);
    DataKeeper::SaveOutDate(Param::Hunger);
    DataKeeper::SaveOutDate(Param::Dry);
}

void StateControl::CreditTimeAway() {
    DataKeeper::DeltaAsume(Param::Energy, DataKeeper::SecondsPerStamina);
    DataKeeper::DeltaAsume(Param::Hunger, DataKeeper::SecondsPerStamina);
    DataKeeper::DeltaAsume(Param::Dry, DataKeeper::SecondsPerStamina);
}

void StateControl::OnApplicationPause(bool paused) {
    if (duplicate_) return;
    if (paused)
        SaveEverything();
    else
        CreditTimeAway();
}

void StateControl::OnApplicationQuit() {
    if (!duplicate_) SaveEverything();
}

void StateControl::Back() { platform::SceneManager::LoadScene("Start"); }

void StateControl::BarUpdate(platform::GameObject* bar, int value, int maxValue) {
    MoveBar(bar, "BarSecond", SecondFillSpeed, value, maxValue);
}

void StateControl::BarUpdateFirst(platform::GameObject* bar, int value, int maxValue) {
    MoveBar(bar, "BarFirst", FirstFillSpeed, value, maxValue);
}
