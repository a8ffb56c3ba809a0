/*
 * Keeps the story missions as static state, with one surviving component to drive it. Awake loads
 * the stored position and missions and makes the episode's list current. After that, stock changes
 * arrive through MissionListener and other events through the Handle functions, which update
 * amounts or flags and save. CompletionPoll tests the current mission through HandlerCondition and
 * GoalMet; the reward button leads through RewardOrLoadLocation and Reward to CompleteMission,
 * which moves the index or the episode on. Stored keys are built from mission names, type names
 * and entry positions, so changing those cuts the link to earlier saves.
 */
#include "world/Tasks.h"

#include <algorithm>

#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "services/FirebaseSendAnalytics.h"
#include "world/Attention.h"
#include "world/MapData.h"
#include "world/MissionListData.h"
#include "world/TasksWindowControl.h"

using platform::Log;
using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

std::shared_ptr<Tasks::MissionList> Tasks::CurrentMissionsList;
int Tasks::CurrentMission = 0;
int Tasks::CurrentEpisode = 1;
platform::Ref<Tasks> Tasks::instanceRef;

namespace {

constexpr const char* CurrentMissionKey = "Tasks.CurrentMission";
constexpr const char* CurrentEpisodeKey = "Tasks.CurrentEpisode";
constexpr const char* RateAllowKey = "RateWindow.AllowAppear";
// CompleteMission replaces {0} without checking that it was found, and std::string::replace throws
// for a missing position, so the placeholder has to stay in this text.
constexpr const char* ProgressEventName = "Episode_{0}_IsCompleteMission";

// The mission name already begins with "Tasks.", so "Tasks.Name.1" gives the prefix
// "Tasks.Tasks.Name.1.". Dropping the doubled part would orphan the stored progress.
std::string Prefix(const Tasks::MissionStruct& m) { return "Tasks." + m.Name + "."; }

// A value without a declared name enters the key as its decimal number.
std::string KeyPart(Tasks::Building b) {
    std::string_view name = Tasks::BuildingName(b);
    return name.empty() ? std::to_string(static_cast<int>(b)) : std::string(name);
}
std::string KeyPart(Tasks::LocationType l) {
    std::string_view name = Tasks::LocationName(l);
    return name.empty() ? std::to_string(static_cast<int>(l)) : std::string(name);
}

// The keys of one mission, declared once so that saving and loading name the
// same keys.
struct MissionKeys {
    std::string inProcess, complete, reward, startBuilded, builded, locationFind, locationPlayed, modify, startModify;
    // Amounts are keyed by the entry's position, not its resource: the first entry of Resources
    // ends in "Resources.AmountOfResources.0". Reordering a mission's entries hands a saved amount
    // to a different entry. Item arrays use the same word in their keys.
    std::string Amount(const Tasks::MissionStruct& m, const char* array, size_t i) const {
        return Prefix(m) + array + ".AmountOfResources." + std::to_string(i);
    }
    explicit MissionKeys(const Tasks::MissionStruct& m) {
        std::string p = Prefix(m);
        inProcess = p + "MissionInProcess";
        complete = p + "MissionComplete";
        reward = p + "RewardAchieved";
        // The building or location is part of each flag's key, so giving a mission another type in
        // the data makes the flag load as false.
        startBuilded = p + KeyPart(m.StartBuildType) + ".isStartBuilded";
        builded = p + KeyPart(m.BuildType) + ".isBuilded";
        locationFind = p + KeyPart(m.LocationFind) + ".isLocationFind";
        locationPlayed = p + KeyPart(m.LocationPlay) + ".isLocationPlayed";
        modify = p + KeyPart(m.ModifyType) + ".isModify";
        startModify = p + KeyPart(m.StartModifyType) + ".isStartModify";
    }
};

// Missing amounts follow the stock: both goal kinds of resources and their
// display entries.
void FollowStock(Tasks::MissionStruct& m, Kind type) {
    // The missing amount is worked out afresh from the stock, not counted down: a total of 10 with
    // 4 in stock leaves 6, and with 12 in stock leaves 0. Spending therefore raises it again.
    int stock = PersonResources::GetResource(type);
    for (auto* entries : {&m.Resources, &m.ResourcesForAccumulate})
        for (auto& e : *entries)
            if (e.ResourceType == type) e.AmountOfResources = std::max(0, e.MaxOfResources - stock);
}

void FollowWholeStock(Tasks::MissionStruct& m) {
    for (auto* entries : {&m.Resources, &m.ResourcesForAccumulate})
        for (auto& e : *entries) FollowStock(m, e.ResourceType);
}

class MissionListener : public PersonResources::IPersonResources {
public:
    void onAddResource(Kind type, int count) override { Changed(type, count); }
    void onDecResource(Kind type, int count) override { Changed(type, count); }

private:
    static void Changed(Kind type, int count) {
        // Once the current mission is complete, stock changes leave the missing amounts alone, so
        // spending before the reward is taken does not reopen the goal on display.
        // HandlerCondition brings the next mission's amounts up to date when it is tested.
        if (Tasks::CurrentComplete()) return;
        Tasks::HandleResourceAdd(Tasks::CurrentMissionsList.get(), count, type);
    }
};

// Every mission of the current list whose name reads `name` in the active
// language.
template <class Mark>
void MarkByName(Tasks::MissionList* list, const std::string& name, Mark mark, const char* log = nullptr) {
    if (!list || !Tasks::CurrentMissionsList) return;
    for (auto& mission : *list)
        if (Localizator::GetTextValue(mission.Name) == name) {
            if (log) Log::Info(log);
            mark(mission);
            Tasks::SaveStructData(list);
        }
}

template <class Match, class Mark>
void MarkByBuilding(Tasks::MissionList* list, Match match, Mark mark, const char* log) {
    if (!list || !Tasks::CurrentMissionsList) return;
    for (auto& mission : *list)
        if (match(mission)) {
            // A mission without such a goal still has the default type Fire, so a report for Fire
            // marks it too. GoalMet reads the flag only when the mission lists that goal kind.
            Log::Info(log);
            mark(mission);
            Tasks::SaveStructData(list);
        }
}

// An item goal is `count` closer; a report of nothing or of a negative count
// changes nothing.
void CountItems(std::vector<Tasks::KeyValueStructItem>& entries, Kind type, int count, bool log) {
    for (auto& e : entries)
        if (e.ItemType == type) {
            int before = e.AmountOfItems;
            // Both limits matter: 2 missing and 3 made gives 0 rather than -1, and a count of -1
            // is taken as 0 instead of adding to what is missing.
            e.AmountOfItems = std::max(0, e.AmountOfItems - std::max(0, count));
            if (log)
                Log::Info(std::string(PersonResources::Name(type)) + " " + std::to_string(before) + " -> " +
                          std::to_string(e.AmountOfItems));
        }
}

bool EntriesMet(const std::vector<Tasks::KeyValueStruct>& entries) {
    return std::all_of(entries.begin(), entries.end(), [](const auto& e) { return e.AmountOfResources <= 0; });
}
bool ItemsMet(const std::vector<Tasks::KeyValueStructItem>& entries) {
    return std::all_of(entries.begin(), entries.end(), [](const auto& e) { return e.AmountOfItems <= 0; });
}

// Tests one goal kind of a mission. A kind whose entry list is empty counts as met, because
// std::all_of is true for an empty range.
bool GoalMet(const Tasks::MissionStruct& m, Tasks::MissionsType type) {
    using T = Tasks::MissionsType;
    switch (type) {
        // Relies on the missing amounts being current, which is why HandlerCondition refreshes
        // them from the stock before it asks.
        case T::GetResource: return EntriesMet(m.Resources);
        case T::AccumulateResource:
            // Compares the stock directly with the totals in Resources; ResourcesForAccumulate
            // takes no part in the test.
            return std::all_of(m.Resources.begin(), m.Resources.end(), [](const auto& e) {
                return PersonResources::GetResource(e.ResourceType) >= e.MaxOfResources;
            });
        case T::CraftItem: return ItemsMet(m.Items);
        case T::Build: return m.isBuilded;
        case T::FindLocation: return m.isLocationFind;
        case T::PlayOnLevel: return m.isLocationPlayed;
        case T::StartBuild: return m.isStartBuilded;
        case T::StartCraftItem: return ItemsMet(m.StartItems);
        case T::Modify: return m.isModify;
        case T::StartModify: return m.isStartModify;
    }
    // Reached when the mission data holds a number outside the enumeration; such a goal is not
    // met, so its mission does not complete.
    return false;
}

void StoreMapCounters() {
    PlayerPrefs::SetInt(MapData::OpenedLocationsKey, MapData::OpenedLocations);
    PlayerPrefs::SetInt(MapData::FindStatusKey, MapData::FindStatus);
    PlayerPrefs::SetInt(MapData::BushEnterKey, MapData::BushEnter);
}

void LoadMapCounters() {
    MapData::OpenedLocations = PlayerPrefs::GetInt(MapData::OpenedLocationsKey, 0);
    MapData::FindStatus = PlayerPrefs::GetInt(MapData::FindStatusKey, 0);
    MapData::BushEnter = PlayerPrefs::GetInt(MapData::BushEnterKey, 0);
}

}  // namespace

