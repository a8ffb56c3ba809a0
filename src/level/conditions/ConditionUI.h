// ConditionUI: the common base of the two world-space condition displays: it builds their text
// and picture children and enlarges their frame once the condition is met. It reads no condition
// itself.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector.h"
#include "platform/ui/Sprite.h"
#include "platform/world/TextMesh.h"

class ConditionUI : public platform::Component {
public:
    static constexpr float FinishScale = 1.2f;
    static constexpr float TextScaleDivisor = 10.0f;
    static constexpr platform::Vector3 SpriteScale{0.3f, 0.4f, 1};

    platform::Ref<platform::GameObject> window;

    void Deserialize(const platform::Fields& f) override;
    void Finish();
    platform::TextMesh* MakeText(const std::string& strText, platform::Vector2 pos, int size, platform::Color c,
                                 platform::TextMesh::Anchor anchor);
    platform::GameObject* MakeSprite(const platform::SpriteRef& sprite, platform::Vector2 pos);
    // Sends `fun` with `msg` to every root object of the scene; no receiver needed.
    static void BroadcastAll(const std::string& fun, const platform::MessageArg& msg);
};
