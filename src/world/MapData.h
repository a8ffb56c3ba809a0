// MapData: the world map's counters as the levels advance them: how many
// generic locations are open, how often "Bush" was won towards the next one,
// and the progress of the find-a-location missions. Process-wide and stored at
// once; it never loads a scene or shows anything.
#pragma once
#include <string_view>

class MapData {
public:
  MapData() = delete;

  static constexpr std::string_view FindStatusKey = "MapData.FindStatus";
  static constexpr std::string_view BushEnterKey = "MapData.BushEnter";
  static constexpr std::string_view OpenedLocationsKey =
      "MapData.OpenedLocations";
  // Wins of "Bush" after which the next generic location opens, while at most
  // one is open.
  static constexpr int BushWinsPerLocation = 8;
  static constexpr int LastLocationOpenedByBush = 1;

  static int OpenedLocations;
  static int FindStatus;
  static int BushEnter;

  // A win of "Bush" towards the current find-a-location mission: once its count
  // reaches the mission's searches the location's key is stored as 1, its
  // content event sent and the find reported to the missions (again at every
  // further search). Nothing without a mission list or for another mission.
  static void CheckAndAddFindLocation();
  // One more "Bush" win towards the next generic location.
  static void OpenNextLocation();

  static void Reset();
};
