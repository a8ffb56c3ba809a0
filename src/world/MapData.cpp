#include "world/MapData.h"

#include <string>

#include "localization/Localizator.h"
#include "platform/PlayerPrefs.h"
#include "services/FirebaseSendAnalytics.h"
#include "world/Tasks.h"

using platform::PlayerPrefs;

int MapData::OpenedLocations = 0;
int MapData::FindStatus = 0;
int MapData::BushEnter = 0;

namespace {

struct FindMission {
  std::string_view name;
  int needed; // searches after which the location opens
  std::string_view key;
  std::string_view contentEvent;
};

constexpr FindMission FindMissions[] = {
    {"Tasks.Name.4", 5, "MapData.OpenedLocations.Airplane",
     "OpenLocation_Airplane"},
    {"Tasks.Name.6", 5, "MapData.OpenedLocations.Forest",
     "OpenLocation_Forest"},
    {"Tasks.Name.12", 5, "MapData.OpenedLocations.NotExist",
     "OpenLocation_NotExist"},
    {"Tasks.Name.16", 7, "MapData.OpenedLocations.Mountain",
     "OpenLocation_Mountain"},
    {"Tasks.Name.2.2", 5, "MapData.OpenedLocations.Bay", "OpenLocation_Bay"},
    {"Tasks.Name.2.5", 5, "MapData.OpenedLocations.Glade",
     "OpenLocation_Glade"},
    {"Tasks.Name.2.9", 7, "MapData.OpenedLocations.Bog", "OpenLocation_Bog"},
};

} // namespace

void MapData::CheckAndAddFindLocation() {
  auto list = Tasks::CurrentMissionsList;
  if (!list || Tasks::CurrentMission < 0 ||
      Tasks::CurrentMission >= static_cast<int>(list->size()))
    return;
  const std::string &current =
      (*list)[static_cast<size_t>(Tasks::CurrentMission)].Name;
  for (const auto &m : FindMissions) {
    if (current != m.name)
      continue;
    ++FindStatus;
    PlayerPrefs::SetInt(FindStatusKey, FindStatus);
    if (FindStatus >= m.needed) {
      PlayerPrefs::SetInt(m.key, 1);
      FirebaseSendAnalytics::SendContentEvent(m.contentEvent, 1);
      Tasks::HandleFindLocation(list.get(), Localizator::GetTextValue(m.name));
    }
    return;
  }
}

void MapData::OpenNextLocation() {
  ++BushEnter;
  PlayerPrefs::SetInt(BushEnterKey, BushEnter);
  if (OpenedLocations >= 0 && OpenedLocations <= LastLocationOpenedByBush &&
      BushEnter >= BushWinsPerLocation) {
    ++OpenedLocations;
    PlayerPrefs::SetInt(OpenedLocationsKey, OpenedLocations);
    BushEnter = 0;
    PlayerPrefs::SetInt(BushEnterKey, BushEnter);
  }
}

void MapData::Reset() {
  OpenedLocations = 0;
  FindStatus = 0;
  BushEnter = 0;
}
