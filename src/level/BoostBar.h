// BoostBar: the durability bar of one carried tool kind: a fill for the uses left and a picture
// that shows whether the tool still has uses. It refreshes every 0.1 s of game time and only
// reads the carried boosts.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/ui/Sprite.h"
#include "survivor/PersonResources.h"

namespace platform {
class Image;
}

class BoostBar : public platform::Component {
public:
    static constexpr float RefreshPeriod = 0.1f;

    platform::Ref<platform::GameObject> bar;
    PersonResources::AvailibleResources type = PersonResources::AvailibleResources::Axe;
    platform::Ref<platform::Image> picture;
    platform::SpriteRef Active;
    platform::SpriteRef Deactive;

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    // One refresh, as the loop makes it.
    void Refresh();

private:
    platform::Routine BarHandle();
};
