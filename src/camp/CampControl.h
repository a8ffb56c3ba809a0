// CampControl: the older camp screen of the scene "Camp", which the current game never loads:
// four buildings on the timers of BuildingsState, a build tab and a stock tab, eat and drink
// buttons and the ways back to the older world and start screens. It saves the timers, the quit
// date and the inventory when it closes, pauses or quits, and credits the time away when it starts.
#pragma once
#include <string>
#include <vector>

#include "camp/SceneChange.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Animator;
class Button;
class Image;
class Text;
}  // namespace platform
class comaWindow;

class CampControl : public platform::Component {
public:
    static constexpr int BuildingCount = 4;
    static constexpr int MainTutorialDone = 24;
    static constexpr int SeaTutorialDone = 3;

    platform::Ref<platform::GameObject> canvas, BuildPanel, ResPanel, comaPan, tutorialFinger;
    platform::Ref<platform::Image> btn1build, btn1stock;
    std::string op1, cl1, op2, cl2;
    std::vector<platform::Ref<platform::GameObject>> campParts, buildPanels, buildPanelsTimes;
    std::vector<platform::Ref<platform::Button>> btns;
    platform::Ref<comaWindow> comaWindowRef;
    platform::Ref<platform::Animator> foodBar, waterBar, healthBar;
    platform::Ref<platform::Text> waterText;
    platform::Ref<platform::Button> eat, drink, btnBack;

    CampControl();
    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void ButtonBuildPanel();
    void ButtonStockPanel();
    void Eat();
    void Drink();
    void Map();
    void Back();
    void ShowScreenAccordingTaskStates();
    // "{0:D2}:{1:D2}" of the time left.
    static std::string TimerText(float built, float total);

private:
    SceneChange loader_;
    void SaveAll();
    void LoadScene(const std::string& name);
    void ReportTutorialStep(int step);
};

// BuildTimerControl: the older world screen's timer of the building in progress.
class BuildTimerControl : public platform::Component {
public:
    platform::Ref<platform::Animator> Camp;
    platform::Ref<platform::GameObject> CampTimer;
    platform::Ref<platform::Text> CampTimerText;

    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { Save(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(); }
    // "{0:D2}:{1:D2}:{2:D2}" of the time left, "00:00:00" once none is.
    static std::string TimerText(float left);

private:
    float TimeBuild = 0, TimePast = 0;
    int type = 0;
    bool Build = false;
    void Save();
};
