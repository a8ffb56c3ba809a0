// Tasks: the mission model, one long-lived object. It keeps the missions of the current episode
// as process-wide state, recomputes their resource and item goals from the inventory it listens
// to, and saves every mission change at once under keys that begin with "Tasks.". It never
// changes the inventory, and its listener works on the process-wide missions only, so it stays
// valid after the object that registered it is gone.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "camp/BuildingsState.h"
#include "survivor/PersonResources.h"

class Tasks : public platform::Component {
public:
    // A resource goal: MaxOfResources is the total required, AmountOfResources what is missing.
    struct KeyValueStruct {
        PersonResources::AvailibleResources ResourceType = PersonResources::AvailibleResources::Branches;
        int AmountOfResources = 0;
        int MaxOfResources = 0;
    };
    // An item goal, read the same way.
    struct KeyValueStructItem {
        PersonResources::AvailibleResources ItemType = PersonResources::AvailibleResources::Axe;
        int AmountOfItems = 0;
        int MaxOfItems = 0;
    };
    struct MissionStruct {
        std::string Name;  // a text key such as "Tasks.Name.1"; the mission's identity in every key
        bool MissionInProcess = false;
        bool MissionComplete = false;
        bool isLocationPlayed = false;  // its play-a-location goal is met
        bool isBuilded = false;         // its build goal is met
        std::vector<KeyValueStruct> Resources;
        std::vector<KeyValueStructItem> Items;
        std::vector<KeyValueStructItem> StartItems;
    };
    using MissionList = std::vector<MissionStruct>;

    // The list of the current episode: absent until the first mission model is created, and
    // shared with the model's own episode list, so a change through either is the same change.
    static std::shared_ptr<MissionList> CurrentMissionsList;
    static int CurrentMission;  // 0-based index into CurrentMissionsList
    static int CurrentEpisode;  // 1, 2, or 3 after the last episode
    static platform::Ref<Tasks> instanceRef;

    static constexpr int FinalEpisode = 3;

    // A spent or crafted item: every item goal of that kind in the current list is set to one
    // below its total (not below 0), then `list` is saved. Other kinds only save. The count and the
    // name are not used.
    static void HandleCraftItem(MissionList* list, int count, PersonResources::AvailibleResources type,
                                const std::string& MissionName);

    // The camp's reports. A finished build marks every mission whose name reads `MissionName`
    // in the active language as built; the upgrade reports and the craft start are logged only
    // until their goals exist.
    static void HandleBuild(MissionList* list, BuildingsState::BuildingsTimeParameters type, const std::string& MissionName);
    static void HandleStartModify(MissionList* list, BuildingsState::BuildingsTimeParameters type);
    static void HandleModify(MissionList* list, BuildingsState::BuildingsTimeParameters type);
    static void HandleStartCraftItem(MissionList* list, int count, PersonResources::AvailibleResources type,
                                     const std::string& MissionName);

    // A won level: every mission of `list` whose name reads `MissionName` in the active language
    // gets its play goal met, saved after each match. Nothing without a list.
    static void HandlePlayOnLocation(MissionList* list, const std::string& MissionName);

    // The two index keys, then every mission of the list; nothing but the index keys without a list,
    // with an empty list or after the last episode.
    static void SaveStructData(const MissionList* list);
    // Every mission's keys back into the list; an amount never saved loads as the goal's total.
    static void LoadStructData(MissionList* list);

    // The mission model's inventory listener, the one the first copy registers.
    static PersonResources::IPersonResources& Listener();

    // A fresh process: episode 1, mission 0, no list, no instance.
    static void Reset();

    void Deserialize(const platform::Fields& fields) override;
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    std::shared_ptr<MissionList> MissionsList1 = std::make_shared<MissionList>();
    std::shared_ptr<MissionList> MissionsList2 = std::make_shared<MissionList>();
    std::shared_ptr<MissionList> MissionsList3 = std::make_shared<MissionList>();
};
