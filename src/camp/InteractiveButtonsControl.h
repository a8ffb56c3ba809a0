// InteractiveButtonsControl: paints the camp's bottom bar: one button selected, none selected, or
// a camp object's button in its upgraded pictures. It changes pictures only, never whether a
// button can be pressed.
#pragma once
#include <string>
#include <vector>

#include "camp/Modification_Item.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Image;
}

class InteractiveButtonsControl : public platform::Component {
public:
    std::vector<platform::Ref<platform::Image>> Buttons;
    std::vector<std::string> HoldSprites, SelectSprites, SelectSprites_v2, HoldSprites_v2;

    InteractiveButtonsControl();
    void Deserialize(const platform::Fields& f) override;

    void SetSprite(int index);
    void DisableAll();
    void ChangeSprite(Modification_::ModificateType Type);
    // The bar position of an upgradable object's button, or -1 (the workbench has none).
    static int PositionOf(Modification_::ModificateType Type);

private:
    void Show(size_t i, const std::vector<std::string>& sprites);
};
