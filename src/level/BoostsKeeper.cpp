/*
 * Keeps the carried entries in one static list and mirrors it to PlayerPrefs as a length plus
 * numbered keys for each entry. The first keeper's Awake loads the list, and the static operations
 * then edit it and save when counts or durability change. Arming works differently: it flips the
 * Active flags and calls the Activate or Deactivate callback, which a running level points at its
 * board. Once the board has used the boost, ApplyBoost takes the item off the armed entry.
 */
#include "level/BoostsKeeper.h"

#include <string>

#include "level/LevelHooks.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/PlayerPrefs.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/Consent.h"
#include "services/FirebaseSendAnalytics.h"

using platform::Log;
using platform::PlayerPrefs;

std::optional<std::vector<BoostsKeeper::Boosts>> BoostsKeeper::BoostsStore = std::vector<BoostsKeeper::Boosts>{};
platform::Ref<BoostsKeeper> BoostsKeeper::instance;
// Both callbacks need a target from the start, because calling an empty std::function throws.
BoostsKeeper::BoostOnPlayField BoostsKeeper::Activate = &BoostsKeeper::Message;
BoostsKeeper::BoostOnPlayField BoostsKeeper::Deactivate = &BoostsKeeper::Message;

namespace {

// Builds the keys of one entry, such as "BoostKeeper.boost.Count.0"; saving and loading both use
// it, so they agree on the names.
std::string Indexed(std::string_view base, size_t i) { return std::string(base) + std::to_string(i); }

// A stored kind outside the inventory would index past every table that reads it.
bool ValidKind(int value) { return value >= 0 && value < PersonResources::KindCount; }

}  // namespace

// Makes an absent list on demand, so callers can edit without a check. The reference leads into
// the optional itself and is no longer valid once BoostsStore is emplaced again or emptied.
std::vector<BoostsKeeper::Boosts>& BoostsKeeper::List() {
    if (!BoostsStore) BoostsStore.emplace();
    return *BoostsStore;
}

bool BoostsKeeper::IsTool(Kind type) { return type == Kind::Axe || type == Kind::Snares || type == Kind::Harpoon; }

// Mirrors the two ways in which AddBoost succeeds, room for one more or an equal entry. Change
// both together, or a caller that asked first could move an item that is then refused.
bool BoostsKeeper::CanAdd(const Boosts& boost) {
    if (!BoostsStore) return true;
    if (static_cast<int>(BoostsStore->size()) <= MaxBoostCount) return true;
    for (auto& b : *BoostsStore)
        if (b == boost) return true;
    return false;
}

bool BoostsKeeper::AddBoost(const Boosts& boost) {
    auto& list = List();
    bool taken = false;
    for (auto& b : list) {
        // Count is compared too. Adding one unarmed torch twice gives a single entry of 2; a third
        // torch with Count 1 no longer equals it and is appended as a second entry.
        if (b == boost) {
            b.Count = platform::Mathf::SaturatingAdd(b.Count, boost.Count);
            taken = true;
            break;
        }
    }
    if (!taken && static_cast<int>(list.size()) <= MaxBoostCount) {
        list.push_back(boost);
        taken = true;
    }
    SaveBoostMassive();
    return taken;
}

void BoostsKeeper::DecBoost(Kind type, int count) {
    auto& list = List();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].Type != type) continue;
        Boosts b = list[i];
        if (!IsTool(type)) {
            b.Count -= count;
        } else {
            // A tool with 1 use left and Count 2, worn by 1, reaches 0 uses, loses one item and
            // starts the next with 3 uses. With 3 uses left it would only drop to 2 and keep its
            // Count.
            b.Defence -= count;
            if (b.Defence <= 0) {
                b.Count -= count;
                PersonResources::DecResource(type, 1);
                b.Defence = ToolDefence;
            }
        }
        b.Active = false;
        list[i] = b;
        if (b.Count <= 0) {
            // The emptied entry itself goes, not merely some entry of its kind.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // The erase has moved the later entries down by one, so going on with ++i would skip
            // one. Later entries of the kind are therefore not worn in this call.
            break;
        }
    }
    SaveBoostMassive();
}

