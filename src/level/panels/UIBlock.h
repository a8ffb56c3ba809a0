// UIBlock: a reward cell of the end panel: a picture and a count, filled by the panel.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Sprite.h"

class UIBlock : public platform::Component {
public:
    platform::Ref<platform::GameObject> Image;
    platform::Ref<platform::GameObject> Text;

    void Deserialize(const platform::Fields& f) override;
    void SetImage(const platform::SpriteRef& sprite);
    void SetText(const std::string& text);
};