Tasks::Tasks() {
    Expose("ButtonReward", &Tasks::ButtonReward);
    Expose("ChooseTask", &Tasks::ChooseTask);
}

std::string_view Tasks::BuildingName(Building type) {
    // Indexed by the enumerator's number, so the order must follow the enumeration. The texts
    // enter the save keys, and respelling one loses the flags stored under it.
    static constexpr std::string_view names[] = {"Fire",   "Hut",    "Palisade",    "Raft",        "Bonfire",
                                                 "Canopy", "Abatis", "LargeCanopy", "LargeAbatis", "LargeBonfire"};
    int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : std::string_view{};
}

std::string_view Tasks::LocationName(LocationType type) {
    // The NotExist entries hold numbers 3 and 6, which keeps Bay at 4, Glade at 5 and Bog at 7.
    static constexpr std::string_view names[] = {"Forest", "Airplane", "Mountain",  "NotExist",
                                                 "Bay",    "Glade",    "NotExist2", "Bog"};
    int i = static_cast<int>(type);
    return i >= 0 && i < LocationTypeCount ? names[i] : std::string_view{};
}

std::string_view Tasks::TypeName(MissionsType type) {
    static constexpr std::string_view names[] = {"GetResource",  "AccumulateResource", "CraftItem",  "Build",
                                                 "FindLocation", "PlayOnLevel",        "StartBuild", "StartCraftItem",
                                                 "Modify",       "StartModify"};
    int i = static_cast<int>(type);
    return i >= 0 && i < MissionsTypeCount ? names[i] : std::string_view{};
}

