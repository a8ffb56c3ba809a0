// ButtonMethods: the shared button handlers that many scenes bind to their buttons: scene changes
// under the loading overlay, the way to the map with its coma check, the stamina window of the entry
// panel, the coma speed-up for crystals, the video and boost buttons, the doubling of a level's
// loot, two gifts, the test push button, the store links and the progress reset. Handlers report
// nothing to the player; one whose object is missing skips that part. Links open only when they
// are web links.
#pragma once
#include <memory>
#include <string>

#include "camp/SceneChange.h"
#include "platform/Component.h"
#include "platform/Object.h"

class AndroidProjectConfig;

class ButtonMethods : public platform::Component {
public:
    static constexpr double TestPushSeconds = 180;
    static constexpr const char* TestPushText = "ManagerNotify.PushText.Build.Bonfire";
    static constexpr const char* DeactivateComicsKey = "ButtonMethods.DeactivateComics";
    static constexpr const char* ClearRewardKey = "ClearReward.Achieved";
    static constexpr int ComaCrystalPrice = 20;
    static constexpr float ComaCrystalSeconds = 3600.0f;
    static constexpr int RewardCrystals = 30;
    static constexpr int RewardTorches = 5;
    static constexpr int DebugHealthLoss = 100;

    std::shared_ptr<const AndroidProjectConfig> Android;
    platform::Ref<platform::GameObject> ComaAd;
    platform::Ref<platform::GameObject> EnergyWindow;

    void Deserialize(const platform::Fields& f) override;
    ButtonMethods();

    void ChangeSceneButton(const std::string& scene);
    void ChangeSceneButtonCheckHealth(const std::string& scene);
    void ButtonStart();
    void ToMap();
    void CallEnergyWindowFromEnterPanel();
    void ComaCrystals();
    void ShowAdButton(int placement);
    void ActivateBoost(int index);
    void DoubleResources();
    void GetReward();
    void GetTorches();
    void ButtonPush();
    void UrlTransit(const std::string& address);
    void MoreGames();
    void DecHealth();  // a debug button; no shipped scene binds it

    // Wipes the saved game but the sound and music switches and the gift flag, and puts every
    // process-wide game state back to a fresh install's. Changes no scene and shows nothing.
    static void ClearProgress();

    const SceneChange& Loader() const { return loader_; }

private:
    SceneChange loader_;
};
