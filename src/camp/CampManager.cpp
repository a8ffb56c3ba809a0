/*
 * Runs the camp screen by passing inventory changes, upgrades and window commands to the
 * components gathered in Awake, while switching the window objects itself. Awake sets the shared
 * instance and first_, and Start and OnDestroy do nothing without that flag. A camp button leads
 * through OpenObject, which shows the window of a standing object or falls back to ButtonCloseAll,
 * and that ends on the build window. Flags in PlayerPrefs record which camp buttons were opened,
 * so Start can show them again.
 */
#include "camp/CampManager.h"

#include <algorithm>

#include "camp/CampIcons.h"
#include "camp/Crafting.h"
#include "camp/InteractiveButtonsControl.h"
#include "camp/MissionReports.h"
#include "camp/Modification.h"
#include "camp/Storage.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

platform::Ref<CampManager> CampManager::instance;

namespace {
// The lean-to, bonfire and fence missions of the first episode: the key itself is compared.
constexpr const char* BuildMissions[] = {"Tasks.Name.1", "Tasks.Name.3", "Tasks.Name.11"};
}  // namespace

CampManager::CampManager() {
    Expose("ButtonBonfireOpen", &CampManager::ButtonBonfireOpen);
    Expose("ButtonStoneOpen", &CampManager::ButtonStoneOpen);
    Expose("ButtonStorageOpen", &CampManager::ButtonStorageOpen);
    Expose("ButtonAbatisOpen", &CampManager::ButtonAbatisOpen);
    Expose("ButtonBuildOpen", &CampManager::ButtonBuildOpen);
    Expose("ButtonCloseAll", &CampManager::ButtonCloseAll);
    Expose("CloseOnlyBuildWindow", &CampManager::CloseOnlyBuildWindow);
}

void CampManager::Deserialize(const platform::Fields& f) {
    f.Get("Build_EmptyBackground", Build_EmptyBackground);
    f.Get("Bonfire_WindowCraftingModification", Bonfire_WindowCraftingModification);
    f.Get("Stone_WindowCraftingModification", Stone_WindowCraftingModification);
    f.Get("Abatis_WindowCraftingModification", Abatis_WindowCraftingModification);
    f.Get("Storage_WindowStorageModification", Storage_WindowStorageModification);
    f.Get("Build_WindowStorageModification", Build_WindowStorageModification);
    f.Get("CampButtonBonfire", CampButtonBonfire);
    f.Get("CampButtonStorage", CampButtonStorage);
    f.Get("CampButtonAbatis", CampButtonAbatis);
    f.Get("CampButtonOverlayAbatis", CampButtonOverlayAbatis);
    f.Get("CampButtons", CampButtons);
    f.Get("CloseAllButton", CloseAllButton);
    f.Get("ActiveButtonSprite", ActiveButtonSprite);
    f.Get("PassiveButtonSprite", PassiveButtonSprite);
    for (auto& e : f.List("LeftRigthButtons")) {
        CampManager_::LeftRigthButtons b;
        e.Get("Type", b.Type);
        e.Get("LeftButton", b.LeftButton);
        e.Get("RightButton", b.RightButton);
        LeftRigthButtons.push_back(b);
    }
    std::string recipes = DefaultRecipes;
    f.Get("recipes", recipes);
    std::string error;
    // On failure recipes_ keeps its empty tables, so Craft and Upgrade find nothing and the hub
    // still runs.
    if (auto r = CampRecipes::LoadNamed(recipes, error)) recipes_ = std::move(*r);
    else platform::Log::Error(error);
}