Tasks::MissionStruct* Tasks::Current() {
    auto& list = CurrentMissionsList;
    // CurrentMission can lie outside the list, for instance while CompleteMission moves past the
    // last mission, so callers have to handle nullptr.
    if (!list || CurrentMission < 0 || CurrentMission >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(CurrentMission)];
}

bool Tasks::CurrentComplete() {
    const MissionStruct* m = Current();
    return m && m->MissionComplete;
}

PersonResources::IPersonResources& Tasks::Listener() {
    static MissionListener listener;
    return listener;
}

void Tasks::InitEpisode(std::shared_ptr<MissionList> list) {
    CurrentMissionsList = std::move(list);
    // The pointer is replaced first, because Current looks the mission up in the list just set.
    if (MissionStruct* m = Current(); m && !m->MissionComplete) m->MissionInProcess = true;
}

void Tasks::SetBoolPrefs(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }
bool Tasks::GetBoolPrefs(const std::string& key) { return PlayerPrefs::GetInt(key, 0) == 1; }

void Tasks::SaveStructData(const MissionList* list) {
    PlayerPrefs::SetInt(CurrentMissionKey, CurrentMission);
    PlayerPrefs::SetInt(CurrentEpisodeKey, CurrentEpisode);
    // The index keys are written before this exit, so reaching the final episode is remembered
    // although its missions are not stored.
    if (!list || CurrentEpisode == FinalEpisode || list->empty()) return;
    for (const auto& m : *list) {
        MissionKeys k(m);
        SetBoolPrefs(k.inProcess, m.MissionInProcess);
        SetBoolPrefs(k.complete, m.MissionComplete);
        SetBoolPrefs(k.reward, m.RewardAchieved);
        for (size_t i = 0; i < m.Resources.size(); ++i)
            PlayerPrefs::SetInt(k.Amount(m, "Resources", i), m.Resources[i].AmountOfResources);
        for (size_t i = 0; i < m.ResourcesForAccumulate.size(); ++i)
            PlayerPrefs::SetInt(k.Amount(m, "ResourcesForAccumulate", i),
                                m.ResourcesForAccumulate[i].AmountOfResources);
        for (size_t i = 0; i < m.Items.size(); ++i)
            PlayerPrefs::SetInt(k.Amount(m, "Items", i), m.Items[i].AmountOfItems);
        for (size_t i = 0; i < m.StartItems.size(); ++i)
            PlayerPrefs::SetInt(k.Amount(m, "StartItems", i), m.StartItems[i].AmountOfItems);
        SetBoolPrefs(k.startBuilded, m.isStartBuilded);
        SetBoolPrefs(k.builded, m.isBuilded);
        SetBoolPrefs(k.locationFind, m.isLocationFind);
        SetBoolPrefs(k.locationPlayed, m.isLocationPlayed);
        SetBoolPrefs(k.modify, m.isModify);
        SetBoolPrefs(k.startModify, m.isStartModify);
    }
}

