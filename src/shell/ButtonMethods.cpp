/*
 * Gives scene buttons their actions, turning each press into a call on another subsystem such as
 * the survivor's state, the video controller or the level's rewards. The handlers that change
 * scene all go through ChangeSceneButton, which runs the loader as a coroutine on this component.
 * ClearProgress depends on its order of steps: it reads the values to keep, wipes the store and
 * the progress in memory, then writes those values back.
 */
#include "shell/ButtonMethods.h"

#include "level/BoostsKeeper.h"
#include "level/LevelRewards.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "services/AndroidProjectConfig.h"
#include "services/ManagerNotify.h"
#include "services/UnityAds.h"
#include "survivor/ComaState.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "world/EnterLocation.h"
#include "world/Tasks.h"

using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

namespace {

constexpr const char* HomeScene = "Home";
constexpr const char* MapScene = "Map";
constexpr const char* ComicsScene = "Comics";
constexpr const char* SoundsKey = "SoundButton.Sounds";
constexpr const char* MusicKey = "SoundButton.Music";

}  // namespace

void ButtonMethods::Deserialize(const platform::Fields& f) {
    std::string asset;
    f.Get("Android", asset);
    if (!asset.empty()) Android = AndroidProjectConfig::Find(asset);
    f.Get("ComaAd", ComaAd);
    f.Get("EnergyWindow", EnergyWindow);
}

ButtonMethods::ButtonMethods() {
    Expose("ChangeSceneButton", &ButtonMethods::ChangeSceneButton);
    Expose("ChangeSceneButtonCheckHealth", &ButtonMethods::ChangeSceneButtonCheckHealth);
    Expose("ButtonStart", &ButtonMethods::ButtonStart);
    Expose("ToMap", &ButtonMethods::ToMap);
    Expose("CallEnergyWindowFromEnterPanel", &ButtonMethods::CallEnergyWindowFromEnterPanel);
    Expose("ComaCrystals", &ButtonMethods::ComaCrystals);
    Expose("ShowAdButton", &ButtonMethods::ShowAdButton);
    Expose("ActivateBoost", &ButtonMethods::ActivateBoost);
    Expose("DoubleResources", &ButtonMethods::DoubleResources);
    Expose("GetReward", &ButtonMethods::GetReward);
    Expose("GetTorches", &ButtonMethods::GetTorches);
    Expose("ButtonPush", &ButtonMethods::ButtonPush);
    Expose("UrlTransit", &ButtonMethods::UrlTransit);
    Expose("MoreGames", &ButtonMethods::MoreGames);
    Expose("DecHealth", &ButtonMethods::DecHealth);
    // ClearProgress is static, as the lambda without a capture requires, so it is exposed through
    // a wrapper that ignores the message argument.
    Expose("ClearProgress", [](const platform::MessageArg&) { ClearProgress(); });
}

void ButtonMethods::ChangeSceneButton(const std::string& scene) {
    // The overlay goes at the scene root so that it covers every canvas of the scene.
    StartCoroutine(loader_.Run(scene, nullptr));
}

void ButtonMethods::ChangeSceneButtonCheckHealth(const std::string& scene) {
    // At zero health or below the requested scene is ignored: a button for "Map" opens Home at 0
    // and the map at 1.
    ChangeSceneButton(PersonState::GetHealth() <= 0 ? std::string(HomeScene) : scene);
}

void ButtonMethods::ButtonStart() {
    // A missing key reads as 0, so the comics play on the first start and later starts go straight
    // to Home. ClearProgress wipes the key too, so the comics play again afterwards.
    if (PlayerPrefs::GetInt(DeactivateComicsKey, 0) == 0) {
        ChangeSceneButton(ComicsScene);
        PlayerPrefs::SetInt(DeactivateComicsKey, 1);
        return;
    }
    ChangeSceneButton(HomeScene);
}

void ButtonMethods::ToMap() {
    // During a coma the map stays closed and the coma window is shown instead, if the scene has
    // assigned one.
    if (!ComaState::IsComa) {
        ChangeSceneButton(MapScene);
        return;
    }
    if (ComaAd) ComaAd->SetActive(true);
}

