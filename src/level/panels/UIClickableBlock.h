// UIClickableBlock: a goal cell of the end panel: a picture, a count and the piece type it stands
// for, filled by the panel. Its press is the resource information window's, added by the camp.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Sprite.h"

class UIClickableBlock : public platform::Component {
public:
    platform::SpriteRef Active, Inactive;  // authored, not read
    platform::Ref<platform::GameObject> Ground, Image, Text;
    int Type = 0;

    UIClickableBlock();
    void Deserialize(const platform::Fields& f) override;
    void SetImage(const platform::SpriteRef& sprite);
    void SetText(const std::string& text);
    void Down() {}
};
