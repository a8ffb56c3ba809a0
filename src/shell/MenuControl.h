// MenuControl: the start screen's controller: continue, the sound switch, the store links and the
// back key that quits. On its first appearance after an install (or a progress reset) it hides the
// start screen's decorations, and it keeps the display awake while the game runs.
#pragma once
#include <string>

#include "camp/SceneChange.h"
#include "platform/Component.h"
#include "platform/Object.h"

class MenuControl : public platform::Component {
public:
    static constexpr const char* FirstStartKey = "firstStart";
    static constexpr const char* SoundsKey = "SoundButton.Sounds";
    static constexpr const char* ElementsTag = "StartScreenElements";
    static constexpr const char* DailyTasksName = "DailyTasks";
    static constexpr float ReferenceHeight = 1280.0f;
    static constexpr const char* FallbackScene = "Home";

    platform::Ref<platform::GameObject> Canvas;
    platform::Ref<platform::GameObject> SoundBtn;
    platform::Ref<platform::GameObject> ContinueBtn;
    platform::Ref<platform::GameObject> BtnMore;
    platform::Ref<platform::GameObject> BtnRate;
    platform::Ref<platform::GameObject> Sounds;
    std::string BtnSoundOn;
    std::string BtnSoundOff;

    void Sound();
    void Continue();
    void Rate();
    void More();

    // The scene continue leads to: the main tutorial's stored one, or the camp when no current scene
    // has that name.
    static std::string ContinueScene();

    void Deserialize(const platform::Fields& f) override;
    MenuControl();
    void Start() override;
    void LateUpdate() override;

    const SceneChange& Loader() const { return loader_; }

private:
    SceneChange loader_;
    void ShowSound(bool on);
};