void ButtonMethods::CallEnergyWindowFromEnterPanel() {
    // The comparison is strict: energy equal to the cost is enough to enter, so the window stays
    // closed.
    if (PersonState::GetEnergy() < EnterLocation::Cost && EnergyWindow) EnergyWindow->SetActive(true);
}

void ButtonMethods::ComaCrystals() {
    // A balance equal to the price is enough. The test comes before the deduction, so a player who
    // cannot pay loses nothing and gets no speed-up.
    if (PersonResources::GetResource(Kind::Crystals) < ComaCrystalPrice) return;
    PersonResources::DecResource(Kind::Crystals, ComaCrystalPrice);
    // A second press restarts the speed-up from the current timer rather than adding up.
    ComaState::SpeedLimit = ComaState::_Timer + ComaCrystalSeconds;
    // SpeedLimit is a point on the coma timer, not a duration: with _Timer at 600 it becomes 600
    // plus ComaCrystalSeconds.
    ComaState::SpeedUp = true;
}

void ButtonMethods::ShowAdButton(int placement) { UnityAds::ShowAd(placement); }

void ButtonMethods::ActivateBoost(int index) {
    // Without a boost keeper the press does nothing.
    if (BoostsKeeper* keeper = BoostsKeeper::instance.get()) keeper->ActivateBtn(index);
}

// Banks the backpack and the goals, as placement 7 does through its hooks, but leaves the time
// scale and the scene as they are.
void ButtonMethods::DoubleResources() {
    LevelRewards::BankBackpack();
    LevelRewards::BankGoals();
}

void ButtonMethods::GetReward() {
    PersonResources::AddResource(Kind::Crystals, RewardCrystals);
    // This mark outlives a progress wipe, because ClearProgress carries it over.
    PlayerPrefs::SetInt(ClearRewardKey, 1);
}

void ButtonMethods::GetTorches() { PersonResources::AddResource(Kind::Torch, RewardTorches); }

void ButtonMethods::ButtonPush() { ManagerNotify::BuildPostNotifiaction(TestPushSeconds, TestPushText); }

void ButtonMethods::UrlTransit(const std::string& address) { platform::Device::OpenURL(address); }

void ButtonMethods::MoreGames() {
    // The configuration and its key data may each be absent; the button then does nothing.
    if (!Android || !Android->Android.KeyData) return;
    platform::Device::OpenURL(Android->Android.KeyData->Key.AccountUrl);
}

void ButtonMethods::DecHealth() {
    PersonState::DecHealth(DebugHealthLoss);
    PersonState::AddBleeding();
    PersonState::AddPoison();
}

void ButtonMethods::ClearProgress() {
    // These are read before DeleteAll removes them. The sound and music keys default to 1, so a
    // player who never stored a choice gets 1 written back.
    int sounds = PlayerPrefs::GetInt(SoundsKey, 1);
    int music = PlayerPrefs::GetInt(MusicKey, 1);
    int achieved = PlayerPrefs::GetInt(ClearRewardKey, 0);
    // The pending notification would still arrive after its id is forgotten, so it is deleted
    // from the push service first.
    std::string pushId = PlayerPrefs::GetString(ManagerNotify::PushIdKey, "");
    // Must stay above DeleteAll, since the id itself is kept in the store.
    if (ManagerNotify::IsValidPushId(pushId)) ManagerNotify::CancelNotify(pushId);

    // The store is emptied before the state in memory is reset, so anything the reset reads back
    // finds no old progress.
    PlayerPrefs::DeleteAll();
    // Survivor, inventory, coma, carried boosts, missions, map counters, marker and tutorials.
    platform::ProcessState::ResetProgress();

    // Written after both the wipe and the reset, so neither can remove the kept values.
    PlayerPrefs::SetInt(SoundsKey, sounds);
    PlayerPrefs::SetInt(MusicKey, music);
    PlayerPrefs::SetInt(ClearRewardKey, achieved);

    // The mission model's destroy-time save writes the fresh indices and map counters; the next
    // scene that holds it builds it again from the store.
    if (Tasks* model = Tasks::instanceRef.get()) platform::DestroyImmediate(&model->gameObject());
}