void Tasks::LoadStructData(MissionList* list) {
    if (!list) return;
    for (auto& m : *list) {
        MissionKeys k(m);
        m.MissionInProcess = GetBoolPrefs(k.inProcess);
        m.MissionComplete = GetBoolPrefs(k.complete);
        m.RewardAchieved = GetBoolPrefs(k.reward);
        // The arrays keep the sizes the mission data gave them; only the amounts come from
        // storage. A goal with no stored amount therefore starts with its whole total missing.
        for (size_t i = 0; i < m.Resources.size(); ++i)
            m.Resources[i].AmountOfResources =
                PlayerPrefs::GetInt(k.Amount(m, "Resources", i), m.Resources[i].MaxOfResources);
        for (size_t i = 0; i < m.ResourcesForAccumulate.size(); ++i)
            m.ResourcesForAccumulate[i].AmountOfResources = PlayerPrefs::GetInt(
                k.Amount(m, "ResourcesForAccumulate", i), m.ResourcesForAccumulate[i].MaxOfResources);
        for (size_t i = 0; i < m.Items.size(); ++i)
            m.Items[i].AmountOfItems = PlayerPrefs::GetInt(k.Amount(m, "Items", i), m.Items[i].MaxOfItems);
        for (size_t i = 0; i < m.StartItems.size(); ++i)
            m.StartItems[i].AmountOfItems =
                PlayerPrefs::GetInt(k.Amount(m, "StartItems", i), m.StartItems[i].MaxOfItems);
        m.isStartBuilded = GetBoolPrefs(k.startBuilded);
        m.isBuilded = GetBoolPrefs(k.builded);
        m.isLocationFind = GetBoolPrefs(k.locationFind);
        m.isLocationPlayed = GetBoolPrefs(k.locationPlayed);
        m.isModify = GetBoolPrefs(k.modify);
        m.isStartModify = GetBoolPrefs(k.startModify);
    }
}

