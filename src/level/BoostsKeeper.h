// BoostsKeeper: the tools, weapons and remedies the survivor carries on an expedition, kept in one
// process-wide list and saved under the "BoostKeeper.boost." keys after every change of kind, count
// or durability. The camp fills it, the map's entry panel wears the required tools, the level arms
// and spends a lance or a torch. It never touches the board itself: the level hands it callbacks.
#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "survivor/PersonResources.h"

class BoostsKeeper : public platform::Component {
public:
    using Kind = PersonResources::AvailibleResources;

    // One carried entry. Value semantics: every change reads an entry, edits the copy and writes it
    // back at the same index.
    struct Boosts {
        Kind Type = Kind::Branches;
        int Count = 0;      // items of the kind this entry carries
        bool Active = false;  // armed for the next tap on the board; never saved
        int Defence = 0;    // uses left of the current tool before one item is worn out
        bool operator==(const Boosts&) const = default;
    };

    // Switches a boost on or off on the board, by board index (0 lance, 1 torch).
    using BoostOnPlayField = std::function<void(int)>;

    // A new entry is admitted while the list holds at most this many, so four entries fit.
    static constexpr int MaxBoostCount = 3;
    // Uses a fresh axe, trap or harpoon has before it is worn out.
    static constexpr int ToolDefence = 3;
    static constexpr int LanceIndex = 0;
    static constexpr int TorchIndex = 1;
    static constexpr int AxeIndex = 2;

    static constexpr std::string_view LengthKey = "BoostKeeper.boost.MassiveLength";
    static constexpr std::string_view TypeKey = "BoostKeeper.boost.Type.";
    static constexpr std::string_view CountKey = "BoostKeeper.boost.Count.";
    static constexpr std::string_view DefenceKey = "BoostKeeper.boost.Defence.";

    // Absent after a progress reset; every operation takes an absent list as an empty one and the
    // next add or load makes it again.
    static std::optional<std::vector<Boosts>> BoostsStore;
    static platform::Ref<BoostsKeeper> instance;
    // Point at the running level's board; until a level sets them (and after it closes) they only log.
    static BoostOnPlayField Activate;
    static BoostOnPlayField Deactivate;

    // Whether AddBoost would take `boost`: it merges with an equal entry or there is room for one
    // more. Callers that move an item out of the inventory or a slot ask first.
    static bool CanAdd(const Boosts& boost);
    // Adds an equipped or crafted item. An entry equal in all four fields grows by boost.Count;
    // otherwise the record is appended. Returns false, leaving the list as it was, when there is no
    // room. Saves in every case.
    static bool AddBoost(const Boosts& boost);
    // Wears the kind out by `count`: a tool loses durability and, once it is used up, one item
    // (taken from the inventory when it holds one); any other kind loses `count` items. Entries
    // come back disarmed; an emptied entry ends the walk. Saves.
    static void DecBoost(Kind type, int count);
    // Takes `count` items of the kind back into the camp's storage: the count falls, a tool's
    // durability stays. Saves.
    static void UnequipBoost(Kind type, int count);
    // Spends the armed entry of the kind after the board used it: one item less, the equipment slot
    // lowered, analytics sent unless the entry ran out. Every entry of the kind ends disarmed. Saves.
    static void ApplyBoost(Kind type);
    // Arms every entry of the kind and disarms every other entry; calls Activate for a lance or torch.
    static void ActivateBoost(Kind type);
    // Disarms every entry of the kind; calls Deactivate for a lance or torch.
    static void DectivateBoost(Kind type);
    // Removes one entry of the kind (the first one equal to the last entry of that kind). Saves.
    static void RemoveBoost(Kind type);
    // 0 Lance, 1 Torch, 2 Axe, anything else Branches.
    static Kind FieldIndexToBoost(int index);
    // Lance 0, Torch 1, Axe 2, anything else -1.
    static int BoostToFieldIndex(Kind type);
    // The count of the last entry of the kind, or -1 when none is carried.
    static int ReturnEquipedType(Kind type);
    static void ClearAll();
    // The callbacks' stand-in while no level runs: logs the index.
    static void Message(int index);
    // The running level is closing: its board callbacks must not outlive it.
    static void ClearBoardCallbacks();

    // A new game: a loaded, empty list; the keeper and the board's callbacks stay.
    static void NewGame();
    // The state of a fresh process: an empty list, no keeper, the board's callbacks unset.
    static void Reset();

    // The boost buttons' handler: toggles the kind of button `index` (0 lance, 1 torch). Several
    // entries of the kind toggle together: all are disarmed when any is armed, else all are armed.
    void ActivateBtn(int index);

    BoostsKeeper();
    void Awake() override;

    // Writes the carried list; for a change made straight to BoostsStore (the camp's crafted tools).
    static void SaveBoostMassive();

private:
    static void LoadBoostMassive();
    static bool IsTool(Kind type);
    static std::vector<Boosts>& List();
};
