/*
 * Holds the inventory counts in one static array indexed by the enumeration and mirrors them into
 * PlayerPrefs. Additions and spends change the array first and then go through Announce, which
 * stores the count and spreads the news. SetResource and ClearAllResourcesAndItems bypass
 * Announce, so the listener does not hear of them. Reads are answered from the array; the store is
 * read only by LoadResourcesValues, which must therefore run before saved counts are visible.
 */
#include "survivor/PersonResources.h"

#include <string>

#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"

using platform::Log;
using platform::PlayerPrefs;

std::array<int, PersonResources::KindCount> PersonResources::Resource{};
// Filled by a lambda called on the spot, so the event holds Message without needing Reset first.
platform::Event<> PersonResources::ChangeResource = [] {
    platform::Event<> e;
    e.Add(&PersonResources::Message);
    return e;
}();
PersonResources::IPersonResources* PersonResources::changelistener = nullptr;

namespace {

// Must follow the order of the enumeration, since Name indexes it by value. The names also form
// the stored keys: after renaming one, its old count is no longer found and loads as 0.
constexpr std::string_view KindNames[PersonResources::KindCount] = {
    "Branches", "Wood", "Water", "Nuts", "Fruits", "HealLeaf", "HealGrass", "Resin", "PieceOfMetal", "ScrapOfCloth",
    "Rope", "Crystals", "Axe", "Antidot", "Bondage", "Lance", "Torch", "FruitDrink", "Stone", "LeafHeal",
    "LeafPoison", "Lian", "Food", "RoastedFood", "BoiledWater", "Knife", "Spear", "Bucket", "Hack", "Hammer",
    "Clay", "Meat", "Fish", "Skin", "Snares", "Harpoon", "RawFish", "RawMeat", "Radio", "GPS"};

constexpr std::string_view CampScene = "Home";

int Index(PersonResources::AvailibleResources type) { return static_cast<int>(type); }

}  // namespace

// The enumeration can carry any int, so -1 or 40 must be refused before it indexes an array.
bool PersonResources::Valid(AvailibleResources type) { return Index(type) >= 0 && Index(type) < KindCount; }

std::string_view PersonResources::Name(AvailibleResources type) {
    return Valid(type) ? KindNames[Index(type)] : std::string_view();
}

std::string PersonResources::Key(AvailibleResources type) { return "PersonResources." + std::string(Name(type)); }

int PersonResources::GetResource(AvailibleResources type) { return Valid(type) ? Resource[Index(type)] : 0; }

// Expects the count to be changed already, so handlers that call GetResource see the new stock. In
// the camp the event is raised before the listener is called.
void PersonResources::Announce(AvailibleResources type, int count, bool added) {
    // Written at once so that a game killed in the background keeps its loot and its spent
    // crystals in step with the missions, which are saved as soon as they change.
    SaveResourceValue(type);
    if (platform::SceneManager::ActiveSceneName() == CampScene) ChangeResource.Invoke();
    if (changelistener) {
        if (added)
            changelistener->onAddResource(type, count);
        else
            changelistener->onDecResource(type, count);
    }
}

void PersonResources::AddResource(AvailibleResources type, int count) {
    if (!Valid(type)) return;
    // A sum beyond the int range must not wrap to a negative count, which a later load would turn
    // into 0.
    Resource[Index(type)] = platform::Mathf::SaturatingAdd(Resource[Index(type)], count);
    Announce(type, count, true);
}

void PersonResources::DecResource(AvailibleResources type, int count) {
    // A stock of 5 with a count of 8 stops here. The caller is not told, so it has to compare
    // GetResource with the price first.
    if (!Valid(type) || Resource[Index(type)] < count) return;
    Resource[Index(type)] -= count;
    Announce(type, count, false);
}

bool PersonResources::IsItem(AvailibleResources type) {
    int i = Index(type);
    // Depends on the order of the enumeration: a kind inserted inside either span would become an
    // item.
    return (i >= Index(AvailibleResources::Axe) && i <= Index(AvailibleResources::FruitDrink)) ||
           (i >= Index(AvailibleResources::Snares) && i <= Index(AvailibleResources::RawMeat));
}

void PersonResources::AddItem(AvailibleResources type, int count) {
    if (IsItem(type)) AddResource(type, count);
}

void PersonResources::DecItem(AvailibleResources type, int count) {
    // Every item kind is also a valid index, so IsItem guards the array access too.
    if (!IsItem(type) || Resource[Index(type)] < count) return;
    Resource[Index(type)] -= count;
    Announce(type, count, false);
}

bool PersonResources::GetItem(AvailibleResources type) { return IsItem(type) && GetResource(type) >= 1; }

void PersonResources::SetResource(AvailibleResources type, int count) {
    if (!Valid(type) || count < 0) return;
    Resource[Index(type)] = count;
    SaveResourceValue(type);
    ChangeResource.Invoke();
}

void PersonResources::SetResourceMaximum(AvailibleResources, int) {}

void PersonResources::LoadResourcesValues() {
    for (int i = 0; i < KindCount; ++i) {
        auto type = static_cast<AvailibleResources>(i);
        int value = PlayerPrefs::GetInt(Key(type), 0);
        if (value < 0) {
            Log::Warning("PersonResources: stored " + Key(type) + " " + std::to_string(value) +
                         " is negative; loaded as 0");
            // Corrected in memory only; the negative value stays stored, and is reported at each
            // load, until this kind is next saved.
            value = 0;
        }
        Resource[i] = value;
    }
}

void PersonResources::SaveAllResourcesValues() {
    for (int i = 0; i < KindCount; ++i) SaveResourceValue(static_cast<AvailibleResources>(i));
}

void PersonResources::SaveResourceValue(AvailibleResources type) {
    if (Valid(type)) PlayerPrefs::SetInt(Key(type), Resource[Index(type)]);
}

void PersonResources::ClearAllResourcesAndItems() {
    // ChangeResource is not raised here, so its handlers must be refreshed by other means.
    Resource.fill(0);
    SaveAllResourcesValues();
}

// Leaves the stored counts alone, unlike ClearAllResourcesAndItems. Clearing the event drops
// Message as well, hence the Add that follows.
void PersonResources::Reset() {
    Resource.fill(0);
    changelistener = nullptr;
    ChangeResource.Clear();
    ChangeResource.Add(&PersonResources::Message);
}