void CampManager::Awake() {
    // A duplicate returns before first_ is set and before it subscribes, so its Start and
    // OnDestroy leave the shared instance and the subscription alone.
    if (instance) {
        // A second hub in the same scene leaves the first one's state alone.
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    first_ = true;
    // The callback holds a bare this, so the id is kept for OnDestroy to remove it before the hub
    // is gone.
    changeId_ = PersonResources::ChangeResource.Add([this] { ResourcesWasChanged(); });
    // The type_identity tag only carries the component type, since the lambda has no other
    // argument to deduce it from. The order of collection is the order in which later calls reach
    // the components.
    auto collect = [this](auto tag) {
        using T = typename decltype(tag)::type;
        for (T* c : platform::FindObjectsOfType<T>()) ICampManagerScripts.push_back(c);
    };
    collect(std::type_identity<Crafting>{});
    collect(std::type_identity<Modification>{});
    collect(std::type_identity<Storage>{});
    // The build window last, known to the hub only as a camp window: the build window's own
    // code reaches the hub, so the hub does not include it back.
    for (ICampManager* c : platform::FindObjectsOfType<ICampManager>())
        if (std::find(ICampManagerScripts.begin(), ICampManagerScripts.end(), c) == ICampManagerScripts.end())
            ICampManagerScripts.push_back(c);
}

void CampManager::Start() {
    if (!first_) return;
    for (int t = 0; t < CampManager_::TypeCount; ++t) OpenCampButton_LoadData(static_cast<Type>(t));
    ShowBuildEmptyIfNothingLeft();
    ButtonBuildOpen();
}

void CampManager::OnDestroy() {
    if (!first_) return;
    if (instance == this) instance = nullptr;
    PersonResources::ChangeResource.Remove(changeId_);
}

// Fills two parallel lists: for a recipe of Wood 2 and Rope 1 the result is {Wood, Rope} and Count
// is {2, 1}. Without a recipe it returns before touching Count, so the caller must go by the
// returned list and not by old counts.
std::vector<Kind> CampManager::GetArrayOfRequiredResources(Crafting_::CraftType type, std::vector<int>& Count) const {
    std::vector<Kind> kinds;
    const auto* recipe = recipes_.Craft(type);
    if (!recipe) return kinds;
    Count.assign(recipe->requiredResources.size(), 0);
    for (size_t i = 0; i < recipe->requiredResources.size(); ++i) {
        kinds.push_back(recipe->requiredResources[i].resource);
        Count[i] = recipe->requiredResources[i].Count;
    }
    return kinds;
}

const std::string& CampManager::GetResourcesSprites(Kind type) const { return CampIcons::Sprite(type); }

void CampManager::ShowIcon(platform::Image* image, Kind type, bool grey) const {
    if (!image) return;
    const std::string& id = GetResourcesSprites(type);
    if (id.empty()) image->sprite = nullptr;
    else image->SetSprite(id);
    platform::Color c = image->color;
    // Only alpha changes, so a tint set on the image survives, and a call without grey sets 1
    // again on an image faded earlier.
    c.a = grey ? GreyAlpha : 1.0f;
    image->color = c;
}

void CampManager::ResourcesWasChanged() {
    for (auto* c : ICampManagerScripts) c->ResourcesWasChanged();
}

// Gives null for a window the scene left unset as well as for a value outside the enumeration, so
// callers test the result.
platform::GameObject* CampManager::WindowOf(Type type) const {
    switch (type) {
        case Type::Bonfire: return Bonfire_WindowCraftingModification.get();
        case Type::Stone: return Stone_WindowCraftingModification.get();
        case Type::Storage: return Storage_WindowStorageModification.get();
        case Type::Build: return Build_WindowStorageModification.get();
        case Type::Abatis: return Abatis_WindowCraftingModification.get();
    }
    return nullptr;
}

// With isLocal the components of the type are told to close and nothing else happens. Otherwise
// the hub also hides the close button, makes the camp buttons usable again and hides the window
// object itself.
void CampManager::CloseWindows(Type type, bool isLocal) {
    for (auto* c : ICampManagerScripts)
        if (c->GetTypeForManager() == type) c->CloseWindows();
    if (isLocal) return;
    if (auto* b = CloseAllButton.get()) b->SetActive(false);
    InteractableCampButtons(true);
    if (auto* w = WindowOf(type)) w->SetActive(false);
}

void CampManager::OpenWindowDefault(Type type) {
    for (auto* c : ICampManagerScripts)
        if (c->GetTypeForManager() == type) c->OpenWindowDefault();
}

void CampManager::Modificated(Type type, int level) {
    for (auto* c : ICampManagerScripts)
        if (c->GetTypeForManager() == type) c->Modificated(level);
}

// Picks the last scene entry of the type, so a later duplicate wins; without an entry or a left
// image nothing changes.
void CampManager::LeftButtonChangeSprite(Type type, bool activeSprite) {
    const CampManager_::LeftRigthButtons* entry = nullptr;
    for (auto& e : LeftRigthButtons)
        if (e.Type == type) entry = &e;
    if (entry && entry->LeftButton) entry->LeftButton->SetSprite(activeSprite ? ActiveButtonSprite : PassiveButtonSprite);
}

void CampManager::RigthButtonChangeSprite(Type type, bool activeSprite) {
    const CampManager_::LeftRigthButtons* entry = nullptr;
    for (auto& e : LeftRigthButtons)
        if (e.Type == type) entry = &e;
    if (entry && entry->RightButton)
        entry->RightButton->SetSprite(activeSprite ? ActiveButtonSprite : PassiveButtonSprite);
}

void CampManager::InteractableCampButtons(bool value) {
    for (auto& b : CampButtons)
        if (b) b->SetInteractable(value);
}

void CampManager::OpenCampButton(Type type) {
    OpenCampButton_LoadData(type);  // shows only what is stored, so store first
    switch (type) {
        case Type::Bonfire:
        case Type::Storage:
        case Type::Abatis:
            // OpenCampButton_LoadData returns early while this key is 0, so the flag must be
            // written before the button can be shown. IsBuilt reads the same key, for example
            // "OpenedCampButtonBonfire", so storing it also lets the bonfire's window open.
            PlayerPrefs::SetInt(std::string(OpenedCampButtonKey) + std::string(CampManager_::Name(type)), 1);
            OpenCampButton_LoadData(type);
            break;
        default: break;
    }
}

// Shows buttons and never hides them, so calling it again changes nothing. Stone and Build have no
// camp button and end in the default case.
void CampManager::OpenCampButton_LoadData(Type type) {
    std::string key = std::string(OpenedCampButtonKey) + std::string(CampManager_::Name(type));
    if (PlayerPrefs::GetInt(key, 0) == 0) return;
    switch (type) {
        case Type::Bonfire:
            if (CampButtonBonfire) CampButtonBonfire->SetActive(true);
            break;
        case Type::Storage:
            if (CampButtonStorage) CampButtonStorage->SetActive(true);
            break;
        case Type::Abatis:
            if (CampButtonAbatis) CampButtonAbatis->SetActive(true);
            if (CampButtonOverlayAbatis) CampButtonOverlayAbatis->SetActive(true);
            break;
        default: break;
    }
}

bool CampManager::IsBuilt(Type type) {
    // The workbench stands from the start, and the stock can always be looked at (eating and
    // drinking from it come before the lean-to); the lean-to only adds its camp button.
    if (type == Type::Stone || type == Type::Build || type == Type::Storage) return true;
    // Bonfire and Abatis count as standing once OpenCampButton has stored their flag; a missing
    // key reads as 0, so they start unbuilt.
    return PlayerPrefs::GetInt(std::string(OpenedCampButtonKey) + std::string(CampManager_::Name(type)), 0) != 0;
}

void CampManager::OpenObject(Type type) {
    // A building's window opens once it stands; before that the camp shows what to build.
    if (!IsBuilt(type)) {
        ButtonCloseAll();
        return;
    }
    // The build window leaves first, then the object's window is activated before its components
    // get OpenWindowDefault, so they set up a window that is already switched on.
    CloseOnlyBuildWindow();
    if (CloseAllButton) CloseAllButton->SetActive(true);
    if (auto* w = WindowOf(type)) w->SetActive(true);
    OpenWindowDefault(type);
    // ShowBuildEmptyIfNothingLeft turns this background on but never off, so it is hidden here
    // when an object's window takes over.
    if (Build_EmptyBackground) Build_EmptyBackground->SetActive(false);
}

void CampManager::ButtonBuildOpen() {
    ShowBuildEmptyIfNothingLeft();
    if (Build_WindowStorageModification) Build_WindowStorageModification->SetActive(true);
    OpenWindowDefault(Type::Build);
}

// Returns the camp to the build window. Components close before the window objects are hidden, and
// the loop hides the build window too, so ButtonBuildOpen has to come last to bring it back.
void CampManager::ButtonCloseAll() {
    if (CloseAllButton) CloseAllButton->SetActive(false);
    for (auto* c : ICampManagerScripts) c->CloseWindows();
    InteractableCampButtons(true);
    for (int t = 0; t < CampManager_::TypeCount; ++t)
        if (auto* w = WindowOf(static_cast<Type>(t))) w->SetActive(false);
    ShowBuildEmptyIfNothingLeft();
    if (auto* bar = platform::FindObjectOfType<InteractiveButtonsControl>()) bar->SetSprite(BuildBarIndex);
    ButtonBuildOpen();
}

void CampManager::CloseOnlyBuildWindow() {
    for (auto* c : ICampManagerScripts)
        if (c->GetTypeForManager() == Type::Build) c->CloseWindows();
    if (Build_WindowStorageModification) Build_WindowStorageModification->SetActive(false);
}

// With missions, one build mission still open is enough for false. Without them all three flags
// must be set: BuildedBuild0 and BuildedBuild1 at 1 with no BuildedBuild2 still gives false.
bool CampManager::NothingLeftToBuild() {
    // Without a mission model the camp's own record of what stands decides.
    if (!MissionReports::HasMissions()) {
        for (int i = 0; i < CampManager_::BuildCount; ++i)
            if (PlayerPrefs::GetInt(CampManager_::BuiltKeyOf(i), 0) == 0) return false;
        return true;
    }
    for (const char* key : BuildMissions)
        if (MissionReports::BuildMissionOpen(key)) return false;
    return true;
}

void CampManager::ShowBuildEmptyIfNothingLeft() {
    if (NothingLeftToBuild() && Build_EmptyBackground) Build_EmptyBackground->SetActive(true);
}
