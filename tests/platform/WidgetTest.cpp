/*
 * Drives widgets and world colliders through the real input path: a test builds a scene from JSON,
 * pushes pointer or text events, runs engine frames and then looks at the components. Small
 * journal components are registered by name so that scenes can use them to record what reached
 * them. The expected numbers rest on a screen of 720 x 1280 with y growing upwards, its centre at
 * (360, 640), and on a default camera that shows one world unit as 100 pixels.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/world/Camera.h"

using namespace platform;
using nlohmann::json;

namespace {

// A handler target for clicks bound in data.
class ClickCounter : public Component {
public:
    int hits = 0;
    // Stays -1 until a hit brings an argument, and goes back to -1 when a hit comes without one.
    int lastArg = -1;
    void Awake() override {
        // Makes the method callable by name, which is how "onClick" and "onValueChanged" entries
        // in the scene data reach it.
        Expose("Hit", [this](const MessageArg& a) {
            ++hits;
            lastArg = a.Empty() ? -1 : a.AsInt();
        });
    }
};

// Writes every pointer call it gets, in order.
class PointerJournal : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    std::vector<std::string> calls;
    // A copy of the latest event, so a test can read it after the dispatch is over.
    PointerEventData last;
    void OnPointerDown(const PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(const PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(const PointerEventData& d) override { Note("Click", d); }
    void OnBeginDrag(const PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(const PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Note("EndDrag", d); }

private:
    void Note(const char* what, const PointerEventData& d) {
        calls.push_back(what);
        last = d;
    }
};

// Hears presses and clicks only, like a list item: drags go past it to what holds it.
class TapJournal : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    std::vector<std::string> calls;
    void OnPointerDown(const PointerEventData&) override { calls.push_back("Down"); }
    void OnPointerUp(const PointerEventData&) override { calls.push_back("Up"); }
    void OnPointerClick(const PointerEventData&) override { calls.push_back("Click"); }
};

using Calls = std::vector<std::string>;

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The names must be registered before a scene is built, since the "type" fields in the
        // JSON refer to them.
        ComponentRegistry::Register<ClickCounter>("ClickCounter");
        ComponentRegistry::Register<PointerJournal>("PointerJournal");
        ComponentRegistry::Register<TapJournal>("TapJournal");
    }

    // Builds a root object and runs one frame, so a test sees objects that have been through an
    // engine update. Malformed JSON makes the parser throw, which fails the test at once.
    GameObject* Build(const std::string& text) {
        GameObject* root = SceneLoader::BuildObject(json::parse(text), nullptr, "widget-test");
        engine.Frame();
        return root;
    }
    // Press and release go into separate frames, so the pressed state exists for a whole frame as
    // it would under a real finger.
    void Tap(Vector2 p) {
        Input::PushPointer(PointerEvent::Type::Down, p);
        engine.Frame();
        Input::PushPointer(PointerEvent::Type::Up, p);
        engine.Frame();
    }
    // A press at `from`, moves in `steps` frames to `to`, then the release.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Input::PushPointer(PointerEvent::Type::Down, from);
        engine.Frame();
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division from being an integer one, which would give 0 until the
            // last step. From x 360 to 380 in 4 steps the moves go to 365, 370, 375 and 380, so
            // the release at the end adds no movement.
            Input::PushPointer(PointerEvent::Type::Move, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            engine.Frame();
        }
        Input::PushPointer(PointerEvent::Type::Up, to);
        engine.Frame();
    }
    // Gives null when the object or the component is missing. Paths start below the root, as in
    // "Counter", while references inside the scene data include the root's name, as in
    // "Canvas/Counter". An empty path means the root itself.
    template <class T>
    T* Get(GameObject* root, const std::string& path) {
        GameObject* o = path.empty() ? root : root->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // As a member it is created before SetUp and outlives TearDown, and each test gets its own.
    Engine engine{EngineOptions{}};
};

// ---- raycast and click ---------------------------------------------------------------------

// A 200 x 100 button at the screen's centre (360, 640) and, optionally, a panel drawn over it.
std::string ButtonScene(bool raycaster, bool interactable, const std::string& cover) {
    // The cover becomes the last child, after the button, and is therefore drawn over it. It must
    // be the text of one JSON object or empty, since the comma before it is added here.
    return R"({"name": "Canvas", "rect": {},
      "components": [{"type": "Canvas"})" +
           std::string(raycaster ? R"(, {"type": "GraphicRaycaster"})" : "") + R"(],
      "children": [
        {"name": "Counter", "components": [{"type": "ClickCounter"}]},
        {"name": "Button", "rect": {"size": [200, 100]},
         "components": [{"type": "Image"}, {"type": "Button", "interactable": )" +
           (interactable ? "true" : "false") + R"(,
            "onClick": [{"target": "Canvas/Counter", "component": "ClickCounter", "method": "Hit", "arg": 7}]}]})" +
           (cover.empty() ? "" : ", " + cover) + "]}";
}

TEST_F(WidgetTest, TapReachesOnlyTheTopmostRaycastTarget) {
    struct Case {
        const char* name;
        bool raycaster;
        bool interactable;
        std::string cover;
        int clicks;
    };
    const std::string panel = R"({"name": "Panel", "rect": {"size": [400, 400]}, "components": [{"type": "Image"}]})";
    const std::string ghost =
        R"({"name": "Panel", "rect": {"size": [400, 400]}, "components": [{"type": "Image", "raycastTarget": false}]})";
    // An alpha of 0 hides the panel but leaves it a raycast target, so it still blocks the button.
    const std::string clear =
        R"({"name": "Panel", "rect": {"size": [400, 400]}, "components": [{"type": "Image", "color": [1, 1, 1, 0]}]})";
    // Centred at y 940 and 100 high, it spans 890 to 990 and misses the button, which spans 590 to
    // 690.
    const std::string aside =
        R"({"name": "Panel", "rect": {"pos": [0, 300], "size": [400, 100]}, "components": [{"type": "Image"}]})";
    const Case cases[] = {
        {"bare button", true, true, "", 1},
        {"panel over the button", true, true, panel, 0},
        {"panel that is no raycast target", true, true, ghost, 1},
        {"transparent panel still blocks", true, true, clear, 0},
        {"panel beside the button", true, true, aside, 1},
        {"canvas without a raycaster", false, true, "", 0},
        {"button not interactable", true, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = Build(ButtonScene(c.raycaster, c.interactable, c.cover));
        Tap({360, 640});
        EXPECT_EQ(Get<ClickCounter>(root, "Counter")->hits, c.clicks);
        if (c.clicks) {
            EXPECT_EQ(Get<ClickCounter>(root, "Counter")->lastArg, 7) << "the bound argument arrives";
        }
        // The scene must be gone before the next row is built, or its canvas would still stand at
        // the point that is tapped.
        DestroyImmediate(root);
        engine.Frame();
    }
}

TEST_F(WidgetTest, HigherSortingCanvasCoversALaterOneOnlyWhenItTakesTouches) {
    struct Case {
        int overlayOrder;
        bool overlayRaycaster;
        int clicks;
    };
    // An overlay of order 5 blocks the button only if it has a raycaster; without one the tap
    // passes through. At -5 it lies below the button's canvas, which names no order, so its
    // raycaster makes no difference.
    const Case cases[] = {{5, true, 0}, {5, false, 1}, {-5, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overlayOrder);
        GameObject* root = Build(ButtonScene(true, true, ""));
        std::string overlay = R"({"name": "Overlay", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": )" +
                              std::to_string(c.overlayOrder) + "}" +
                              (c.overlayRaycaster ? R"(, {"type": "GraphicRaycaster"})" : "") +
                              R"(], "children": [{"name": "Shade", "rect": {"anchor": "stretch"}, "components": [{"type": "Image"}]}]})";
        // Built after the button's canvas: the hierarchy alone would put it on top.
        GameObject* top = Build(overlay);
        Tap({360, 640});
        EXPECT_EQ(Get<ClickCounter>(root, "Counter")->hits, c.clicks);
        DestroyImmediate(root);
        DestroyImmediate(top);
        engine.Frame();
    }
}

TEST_F(WidgetTest, ReleaseAfterDraggingAwayIsNoClick) {
    GameObject* root = Build(ButtonScene(true, true, ""));
    Drag({360, 640}, {380, 640});  // still over the button, but moved past the drag threshold
    EXPECT_EQ(Get<ClickCounter>(root, "Counter")->hits, 0);
    // The counter is not reset between the two drags, so 1 afterwards means that only this one
    // clicked.
    Drag({360, 640}, {360 + EventSystem::DragThreshold / 2, 640});
    EXPECT_EQ(Get<ClickCounter>(root, "Counter")->hits, 1) << "a wobble under the threshold is still a tap";
}

TEST_F(WidgetTest, PressShrinksAndTintsTheButtonAndReleaseRestoresBoth) {
    GameObject* root = Build(ButtonScene(true, true, ""));
    GameObject* button = root->Find("Button");
    auto* image = button->GetComponent<Image>();
    // Only the press is pushed, so the button is still held when its scale and tint are checked.
    Input::PushPointer(PointerEvent::Type::Down, {360, 640});
    engine.Frame();
    EXPECT_FLOAT_EQ(button->transform.localScale.x, Button::PressedScale);
    EXPECT_EQ(image->color, Selectable::DefaultPressed);
    Input::PushPointer(PointerEvent::Type::Up, {360, 640});
    engine.Frame();
    EXPECT_FLOAT_EQ(button->transform.localScale.x, 1.0f);
    EXPECT_EQ(image->color, Color::White());
    // The disabled tint has to show at once, as no frame runs before the check.
    button->GetComponent<Button>()->SetInteractable(false);
    EXPECT_EQ(image->color, Selectable::DefaultDisabled);
}

// The first click runs "once" and "stays"; the second runs "stays" and then "added", because a new
// listener joins at the end. If changes applied immediately, "added" would already show up in the
// first click.
TEST_F(WidgetTest, ListenersChangedWhileTheClickRunsTakeEffectFromTheNextClick) {
    GameObject* root = Build(ButtonScene(true, true, ""));
    auto* button = Get<Button>(root, "Button");
    std::vector<std::string> order;
    // Declared ahead of the lambda, which captures it by reference: the id is known only after
    // AddListener returns, and the lambda reads it when the click comes.
    uint64_t once = 0;
    once = button->AddListener([&] {
        order.push_back("once");
        // The lambda goes on using its captures after removing itself, so the removal must not
        // destroy it before it returns.
        button->RemoveListener(once);
        button->AddListener([&] { order.push_back("added"); });
    });
    uint64_t stays = button->AddListener([&] { order.push_back("stays"); });
    Tap({360, 640});
    EXPECT_EQ(order, (Calls{"once", "stays"}));
    order.clear();
    Tap({360, 640});
    EXPECT_EQ(order, (Calls{"stays", "added"}));
    order.clear();
    button->RemoveListener(stays);
    // Takes away "added", the one listener from code that is still there. The third tap therefore
    // leaves the order empty, while the counter bound in the scene rises to 3.
    button->RemoveAllListeners();
    Tap({360, 640});
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(Get<ClickCounter>(root, "Counter")->hits, 3) << "listeners bound in data survive RemoveAllListeners";
}

TEST_F(WidgetTest, ClickFromCodeFollowsTheInteractableSwitch) {
    GameObject* root = Build(ButtonScene(true, false, ""));
    auto* button = Get<Button>(root, "Button");
    // The result tells whether the click went through; a refused one calls no listeners, as the
    // single hit at the end shows.
    EXPECT_FALSE(button->Click());
    button->SetInteractable(true);
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(Get<ClickCounter>(root, "Counter")->hits, 1);
}

TEST_F(WidgetTest, InputSwitchedOffDropsTapsAndEndsAPressWithoutAClick) {
    GameObject* root = Build(ButtonScene(true, true, ""));
    GameObject* button = root->Find("Button");
    Input::PushPointer(PointerEvent::Type::Down, {360, 640});
    engine.Frame();
    // The held press is ended inside this call, without waiting for a frame. The release pushed
    // next then finds no press to turn into a click.
    EventSystem::SetInputEnabled(false);
    EXPECT_FLOAT_EQ(button->transform.localScale.x, 1.0f) << "the held button let go";
    Input::PushPointer(PointerEvent::Type::Up, {360, 640});
    engine.Frame();
    Tap({360, 640});
    EXPECT_EQ(Get<ClickCounter>(root, "Counter")->hits, 0);
    // The switch belongs to the event system and not to one object, so it is turned back on here.
    // One hit in the end also shows that the taps made meanwhile were dropped, not saved up.
    EventSystem::SetInputEnabled(true);
    Tap({360, 640});
    EXPECT_EQ(Get<ClickCounter>(root, "Counter")->hits, 1);
}

TEST_F(WidgetTest, MaskStopsTouchesOutsideItsRect) {
    // The view spans y 540 to 740 and the item 690 to 890, so they share only 690 to 740. A tap at
    // 800 hits the item's rect but not the mask; a tap at 700 hits both.
    GameObject* root = Build(R"({"name": "Canvas", "rect": {},
      "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
      "children": [{"name": "View", "rect": {"size": [200, 200]}, "components": [{"type": "RectMask2D"}],
        "children": [{"name": "Item", "rect": {"pos": [0, 150], "size": [200, 200]},
                      "components": [{"type": "Image"}, {"type": "PointerJournal"}]}]}]})");
    auto* item = Get<PointerJournal>(root, "View/Item");
    Tap({360, 800});  // on the item, above the view
    EXPECT_TRUE(item->calls.empty());
    Tap({360, 700});  // on the item, inside the view
    EXPECT_EQ(item->calls, (Calls{"Down", "Up", "Click"}));
}

// ---- world colliders -----------------------------------------------------------------------

TEST_F(WidgetTest, WorldColliderGetsThePressAndTheWholeDragSequence) {
    // A piece one unit wide at the world origin: the default camera puts it at the screen centre.
    GameObject* piece = Build(R"({"name": "Piece", "components": [{"type": "BoxCollider2D"}, {"type": "PointerJournal"}]})");
    auto* j = piece->GetComponent<PointerJournal>();
    Drag({360, 640}, {460, 640}, 3);
    // Three moves give three Drag calls, with BeginDrag ahead of the first. The release sends Up
    // before EndDrag, and no Click follows a drag.
    EXPECT_EQ(j->calls, (Calls{"Down", "BeginDrag", "Drag", "Drag", "Drag", "Up", "EndDrag"}));
    EXPECT_EQ(j->last.pressPosition, (Vector2{360, 640}));
    EXPECT_EQ(j->last.pointerPress, piece);
    j->calls.clear();
    // This is 0.2 units right of and 0.1 above the centre, within the half unit the box reaches on
    // each side.
    Tap({380, 650});
    EXPECT_EQ(j->calls, (Calls{"Down", "Up", "Click"}));
    EXPECT_TRUE(j->last.overWorld);
    j->calls.clear();
    Tap({360 + 60, 640});  // 0.6 units right: outside the box
    EXPECT_TRUE(j->calls.empty());
}

TEST_F(WidgetTest, DragEventsStayWithThePressedColliderWhenThePointerLeavesIt) {
    GameObject* a = Build(R"({"name": "A", "components": [{"type": "BoxCollider2D"}, {"type": "PointerJournal"}]})");
    // One world unit to the right puts B's centre at x 460, exactly where the drag ends.
    GameObject* b = Build(R"({"name": "B", "pos": [1, 0], "components": [{"type": "BoxCollider2D"}, {"type": "PointerJournal"}]})");
    Drag({360, 640}, {460, 640}, 2);  // from A onto B
    EXPECT_EQ(a->GetComponent<PointerJournal>()->calls, (Calls{"Down", "BeginDrag", "Drag", "Drag", "Up", "EndDrag"}));
    EXPECT_TRUE(b->GetComponent<PointerJournal>()->calls.empty());
    // The event still goes to A, the object that was pressed, while this field names what lies
    // under the pointer now.
    EXPECT_EQ(a->GetComponent<PointerJournal>()->last.pointerCurrentRaycast, b);
}

TEST_F(WidgetTest, GraphicOverAColliderTakesTheTouchAndHigherSpriteOrderWinsBetweenColliders) {
    GameObject* low = Build(R"({"name": "Low", "components": [{"type": "BoxCollider2D"},
        {"type": "SpriteRenderer", "sortingOrder": 1}]})");
    GameObject* high = Build(R"({"name": "High", "components": [{"type": "BoxCollider2D"},
        {"type": "SpriteRenderer", "sortingOrder": 2}]})");
    GameObject* hud = Build(R"({"name": "Hud", "rect": {}, "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
        "children": [{"name": "Bar", "rect": {"pos": [0, 300], "size": [720, 100]}, "components": [{"type": "Image"}]}]})");
    // Both boxes cover the same point, and the sprite order on the same object ranks them. The
    // list runs from the topmost hit down.
    auto hits = EventSystem::RaycastAll({360, 640});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, high);
    EXPECT_EQ(hits[1].gameObject, low);
    // Seven units high, the box reaches 350 pixels up from y 640 to 990. That is past y 940, so
    // the collider and the bar compete for the next point.
    low->GetComponent<BoxCollider2D>()->size = {1, 7};  // reaches up under the bar
    EXPECT_EQ(EventSystem::TopmostAt({360, 940}), hud->Find("Bar"));
    EXPECT_TRUE(EventSystem::IsPointerOverUI({360, 940}));
    // A collider under the pointer does not count as UI; only a graphic does.
    EXPECT_FALSE(EventSystem::IsPointerOverUI({360, 640}));
}

TEST_F(WidgetTest, RotatedColliderCoversItsTurnedBox) {
    GameObject* o = Build(R"({"name": "Plank", "rot": 90, "components": [{"type": "BoxCollider2D", "size": [3, 0.5]}]})");
    auto* box = o->GetComponent<BoxCollider2D>();
    // Turned by 90 degrees, the 3 x 0.5 box reaches 1.5 units up and 0.25 to the side. So (0, 1.2)
    // is inside and (1.2, 0) is outside; without the rotation it would be the other way round.
    EXPECT_TRUE(box->OverlapPoint({0, 1.2f}));
    EXPECT_FALSE(box->OverlapPoint({1.2f, 0}));
    box->SetEnabled(false);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
}

// ---- toggles, sliders, dropdowns -----------------------------------------------------------

TEST_F(WidgetTest, TogglesOfAGroupHandOverAndTheLastOneCannotBeSwitchedOff) {
    // The group sits on the canvas itself, and each toggle names it and its own check mark by
    // path. The marks are no raycast targets, so a tap on one reaches the toggle's image.
    GameObject* root = Build(R"({"name": "Canvas", "rect": {},
      "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "ToggleGroup"}],
      "children": [
        {"name": "A", "rect": {"pos": [-200, 0]}, "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "group": "Canvas", "graphic": "Canvas/A/Check"}],
         "children": [{"name": "Check", "rect": {}, "components": [{"type": "Image", "raycastTarget": false}]}]},
        {"name": "B", "rect": {"pos": [200, 0]}, "components": [{"type": "Image"}, {"type": "Toggle", "isOn": false, "group": "Canvas", "graphic": "Canvas/B/Check"}],
         "children": [{"name": "Check", "rect": {}, "components": [{"type": "Image", "raycastTarget": false}]}]}]})");
    auto* a = Get<Toggle>(root, "A");
    auto* b = Get<Toggle>(root, "B");
    std::vector<std::string> changes;
    // Both listeners write to one list, which records the order across the two toggles: A goes off
    // before B reports on.
    a->onValueChanged.Add([&](bool on) { changes.push_back(std::string("A=") + (on ? "on" : "off")); });
    b->onValueChanged.Add([&](bool on) { changes.push_back(std::string("B=") + (on ? "on" : "off")); });
    EXPECT_FALSE(root->Find("B/Check")->activeSelf());
    Tap({560, 640});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(root->Find("A/Check")->activeSelf());
    EXPECT_TRUE(root->Find("B/Check")->activeSelf());
    EXPECT_EQ(changes, (Calls{"A=off", "B=on"}));
    // A second tap on the toggle that is on must change nothing and notify nobody, so the list
    // keeps its two entries.
    Tap({560, 640});
    EXPECT_TRUE(b->isOn()) << "the group keeps one toggle on";
    EXPECT_EQ(changes.size(), 2u);
}

// At value 5 of 0 to 10 the handle sits at the track's middle, x 360. A drag that starts there
// presses the handle's image, and the slider has to receive it from its child.
constexpr const char* SliderScene = R"({"name": "Canvas", "rect": {},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
  "children": [{"name": "Slider", "rect": {"size": [400, 40]},
    "components": [{"type": "Image"}, {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 5,
                    "fillRect": "Canvas/Slider/Fill Area/Fill", "handleRect": "Canvas/Slider/Handle Area/Handle"}],
    "children": [
      {"name": "Fill Area", "rect": {"anchor": "stretch"}, "children": [{"name": "Fill", "rect": {}, "components": [{"type": "Image", "raycastTarget": false}]}]},
      {"name": "Handle Area", "rect": {"anchor": "stretch"}, "children": [{"name": "Handle", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]}]}]}]})";

TEST_F(WidgetTest, DraggingASliderSetsARoundedClampedValueAndMovesFillAndHandle) {
    GameObject* root = Build(SliderScene);
    auto* slider = Get<Slider>(root, "Slider");
    std::vector<float> seen;
    slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
    EXPECT_FLOAT_EQ(root->Find("Slider/Fill Area/Fill")->rect().anchorMax.x, 0.5f) << "visuals match the authored value";
    // The track spans x 160..560: 10 % per 40 px.
    Drag({360, 640}, {478, 640}, 2);
    // x 478 lies (478 - 160) / 400 = 0.795 along the track, which gives 7.95 and rounds to 8. The
    // fill and the handle follow the rounded value, so both stand at 0.8 and not at 0.795.
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);
    EXPECT_FLOAT_EQ(root->Find("Slider/Fill Area/Fill")->rect().anchorMax.x, 0.8f);
    EXPECT_FLOAT_EQ(root->Find("Slider/Handle Area/Handle")->rect().anchorMin.x, 0.8f);
    Drag({478, 640}, {900, 640}, 2);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f) << "past the end clamps";
    EXPECT_EQ(seen.back(), 10.0f);
    size_t before = seen.size();
    // 10.2 comes down to 10, the value already set, so listeners hear nothing.
    slider->SetValue(10.2f);
    EXPECT_EQ(seen.size(), before) << "no change, no notification";
    slider->SetInteractable(false);
    // x 200 is a tenth of the way along the track and would set 1 if the slider still answered.
    Drag({200, 640}, {210, 640}, 1);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f) << "a display-only slider ignores the pointer";
}

// Options may be plain strings or objects with a "text" field, and the scene mixes both. The bound
// call has no "arg", so the chosen index is passed on to the counter.
constexpr const char* DropdownScene = R"({"name": "Canvas", "rect": {},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
  "children": [
    {"name": "Counter", "components": [{"type": "ClickCounter"}]},
    {"name": "Dropdown", "rect": {"pos": [0, 200], "size": [300, 60]},
     "components": [{"type": "Image"}, {"type": "Dropdown", "options": ["English", {"text": "Deutsch"}, "Русский"],
                     "captionText": "Canvas/Dropdown/Label",
                     "onValueChanged": [{"target": "Canvas/Counter", "component": "ClickCounter", "method": "Hit"}]}],
     "children": [{"name": "Label", "rect": {"anchor": "stretch"}, "components": [{"type": "Text", "raycastTarget": false}]}]},
    {"name": "Cover", "rect": {"pos": [0, 80], "size": [720, 100]}, "components": [{"type": "Image"}, {"type": "PointerJournal"}]}]})";

TEST_F(WidgetTest, ChoosingADropdownOptionSetsTheValueCaptionAndNotifiesOnce) {
    GameObject* root = Build(DropdownScene);
    auto* dd = Get<Dropdown>(root, "Dropdown");
    auto* caption = Get<Text>(root, "Dropdown/Label");
    EXPECT_EQ(caption->GetText(), "English");
    std::vector<int> seen;
    dd->onValueChanged.Add([&](int v) { seen.push_back(v); });
    Tap({360, 840});
    ASSERT_TRUE(dd->IsExpanded());
    ASSERT_EQ(dd->ItemObjects().size(), 3u);
    // The list hangs under the caption, one 60 px row per option, over the "Cover" panel.
    Rect third = dd->ItemObjects()[2]->WorldRect();
    // The dropdown is 60 high around y 840, so its lower edge is at 810. Three rows down from
    // there, the third one starts at 630.
    EXPECT_FLOAT_EQ(third.y, 810 - 3 * 60);
    Tap(third.Center());
    EXPECT_EQ(dd->Value(), 2);
    EXPECT_EQ(caption->GetText(), "Русский");
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(Get<ClickCounter>(root, "Counter")->lastArg, 2) << "a bound call without an arg gets the index";
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_TRUE(Get<PointerJournal>(root, "Cover")->calls.empty()) << "the open list took the tap";
}

TEST_F(WidgetTest, TapBesideAnOpenDropdownClosesItWithoutChoosing) {
    GameObject* root = Build(DropdownScene);
    auto* dd = Get<Dropdown>(root, "Dropdown");
    Tap({360, 840});
    ASSERT_TRUE(dd->IsExpanded());
    // Well below the last row, which ends at y 630, so the tap hits no option.
    Tap({360, 200});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->Value(), 0);
    // A further frame passes before the objects are looked up, so any removal that waits for the
    // end of a frame is done.
    engine.Frame();
    EXPECT_EQ(root->Find("Blocker"), nullptr) << "the blocker goes with the list";
    EXPECT_EQ(root->Find("Dropdown/Dropdown List"), nullptr);
}

// Three options allow the indexes 0 to 2, so 9 becomes 2 and -4 becomes 0 instead of being
// ignored.
TEST_F(WidgetTest, DropdownSetValueClampsToTheOptions) {
    GameObject* root = Build(DropdownScene);
    auto* dd = Get<Dropdown>(root, "Dropdown");
    struct Case {
        int in, out;
    };
    for (Case c : {Case{1, 1}, Case{9, 2}, Case{-4, 0}}) {
        dd->SetValue(c.in);
        EXPECT_EQ(dd->Value(), c.out) << c.in;
    }
}

// ---- scrolling, text entry, layout ---------------------------------------------------------

TEST_F(WidgetTest, DraggingAScrollViewMovesItsContentWithinBoundsAndReleasesTheButtonUnderIt) {
    // The view is 400 high and its content 1000, which leaves 600 pixels to scroll. Inertia is
    // off, so the content stays where the release leaves it and exact positions can be compared.
    GameObject* root = Build(R"({"name": "Canvas", "rect": {},
      "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
      "children": [{"name": "View", "rect": {"size": [400, 400]},
        "components": [{"type": "Image"}, {"type": "RectMask2D"}, {"type": "ScrollRect", "content": "Canvas/View/Content", "inertia": false}],
        "children": [{"name": "Content", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [400, 1000]},
          "children": [{"name": "Item", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [400, 100]},
                        "components": [{"type": "Image"}, {"type": "TapJournal"}]}]}]}]})");
    GameObject* content = root->Find("View/Content");
    auto* item = Get<TapJournal>(root, "View/Content/Item");
    // The press at y 790 lands on the item, which spans 740 to 840. The item has no drag handlers,
    // so the drag goes up to the view. The content moves by the full 200 pixels; the distance used
    // to pass the drag threshold is not lost.
    Drag({360, 790}, {360, 990}, 4);
    EXPECT_FLOAT_EQ(content->rect().anchoredPosition.y, 200.0f);
    EXPECT_EQ(item->calls, (Calls{"Down", "Up"})) << "the view took the drag: the item let go and got no click";
    // Starting from 200, another 600 would make 800, and the limit of 600 holds it back.
    Drag({360, 640}, {360, 1240}, 4);
    EXPECT_FLOAT_EQ(content->rect().anchoredPosition.y, 600.0f) << "the content's bottom stops at the view's bottom";
    Drag({360, 640}, {360, -900}, 4);
    EXPECT_FLOAT_EQ(content->rect().anchoredPosition.y, 0.0f) << "its top stops at the view's top";
    // The normalized position is 1 at the top of the content, not at its end.
    EXPECT_FLOAT_EQ(Get<ScrollRect>(root, "View")->verticalNormalizedPosition(), 1.0f);
}

TEST_F(WidgetTest, InputFieldTakesTypedTextUpToItsLimitAndEndsOnReturn) {
    GameObject* root = Build(R"({"name": "Canvas", "rect": {},
      "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
      "children": [{"name": "Field", "rect": {"size": [400, 80]},
        "components": [{"type": "Image"}, {"type": "InputField", "characterLimit": 5,
                        "textComponent": "Canvas/Field/Text", "placeholder": "Canvas/Field/Placeholder"}],
        "children": [{"name": "Text", "rect": {"anchor": "stretch"}, "components": [{"type": "Text", "raycastTarget": false}]},
                     {"name": "Placeholder", "rect": {"anchor": "stretch"}, "components": [{"type": "Text", "raycastTarget": false}]}]}]})");
    auto* field = Get<InputField>(root, "Field");
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& s) { ended.push_back(s); });
    // Sent before the field has been tapped; the text must vanish rather than wait for the focus.
    Input::PushText("ignored");
    engine.Frame();
    EXPECT_EQ(field->text(), "") << "an unfocused field takes no text";
    Tap({360, 640});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::TextInputWanted());
    // Six characters in seven bytes, as the first letter takes two. The limit of five cuts the
    // last letter; counted in bytes, it would already stop after the "e".
    Input::PushText("Żaneta");
    engine.Frame();
    EXPECT_EQ(field->text(), "Żanet") << "five characters, not five bytes";
    EXPECT_FALSE(root->Find("Field/Placeholder")->activeSelf());
    // Two backspaces take off "t" and "e", then "x" is added, and the line break ends the entry
    // without becoming part of the text.
    Input::PushText("\b\bx\n");
    engine.Frame();
    EXPECT_EQ(field->text(), "Żanx");
    EXPECT_EQ(Get<Text>(root, "Field/Text")->GetText(), "Żanx");
    EXPECT_EQ(ended, (Calls{"Żanx"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::TextInputWanted());
}

TEST_F(WidgetTest, GridPlacesActiveChildrenRowByRowFromTheUpperLeft) {
    // The inactive child "Off" stands between "0" and "1" and must not use up a cell. The padding
    // puts 5 on the left and 8 at the top.
    GameObject* root = Build(R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
      "children": [{"name": "Grid", "rect": {"size": [400, 400]},
        "components": [{"type": "GridLayoutGroup", "cellSize": [100, 50], "spacing": [10, 20], "padding": [5, 0, 8, 0],
                        "constraint": "FixedColumnCount", "constraintCount": 3}],
        "children": [{"name": "0", "rect": {}}, {"name": "Off", "active": false, "rect": {}}, {"name": "1", "rect": {}},
                     {"name": "2", "rect": {}}, {"name": "3", "rect": {}}]}]})");
    // The grid spans x 160..560, y 440..840; the first cell's top-left is (165, 832).
    struct Case {
        const char* child;
        Rect rect;
    };
    // A rect's y is its lower edge: 832 - 50 = 782 for the first row, and 782 - 20 - 50 = 712 for
    // the second. Columns are 100 + 10 apart, giving 165, 275 and 385, and the fourth active child
    // wraps back to 165.
    const Case cases[] = {{"0", {165, 782, 100, 50}}, {"1", {275, 782, 100, 50}}, {"2", {385, 782, 100, 50}},
                          {"3", {165, 712, 100, 50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        Rect r = root->Find(std::string("Grid/") + c.child)->WorldRect();
        EXPECT_FLOAT_EQ(r.x, c.rect.x);
        EXPECT_FLOAT_EQ(r.y, c.rect.y);
        EXPECT_FLOAT_EQ(r.width, c.rect.width);
        EXPECT_FLOAT_EQ(r.height, c.rect.height);
    }
    // Three cells and two gaps are 320 wide; two cells and one gap are 120 high. The padding comes
    // on top, which makes 325 x 128 whatever the grid's own size is.
    EXPECT_EQ(Get<GridLayoutGroup>(root, "Grid")->PreferredSize(), (Vector2{5 + 320, 8 + 120}));
}

TEST_F(WidgetTest, ColumnStacksRowsWithSpacingAndTheFitterGrowsItToTheirHeight) {
    // Anchor and pivot are at the top, so the list's upper edge stays at 1280 while the fitter
    // changes its height from the authored 10.
    GameObject* root = Build(R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
      "children": [{"name": "List", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [300, 10]},
        "components": [{"type": "VerticalLayoutGroup", "spacing": 10, "padding": {"top": 20, "left": 5, "right": 5},
                        "childControlWidth": true},
                       {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
        "children": [{"name": "A", "rect": {"size": [50, 100]}}, {"name": "B", "rect": {"size": [50, 40]}},
                     {"name": "Hidden", "active": false, "rect": {"size": [50, 500]}}]}]})");
    // A second frame after the one in Build, so layout and fitter have both had another pass
    // before the rects are read.
    engine.Frame();
    Rect list = root->Find("List")->WorldRect();
    EXPECT_FLOAT_EQ(list.height, 20 + 100 + 10 + 40) << "inactive rows take no room";
    Rect a = root->Find("List/A")->WorldRect();
    Rect b = root->Find("List/B")->WorldRect();
    // With 20 of padding the first row spans 1160 to 1260, and the second, 10 below it, 1110 to
    // 1150. That ends exactly at the list's lower edge, 1280 - 170.
    EXPECT_FLOAT_EQ(a.y + a.height, 1280 - 20);
    EXPECT_FLOAT_EQ(b.y + b.height, a.y - 10);
    EXPECT_FLOAT_EQ(a.width, 290) << "the controlled width fills the padded column";
    EXPECT_FLOAT_EQ(b.x, list.x + 5);
}

TEST_F(WidgetTest, MalformedWidgetFieldsKeepTheirDefaultsWithOneErrorEach) {
    // The capture has to exist before Build, since the errors are logged while the scene is read.
    LogCapture log;
    GameObject* root = Build(R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
      "children": [{"name": "S", "rect": {}, "components": [{"type": "Slider", "minValue": "low", "maxValue": 4}]},
                   {"name": "G", "rect": {}, "components": [{"type": "GridLayoutGroup", "constraintCount": 0, "startCorner": "Middle"}]}]})");
    EXPECT_FLOAT_EQ(Get<Slider>(root, "S")->minValue(), 0.0f);
    // The bad "minValue" does not stop the reading of the fields after it.
    EXPECT_FLOAT_EQ(Get<Slider>(root, "S")->maxValue(), 4.0f);
    EXPECT_EQ(Get<GridLayoutGroup>(root, "G")->constraintCount, 1);
    // One each for the text in "minValue", the zero "constraintCount" and the unknown
    // "startCorner".
    EXPECT_EQ(log.Count(LogSeverity::Error), 3);
}

}  // namespace
