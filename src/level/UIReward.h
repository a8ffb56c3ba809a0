// UIReward: the picture-and-count cell used by every panel of the game. It carries the piece type
// a goal cell stands for, by which flying pieces find their cell. It shows what it is told and
// never reads the inventory or the conditions itself.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Sprite.h"

class UIReward : public platform::Component {
public:
    platform::Ref<platform::GameObject> Image;  // holds the cell's picture
    platform::Ref<platform::GameObject> Text;   // holds the count or caption
    int type = 0;

    void Deserialize(const platform::Fields& f) override;
    void SetImage(const platform::SpriteRef& sprite);
    void SetText(const std::string& text);
};
