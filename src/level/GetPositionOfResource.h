// GetPositionOfResource: the scene-wide finder of where a credited piece flies: the backpack
// cell filled last, or the goal cell of the piece's type. The controller adds one to the first
// canvas of every level. It only answers positions; it never moves or shows anything itself.
#pragma once
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Vector.h"

class UIBackPack;

class GetPositionOfResource : public platform::Component {
public:
    static platform::Ref<GetPositionOfResource> instance;
    platform::Ref<UIBackPack> Backpack;  // set by every flying copy that finds the backpack
    platform::TemplateRef Test;

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;

    // The backpack cell filled last, or nullptr without a finder or a backpack.
    static platform::GameObject* GetObjectInBackpackCell();
    // World position of the last goal cell of that piece type; (0, 0) when there is none.
    static platform::Vector2 GetPositionOfBar(int Type);
    void TestBackpack();
    void TestBar(int i);
    static void Reset() { instance = nullptr; }
};