void Tasks::HandleResourceAdd(MissionList* list, int, Kind type) {
    if (!CurrentMissionsList) return;
    // The reported count is not needed, since FollowStock reads the stock itself; a repeated
    // report does no harm. Later missions of the list are updated along with the current one.
    for (auto& mission : *CurrentMissionsList) FollowStock(mission, type);
    SaveStructData(list);
}

void Tasks::HandleCraftItem(MissionList* list, int count, Kind type, const std::string&) {
    if (!CurrentMissionsList) return;
    // Item goals count crafting reports and do not look at the stock, so using up a crafted item
    // does not undo the progress. Missions still to come are counted down as well.
    if (PersonResources::IsItem(type))
        for (auto& mission : *CurrentMissionsList) CountItems(mission.Items, type, count, false);
    SaveStructData(list);
}

void Tasks::HandleStartCraftItem(MissionList* list, int count, Kind type, const std::string&) {
    if (!CurrentMissionsList) return;
    if (PersonResources::IsItem(type)) {
        Log::Info("HandleCraftItem");
        for (auto& mission : *CurrentMissionsList) CountItems(mission.StartItems, type, count, true);
    }
    SaveStructData(list);
    Log::Info("CallHandleCraftItem");
}

void Tasks::HandlePlayOnLocation(MissionList* list, const std::string& MissionName) {
    MarkByName(list, MissionName, [](MissionStruct& m) { m.isLocationPlayed = true; });
}

void Tasks::HandleFindLocation(MissionList* list, const std::string& MissionName) {
    MarkByName(list, MissionName, [](MissionStruct& m) { m.isLocationFind = true; });
}

// The building is not looked at; the mission's displayed name alone decides which mission is
// marked.
void Tasks::HandleBuild(MissionList* list, Building, const std::string& MissionName) {
    MarkByName(list, MissionName, [](MissionStruct& m) { m.isBuilded = true; });
}

void Tasks::HandleStartBuild(MissionList* list, Building, const std::string& MissionName) {
    MarkByName(
        list, MissionName, [](MissionStruct& m) { m.isStartBuilded = true; }, "HandleStartBuild");
}

void Tasks::HandleModify(MissionList* list, Building type) {
    MarkByBuilding(
        list, [type](const MissionStruct& m) { return m.ModifyType == type; },
        [](MissionStruct& m) { m.isModify = true; }, "HandleModify");
}

void Tasks::HandleStartModify(MissionList* list, Building type) {
    MarkByBuilding(
        list, [type](const MissionStruct& m) { return m.StartModifyType == type; },
        [](MissionStruct& m) { m.isStartModify = true; }, "HandleStartModify");
}

bool Tasks::HandlerCondition(MissionList* list) {
    // The bounds are checked against the list passed in, which need not be the one Current uses.
    if (!list || CurrentMission < 0 || CurrentMission >= static_cast<int>(list->size())) return false;
    MissionStruct& m = (*list)[static_cast<size_t>(CurrentMission)];
    // A stock that already covers a goal counts now, not only after its next
    // change.
    FollowWholeStock(m);
    int met = 0;
    // Goals are counted against the number of kinds, so a mission listing two kinds needs both in
    // the same test. A mission with no kinds is complete at once, as 0 equals 0.
    for (MissionsType type : m.Type)
        if (GoalMet(m, type)) ++met;
    bool complete = met == static_cast<int>(m.Type.size());
    if (complete) Attention::Activate();
    SaveStructData(list);
    return complete;
}

void Tasks::Reward(MissionList* list) {
    // Only the current list can be paid out; with another list, or an index outside it, nothing is
    // granted and the story does not move.
    MissionStruct* m = list == CurrentMissionsList.get() ? Current() : nullptr;
    if (!m) return;
    for (const auto& r : m->RewardResources) PersonResources::AddResource(r.ResourceType, r.AmountOfResources);
    for (const auto& r : m->RewardItems) PersonResources::AddResource(r.ItemType, r.AmountOfItems);
    // Set before CompleteMission, which saves the list and moves CurrentMission on to another
    // mission.
    m->RewardAchieved = true;
    CompleteMission(list);
}

