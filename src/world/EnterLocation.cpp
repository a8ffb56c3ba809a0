/*
 * Fills the entry panel from a fixed table with one row per scene and takes the player into the
 * level. Appear copies the row into Cost, three tool flags and three icon lists, then draws them;
 * Update and OpenLocation both ask CanStart, which reads those same flags and Cost. Appear must
 * therefore run before a start, as it also sets SceneName, the scene to load. Icons are copies of
 * templates, made on opening and destroyed on reopening or disabling.
 */
#include "world/EnterLocation.h"

#include "level/BoostsKeeper.h"
#include "level/UIReward.h"
#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "survivor/PersonState.h"

using Kind = PersonResources::AvailibleResources;

int EnterLocation::Cost = 0;

namespace {

constexpr float IconGap = 10;
constexpr const char* NameKey = "Map.EnterLocationPanel.Name.";
constexpr const char* InfoKey = "Map.EnterLocationPanel.Description.";
constexpr const char* PriceIcon = " \xE2\x9A\xA1";  // ⚡, the stamina sign of the whole game
constexpr const char* PanelTutorialScene = "Forest";

// Mountain and Bog have no marker of their own until found, but the task window may open them,
// so they have rows like every other location.
// Dangers are the level's enemy pieces; resources are the kinds its backpack takes or its goals ask
// for, in the level's own order (EnterPanel's Sprites and SpritesResources lists).
const EnterLocation::Row Rows[] = {
    {"Airplane", 10, EnterLocation::NoTool, 1, {8}, -1, {5, 6, 7}},
    {"Fruit", 7, EnterLocation::NoTool, 5, {5}, -1, {8, 1, 9, 0}},
    {"Glade", 10, Kind::Snares, 7, {0, 5}, 4, {11, 13, 8}},
    {"Forest", 10, Kind::Axe, 8, {0}, 2, {3, 0, 4}},
    {"Bay", 10, Kind::Harpoon, 6, {9}, 3, {12, 14, 6}},
    {"Bush", 7, EnterLocation::NoTool, 0, {}, -1, {0, 2}},
    {"River", 7, EnterLocation::NoTool, 2, {1}, -1, {10, 1, 15}},
    {"Event", 0, EnterLocation::NoTool, 4, {}, -1, {}},
    {"Mountain", 12, EnterLocation::NoTool, 9, {6, 5}, -1, {5, 13, 15}},
    {"Bog", 12, Kind::Axe, 10, {7, 1}, 2, {4, 15, 1}},
};

void SetLabel(platform::GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* t = o->GetComponent<platform::Text>()) t->SetText(text);
}

void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Adds up the counts of the entries of this kind, so a tool split over two entries of 1 and 2
// counts as 3. With no store set the result is 0, which keeps a location needing a tool closed.
int CarriedCount(Kind tool) {
    int n = 0;
    if (BoostsKeeper::BoostsStore)
        for (const auto& b : *BoostsKeeper::BoostsStore)
            if (b.Type == tool) n += b.Count;
    return n;
}

}  // namespace

EnterLocation::EnterLocation() {
    Expose("Appear", &EnterLocation::Appear);
    Expose("OpenLocation", &EnterLocation::OpenLocation);
}

// Matches the scene name exactly and gives a pointer into the static table, which stays valid for
// the whole run; nullptr means the scene has no row.
const EnterLocation::Row* EnterLocation::FindRow(std::string_view scene) {
    for (const Row& r : Rows)
        if (r.scene == scene) return &r;
    return nullptr;
}

void EnterLocation::Deserialize(const platform::Fields& f) {
    f.Get("Picture", Picture);
    f.Get("Name", Name);
    f.Get("Info", Info);
    f.Get("Energy", Energy);
    f.Get("StartBtn", StartBtn);
    f.Get("DangerEmptyText", DangerEmptyText);
    f.Get("ReqsEmptyText", ReqsEmptyText);
    f.Get("ResourcesEmptyText", ResourcesEmptyText);
    f.Get("TutorialConstructorRequirment", TutorialConstructorRequirment);
    f.Get("DangersPanel", DangersPanel);
    f.Get("ReqPanel", ReqPanel);
    f.Get("ResourcesPanel", ResourcesPanel);
    f.Get("DangerPrefab", DangerPrefab);
    f.Get("ResourcePrefab", ResourcePrefab);
    f.Get("ReqPrefab", ReqPrefab);
    f.Get("ReqPrefabHarpoon", ReqPrefabHarpoon);
    f.Get("ReqPrefabSnares", ReqPrefabSnares);
    f.Get("SpritesBackgrounds", SpritesBackgrounds);
    f.Get("Sprites", Sprites);
    f.Get("SpritesResources", SpritesResources);
}

