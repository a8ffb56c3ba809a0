/*
 * Keeps the map's progress in static counters backed by PlayerPrefs and shows that progress on
 * screen. CheckAndAddFindLocation and OpenNextLocation advance the counters and store which
 * locations are open; Start and ShowNewlyFound turn the stored values into active markers. Both go
 * through Open, which starts a Pulse coroutine unless the marker's tap key is already set. Click
 * sets that key, which ends the pulse, and Settle brings the marker back to normal size. Awake has
 * to run before Start, whose loop reads OpenedLocations.
 */
#include "world/MapData.h"

#include <cmath>
#include <string>

#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Log.h"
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
    int needed;  // searches after which the location opens
    std::string_view key;
    std::string_view contentEvent;
};

// Start and ShowNewlyFound spell these keys out again as literals, so a key changed here alone
// would leave its found location hidden.
constexpr FindMission FindMissions[] = {
    {"Tasks.Name.4", 5, "MapData.OpenedLocations.Airplane", "OpenLocation_Airplane"},
    {"Tasks.Name.6", 5, "MapData.OpenedLocations.Forest", "OpenLocation_Forest"},
    {"Tasks.Name.12", 5, "MapData.OpenedLocations.NotExist", "OpenLocation_NotExist"},
    {"Tasks.Name.16", 7, "MapData.OpenedLocations.Mountain", "OpenLocation_Mountain"},
    {"Tasks.Name.2.2", 5, "MapData.OpenedLocations.Bay", "OpenLocation_Bay"},
    {"Tasks.Name.2.5", 5, "MapData.OpenedLocations.Glade", "OpenLocation_Glade"},
    {"Tasks.Name.2.9", 7, "MapData.OpenedLocations.Bog", "OpenLocation_Bog"},
};

bool IsOpen(const char* key) { return PlayerPrefs::GetInt(key, 0) == 1; }

// Folds a growing t into a triangle wave between 0 and length: with length 0.2, t = 0.3 gives m =
// 0.3 and so 0.4 - 0.3 = 0.1. It expects t not below 0, as fmod keeps the sign of t.
float PingPong(float t, float length) {
    float m = std::fmod(t, 2 * length);
    return m <= length ? m : 2 * length - m;
}

}  // namespace

MapData::MapData() {
    // Data names the marker by its path.
    Expose("Click",
           [this](const platform::MessageArg& a) { Click(platform::Engine::Get().ObjectAtPath(a.AsString())); });
}

int MapData::SearchesNeeded(std::string_view missionName) {
    for (const auto& m : FindMissions)
        if (m.name == missionName) return m.needed;
    return 0;
}

