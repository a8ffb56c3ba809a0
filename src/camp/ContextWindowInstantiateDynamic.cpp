/*
 * Keeps one service object alive across scenes and builds the resource window on request. A caller
 * sets ResourceItem, and Parent if wanted, on the shared instance and then calls the static open
 * method with the tapped icon; before an instance has awoken that call does nothing. The method
 * replaces the old window, places the new one by the icon, shifts it away from the screen edges
 * and the bottom bar, and then fills in its texts and picture.
 */
#include "camp/ContextWindowInstantiateDynamic.h"

#include "camp/ContextWindowMethods.h"
#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

using Kind = PersonResources::AvailibleResources;

platform::Ref<ContextWindowInstantiateDynamic> ContextWindowInstantiateDynamic::instance;
platform::Ref<platform::GameObject> ContextWindowInstantiateDynamic::Window;

void ContextWindowInstantiateDynamic::Deserialize(const platform::Fields& f) {
    f.Get("WindowPrefabInformation", WindowPrefabInformation);
}

void ContextWindowInstantiateDynamic::Awake() {
    // A second copy, such as one from a scene loaded again, removes itself here. Its first_ stays
    // false, which marks it as never having been the service.
    if (instance) {
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    first_ = true;
    platform::DontDestroyOnLoad(&gameObject());
}

void ContextWindowInstantiateDynamic::OnDestroy() {
    if (first_ && instance == this) instance = nullptr;
}

// The result cannot be turned back into a kind: HealLeaf and LeafHeal both give "LeafHeal".
std::string ContextWindowInstantiateDynamic::KeyBase(Kind kind) {
    switch (kind) {
        case Kind::HealLeaf:
            return "LeafHeal";
        case Kind::HealGrass:
            return "GrassHeal";
        case Kind::Antidot:
            return "Poison";
        case Kind::LeafHeal:
            return "LeafHeal";
        case Kind::LeafPoison:
            return "GrassHeal";
        case Kind::Meat:
            return "RawMeat";
        case Kind::Fish:
            return "RawFish";
        case Kind::RawFish:
            return "FriedFish";
        case Kind::RawMeat:
            return "FriedMeat";
        default:
            return std::string(PersonResources::Name(kind));
    }
}

// Moves x left by half the overflow plus EdgeMargin. With a screen 1000 wide, a right edge at 1100
// and x at 900, the result is 900 - 50 - 50 = 800. An edge exactly at the screen width is already
// moved, by the margin alone.
float ContextWindowInstantiateDynamic::EdgeCorrectedX(float x, float windowRight, float screenWidth) {
    if (windowRight < screenWidth) return x;
    return x - 0.5f * (windowRight - screenWidth) - EdgeMargin;
}

platform::GameObject* ContextWindowInstantiateDynamic::CurrentWindow() { return Window.get(); }

void ContextWindowInstantiateDynamic::DestroyWindow() {
    if (auto* w = Window.get()) platform::DestroyImmediate(w);
    Window = nullptr;
}

void ContextWindowInstantiateDynamic::InstantiateInformationWindow(platform::GameObject* icon) {
    auto* self = instance.get();
    if (!self) return;
    DestroyWindow();
    // Either Parent or icon must be set, because parent is dereferenced below.
    platform::GameObject* parent = self->Parent.get() ? self->Parent.get() : icon;
    auto* window = platform::Instantiate(self->WindowPrefabInformation, parent);
    if (!window) return;
    Window = window;
    auto& r = window->rect();
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    // A window opened inside its own icon reads the icon's place as its origin; and it keeps its
    // own size whatever scale the icon is drawn at.
    platform::Vector2 iconPos{};
    if (icon && icon != parent && icon->rectOrNull()) iconPos = icon->rect().anchoredPosition;
    platform::Vector3 scale = parent->LossyScale();
    // The inverse scale cancels the parent's: under a parent drawn at 0.5 the window gets 2. A
    // zero or negative scale is left out to avoid a bad division.
    if (scale.x > 0 && scale.y > 0) window->transform.localScale = {1.0f / scale.x, 1.0f / scale.y, 1};
    float width = r.sizeDelta.x;
    // The window's centre goes a third of its width to the right of the icon: with a width of 600
    // and an icon at x 100 it lands at 300.
    r.anchoredPosition = {iconPos.x + width / 3.0f, iconPos.y - BelowIcon};
    // Keep the window on screen, measured from its parent, whose place is already laid out.
    platform::GameObject* root = window->Root();
    // Without a root the width is 0, and the sideways correction below is skipped.
    float screenWidth = root ? root->WorldRect().width : 0;
    platform::Rect pr = parent->WorldRect();
    float sx = scale.x > 0 ? scale.x : 1.0f;
    if (screenWidth > 0 && pr.width > 0) {
        // Anchored offsets are in the parent's units, so sx turns them into screen units. The
        // window's width needs no such factor, since its own scale has cancelled the parent's.
        float centre = pr.x + pr.width / 2 + r.anchoredPosition.x * sx;
        float right = centre + width / 2;
        float corrected = EdgeCorrectedX(centre, right, screenWidth);
        // The correction moves by half the overflow; a window wider than that still stays on screen.
        if (corrected + width / 2 > screenWidth) corrected = screenWidth - width / 2 - ScreenMargin;
        // The left edge is tested last, so it wins for a window wider than the screen: at 1200 on
        // 1000 the centre becomes 608 and the left edge sits at 8.
        if (corrected - width / 2 < 0) corrected = width / 2 + ScreenMargin;
        // The shift goes back into the parent's units: -80 on screen at a scale of 0.5 is -160
        // here.
        r.anchoredPosition.x += (corrected - centre) / sx;
    }
    // Below the icon unless that runs over the button bar at the bottom of the screen: then above.
    float sy = scale.y > 0 ? scale.y : 1.0f;
    if (pr.height > 0) {
        // This is the height of the window's centre on the screen. A centre at 200 with a window
        // 160 high puts the lower edge at 120, under the limit of 150, so the window moves above
        // the icon.
        float below = pr.y + pr.height / 2 + r.anchoredPosition.y * sy;
        if (below - r.sizeDelta.y / 2 < BottomBarHeight) r.anchoredPosition.y = iconPos.y + BelowIcon;
    }
    if (auto* m = window->GetComponent<ContextWindowMethods>()) {
        std::string base = "Camp.Storage." + KeyBase(self->ResourceItem);
        m->SetContextName(Localizator::GetTextValue(base + ".Name"));
        m->SetContextDesription(Localizator::GetTextValue(base));
        m->SetIcon(self->ResourceItem);
        m->disappear = true;
    }
}
