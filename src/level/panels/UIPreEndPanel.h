// UIPreEndPanel: the out-of-moves offer: five more moves, once per level, for crystals or a video.
// Taking it restarts the game clock; the offer is not made again in this level.
#pragma once
#include "level/panels/UIEnergyOrCrystalsPanel.h"

class GameOverCondition_Move;

class UIPreEndPanel : public UIEnergyOrCrystalsPanel {
public:
    static constexpr int ExtraMoves = 5;
    static constexpr int VideoPlacement = 8;

    platform::Ref<platform::GameObject> OverCondition;  // holds the level's move limit
    platform::Ref<platform::GameObject> PostEndPanel;   // authored, not read

    UIPreEndPanel();
    void Deserialize(const platform::Fields& f) override;
    void PostAction() override;
    // The offer turned down: it is not made again, and the level's loss window follows.
    void Decline();
    // Five more moves on the active level's move limit: the offer's and its video's grant.
    static void GrantExtraMoves(int moves);

protected:
    bool EndsPlay() const override { return true; }
};
