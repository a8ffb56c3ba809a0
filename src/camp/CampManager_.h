// CampManager_: the camp objects a camp component serves and the scene records of the camp hub.
// The name of a camp object is part of the stored keys of its jobs, levels and slots, so the
// names and numbers here never change.
#pragma once
#include <string_view>

namespace CampManager_ {

enum class TypeForCampManager : int { Bonfire = 0, Stone = 1, Storage = 2, Build = 3, Abatis = 4 };
inline constexpr int TypeCount = 5;

// "Bonfire", "Stone", "Storage", "Build", "Abatis"; "" for a value outside the enumeration.
constexpr std::string_view Name(TypeForCampManager type) {
    switch (type) {
        case TypeForCampManager::Bonfire: return "Bonfire";
        case TypeForCampManager::Stone: return "Stone";
        case TypeForCampManager::Storage: return "Storage";
        case TypeForCampManager::Build: return "Build";
        case TypeForCampManager::Abatis: return "Abatis";
    }
    return "";
}

}  // namespace CampManager_