void Tasks::CompleteMission(MissionList* list) {
    Log::Info("CompleteMission");
    if (!list || CurrentMission < 0 || CurrentMission >= static_cast<int>(list->size())) return;
    MissionStruct& finished = (*list)[static_cast<size_t>(CurrentMission)];
    finished.MissionInProcess = false;
    finished.MissionComplete = true;
    std::string event = ProgressEventName;
    // Episode 1 sends "Episode_1_IsCompleteMission", with the mission number counted from 1. This
    // has to happen before the index and the episode change below.
    event.replace(event.find("{0}"), 3, std::to_string(CurrentEpisode));
    FirebaseSendAnalytics::SendProgressEvent(event, CurrentMission + 1);
    // From index 15 an ordinary mission leads to 16, the branch mission to 18; the two in between
    // are passed over without reward.
    CurrentMission += finished.Name == BranchMission ? BranchSkip : 1;

    MissionList* next = list;
    // In a list of 20, finishing index 19 gives 20, which is outside it, so the next episode
    // begins at mission 0.
    if (CurrentMission >= static_cast<int>(list->size())) {
        ++CurrentEpisode;
        CurrentMission = 0;
        PlayerPrefs::SetInt(RateAllowKey, 1);
        // The episode lists belong to the component, so without an instance the index keys still
        // advance but no next mission is marked.
        next = instanceRef ? instanceRef->EpisodeList(CurrentEpisode).get() : nullptr;
    }
    if (next && CurrentMission < static_cast<int>(next->size())) {
        MissionStruct& now = (*next)[static_cast<size_t>(CurrentMission)];
        now.MissionInProcess = true;
        // Clears any completion loaded for this mission, so it has to pass its own goal test
        // before it can be rewarded.
        now.MissionComplete = false;
        // A mission that sends the player to a place shows that place on the map from its start,
        // whichever way of the story led there (the raft never finds the mountain by searching).
        if (std::find(now.Type.begin(), now.Type.end(), MissionsType::PlayOnLevel) != now.Type.end()) {
            std::string found =
                std::string(MapData::OpenedLocationsKey) + "." + std::string(LocationName(now.LocationPlay));
            // The location's own key serves as the marker: a place already opened is not announced
            // a second time.
            if (PlayerPrefs::GetInt(found, 0) == 0) {
                PlayerPrefs::SetInt(found, 1);
                MapData::ShowNewlyFound();
            }
        }
    }
    SaveStructData(list);
    Attention::Activate();
    MapData::FindStatus = 0;
    PlayerPrefs::SetInt(MapData::FindStatusKey, 0);
    TasksWindowControl::Appear = false;
}

void Tasks::ButtonReward() { RewardOrLoadLocation(CurrentMissionsList.get()); }

void Tasks::RewardOrLoadLocation(MissionList* list) {
    // Guards against paying twice: after a reward CurrentMission points to a mission not yet
    // complete, so another press stops here.
    if (!list || list != CurrentMissionsList.get() || !CurrentComplete()) return;
    Reward(list);
    // Reward may have changed the episode, so it is read again here. In episode 2 each reward
    // passes through this branch; the list then stays the same and only the poll starts anew.
    if (CurrentEpisode == 2 || CurrentEpisode == FinalEpisode) {
        CurrentMissionsList = EpisodeList(CurrentEpisode);
        // Off and on again restarts the completion poll on the new list.
        gameObject().SetActive(false);
        gameObject().SetActive(true);
    }
    Attention::ClearApearFlag();
}

void Tasks::ChooseTask(int index) { CurrentMission = index; }

