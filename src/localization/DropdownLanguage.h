// DropdownLanguage: the start screen's language chooser. Its option index is the game's language
// (English, Russian, German, French, Spanish, Portuguese, Polish); every frame it makes the
// shown option the active language and stores it, so the choice survives a restart. It must not
// choose a language by itself after creation: from then on the dropdown's value rules.
#pragma once
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Dropdown;
}

class DropdownLanguage : public platform::Component {
public:
    // Filled into a dropdown authored without options.
    static constexpr std::string_view OwnNameKey = "Startscreen.Settings.Language";

    platform::Ref<platform::Dropdown> dropdown;

    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Update() override;
};