void EnterLocation::Appear(const std::string& LocationIndex) {
    Dangers.clear();
    Requirment.clear();
    Resources.clear();
    // Needed although OnDisable clears too: a panel still open when Appear is called for another
    // location would otherwise keep the old icons beside the new ones.
    ClearUI();
    SceneName = LocationIndex;
    // For "Glade" this gives price 10, snares, background 7, dangers from Sprites 0 and 5, the
    // requirement icon from Sprites 4 and resources from SpritesResources 11, 13 and 8.
    if (const Row* row = FindRow(LocationIndex)) {
        Cost = row->cost;
        AxeEquiped = row->tool == Kind::Axe;
        HarpoonEquiped = row->tool == Kind::Harpoon;
        SnaresEquiped = row->tool == Kind::Snares;
        // An index outside the list, negative or too large, gives an empty name rather than a read
        // past the end, so a sprite list shorter than the table expects still yields an entry.
        auto pick = [](const std::vector<std::string>& list, int i) {
            return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : std::string();
        };
        if (Picture)
            if (auto* img = Picture->GetComponent<platform::Image>())
                img->SetSprite(pick(SpritesBackgrounds, row->background));
        for (int i : row->dangers) Dangers.push_back({pick(Sprites, i), 0});
        if (row->requirement >= 0) Requirment.push_back({pick(Sprites, row->requirement), 0});
        for (int i : row->resources) Resources.push_back({pick(SpritesResources, i), 0});
    } else {
        // A scene the panel knows nothing of must not keep the last location's price and tool.
        platform::Log::Warning("EnterLocation: no entry for \"" + LocationIndex + "\"");
        Cost = 0;
        AxeEquiped = HarpoonEquiped = SnaresEquiped = false;
    }
    // Each flag is compared with the same row's tool, so at most one of the three blocks runs;
    // they differ only in the template copied. NoTool matches none of them.
    if (AxeEquiped) {
        Show(ReqPanel.get(), true);
        SetIconsOnBoard2(Requirment, ReqPanel.get(), ReqPrefab.get());
    }
    if (HarpoonEquiped) {
        Show(ReqPanel.get(), true);
        SetIconsOnBoard2(Requirment, ReqPanel.get(), ReqPrefabHarpoon.get());
    }
    if (SnaresEquiped) {
        Show(ReqPanel.get(), true);
        SetIconsOnBoard2(Requirment, ReqPanel.get(), ReqPrefabSnares.get());
    }
    SetIconsOnBoard2(Dangers, DangersPanel.get(), DangerPrefab.get());
    SetIconsOnBoard2(Resources, ResourcesPanel.get(), ResourcePrefab.get());
    SetLabel(Energy.get(), Localizator::GetTextValue("Tasks.Start") + " " + std::to_string(Cost) + PriceIcon);
    SetLabel(Name.get(), Localizator::GetTextValue(NameKey + LocationIndex));
    SetLabel(Info.get(), Localizator::GetTextValue(InfoKey + LocationIndex));
    if (LocationIndex == PanelTutorialScene) Show(TutorialConstructorRequirment.get(), true);
    // The "empty" texts follow the location shown, on and off.
    Show(DangerEmptyText.get(), Dangers.empty());
    Show(ResourcesEmptyText.get(), Resources.empty());
    Show(ReqsEmptyText.get(), Requirment.empty());
    gameObject().SetActive(true);
}

bool EnterLocation::CanStart() const {
    if (started_) return false;
    // Energy equal to the price is enough: at a price of 10, 10 passes and 9 does not.
    if (PersonState::GetEnergy() < Cost || PersonState::GetHealth() <= 0) return false;
    // The start spends a use of the carried tool, so that is what must be there.
    if (AxeEquiped && CarriedCount(Kind::Axe) <= 0) return false;
    if (HarpoonEquiped && CarriedCount(Kind::Harpoon) <= 0) return false;
    if (SnaresEquiped && CarriedCount(Kind::Snares) <= 0) return false;
    return true;
}

void EnterLocation::Update() {
    if (!StartBtn) return;
    if (auto* b = StartBtn->GetComponent<platform::Button>()) {
        bool can = CanStart();
        // Compared first so that the button is touched only when the answer changes, although the
        // check runs every frame.
        if (b->interactable() != can) b->SetInteractable(can);
    }
}

void EnterLocation::OpenLocation() {
    // One start per panel: taps while the level loads charge nothing more.
    if (!CanStart() || !platform::SceneManager::Exists(SceneName)) return;
    // Set before anything is spent, so CanStart is false from here on. The scene check above comes
    // earlier still, so a scene that does not exist costs nothing.
    started_ = true;
    if (AxeEquiped) BoostsKeeper::DecBoost(Kind::Axe, 1);
    if (HarpoonEquiped) BoostsKeeper::DecBoost(Kind::Harpoon, 1);
    if (SnaresEquiped) BoostsKeeper::DecBoost(Kind::Snares, 1);
    PersonState::DecEnergy(Cost);
    StartCoroutine(loader_.Run(SceneName, nullptr));
}

void EnterLocation::SetIconsOnBoard2(const std::vector<ItemsArray>& Items, platform::GameObject* board,
                                     platform::GameObject* prefab) {
    if (!board || !prefab) return;
    // Copies start at the template's x, and each next one moves on by the copy's width plus
    // IconGap. With x 0 and width 50 they stand at 0, 60 and 120; y is kept from the copy.
    float x = prefab->IsUI() ? prefab->rect().anchoredPosition.x : 0;
    for (const ItemsArray& entry : Items) {
        platform::GameObject* copy = platform::Instantiate(prefab, board);
        if (!copy) continue;
        // Shows the copy even where the template itself is kept hidden.
        copy->SetActive(true);
        if (auto* cell = copy->GetComponent<UIReward>()) cell->SetImage(platform::Sprite::Get(entry.item));
        auto& r = copy->rect();
        r.anchoredPosition = {x, r.anchoredPosition.y};
        x += copy->RectSize().x + IconGap;
    }
}

void EnterLocation::ClearUI() {
    for (auto* board : {DangersPanel.get(), ReqPanel.get(), ResourcesPanel.get()}) {
        if (!board) continue;
        // The templates may sit on the boards themselves, so each found cell is compared with all
        // five by address; a destroyed template would leave the next Appear nothing to copy.
        for (auto* cell : board->GetComponentsInChildren<UIReward>(true))
            if (&cell->gameObject() != DangerPrefab.get() && &cell->gameObject() != ResourcePrefab.get() &&
                &cell->gameObject() != ReqPrefab.get() && &cell->gameObject() != ReqPrefabHarpoon.get() &&
                &cell->gameObject() != ReqPrefabSnares.get())
                platform::DestroyImmediate(&cell->gameObject());
    }
}
