#include "world/Tasks.h"

#include <algorithm>

#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

std::shared_ptr<Tasks::MissionList> Tasks::CurrentMissionsList;
int Tasks::CurrentMission = 0;
int Tasks::CurrentEpisode = 1;
platform::Ref<Tasks> Tasks::instanceRef;

namespace {

constexpr const char* CurrentMissionKey = "Tasks.CurrentMission";
constexpr const char* CurrentEpisodeKey = "Tasks.CurrentEpisode";

std::string MissionKey(const Tasks::MissionStruct& m, const std::string& rest) { return "Tasks." + m.Name + "." + rest; }

bool GetBool(const std::string& key) { return PlayerPrefs::GetInt(key, 0) == 1; }
void SetBool(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool CurrentMissionComplete() {
    auto& list = Tasks::CurrentMissionsList;
    if (!list || Tasks::CurrentMission < 0 || Tasks::CurrentMission >= static_cast<int>(list->size())) return false;
    return (*list)[static_cast<size_t>(Tasks::CurrentMission)].MissionComplete;
}

// Both directions of a change do the same: the goals follow the stock, not the change.
void TrackStock(Kind type) {
    auto& list = Tasks::CurrentMissionsList;
    if (!list || CurrentMissionComplete()) return;
    for (auto& mission : *list)
        for (auto& entry : mission.Resources)
            if (entry.ResourceType == type)
                entry.AmountOfResources = std::max(0, entry.MaxOfResources - PersonResources::GetResource(type));
    Tasks::SaveStructData(list.get());
}

class MissionListener : public PersonResources::IPersonResources {
public:
    void onAddResource(Kind type, int) override { TrackStock(type); }
    void onDecResource(Kind type, int) override { TrackStock(type); }
};

Tasks::MissionList ReadMissions(const platform::Fields& fields, const char* key) {
    Tasks::MissionList list;
    for (const platform::Fields& m : fields.List(key)) {
        Tasks::MissionStruct mission;
        m.Get("Name", mission.Name);
        for (const platform::Fields& r : m.List("Resources")) {
            Tasks::KeyValueStruct entry;
            r.Get("ResourceType", entry.ResourceType);
            r.Get("MaxOfResources", entry.MaxOfResources);
            entry.AmountOfResources = entry.MaxOfResources;
            mission.Resources.push_back(entry);
        }
        for (const char* items : {"Items", "StartItems"})
            for (const platform::Fields& r : m.List(items)) {
                Tasks::KeyValueStructItem entry;
                r.Get("ItemType", entry.ItemType);
                r.Get("MaxOfItems", entry.MaxOfItems);
                entry.AmountOfItems = entry.MaxOfItems;
                (std::string(items) == "Items" ? mission.Items : mission.StartItems).push_back(entry);
            }
        list.push_back(std::move(mission));
    }
    return list;
}

}  // namespace

PersonResources::IPersonResources& Tasks::Listener() {
    static MissionListener listener;
    return listener;
}

void Tasks::HandleCraftItem(MissionList* list, int, Kind type, const std::string&) {
    if (PersonResources::IsItem(type) && CurrentMissionsList)
        for (auto& mission : *CurrentMissionsList)
            for (auto& entry : mission.Items)
                if (entry.ItemType == type) entry.AmountOfItems = std::max(0, entry.MaxOfItems - 1);
    SaveStructData(list);
}

void Tasks::HandleBuild(MissionList* list, BuildingsState::BuildingsTimeParameters, const std::string& MissionName) {
    if (!list) return;
    for (auto& mission : *list)
        if (Localizator::GetTextValue(mission.Name) == MissionName) {
            mission.isBuilded = true;
            SaveStructData(list);
        }
}

void Tasks::HandleStartModify(MissionList*, BuildingsState::BuildingsTimeParameters type) {
    platform::Log::Info("HandleStartModify " + std::to_string(static_cast<int>(type)));
}

void Tasks::HandleModify(MissionList*, BuildingsState::BuildingsTimeParameters type) {
    platform::Log::Info("HandleModify " + std::to_string(static_cast<int>(type)));
}

void Tasks::HandleStartCraftItem(MissionList* list, int, Kind type, const std::string&) {
    if (PersonResources::IsItem(type) && list)
        for (auto& mission : *list)
            for (auto& entry : mission.StartItems)
                if (entry.ItemType == type) entry.AmountOfItems = std::max(0, entry.MaxOfItems - 1);
    SaveStructData(list);
}

void Tasks::HandlePlayOnLocation(MissionList* list, const std::string& MissionName) {
    if (!list) return;
    for (auto& mission : *list)
        if (Localizator::GetTextValue(mission.Name) == MissionName) {
            mission.isLocationPlayed = true;
            SaveStructData(list);
        }
}

void Tasks::SaveStructData(const MissionList* list) {
    PlayerPrefs::SetInt(CurrentMissionKey, CurrentMission);
    PlayerPrefs::SetInt(CurrentEpisodeKey, CurrentEpisode);
    if (!list || CurrentEpisode == FinalEpisode || list->empty()) return;
    for (const auto& m : *list) {
        SetBool(MissionKey(m, "MissionInProcess"), m.MissionInProcess);
        SetBool(MissionKey(m, "MissionComplete"), m.MissionComplete);
        SetBool(MissionKey(m, "isLocationPlayed"), m.isLocationPlayed);
        for (size_t i = 0; i < m.Resources.size(); ++i)
            PlayerPrefs::SetInt(MissionKey(m, "Resources.AmountOfResources." + std::to_string(i)),
                                m.Resources[i].AmountOfResources);
        for (size_t i = 0; i < m.Items.size(); ++i)
            PlayerPrefs::SetInt(MissionKey(m, "Items.AmountOfResources." + std::to_string(i)), m.Items[i].AmountOfItems);
        for (size_t i = 0; i < m.StartItems.size(); ++i)
            PlayerPrefs::SetInt(MissionKey(m, "StartItems.AmountOfResources." + std::to_string(i)),
                                m.StartItems[i].AmountOfItems);
    }
}

void Tasks::LoadStructData(MissionList* list) {
    if (!list) return;
    for (auto& m : *list) {
        m.MissionInProcess = GetBool(MissionKey(m, "MissionInProcess"));
        m.MissionComplete = GetBool(MissionKey(m, "MissionComplete"));
        m.isLocationPlayed = GetBool(MissionKey(m, "isLocationPlayed"));
        for (size_t i = 0; i < m.Resources.size(); ++i)
            m.Resources[i].AmountOfResources = PlayerPrefs::GetInt(
                MissionKey(m, "Resources.AmountOfResources." + std::to_string(i)), m.Resources[i].MaxOfResources);
        for (size_t i = 0; i < m.Items.size(); ++i)
            m.Items[i].AmountOfItems =
                PlayerPrefs::GetInt(MissionKey(m, "Items.AmountOfResources." + std::to_string(i)), m.Items[i].MaxOfItems);
        for (size_t i = 0; i < m.StartItems.size(); ++i)
            m.StartItems[i].AmountOfItems = PlayerPrefs::GetInt(
                MissionKey(m, "StartItems.AmountOfResources." + std::to_string(i)), m.StartItems[i].MaxOfItems);
    }
}

void Tasks::Reset() {
    CurrentMissionsList.reset();
    CurrentMission = 0;
    CurrentEpisode = 1;
    instanceRef = nullptr;
}

void Tasks::Deserialize(const platform::Fields& fields) {
    *MissionsList1 = ReadMissions(fields, "MissionsList1");
    *MissionsList2 = ReadMissions(fields, "MissionsList2");
    *MissionsList3 = ReadMissions(fields, "MissionsList3");
}

void Tasks::Awake() {
    // Every copy registers, the one that then destroys itself included.
    PersonResources::ChangeListener(&Listener());
    if (instanceRef) {
        platform::Destroy(&gameObject());
        return;
    }
    instanceRef = this;
    platform::DontDestroyOnLoad(&gameObject());
    CurrentMission = PlayerPrefs::GetInt(CurrentMissionKey, CurrentMission);
    CurrentEpisode = PlayerPrefs::GetInt(CurrentEpisodeKey, CurrentEpisode);
    CurrentMissionsList = CurrentEpisode == 2 ? MissionsList2 : CurrentEpisode == FinalEpisode ? MissionsList3 : MissionsList1;
    LoadStructData(CurrentMissionsList.get());
    if (CurrentMission >= 0 && CurrentMission < static_cast<int>(CurrentMissionsList->size())) {
        auto& mission = (*CurrentMissionsList)[static_cast<size_t>(CurrentMission)];
        if (!mission.MissionComplete) mission.MissionInProcess = true;
    }
}

void Tasks::OnApplicationPause(bool paused) {
    if (paused)
        SaveStructData(CurrentMissionsList.get());
    else
        LoadStructData(CurrentMissionsList.get());
}

void Tasks::OnApplicationQuit() { SaveStructData(CurrentMissionsList.get()); }

void Tasks::OnDestroy() { SaveStructData(CurrentMissionsList.get()); }
