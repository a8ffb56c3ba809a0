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
    // Shows what `format` makes of the value (a, b), as SetText would; a panel that refreshes
    // every frame makes the text again only when the value has changed since it last showed it.
    template <class F>
    void ShowValue(double a, double b, F&& format) {
        if (!shownValid_ || a != shownA_ || b != shownB_) {
            shown_ = format();
            shownA_ = a;
            shownB_ = b;
            shownValid_ = true;
        }
        ShowKept();
    }

private:
    void ShowKept();
    bool shownValid_ = false;
    double shownA_ = 0, shownB_ = 0;
    std::string shown_;
};
