// UIDeathWindow: the level's first loss window serves two endings: out of moves, where it offers
// five more moves, and a lost fight (health gone or a fatal hit), where only the keep-the-backpack
// choice makes sense. Each time it opens it shows the content that fits. It decides nothing else.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

class UIDeathWindow : public platform::Component {
public:
    platform::Ref<platform::GameObject> Offer;  // the five-more-moves content
    platform::Ref<platform::GameObject> Death;  // the lost-fight content

    void Deserialize(const platform::Fields& f) override;
    void OnEnable() override;
    // The survivor's health is gone or a damage condition has ended the level.
    static bool FightLost();
};