void BoostsKeeper::UnequipBoost(Kind type, int count) {
    auto& list = List();
    int left = count;
    // The newest entries go back first, the way the camp put them in last.
    for (size_t i = list.size(); i-- > 0 && left > 0;) {
        if (list[i].Type != type) continue;
        // Takes at most what the entry holds and carries the rest on to the next older one: taking
        // 3 from an older 2 and a newer 2 empties the newer and leaves 1 in the older.
        int taken = std::min(left, list[i].Count);
        list[i].Count -= taken;
        left -= taken;
        // The backward walk keeps its place through this erase, since only entries already visited
        // move down.
        if (list[i].Count <= 0) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    SaveBoostMassive();
}

void BoostsKeeper::ApplyBoost(Kind type) {
    auto& list = List();
    for (size_t i = 0; i < list.size(); ++i) {
        // Only an armed entry can be spent. With none armed no count changes, and the call merely
        // saves the list.
        if (list[i].Type != type || !list[i].Active) continue;
        Boosts b = list[i];
        b.Count -= 1;
        b.Active = false;
        list[i] = b;
        LevelHooks::CarriedItemUsed(type, 1);
        if (b.Count <= 0) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            // This event goes to the analytics layer directly, so it honours a declined consent here.
            if (!Consent::Declined())
                platform::AnalyticsSdk::LogEvent("Бустеры", "Бустер использован", std::string(PersonResources::Name(type)));
            FirebaseSendAnalytics::SendContentEvent("Booster_Use", static_cast<int>(type));
        }
        break;
    }
    // The board has switched the boost off; no other entry of the kind may stay armed for it.
    for (auto& b : list)
        if (b.Type == type) b.Active = false;
    SaveBoostMassive();
}

// Active is not among the saved fields, so neither this nor DectivateBoost writes to PlayerPrefs.
void BoostsKeeper::ActivateBoost(Kind type) {
    bool found = false;
    for (auto& b : List()) {
        if (b.Type == type) {
            b.Active = true;
            found = true;
        } else {
            b.Active = false;
        }
    }
    // By now the other kinds are disarmed even if this one is not carried; the board hears of it
    // only when there was an entry to arm.
    if (!found) return;
    if (type == Kind::Torch) Activate(TorchIndex);
    if (type == Kind::Lance) Activate(LanceIndex);
}

void BoostsKeeper::DectivateBoost(Kind type) {
    bool found = false;
    for (auto& b : List()) {
        if (b.Type != type) continue;
        b.Active = false;
        found = true;
    }
    if (!found) return;
    if (type == Kind::Torch) Deactivate(TorchIndex);
    if (type == Kind::Lance) Deactivate(LanceIndex);
}

void BoostsKeeper::RemoveBoost(Kind type) {
    auto& list = List();
    const Boosts* last = nullptr;
    for (auto& b : list)
        if (b.Type == type) last = &b;
    // With none of the kind carried nothing is erased, and the unchanged list is still saved.
    if (last) {
        Boosts victim = *last;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == victim) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    SaveBoostMassive();
}

BoostsKeeper::Kind BoostsKeeper::FieldIndexToBoost(int index) {
    switch (index) {
        case LanceIndex: return Kind::Lance;
        case TorchIndex: return Kind::Torch;
        case AxeIndex: return Kind::Axe;
        default: return Kind::Branches;
    }
}

// Not a full inverse of FieldIndexToBoost: an unknown index gives Branches there, while Branches
// gives -1 here.
int BoostsKeeper::BoostToFieldIndex(Kind type) {
    switch (type) {
        case Kind::Axe: return AxeIndex;
        case Kind::Lance: return LanceIndex;
        case Kind::Torch: return TorchIndex;
        default: return -1;
    }
}

