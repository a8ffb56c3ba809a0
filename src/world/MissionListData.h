// MissionListData: reads an episode's mission list from assets/world/ and
// checks everything the mission model relies on: known goal kinds, inventory
// kinds, buildings and locations, totals above 0, unique names, and the entries
// each goal kind tests. Errors read "file: field: what".
#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "world/Tasks.h"

class MissionListData {
public:
    MissionListData() = delete;

    // `path` is relative to the assets folder ("world/Missions.Episode1.json")
    // and may not leave it.
    static std::optional<Tasks::MissionList> LoadAsset(const std::string& path, std::string& error);
    static std::optional<Tasks::MissionList> Parse(const nlohmann::json& doc, const std::string& file,
                                                   std::string& error);
};