void MapData::CheckAndAddFindLocation() {
    auto list = Tasks::CurrentMissionsList;
    const Tasks::MissionStruct* current = Tasks::Current();
    if (!list || !current) return;
    for (const auto& m : FindMissions) {
        if (current->Name != m.name) continue;
        // The count is stored even before it is enough: for Tasks.Name.4 the fifth search takes
        // FindStatus from 4 to 5 and sets the Airplane key.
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
    // With no location open, the 8th win raises OpenedLocations to 1 and starts the count again at
    // 0; 8 more raise it to 2. From then on the range test fails and BushEnter simply goes on
    // counting.
    if (OpenedLocations >= 0 && OpenedLocations <= LastLocationOpenedByBush && BushEnter >= BushWinsPerLocation) {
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

void MapData::Deserialize(const platform::Fields& f) {
    f.Get("Locations", locationPaths_);
    f.Get("MapLocations", mapLocationPaths_);
    for (auto [key, ref] : std::initializer_list<std::pair<const char*, platform::Ref<platform::GameObject>*>>{
             {"Airplane", &Airplane},
             {"MapAirplane", &MapAirplane},
             {"Forest", &Forest},
             {"MapForest", &MapForest},
             {"Mountain", &Mountain},
             {"Glade", &Glade},
             {"Bay", &Bay},
             {"Bog", &Bog},
             {"Event", &Event}}) {
        std::string path;
        f.Get(key, path);
        // paths_ keeps the address of this component's own field for Start to fill, so the
        // component must stay where it is in memory. A field without a path stays empty.
        if (!path.empty()) paths_.push_back({path, ref});
    }
}

void MapData::Awake() {
    OpenedLocations = PlayerPrefs::GetInt(OpenedLocationsKey, 0);
    FindStatus = PlayerPrefs::GetInt(FindStatusKey, 0);
}

void MapData::Open(platform::GameObject* marker, platform::GameObject* picture) {
    if (picture) picture->SetActive(true);
    if (!marker) return;
    marker->SetActive(true);
    AnimateFirstTimeOpenLocationAnimation(marker);
}

void MapData::Start() {
    auto at = [](const std::string& path) {
        platform::GameObject* o = platform::Engine::Get().ObjectAtPath(path);
        if (!o) platform::Log::Error("MapData: no object at \"" + path + "\"");
        return platform::Ref<platform::GameObject>(o);
    };
    Locations.clear();
    MapLocations.clear();
    for (const auto& p : locationPaths_) Locations.push_back(at(p));
    for (const auto& p : mapLocationPaths_) MapLocations.push_back(at(p));
    for (auto& [path, ref] : paths_) *ref = at(path);
    // Both lists are bounded separately: a stored count above the number of markers is cut off,
    // and a marker beyond the end of MapLocations opens without a picture.
    for (int i = 0; i < OpenedLocations && i < static_cast<int>(Locations.size()); ++i)
        Open(Locations[static_cast<size_t>(i)].get(),
             i < static_cast<int>(MapLocations.size()) ? MapLocations[static_cast<size_t>(i)].get() : nullptr);
    if (IsOpen("MapData.OpenedLocations.Forest")) Open(Forest.get(), MapForest.get());
    if (IsOpen("MapData.OpenedLocations.Airplane")) Open(Airplane.get(), MapAirplane.get());
    if (IsOpen("MapData.OpenedLocations.Mountain")) Open(Mountain.get(), nullptr);
    int starts = PlayerPrefs::GetInt(MapStartsKey, 0) + 1;
    PlayerPrefs::SetInt(MapStartsKey, starts);
    if (starts == BeachPulseOnStart && Event) AnimateFirstTimeOpenLocationAnimation(Event.get());
    if (IsOpen("MapData.OpenedLocations.Glade")) Open(Glade.get(), nullptr);
    if (IsOpen("MapData.OpenedLocations.Bay")) Open(Bay.get(), nullptr);
    if (IsOpen("MapData.OpenedLocations.Bog")) Open(Bog.get(), nullptr);
}

void MapData::ShowNewlyFound() {
    for (auto* map : platform::FindObjectsOfType<MapData>()) {
        if (!map->gameObject().activeInHierarchy()) continue;
        auto show = [&](const char* key, platform::GameObject* marker, platform::GameObject* picture) {
            // A marker that is already active is passed over, since opening it again could start a
            // second Pulse on it.
            if (IsOpen(key) && marker && !marker->activeSelf()) map->Open(marker, picture);
        };
        show("MapData.OpenedLocations.Forest", map->Forest.get(), map->MapForest.get());
        show("MapData.OpenedLocations.Airplane", map->Airplane.get(), map->MapAirplane.get());
        show("MapData.OpenedLocations.Mountain", map->Mountain.get(), nullptr);
        show("MapData.OpenedLocations.Glade", map->Glade.get(), nullptr);
        show("MapData.OpenedLocations.Bay", map->Bay.get(), nullptr);
        show("MapData.OpenedLocations.Bog", map->Bog.get(), nullptr);
    }
}

void MapData::AnimateFirstTimeOpenLocationAnimation(platform::GameObject* marker) {
    if (!marker) return;
    // The tap record hangs on the object's name, so a renamed marker pulses again and two markers
    // of one name share a record.
    std::string key = std::string(PulseDoneKey) + marker->name();
    if (PlayerPrefs::GetInt(key, 0) != 0) return;
    StartCoroutine(Pulse(platform::Ref<platform::GameObject>(marker), key));
}

platform::Routine MapData::Pulse(platform::Ref<platform::GameObject> marker, std::string key) {
    while (PlayerPrefs::GetInt(key, 0) == 0) {
        co_await platform::WaitForSeconds(PulseStep);
        // A tap in the meantime ends the pulse before it scales the marker once more.
        if (PlayerPrefs::GetInt(key, 0) != 0) break;
        if (!marker) continue;
        // At game time 1.8 this is PingPong(0.3, 0.2) = 0.1, a scale of 1.1; a full swing from 1
        // to 1.2 and back takes 0.4 * 6 = 2.4 game seconds.
        float p = PingPong(static_cast<float>(platform::Engine::Get().time) / PulseSpeed, PulseSwing);
        marker->transform.localScale = {1 + p, 1 + p, 0};
    }
}

void MapData::Click(platform::GameObject* marker) {
    if (!marker) return;
    // The key goes in first so that a waiting Pulse sees it on waking and does not overwrite the
    // scale Settle restores.
    PlayerPrefs::SetInt(std::string(PulseDoneKey) + marker->name(), 1);
    StartCoroutine(Settle(platform::Ref<platform::GameObject>(marker)));
}

platform::Routine MapData::Settle(platform::Ref<platform::GameObject> marker) {
    // The marker may vanish during the wait, hence the second test; assigning exactly 1 on each
    // axis ends the loop.
    while (marker && !(marker->transform.localScale == platform::Vector3{1, 1, 1})) {
        co_await platform::WaitForSeconds(PulseStep);
        if (marker) marker->transform.localScale = {1, 1, 1};
    }
}
