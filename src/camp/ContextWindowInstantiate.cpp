/*
 * Opens either of two windows for a camp button: the text about ResourceItem, or the resources
 * that the recipe of CraftItem needs. The settings are read at the moment of opening, so they must
 * be in place before an open method runs, from scene data or from the setters. Window is shared by
 * all instances, so opening one kind removes whatever window another button had opened. Scene data
 * can call the open methods by their exposed names, and a pointer click goes straight to the
 * deficit one.
 */
#include "camp/ContextWindowInstantiate.h"

#include "camp/BuildBar.h"
#include "camp/CampIcons.h"
#include "camp/CampManager.h"
#include "camp/ContextWindowCaller.h"
#include "camp/ContextWindowMethods.h"
#include "level/UIReward.h"
#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

platform::Ref<ContextWindowInstantiate> ContextWindowInstantiate::instance;
platform::Ref<platform::GameObject> ContextWindowInstantiate::Window;

ContextWindowInstantiate::ContextWindowInstantiate() {
    Expose("InstantiateInformationWindow", &ContextWindowInstantiate::InstantiateInformationWindow);
    Expose("InstantiateDeficitWindow", &ContextWindowInstantiate::InstantiateDeficitWindow);
}

void ContextWindowInstantiate::Deserialize(const platform::Fields& f) {
    f.Get("Parent", Parent);
    f.Get("ResourceItem", ResourceItem);
    f.Get("CraftItem", CraftItem);
    f.Get("WindowPrefabInformation", WindowPrefabInformation);
    f.Get("WindowPrefabDeficit", WindowPrefabDeficit);
    f.Get("ResourceDeficitPrefab", ResourceDeficitPrefab);
}

void ContextWindowInstantiate::Awake() { instance = this; }

void ContextWindowInstantiate::OnDestroy() {
    // A later instance may have taken the slot in its own Awake, so only the current holder clears
    // it.
    if (instance == this) instance = nullptr;
}

void ContextWindowInstantiate::OnPointerClick(const platform::PointerEventData&) {
    // The tap reaches a disabled button only here: that is when the player wants to know why.
    InstantiateDeficitWindow();
}

const std::string& ContextWindowInstantiate::ReturnAvailableResourceSprite(PersonResources::AvailibleResources res, bool) {
    return CampIcons::Sprite(res);
}

void ContextWindowInstantiate::DestroyWindow() {
    if (auto* w = Window.get()) platform::DestroyImmediate(w);
    Window = nullptr;
}

void ContextWindowInstantiate::InstantiateInformationWindow() {
    if (auto* w = Window.get()) platform::DestroyImmediate(w);
    // Without a Parent the window becomes a child of the button itself.
    platform::GameObject* parent = Parent.get() ? Parent.get() : &gameObject();
    auto* window = platform::Instantiate(WindowPrefabInformation, parent);
    if (!window) return;
    Window = window;
    auto& r = window->rect();
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    // The window is centred on the parent and moved by the button's own offset, then down by
    // BelowButton: a button at (40, 300) puts it at (40, 100). An object without a UI rect counts
    // as (0, 0).
    platform::Vector2 own = gameObject().IsUI() ? gameObject().rect().anchoredPosition : platform::Vector2{};
    r.anchoredPosition = {own.x, own.y - BelowButton};
    if (auto* m = window->GetComponent<ContextWindowMethods>()) {
        // A resource whose Name is X takes its title from "Camp.Storage.X.Name" and its
        // description from "Camp.Storage.X".
        std::string base = "Camp.Storage." + std::string(PersonResources::Name(ResourceItem));
        m->SetContextName(Localizator::GetTextValue(base + ".Name"));
        m->SetContextDesription(Localizator::GetTextValue(base));
    }
}

void ContextWindowInstantiate::InstantiateDeficitWindow() {
    auto* button = gameObject().GetComponent<platform::Button>();
    // A button that can be pressed has nothing to explain. This return comes before the cleanup,
    // so a window already open stays open.
    if (!button || button->interactable()) return;
    if (auto* w = Window.get()) platform::DestroyImmediate(w);
    Window = nullptr;
    // Outside the "Home" scene the old window is still removed, but no new one opens.
    if (platform::SceneManager::ActiveSceneName() != "Home") return;
    platform::GameObject* parent = Parent.get() ? Parent.get() : &gameObject();
    auto* window = platform::Instantiate(WindowPrefabDeficit, parent);
    if (!window) return;
    Window = window;
    auto* methods = window->GetComponent<ContextWindowMethods>();
    // The blocks go into the panel that the template names, or straight into the window if it
    // names none.
    platform::GameObject* panel = methods && methods->GetPrefabPanel() ? methods->GetPrefabPanel() : window;
    auto* hub = CampManager::instance.get();
    const auto* recipe = hub ? hub->Recipes().Craft(CraftItem) : nullptr;
    // With no hub or no recipe for CraftItem the window stays open without blocks.
    if (!recipe) return;
    int count = int(recipe->requiredResources.size());
    for (int i = 0; i < count; ++i) {
        const auto& res = recipe->requiredResources[size_t(i)];
        auto* block = platform::Instantiate(ResourceDeficitPrefab, panel);
        if (!block) return;
        auto& r = block->rect();
        r.anchorMin = r.anchorMax = {0.5f, 0.5f};
        block->transform.localScale = {BlockScale, BlockScale, 1};
        // The x comes from the block's index and the number of blocks; the y stays as the block's
        // template has it.
        r.anchoredPosition = {BuildBar::CellX(i, count), r.anchoredPosition.y};
        // A stock equal to the need is enough: 5 of 5 is drawn opaque, 4 of 5 with GreyAlpha. The
        // text shows the needed count, not the stock.
        bool enough = PersonResources::GetResource(res.resource) >= res.Count;
        if (auto* reward = block->GetComponent<UIReward>()) {
            reward->SetImage(platform::Sprite::Get(ReturnAvailableResourceSprite(res.resource, enough)));
            reward->SetText(std::to_string(res.Count));
            if (auto* o = reward->Image.get())
                if (auto* img = o->GetComponent<platform::Image>()) img->color.a = enough ? 1.0f : CampManager::GreyAlpha;
        }
        ContextWindowCaller::Attach(block, panel, res.resource);
    }
}
