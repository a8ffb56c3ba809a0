// Storage_::Equipment: the bookkeeping of the camp storage's three equipment slots, whose content
// lives only in the save. A level lowers the slot of a carried item it has used, also in a run in
// which the camp was never opened, so the keys it addresses must not depend on the camp's objects.
// It never shows anything and never touches the inventory or the carried boosts.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "survivor/PersonResources.h"

namespace Storage_ {

// What stands in a slot, stored as its number. Only Axe to Snares ever stand in a slot; the rest
// name storage kinds that have no carried form.
enum class EquipType : int {
    Axe = 0,
    Antidot = 1,
    Bondage = 2,
    Lance = 3,
    Torch = 4,
    FruitDrink = 5,
    Harpoon = 6,
    Snares = 7,
    RawFish = 8,
    RawMeat = 9,
    Fish = 10,
    Meat = 11,
    Clay = 12,
    Skin = 13,
    Radio = 14,
    GPS = 15,
};

class Equipment {
public:
    Equipment() = delete;

    static constexpr int SlotCount = 3;
    // The name of the camp's storage object, which the slot keys carry.
    static constexpr std::string_view StorageName = "Storage";
    // What a missing type or count key reads as: no equipment type has this number.
    static constexpr int MissingKey = 1000;

    // The camp's storage sets the two key bases when it is created.
    static void SetKeys(std::string equipKey, std::string countKey);
    // Slot n's keys: base + n.
    static std::string TypeKeyOf(int slot);
    static std::string CountKeyOf(int slot);

    // Lowers by `decCount` the highest-numbered slot holding the kind; at 0 or below the slot's two
    // keys are deleted together. A kind without an equipment type is refused with a debug line; a
    // kind no slot holds (a tool crafted straight into the carried boosts) changes nothing.
    static void DecItem(PersonResources::AvailibleResources type, int decCount);

    // The equipment type of a carried kind; none for kinds that cannot stand in a slot.
    static std::optional<EquipType> EquipTypeOf(PersonResources::AvailibleResources type);

    static std::string ToString() { return "Storage_Equipment"; }
    // Key bases of a fresh process (tests).
    static void Reset();

private:
    static std::string EquipmentSaveKey;
    static std::string CountEquipmentSaveKey;
};

}  // namespace Storage_
