// MapData: the world map. Its process-wide counters follow the won bush levels (how many generic
// locations are open, the wins towards the next one, the searches of the current find mission);
// as the map's component it shows the locations found so far and makes a newly opened marker
// pulse until the player taps it. Every counter change is stored at once.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

class MapData : public platform::Component {
public:
    static constexpr std::string_view FindStatusKey = "MapData.FindStatus";
    static constexpr std::string_view BushEnterKey = "MapData.BushEnter";
    static constexpr std::string_view OpenedLocationsKey = "MapData.OpenedLocations";
    static constexpr std::string_view MapStartsKey = "MapData.OpenedLocations.Event";
    static constexpr std::string_view PulseDoneKey = "MapData.AnimateFirstTimeOpen.";
    // Wins of "Bush" after which the next generic location opens, while at most one is open.
    static constexpr int BushWinsPerLocation = 8;
    static constexpr int LastLocationOpenedByBush = 1;
    static constexpr int BeachPulseOnStart = 2;  // the beach marker pulses on the map's second start
    static constexpr float PulseStep = 0.01f;    // game seconds between two pulse frames
    static constexpr float PulseSpeed = 6.0f;    // game time is divided by this
    static constexpr float PulseSwing = 0.2f;

    static int OpenedLocations;
    static int FindStatus;
    static int BushEnter;

    // A win of "Bush" towards the current find-a-location mission: once its count reaches the
    // mission's searches the location's key is stored as 1, its content event sent and the find
    // reported to the missions (again at every further search). Nothing without a mission list or
    // for another mission.
    static void CheckAndAddFindLocation();
    // One more "Bush" win towards the next generic location.
    static void OpenNextLocation();
    // The searches the current mission needs, 0 when it is no find mission.
    static int SearchesNeeded(std::string_view missionName);

    static void Reset();
    // A map on the screen shows the story markers whose keys were set since it started.
    static void ShowNewlyFound();

    // Scene data: generic markers with their island pictures in opening order, the story markers.
    // They are found when the map starts, so the map's buttons may name this object first.
    std::vector<platform::Ref<platform::GameObject>> Locations, MapLocations;
    platform::Ref<platform::GameObject> Airplane, MapAirplane, Forest, MapForest, Mountain, Glade, Bay, Bog, Event;

    MapData();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Start() override;
    // Bound to each marker's button: its pulse ends for good.
    void Click(platform::GameObject* marker);
    void AnimateFirstTimeOpenLocationAnimation(platform::GameObject* marker);

private:
    platform::Routine Pulse(platform::Ref<platform::GameObject> marker, std::string key);
    platform::Routine Settle(platform::Ref<platform::GameObject> marker);
    void Open(platform::GameObject* marker, platform::GameObject* picture);
    std::vector<std::string> locationPaths_, mapLocationPaths_;
    std::vector<std::pair<std::string, platform::Ref<platform::GameObject>*>> paths_;
};
