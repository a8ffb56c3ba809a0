// BarSheduler: one status bar or counter of the survivor (a vital with its boost, or the
// crystals). Every frame it writes the number and eases the bar's fill toward the fraction at 2
// per second of game time. It only reads the survivor and the inventory.
#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class BarSheduler : public platform::Component {
public:
    enum class BarAvailible : int { Health = 0, Energy = 1, Food = 2, Water = 3, Crystals = 4 };
    static constexpr float FillSpeed = 2.0f;  // fill per second of game time

    platform::Ref<platform::Image> Bar;   // may be absent, and the crystal counter has none
    platform::Ref<platform::Text> Count;  // may be absent
    int CurrentBar = static_cast<int>(BarAvailible::Health);

    // Refreshes the display for the quantity `index`; an index outside the enumeration does nothing.
    // Health and stamina count their boost, so a boosted vital shows above its maximum.
    void CurrentBarEnterInfo(int index);

    void Deserialize(const platform::Fields& fields) override;
    void Update() override;
};
