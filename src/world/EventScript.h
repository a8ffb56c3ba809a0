// EventScript: the beach scene's controller: the first-visit panel, the roll of the chests'
// rewards, the collect button, the offer of one more chest for crystals or a video, and the
// report of how many rewards a visit collected.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

class TouchCase;

class EventScript : public platform::Component {
public:
    enum class AvailibleRewards : int {
        FoodSmall = 0,
        WaterSmall,
        WoodSmall,
        FoodLarge,
        WaterLarge,
        WoodLarge,
        MedKit,
        EnergyDrink,
        Crystals
    };
    static constexpr int RewardCount = 9;
    static constexpr int ChestPrice = 10;  // crystals for one more chest
    static constexpr int CrystalReward = 15;
    static constexpr int VitalReward = 25;  // health of a med kit, stamina of an energy drink
    static constexpr int VideoPlacement = 5;
    static constexpr const char* FirstVisitKey = "FirstTimeMessageEvent";
    static constexpr const char* FirstRewardKey = "EventScript.FirstTimeReward";

    static int OpenedIndex;

    int ButtonClickCollect = 0;
    bool Sended = false;
    platform::Ref<platform::GameObject> Beach, Store, TutorialPanel, RewardText, ExplainText, CollectButtonObject,
        MoreWindow;
    std::vector<platform::Ref<platform::GameObject>> Cases;
    std::vector<std::string> RewardSprites;

    // The roll: r uniform in 0..100 gives the reward; the count goes with it.
    static AvailibleRewards ThrowReward(int r, int pick);
    static int GetCountOfResource(AvailibleRewards reward, int roll);
    // What collecting grants, and the text the chest shows for it.
    static void Grant(AvailibleRewards reward, int count);
    static std::string RewardText_(AvailibleRewards reward, int count);

    EventScript();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void Roulette();
    void CollectButton();
    void CollectOneMoreCaseForCrystals();
    void CollectOneMoreCaseForAds();
    void PostAds();
    void ClickTutorPanel();
    void Map();
    void Back();
    // The chest opened: its reward on show, taps paused until it is collected.
    void Opened(TouchCase& chest);
    static void SetTapsEnabled(bool on);

private:
    void Report();
    std::vector<std::pair<std::string, std::string>> paths_;
    std::vector<std::string> casePaths_;
    void OpenChosen();
};
