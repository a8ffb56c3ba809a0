/*
 * Keeps each slot as two saved numbers, a type and a count, under keys made of a shared base and
 * the slot number. Lowering a kind maps it to its equipment type, scans the slots for that type,
 * then rewrites or deletes the pair. The bases start with defaults, so this works before SetKeys
 * is called.
 */
#include "camp/Storage_Equipment.h"

#include "platform/PlayerPrefs.h"
#include "platform/Log.h"

using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

namespace Storage_ {

std::string Equipment::EquipmentSaveKey = "Equipment" + std::string(Equipment::StorageName);
std::string Equipment::CountEquipmentSaveKey = "CountEquipment" + std::string(Equipment::StorageName);

// Slots already saved under the previous bases stay in the save but are no longer found.
void Equipment::SetKeys(std::string equipKey, std::string countKey) {
    EquipmentSaveKey = std::move(equipKey);
    CountEquipmentSaveKey = std::move(countKey);
}

std::string Equipment::TypeKeyOf(int slot) { return EquipmentSaveKey + std::to_string(slot); }
std::string Equipment::CountKeyOf(int slot) { return CountEquipmentSaveKey + std::to_string(slot); }

std::optional<EquipType> Equipment::EquipTypeOf(Kind type) {
    switch (type) {
        case Kind::Axe: return EquipType::Axe;
        case Kind::Antidot: return EquipType::Antidot;
        case Kind::Bondage: return EquipType::Bondage;
        case Kind::Lance: return EquipType::Lance;
        case Kind::Torch: return EquipType::Torch;
        case Kind::FruitDrink: return EquipType::FruitDrink;
        case Kind::Harpoon: return EquipType::Harpoon;
        case Kind::Snares: return EquipType::Snares;
        default: return std::nullopt;
    }
}

void Equipment::DecItem(Kind type, int decCount) {
    auto equip = EquipTypeOf(type);
    if (!equip) {
        // A debug line, as the camp's other developer-only messages are written.
        platform::Log::Info("[EditorLogOnly] " + ToString() + ": Adapter false");
        return;
    }
    int slot = -1;
    int count = 0;
    for (int n = 0; n < SlotCount; ++n) {
        // An empty slot reads as MissingKey and so never matches. The loop goes on after a match,
        // which lets a later slot replace an earlier one.
        if (PlayerPrefs::GetInt(TypeKeyOf(n), MissingKey) != static_cast<int>(*equip)) continue;
        slot = n;
        count = PlayerPrefs::GetInt(CountKeyOf(n), MissingKey);
    }
    if (slot < 0) return;
    // With 3 stored, lowering by 1 writes 2, while lowering by 5 frees the slot; the excess is not
    // taken from another slot.
    if (count - decCount <= 0) {
        PlayerPrefs::DeleteKey(TypeKeyOf(slot));
        PlayerPrefs::DeleteKey(CountKeyOf(slot));
    } else {
        PlayerPrefs::SetInt(TypeKeyOf(slot), static_cast<int>(*equip));
        PlayerPrefs::SetInt(CountKeyOf(slot), count - decCount);
    }
}

void Equipment::Reset() {
    EquipmentSaveKey = "Equipment" + std::string(StorageName);
    CountEquipmentSaveKey = "CountEquipment" + std::string(StorageName);
}

}  // namespace Storage_