std::shared_ptr<Tasks::MissionList> Tasks::EpisodeList(int episode) const {
    if (episode == 2) return MissionsList2;
    if (episode == FinalEpisode) return MissionsList3;
    return MissionsList1;
}

void Tasks::NewGame() {
    // Without a list Current returns nullptr, so the poll idles and the Handle functions return
    // early. Stored keys are not touched here; the next save overwrites the index keys.
    CurrentMissionsList.reset();
    CurrentMission = 0;
    CurrentEpisode = 1;
}

void Tasks::Reset() {
    NewGame();
    // With no instance registered, the next copy to wake takes the role instead of destroying
    // itself.
    instanceRef = nullptr;
}

void Tasks::Deserialize(const platform::Fields& fields) {
    const std::pair<const char*, std::shared_ptr<MissionList>*> lists[] = {
        {"MissionsList1", &MissionsList1}, {"MissionsList2", &MissionsList2}, {"MissionsList3", &MissionsList3}};
    for (auto& [key, list] : lists) {
        std::string path;
        fields.Get(key, path);
        if (path.empty()) continue;
        std::string error;
        // The missions read are moved into the existing list object, so a CurrentMissionsList
        // sharing it sees them too. A list that fails to load keeps its contents, and the
        // remaining ones are still tried.
        auto read = MissionListData::LoadAsset(path, error);
        if (!read) {
            fields.Error(key, error);
            continue;
        }
        **list = std::move(*read);
    }
}

void Tasks::Awake() {
    // Every copy registers and reloads the map counters, the one that then
    // destroys itself too.
    PersonResources::ChangeListener(&Listener());
    LoadMapCounters();
    if (instanceRef) {
        platform::Destroy(&gameObject());
        return;
    }
    instanceRef = this;
    // Awake runs before OnEnable, so the flag is ready when OnEnable decides whether to poll; a
    // copy about to be destroyed does not start one.
    registered_ = true;
    platform::DontDestroyOnLoad(&gameObject());
    // The current values are the defaults, so a first start keeps them. The episode must be read
    // before EpisodeList is asked for its list.
    CurrentMission = PlayerPrefs::GetInt(CurrentMissionKey, CurrentMission);
    CurrentEpisode = PlayerPrefs::GetInt(CurrentEpisodeKey, CurrentEpisode);
    auto list = EpisodeList(CurrentEpisode);
    // Loading comes before InitEpisode because it overwrites MissionInProcess and would wipe out
    // the mark set there.
    LoadStructData(list.get());
    InitEpisode(list);
}

void Tasks::OnEnable() {
    if (registered_) StartCoroutine(CompletionPoll());
}

platform::Routine Tasks::CompletionPoll() {
    for (;;) {
        co_await platform::WaitForSecondsRealtime(PollSeconds);
        // Waits on instead of ending, so the coroutine is still running if a new game sets the
        // episode back.
        if (CurrentEpisode == FinalEpisode) continue;
        MissionStruct* m = Current();
        // A completed mission is left alone until its reward moves the story on; testing it again
        // would activate the marker every second.
        if (!m || m->MissionComplete) continue;
        m->MissionComplete = HandlerCondition(CurrentMissionsList.get());
        // HandlerCondition saved the list before this flag was set, so the completion needs a save
        // of its own.
        if (m->MissionComplete) SaveStructData(CurrentMissionsList.get());
    }
}

void Tasks::SaveAll() {
    StoreMapCounters();
    SaveStructData(CurrentMissionsList.get());
}

void Tasks::OnApplicationPause(bool paused) {
    if (paused) {
        SaveAll();
        return;
    }
    // Returning replaces the values in memory with the stored ones, so the save made on pausing is
    // what carries the latest progress across.
    LoadMapCounters();
    LoadStructData(CurrentMissionsList.get());
}

void Tasks::OnApplicationQuit() { SaveAll(); }

// Runs for a surplus copy as well; SaveAll uses static state only, so that copy writes the shared
// progress and not its own lists.
void Tasks::OnDestroy() { SaveAll(); }
