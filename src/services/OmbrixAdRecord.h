// OmbrixAdRecord: the current offer of one cross-promotion form, process-wide: the key it was asked
// with, the caption, the picture's and the store link's addresses as the service sent them, and the
// picture once it arrived. The texts are server data: shown as plain text, opened only as web links.
#pragma once
#include <string>

#include "platform/ui/Sprite.h"

class OmbrixAdRecord {
public:
    std::string key;
    std::string name;
    std::string imageURL;
    std::string gameURL;
    platform::SpriteRef _sprite;

    const std::string& Key() const { return key; }
    const std::string& Name() const { return name; }
    const std::string& ImageURL() const { return imageURL; }
    const std::string& GameURL() const { return gameURL; }
    const platform::SpriteRef& sprite() const { return _sprite; }

    void Clear() { *this = OmbrixAdRecord{}; }
};

// The start screen's icon offer and the full-screen offer.
extern OmbrixAdRecord OmbrixAdIcon;
extern OmbrixAdRecord OmbrixAd;
