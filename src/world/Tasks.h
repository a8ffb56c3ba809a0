// Tasks: the mission model, one long-lived object. It keeps the story's
// missions by episode as process-wide state, hears every inventory change and
// the reports of the level, the camp and the map, tests the current mission
// once per real second, pays its reward and moves the story on. Every change is
// saved at once under keys that begin with "Tasks."; the listener and the
// handlers use only the process-wide missions, so they stay valid after the
// object that registered them.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "camp/BuildingsState.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "survivor/PersonResources.h"

class Tasks : public platform::Component {
public:
    using Building = BuildingsState::BuildingsTimeParameters;

    // The goal kinds; stored by number in the mission lists, so never renumber.
    enum class MissionsType : int {
        GetResource = 0,
        AccumulateResource,
        CraftItem,
        Build,
        FindLocation,
        PlayOnLevel,
        StartBuild,
        StartCraftItem,
        Modify,
        StartModify
    };
    static constexpr int MissionsTypeCount = 10;

    // The locations of find and play goals; their names enter the save keys.
    enum class LocationType : int { Forest = 0, Airplane, Mountain, NotExist, Bay, Glade, NotExist2, Bog };
    static constexpr int LocationTypeCount = 8;

    // A resource entry. In a goal MaxOfResources is the total and
    // AmountOfResources what is still missing; in a reward AmountOfResources is
    // what is granted.
    struct KeyValueStruct {
        PersonResources::AvailibleResources ResourceType = PersonResources::AvailibleResources::Branches;
        int AmountOfResources = 0;
        int MaxOfResources = 0;
    };
    // An item entry, read the same way.
    struct KeyValueStructItem {
        PersonResources::AvailibleResources ItemType = PersonResources::AvailibleResources::Axe;
        int AmountOfItems = 0;
        int MaxOfItems = 0;
    };
    struct MissionStruct {
        std::string Name;  // a text key such as "Tasks.Name.1"; the mission's
                           // identity in every key
        std::string Description;
        std::string FinishName;
        std::vector<std::string> Subtasks;
        std::vector<MissionsType> Type;  // complete when every goal is met
        bool MissionInProcess = false;
        bool MissionComplete = false;
        bool RewardAchieved = false;
        std::vector<KeyValueStruct> Resources;
        Building BuildType = Building::Fire;
        bool isBuilded = false;
        Building StartBuildType = Building::Fire;
        bool isStartBuilded = false;
        std::vector<KeyValueStruct> ResourcesForAccumulate;
        std::vector<KeyValueStructItem> Items;
        std::vector<KeyValueStructItem> StartItems;
        LocationType LocationFind = LocationType::Forest;
        bool isLocationFind = false;
        LocationType LocationPlay = LocationType::Forest;
        bool isLocationPlayed = false;
        Building ModifyType = Building::Fire;
        bool isModify = false;
        Building StartModifyType = Building::Fire;
        bool isStartModify = false;
        std::string Scene;  // where the task window leads while the mission is open;
                            // "" or "Home": the camp
        std::vector<KeyValueStruct> RewardResources;
        std::vector<KeyValueStructItem> RewardItems;
    };
    using MissionList = std::vector<MissionStruct>;

    // The list of the current episode: absent until the first mission model is
    // created, and shared with the model's own episode list, so a change through
    // either is the same change.
    static std::shared_ptr<MissionList> CurrentMissionsList;
    static int CurrentMission;  // 0-based index into CurrentMissionsList
    static int CurrentEpisode;  // 1, 2, or 3 after the last episode
    static platform::Ref<Tasks> instanceRef;

    static constexpr int FinalEpisode = 3;
    static constexpr float PollSeconds = 1.0f;  // real seconds between two completion tests
    // The branch mission whose completion skips the other branch's two missions.
    static constexpr std::string_view BranchMission = "Tasks.Name.16.1.1";
    static constexpr int BranchSkip = 3;

    // The current mission, or nullptr when there is no list or the index is
    // outside it.
    static MissionStruct* Current();
    static bool CurrentComplete();

    // Makes `list` the current one and marks its current mission in process
    // unless complete.
    static void InitEpisode(std::shared_ptr<MissionList> list);
    // The two index keys, then every mission of the list; nothing but the index
    // keys without a list, with an empty list or after the last episode.
    static void SaveStructData(const MissionList* list);
    // Every mission's keys back into the list; an amount never saved loads as the
    // goal's total.
    static void LoadStructData(MissionList* list);
    static void SetBoolPrefs(const std::string& key, bool value);
    static bool GetBoolPrefs(const std::string& key);  // only a stored 1 is true

    // Goal reports. Each works on the current list's missions, saves `list`, and
    // does nothing without a current list. Name-matched reports compare the
    // active-language text of each mission's name with `MissionName`.
    static void HandleResourceAdd(MissionList* list, int count, PersonResources::AvailibleResources type);
    // A crafted item (from crafting only): each item goal of that kind is `count`
    // closer.
    static void HandleCraftItem(MissionList* list, int count, PersonResources::AvailibleResources type,
                                const std::string& MissionName);
    static void HandleStartCraftItem(MissionList* list, int count, PersonResources::AvailibleResources type,
                                     const std::string& MissionName);
    static void HandlePlayOnLocation(MissionList* list, const std::string& MissionName);
    static void HandleFindLocation(MissionList* list, const std::string& MissionName);
    static void HandleBuild(MissionList* list, Building type, const std::string& MissionName);
    // Called when a build starts.
    static void HandleStartBuild(MissionList* list, Building type, const std::string& MissionName);
    static void HandleModify(MissionList* list, Building type);
    static void HandleStartModify(MissionList* list, Building type);

    // The goal test of the current mission; lights the marker when complete;
    // saves the list.
    static bool HandlerCondition(MissionList* list);
    // Grants the current mission's reward and moves on.
    static void Reward(MissionList* list);
    static void CompleteMission(MissionList* list);

    // The reward button of the task window, on the instance.
    void ButtonReward();
    void RewardOrLoadLocation(MissionList* list);
    // The branch choice: makes `index` the current mission, nothing else.
    void ChooseTask(int index);

    // The list of an episode on this copy (1, 2 or 3; any other value gives the
    // first).
    std::shared_ptr<MissionList> EpisodeList(int episode) const;

    // The mission model's inventory listener, the one every copy registers.
    static PersonResources::IPersonResources& Listener();

    // Save key parts, exposed for the window and the map, which name the same
    // enumerators.
    static std::string_view BuildingName(Building type);
    static std::string_view LocationName(LocationType type);
    static std::string_view TypeName(MissionsType type);

    // A new game: episode 1, mission 0, no list. The model, if one is alive, stays.
    static void NewGame();
    // A fresh process: a new game and no instance.
    static void Reset();

    Tasks();
    void Deserialize(const platform::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    std::shared_ptr<MissionList> MissionsList1 = std::make_shared<MissionList>();
    std::shared_ptr<MissionList> MissionsList2 = std::make_shared<MissionList>();
    std::shared_ptr<MissionList> MissionsList3 = std::make_shared<MissionList>();
    bool registered_ = false;  // this copy became the instance

    platform::Routine CompletionPoll();
    static void SaveAll();
};
