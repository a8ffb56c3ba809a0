// IconScript: the start screen's hook for the cross-promotion icon: when the screen starts it asks
// for the icon offer under the build's icon key and creates the icon, which waits off-screen until
// the offer's picture has arrived.
#pragma once
#include <string>

#include "platform/Component.h"

class IconScript : public platform::Component {
public:
    static constexpr const char* IconKeySetting = "promo.iconKey";

    void Start() override;
    void RequestOmbrixAds();
    static std::string OmbrixID();  // the icon offer's application key, a build setting
};
