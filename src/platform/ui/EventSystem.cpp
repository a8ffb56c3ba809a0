/*
 * Turns each frame's pointer events into handler calls on game objects. Step feeds them in order
 * to Press, Move and Release, which share one PointerState: Press fixes the targets, Move decides
 * whether the gesture becomes a drag, and Release sends the closing calls and resets the state.
 * Targets come from RaycastAll, which lists UI graphics before world colliders, topmost first
 * within each group. The module hook runs Step in the input phase once Install has been called.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/EngineModuleHook.h"
#include "platform/Input.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/WorldPicking.h"

namespace platform {
namespace {

// One pointer: mouse and touch arrive merged, so there is never a second one.
struct PointerState {
    bool enabled = true;
    bool pressed = false;
    bool dragging = false;
    // True from the press until the pointer has moved as far as the drag threshold.
    bool eligibleForClick = false;
    Vector2 pressPosition;
    // The position of the previous event, from which delta is measured.
    Vector2 lastPosition;
    Ref<GameObject> press;        // took the down (and gets the up)
    Ref<GameObject> clickTarget;  // must be under the pointer again at the up
    // Chosen at the press but only called once dragging is true.
    Ref<GameObject> drag;
    // Outlives the press: it stays until the next press or SetSelectedGameObject.
    Ref<GameObject> selected;
};

// Declared ahead because the hook below needs it, while its body needs the functions that follow.
void Step(PointerState& s);
EngineModuleHook<PointerState>& Module() {
    static EngineModuleHook<PointerState> hook(Engine::HookPhase::Input, Step);
    return hook;
}

template <class H, class Fn>
void Execute(GameObject* target, Fn fn) {
    if (!target) return;
    // Handlers may destroy components or the object; walk handles over a stable list.
    std::vector<Ref<Component>> list;
    for (auto& c : target->Components())
        if (c->IsAlive() && dynamic_cast<H*>(c.get())) list.emplace_back(c.get());
    for (auto& ref : list) {
        Component* c = ref.get();
        // Checked again for each handle, because an earlier handler in this loop may have
        // destroyed or disabled the component.
        if (!c || !c->isActiveAndEnabled()) continue;
        fn(*dynamic_cast<H*>(c));
    }
}

// The canvas whose raycaster decides whether `o` takes touches, and the order it draws at; false
// when `o` is on no canvas that takes touches or lies outside a mask on the way up.
bool CanvasOf(GameObject* o, Vector2 screen, int& sortingOrder) {
    // Collected on the way up, so a raycaster on a nested canvas counts for the canvas that
    // finally decides.
    bool hasRaycaster = false;
    for (GameObject* p = o; p; p = p->parent()) {
        // A mask clips what is below it, so one on the object itself is not considered here.
        if (p != o) {
            for (auto& c : p->Components()) {
                if (!c->IsAlive() || !c->enabled()) continue;
                if (dynamic_cast<RectMask2D*>(c.get()) || dynamic_cast<Mask*>(c.get()))
                    if (!p->WorldRect().Contains(screen)) return false;
            }
        }
        auto* canvas = p->GetComponent<Canvas>();
        if (!canvas || !canvas->enabled()) continue;
        // Graphics on a world-space canvas get no hits through this path.
        if (canvas->renderMode == Canvas::RenderMode::WorldSpace) return false;
        if (auto* r = p->GetComponent<GraphicRaycaster>(); r && r->enabled()) hasRaycaster = true;
        bool root = true;
        // Only enabled canvases count as outer ones; below a disabled canvas this one acts as the
        // root.
        for (GameObject* q = p->parent(); q && root; q = q->parent())
            if (auto* outer = q->GetComponent<Canvas>(); outer && outer->enabled()) root = false;
        if (root || canvas->overrideSorting) {
            // A nested canvas that sorts with its parent also takes touches through the parent's raycaster.
            sortingOrder = canvas->sortingOrder;
            // The climb ends here, so masks and raycasters above an overriding canvas have no
            // effect. An open dropdown list can therefore take taps outside the scroll view that
            // holds it, but needs its own raycaster.
            return hasRaycaster;
        }
    }
    return false;
}

void CollectGraphics(Vector2 screen, std::vector<RaycastResult>& out) {
    Engine* engine = Engine::TryGet();
    if (!engine) return;
    struct Hit {
        RaycastResult result;
        int order;
    };
    std::vector<Hit> hits;
    int index = 0;
    engine->VisitAll(false, [&](GameObject* o) {
        // Counted before any early return, so the number is the object's place in the visiting
        // order.
        ++index;
        if (!o->IsUI()) return;
        bool target = false;
        for (auto& c : o->Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            // Transparent graphics still take touches: invisible blockers and hit areas rely on it.
            if (g && g->IsAlive() && g->enabled() && g->raycastTarget) target = true;
        }
        if (!target || !o->WorldRect().Contains(screen)) return;
        int sorting = 0;
        if (!CanvasOf(o, screen, sorting)) return;
        hits.push_back({{o, false, sorting}, index});
    });
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        // At equal sorting order the object visited later is taken as the one on top: index 12
        // comes before index 7.
        return a.order > b.order;
    });
    for (auto& h : hits) out.push_back(h.result);
}

void CollectColliders(Vector2 screen, std::vector<RaycastResult>& out) {
    Engine* engine = Engine::TryGet();
    if (!engine) return;
    Vector2 world;
    // Without a world point for this screen position there is nothing to test the boxes against.
    if (!WorldPicking::ScreenToWorld(screen, world)) return;
    struct Hit {
        RaycastResult result;
        float z;
        int order;
    };
    std::vector<Hit> hits;
    int index = 0;
    engine->VisitAll(false, [&](GameObject* o) {
        ++index;
        for (auto* box : o->GetComponents<BoxCollider2D>())
            if (box->OverlapPoint(world)) {
                // One hit per object is enough, however many of its boxes cover the point.
                hits.push_back({{o, true, WorldPicking::SortingOrderOf(o)}, o->Position().z, index});
                return;
            }
    });
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        if (a.z != b.z) return a.z < b.z;  // the camera looks down +z: smaller z is nearer
        return a.order > b.order;
    });
    for (auto& h : hits) out.push_back(h.result);
}

PointerEventData MakeData(const PointerState& s, Vector2 position, GameObject* current) {
    PointerEventData d;
    d.position = position;
    d.pressPosition = s.pressPosition;
    // Call this before lastPosition is updated, or delta becomes zero. From (100, 200) to (100,
    // 230) it is (0, 30).
    d.delta = position - s.lastPosition;
    d.pointerPress = s.press.get();
    d.pointerDrag = s.drag.get();
    d.pointerCurrentRaycast = current;
    d.dragging = s.dragging;
    return d;
}

// Ends a press in a fixed order: pointer up, then the click, then the end of a drag. With
// allowClick false the press is cancelled, but the other two calls are still made so that no
// handler is left half way.
void Release(PointerState& s, Vector2 position, bool allowClick) {
    auto hits = EventSystem::RaycastAll(position);
    GameObject* current = hits.empty() ? nullptr : hits.front().gameObject;
    PointerEventData d = MakeData(s, position, current);
    d.overWorld = !hits.empty() && hits.front().world;
    Execute<IPointerUpHandler>(s.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The click needs the same handler under the pointer at the up as at the press. clickTarget is
    // tested after the up call, which may have destroyed it.
    if (allowClick && s.eligibleForClick && s.clickTarget &&
        EventSystem::GetEventHandler<IPointerClickHandler>(current) == s.clickTarget.get())
        Execute<IPointerClickHandler>(s.clickTarget.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (s.dragging)
        Execute<IEndDragHandler>(s.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Read after the handlers have run, so a selection made by one of them survives the reset.
    Ref<GameObject> selected = s.selected;
    bool enabled = s.enabled;
    s = PointerState{};
    s.selected = selected;
    s.enabled = enabled;
    s.lastPosition = position;
}

void Press(PointerState& s, Vector2 position) {
    if (s.pressed) Release(s, s.lastPosition, false);  // a lost release: close the old press first
    auto hits = EventSystem::RaycastAll(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    s.pressed = true;
    s.dragging = false;
    s.eligibleForClick = true;
    s.pressPosition = position;
    s.lastPosition = position;
    // Each role is looked up separately from the same hit, so a button can take the press while a
    // scroll view around it takes the drag.
    GameObject* down = EventSystem::GetEventHandler<IPointerDownHandler>(hit);
    s.clickTarget = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
    // Without a down handler the click target counts as pressed, so it still gets the up call.
    s.press = down ? down : s.clickTarget.get();
    s.drag = EventSystem::GetEventHandler<IDragHandler>(hit);
    if (!s.drag) s.drag = EventSystem::GetEventHandler<IBeginDragHandler>(hit);
    // A press on nothing clears the selection.
    s.selected = s.press.get();
    PointerEventData d = MakeData(s, position, hit);
    d.overWorld = !hits.empty() && hits.front().world;
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void Move(PointerState& s, Vector2 position) {
    if (!s.pressed) {
        s.lastPosition = position;
        return;
    }
    // Measured from the press and not from the last event, so many small steps add up to a drag.
    if (!s.dragging && Vector2::Distance(position, s.pressPosition) >= EventSystem::DragThreshold) {
        // Moving this far cancels the click even when nothing handles the drag.
        s.eligibleForClick = false;
        if (s.drag) {
            s.dragging = true;
            GameObject* current = EventSystem::TopmostAt(position);
            PointerEventData d = MakeData(s, position, current);
            // The drag starts where the press was, so that a scroll moves by the whole distance.
            d.position = s.pressPosition;
            d.delta = {0, 0};
            Execute<IBeginDragHandler>(s.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            // A button inside a scroll view lets go when the view takes the drag.
            if (s.press && s.press != s.drag) {
                // Built afresh, because the copy above was set back to the press position for the
                // begin call.
                d = MakeData(s, position, current);
                Execute<IPointerUpHandler>(s.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                // Cleared so that Release does not send a second up call. When one object takes
                // both the press and the drag, it keeps its press until the release.
                s.press = nullptr;
            }
        }
    }
    // Also runs in the call that began the drag, so the begin is followed at once by a drag call
    // at the current position.
    if (s.dragging) {
        PointerEventData d = MakeData(s, position, EventSystem::TopmostAt(position));
        Execute<IDragHandler>(s.drag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
    }
    s.lastPosition = position;
}

void Step(PointerState& s) {
    if (!s.enabled) return;
    // Events may be handled by code that loads scenes or pushes more input; copy the frame's list.
    std::vector<PointerEvent> events = Input::FrameEvents();
    for (auto& e : events) {
        switch (e.type) {
            case PointerEvent::Type::Down: Press(s, e.position); break;
            case PointerEvent::Type::Move: Move(s, e.position); break;
            case PointerEvent::Type::Up:
                // An up without a press is ignored, for example after SetInputEnabled has already
                // closed it.
                if (s.pressed) {
                    // Movement that arrives only with the up still counts, so a quick flick
                    // becomes a drag and not a click.
                    if (!(e.position == s.lastPosition)) Move(s, e.position);
                    Release(s, e.position, true);
                }
                break;
        }
    }
}

}  // namespace

void EventSystem::Install() { Module().Ensure(); }
bool EventSystem::Installed() { return Module().Current() != nullptr; }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<RaycastResult> out;
    // Graphics go in first and the two lists are never merged by order, so a graphic at order 0
    // still comes before a collider at order 100.
    CollectGraphics(screen, out);
    CollectColliders(screen, out);
    return out;
}

GameObject* EventSystem::TopmostAt(Vector2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverUI(Vector2 screen) {
    std::vector<RaycastResult> out;
    // Only graphics are collected, so a world collider under the pointer does not count as UI.
    CollectGraphics(screen, out);
    return !out.empty();
}

bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(Input::PointerPosition()); }

void EventSystem::SetInputEnabled(bool on) {
    PointerState* s = Module().Ensure();
    if (!s || s->enabled == on) return;
    // Step ignores events while input is off, so the up would never arrive; the press is closed
    // here, without a click, before the switch.
    if (!on && s->pressed) Release(*s, s->lastPosition, false);
    s->enabled = on;
}

bool EventSystem::InputEnabled() {
    PointerState* s = Module().Current();
    // No state yet reads as enabled, which matches the default in PointerState.
    return !s || s->enabled;
}

GameObject* EventSystem::SelectedGameObject() {
    PointerState* s = Module().Current();
    return s ? s->selected.get() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // Sets only the selection; a press in progress keeps its targets.
    if (PointerState* s = Module().Ensure()) s->selected = object;
}

// Every canvas that takes touches has a raycaster, so its waking up is where input starts.
void GraphicRaycaster::Awake() { EventSystem::Install(); }

}  // namespace platform
