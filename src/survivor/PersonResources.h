// PersonResources: the survivor's inventory, process-wide: one count for each of the 40 kinds,
// the crystal currency among them. Every loot, reward, price and recipe goes through these
// operations, which report each change to the single listener (the mission model) and, in the
// camp, to the camp's components. It never refuses an addition and never lets a spend go below
// the stock: a spend larger than the stock changes nothing and tells nobody.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/Event.h"

class PersonResources {
public:
    PersonResources() = delete;

    // The value is the index into Resource and the order of the stored keys.
    enum class AvailibleResources : int {
        Branches = 0, Wood, Water, Nuts, Fruits, HealLeaf, HealGrass, Resin, PieceOfMetal, ScrapOfCloth,
        Rope, Crystals, Axe, Antidot, Bondage, Lance, Torch, FruitDrink, Stone, LeafHeal,
        LeafPoison, Lian, Food, RoastedFood, BoiledWater, Knife, Spear, Bucket, Hack, Hammer,
        Clay, Meat, Fish, Skin, Snares, Harpoon, RawFish, RawMeat, Radio, GPS
    };
    static constexpr int KindCount = 40;

    // The one listener of count changes. Both calls come synchronously inside the changing
    // operation, after the stock has changed, with the amount of the change.
    class IPersonResources {
    public:
        virtual ~IPersonResources() = default;
        virtual void onAddResource(AvailibleResources type, int count) = 0;
        virtual void onDecResource(AvailibleResources type, int count) = 0;
    };

    static std::array<int, KindCount> Resource;

    // Raised after a change only while "Home" is the active scene. It always holds Message, so
    // raising it never finds it empty.
    static platform::Event<> ChangeResource;
    static void Message() {}

    // Setting replaces the previous listener; nullptr leaves changes unreported.
    static IPersonResources* ChangeListener() { return changelistener; }
    static void ChangeListener(IPersonResources* listener) { changelistener = listener; }

    static int GetResource(AvailibleResources type);
    // count is added without an upper limit; then the change is announced and stored.
    static void AddResource(AvailibleResources type, int count);
    // Nothing at all when the stock is below count. Otherwise the change is announced and stored.
    // Spending or wearing out an item is not a craft: the missions hear of it only as a change.
    static void DecResource(AvailibleResources type, int count);

    // Kinds 12 to 17 and 34 to 37.
    static bool IsItem(AvailibleResources type);
    // Item kinds only (others are ignored); DecItem does not report to the missions.
    static void AddItem(AvailibleResources type, int count);
    static void DecItem(AvailibleResources type, int count);
    static int GetItemCount(AvailibleResources type) { return GetResource(type); }
    static bool GetItem(AvailibleResources type);
    // A negative count is ignored. Raises ChangeResource in any scene and tells no listener.
    static void SetResource(AvailibleResources type, int count);
    // Stocks have no maximum; kept so that callers written against it still build.
    static void SetResourceMaximum(AvailibleResources type, int count);

    // Counts live under "PersonResources." + the kind's name; a missing key loads 0 and a negative
    // stored count, a damaged save, loads 0 with one log line.
    static void LoadResourcesValues();
    static void SaveAllResourcesValues();
    static void SaveResourceValue(AvailibleResources type);
    // Every count 0 in memory and in the store; no listener is told.
    static void ClearAllResourcesAndItems();

    static std::string_view Name(AvailibleResources type);
    static std::string Key(AvailibleResources type);

    // A fresh process: every count 0, no listener, ChangeResource holding only Message.
    static void Reset();

private:
    static IPersonResources* changelistener;
    static bool Valid(AvailibleResources type);
    static void Announce(AvailibleResources type, int count, bool added);
};