int BoostsKeeper::ReturnEquipedType(Kind type) {
    // The last entry wins and counts are not summed: entries of 2 and then 1 give 1.
    int count = -1;
    if (BoostsStore)
        for (auto& b : *BoostsStore)
            if (b.Type == type) count = b.Count;
    return count;
}

void BoostsKeeper::ClearAll() {
    List().clear();
    SaveBoostMassive();
}

void BoostsKeeper::Message(int index) { Log::Info("BoostsKeeper: no board for boost " + std::to_string(index)); }

void BoostsKeeper::ClearBoardCallbacks() {
    Activate = &BoostsKeeper::Message;
    Deactivate = &BoostsKeeper::Message;
}

// Replaces the list in memory only; the stored keys stay as they are until something saves or
// deletes them.
void BoostsKeeper::NewGame() { BoostsStore.emplace(); }

void BoostsKeeper::Reset() {
    NewGame();
    instance = nullptr;
    ClearBoardCallbacks();
}

void BoostsKeeper::ActivateBtn(int index) {
    if (!BoostsStore) return;
    // The axe button shows the axe but arms nothing: axes are worn by the map, not the board.
    if (index != LanceIndex && index != TorchIndex) return;
    Kind type = FieldIndexToBoost(index);
    bool any = false;
    bool armed = false;
    for (auto& b : *BoostsStore) {
        if (b.Type != type) continue;
        any = true;
        armed = armed || b.Active;
    }
    if (!any) return;
    if (armed)
        DectivateBoost(type);
    else
        ActivateBoost(type);
}

BoostsKeeper::BoostsKeeper() { Expose("ActivateBtn", &BoostsKeeper::ActivateBtn); }

void BoostsKeeper::Awake() {
    // A second keeper, for instance from a scene loaded again, destroys its object before it
    // touches the list, so the entries in memory and their armed flags survive.
    if (instance && instance.get() != this) {
        platform::Destroy(&gameObject());
        return;
    }
    // LoadBoostMassive appends, so the list has to start empty or its entries would be doubled.
    BoostsStore = std::vector<Boosts>{};
    LoadBoostMassive();
    instance = this;
    platform::DontDestroyOnLoad(&gameObject());
}

void BoostsKeeper::SaveBoostMassive() {
    const auto& list = List();
    // The length alone tells the load where to stop. After the list shrinks from 3 entries to 1,
    // the keys of entries 1 and 2 stay in storage, unread until they are overwritten.
    PlayerPrefs::SetInt(LengthKey, static_cast<int>(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
        PlayerPrefs::SetInt(Indexed(TypeKey, i), static_cast<int>(list[i].Type));
        PlayerPrefs::SetInt(Indexed(CountKey, i), list[i].Count);
        PlayerPrefs::SetInt(Indexed(DefenceKey, i), list[i].Defence);
    }
}

void BoostsKeeper::LoadBoostMassive() {
    auto& list = List();
    int length = PlayerPrefs::GetInt(LengthKey, 0);
    if (length <= 0) return;
    for (int i = 0; i < length; ++i) {
        int kind = PlayerPrefs::GetInt(Indexed(TypeKey, static_cast<size_t>(i)), 0);
        if (!ValidKind(kind)) {
            Log::Warning("BoostsKeeper: stored kind " + std::to_string(kind) + " of entry " + std::to_string(i) +
                         " is not an inventory kind; the entry is dropped");
            // Only this entry is skipped. The ones after it still load and move up a place in the
            // list, so its positions differ from the stored numbers until the next save.
            continue;
        }
        Boosts b;
        b.Type = static_cast<Kind>(kind);
        b.Count = PlayerPrefs::GetInt(Indexed(CountKey, static_cast<size_t>(i)), 0);
        b.Defence = PlayerPrefs::GetInt(Indexed(DefenceKey, static_cast<size_t>(i)), 0);
        b.Active = false;
        list.push_back(b);
    }
}
