// CampManager_: the camp objects a camp component serves and the scene records of the camp hub.
// The name of a camp object is part of the stored keys of its jobs, levels and slots, so the
// names and numbers here never change.
#pragma once
#include <string>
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

// The build window's buildings (the bonfire, the lean-to and the fence), by index, and the stored
// key that records one as built: "Builded<type><index>", e.g. "BuildedBuild1".
inline constexpr int BuildCount = 3;
inline std::string BuiltKeyOf(int index, std::string_view type = "Build") {
    return "Builded" + std::string(type) + std::to_string(index);
}

}  // namespace CampManager_
