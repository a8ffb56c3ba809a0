// WarningPrefabShedule: the fading warning strip. It keeps the active warnings (bleeding,
// poisoning, thirst, hunger) in the order they became active and shows one at a time, moving to
// the next while the strip is faded out. It only reads the survivor.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class WarningPrefabShedule : public platform::Component {
public:
    enum class Loses : int { Bleeding = 0, Poison = 1, Dry = 2, Hungry = 3, Overflow = 4 };
    // Thirst and hunger warn from this value down.
    static constexpr int WarningLevel = 10;
    static constexpr float FadeStepSeconds = 0.01f;
    static constexpr float AlphaMax = 255.0f;

    platform::Ref<platform::GameObject> WarningText;
    platform::Ref<platform::GameObject> WarningPanel;
    int CurrentText = 0;
    float Timer = 1;  // seconds per warning for ChangeTextForTime

    WarningPrefabShedule();
    void Deserialize(const platform::Fields& fields) override;
    void Start() override;
    void Update() override;

    const std::vector<int>& States() const { return States_; }
    const std::vector<std::string>& StatesStrings() const { return StatesStrings_; }

private:
    float _Timer = 0;
    std::vector<int> States_;
    std::vector<std::string> StatesStrings_;
    int speed = 150;  // alpha steps per second
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> text;
    // Which fade cycle the loop saw last; a new one began at the strip's invisible moment.
    long long fadeCycle_ = 0;

    // Also started by an animation event.
    void StartAnimate();
    // The time-driven alternative to the fade: an animation event may call it each frame.
    void ChangeTextForTime();
    void ShowCurrentText();
    void NextText();
    platform::Routine Fade();
    void Track(Loses warning, bool active, const char* key);
};
