// UIBoosts: one boost button of the level's heads-up display. Every 0.1 s of game time it shows
// how many items of its kind the survivor carries and whether the kind is armed, and fades its
// picture when none is carried. It only reads the carried boosts; its press is bound in the scene.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/ui/Sprite.h"

class UIBoosts : public platform::Component {
public:
    static constexpr float RefreshPeriod = 0.1f;
    static constexpr float UncarriedAlpha = 50.0f / 255.0f;

    platform::Ref<platform::GameObject> BoostBackground;  // authored, not read
    platform::Ref<platform::GameObject> BoostAmount;
    platform::Ref<platform::GameObject> BoostImage;
    platform::SpriteRef Active;
    platform::SpriteRef Inactive;
    int index = 0;  // board index: 0 lance, 1 torch, 2 axe
    bool ElementFound = false;

    UIBoosts();
    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void SetBackground(const platform::SpriteRef& sprite);
    void SetText(const std::string& text);
    void SetBoostImage(const platform::SpriteRef& sprite);
    // The button's press: toggles the kind through the keeper, as the shared boost handler does.
    void Press();
    // One refresh, as the loop makes it.
    void Refresh();

private:
    platform::Routine BoostState();
};
