// BlockToBag: the flying copy of a credited goal piece, an image on the screen canvas. It sets off
// from where the group was matched, wobbles the board once, and flies into the backpack cell it
// filled (hidden until it lands) or onto the goal cell of its type, then removes itself. It never
// touches the grid or the counts; a time scale other than 1 ends its flight at once.
#pragma once
#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "platform/ui/Sprite.h"

class BlockToBag : public platform::Component {
public:
    platform::Ref<platform::GameObject> ResBar;  // the backpack display or the goal display
    platform::AnimationCurve MoveCurve;          // share of the remaining way per frame, over progress
    float moveSpeed = 1;                         // progress per second of game time
    bool useAlpha = false;
    platform::AnimationCurve AlphaCurve;
    float alphaSpeed = 1;
    bool ScaleDefomation = false;
    platform::AnimationCurve ScaleCurveX, ScaleCurveY;
    float scaleSpeed = 1;
    int blockType = 0;
    bool toBackPack = false;

    BlockToBag();
    void Deserialize(const platform::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
    void SetSprite(const platform::SpriteRef& sprite);
    void SetBlockType(int type) { blockType = type; }

private:
    platform::Ref<platform::GameObject> hiddenCell_;
    platform::Routine MoveToBackPack();
    platform::Routine ChangeAlpha();
    platform::Routine ChangeScale();
    void ShowCell();
    platform::Vector2 CanvasPoint() const;
    void SetCanvasPoint(platform::Vector2 p);
};
