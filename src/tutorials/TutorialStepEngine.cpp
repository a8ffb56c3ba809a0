/*
 * Runs a guided tutorial as a numbered list of steps: for the current step it finds a target, puts
 * up a text panel and a pointer, holds the other buttons and waits to be told the step is done.
 * Awake collects buttons and loads the saved step, Start picks where to resume, and Update keeps
 * the pointer on its target. A tap reaches Complete, which takes the frame down, moves the number
 * on, shows the next frame and saves. Step n is ObjectsSteps[n - 1], and reaching StepCount()
 * counts as finished. Guides share one static list, through which a step waits while another
 * guide's frame is up.
 */
#include "tutorials/TutorialStepEngine.h"

#include <algorithm>
#include <cmath>

#include "localization/Localizator.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TextMesh.h"
#include "services/FirebaseSendAnalytics.h"
#include "tutorials/TutorialShade.h"

using platform::GameObject;
using platform::Log;
using platform::Vector2;

namespace {

// The camp windows carry this marker; a tutorial closes them under its canvas
// when it is created.
constexpr std::string_view WindowMarker = "SearchWindow";

// A world arrow's picture points left; these turn it towards the target from each side.
constexpr float ArrowRotation[] = {-270.0f, -90.0f, 180.0f, 0.0f};

// Works for both kinds of panel, UI Text and world TextMesh. A panel without a "Text" child, or
// with neither component on it, is left as it is.
void SetPanelText(GameObject* panel, const std::string& text) {
    GameObject* child = panel->Find("Text");
    if (!child) return;
    if (auto* t = child->GetComponent<platform::Text>())
        t->SetText(text);
    else if (auto* mesh = child->GetComponent<platform::TextMesh>())
        mesh->text = text;
}

}  // namespace

// Registers in Live() from construction to destruction, so the list can hold guides that are
// inactive or show nothing; ShownFrames filters them. The list holds plain pointers and owns none
// of them.
TutorialStepEngine::TutorialStepEngine() {
    Expose("ActionComplited", &TutorialStepEngine::ActionComplited);
    Live().push_back(this);
}

TutorialStepEngine::~TutorialStepEngine() { std::erase(Live(), this); }

void TutorialStepEngine::Deserialize(const platform::Fields& f) {
    f.Get("Overlay", Overlay);
    f.Get("Canvas", Canvas);
    f.Get("TutorialPanelPrefab", TutorialPanelPrefab);
    f.Get("TutorialPointerPrefab", TutorialPointerPrefab);
    f.Get("Arrow", Arrow);
    f.Get("Hand", Hand);
    f.Get("KeepsScene", KeepsScene);
    // A list by name from assets/tutorials/, or written out in the scene itself.
    std::string error;
    std::optional<std::vector<StepStruct>> steps;
    // An object under "Steps" is parsed in place; otherwise the field is read as a list name. An
    // empty name returns early, without logging an error, and leaves ObjectsSteps untouched.
    if (const auto* inline_ = f.Raw("Steps"); inline_ && inline_->is_object()) {
        steps = tutorials::TutorialStepList::Parse(inline_->dump(), f.Object()->name() + ": Steps", &error);
    } else {
        f.Get("Steps", stepListName_);
        if (stepListName_.empty()) return;
        steps = tutorials::TutorialStepList::Load(stepListName_, &error);
    }
    if (steps)
        ObjectsSteps = std::move(*steps);
    else
        Log::Error(error);
}

void TutorialStepEngine::Awake() {
    InitTutorialObjects();
    LoadStepNow();
}

void TutorialStepEngine::OnEnable() {
    // The id 0 means no hook is held, so enabling twice does not register twice, and OnDisable can
    // run again from OnDestroy without harm.
    if (sceneHook_ == 0)
        sceneHook_ =
            platform::SceneManager::AddSceneLoaded([this](const std::string& s) { OnLevelFinishedLoading(s); });
}

void TutorialStepEngine::OnDisable() {
    if (sceneHook_ != 0) platform::SceneManager::RemoveSceneLoaded(sceneHook_);
    sceneHook_ = 0;
}

void TutorialStepEngine::OnLevelFinishedLoading(const std::string&) { gameObject().SetActive(true); }

void TutorialStepEngine::Start() { FirstRun(true); }

void TutorialStepEngine::Update() {
    // A held step is shown once the other frames are gone. The number is cleared before the call
    // because InstantiateTutorialFrame may set it again, and it is compared with the current step
    // so that a step passed in the meantime is not shown late.
    if (deferredStep_ != 0 && !OtherFrameUp() && (!Settings().yieldsToMain || !MainFrameUp())) {
        int held = deferredStep_;
        deferredStep_ = 0;
        if (held == CurrentStep()) InstantiateTutorialFrame(held);
    }
    int step = CurrentStep();
    // The animations below index ObjectsSteps with the current step and rely on this range check.
    // With 5 entries, steps 1 to 4 get past it and 5 counts as finished.
    if (step < 1 || step >= StepCount()) return;
    const StepStruct& s = ObjectsSteps[step - 1];
    if (GameObject* target = frameTarget_.get(); target && target->IsUI() && _InstantiatedPointer) {
        // Only a move counts: a target that pulses keeps its centre.
        Vector2 now = target->WorldRect().Center(), then = placedAt_.Center();
        // The comparison is with the centre at the last placement, not the last frame, so a slow
        // drift adds up until it passes half a unit. Placing the pointer again also restarts its
        // swing from StartPoint.
        if (std::fabs(now.x - then.x) > 0.5f || std::fabs(now.y - then.y) > 0.5f) PlacePointer(s, target);
    }
    if (s.HavePointer) AnimateMove();
    if (s.HaveScale) AnimateObjectScale();
}

// The listener goes first, so the completion button holds no callback to this guide while its
// frame is being destroyed.
void TutorialStepEngine::OnDestroy() {
    UnbindCompletion();
    // A tutorial that removes itself mid-scene must not leave its overlay on the
    // screen.
    if (auto* p = _InstantiatedPointer.get()) platform::Destroy(p);
    if (auto* p = _InstantiatedPanel.get()) platform::Destroy(p);
    StoreOnClose(Closing::Destroy);
    OnDisable();
}

void TutorialStepEngine::OnApplicationPause(bool paused) {
    if (paused) StoreOnClose(Closing::Pause);
}

void TutorialStepEngine::OnApplicationQuit() { StoreOnClose(Closing::Quit); }

void TutorialStepEngine::ActionComplited(int StepIndex) { Complete(StepIndex); }

bool TutorialStepEngine::SelfActive() const { return gameObject().activeSelf(); }

// Ends step StepIndex if it is the current one. A repeated or late report is dropped: after step 3
// is completed the number is 4, so a second call with 3 does nothing.
void TutorialStepEngine::Complete(int StepIndex) {
    const Config& config = Settings();
    if (config.completesOnlyWhileActive && !SelfActive()) return;
    // A reference to the stored number, so the increment below is seen by everything that reads
    // the step, including the hooks and the save.
    int& step = StepRef();
    if (StepIndex != step) return;
    // Must come before the increment: DestroyTutorialFrame reads the step number to find the entry
    // whose target and animator it has to restore.
    DestroyTutorialFrame();
    if (!config.progressEvent.empty()) FirebaseSendAnalytics::SendProgressEvent(config.progressEvent, StepIndex);
    ++step;
    AfterAdvance();
    // An entry marked LastStep gets no frame from here, and neither does the final entry of the
    // list; the number still moves on and is saved.
    if (step < StepCount() && !ObjectsSteps[step - 1].LastStep) InstantiateTutorialFrame(step);
    // A finished tutorial must not leave the screen's buttons locked.
    if (step >= StepCount()) SetInteractableForAllObjects(true);
    // The step and its screen together, so that a kill never pairs a step with a
    // stale screen.
    SaveStepNow();
    if (config.logTo) Log::Info("To " + std::to_string(step));
}

// Chooses the step to show after a start: first back to ResumeAt if the saved step asks for it,
// then forward to the first enabled step. A finished tutorial switches its object off and shows
// nothing.
void TutorialStepEngine::FirstRun(bool logStart) {
    int& step = StepRef();
    int n = StepCount();
    if (step >= n) gameObject().SetActive(false);
    if (logStart) Log::Info("StepOnStart " + std::to_string(step));
    // A step the game was closed on that must be done again from an earlier one goes back there,
    // and the save says so at once.
    if (step >= 1 && step < n)
        if (auto at = ObjectsSteps[step - 1].ResumeAt; at && *at < step) {
            // For example, a saved step 4 with ResumeAt 2 becomes step 2. A ResumeAt equal to or
            // above the saved step is ignored, so this can only go back.
            step = *at;
            SaveStepNow();
        }
    // Searches forward from the current step and stops before the final entry. From step 3 with
    // steps 1 and 5 enabled it picks 5; if none is enabled, the step stays as it was.
    for (int i = step; i <= n - 1; ++i)
        if (ObjectsSteps[i - 1].EnableStep) {
            step = i;
            break;
        }
    if (step < n) InstantiateTutorialFrame(step);
}

// Collects the buttons that later locking works on, then closes the marked windows. The order of
// Objects matters afterwards, because lockedFrom_ is matched to it by index.
void TutorialStepEngine::InitTutorialObjects() {
    GameObject* root = Canvas.get();
    if (!root) return;
    root->Visit(true, [&](GameObject* o) {
        if (o->GetComponent<platform::Button>()) Objects.push_back({o, true, true, 0});
    });
    root->Visit(true, [&](GameObject* o) {
        for (auto& c : o->Components())
            if (c->IsAlive() && c->TypeName() == WindowMarker) {
                o->SetActive(false);
                return;
            }
    });
}

std::vector<platform::Component*> TutorialStepEngine::ComponentsOfType(std::string_view typeName) {
    return platform::Engine::Get().ComponentsNamed(typeName, true);
}

// A direct object reference wins and is not checked against the scene. A path is looked up only
// while the step's own screen is the active scene; an empty Screen means any scene will do. Null
// means the step has no target at present.
GameObject* TutorialStepEngine::TargetOf(const StepStruct& s) const {
    if (auto* o = s.PointerObject.get()) return o;
    if (s.TargetPath.empty()) return nullptr;
    if (!s.Screen.empty() && s.Screen != platform::SceneManager::ActiveSceneName()) return nullptr;
    return platform::Engine::Get().ObjectAtPath(s.TargetPath);
}

// Falls back to Overlay both for an empty path and for a path that finds nothing, so a wrong path
// puts the frame on the overlay instead of losing it. The result is null when Overlay is unset
// too.
GameObject* TutorialStepEngine::ParentOf(const std::string& path) const {
    if (!path.empty())
        if (GameObject* o = platform::Engine::Get().ObjectAtPath(path)) return o;
    return Overlay.get();
}

// Despite its name, this switches on the inactive ancestors of child, so that a target inside a
// closed window can be seen. The child's own active flag is not touched.
void TutorialStepEngine::FindParent(GameObject* child) {
    if (!child) return;
    for (GameObject* p = child->parent(); p; p = p->parent())
        if (!p->activeSelf()) p->SetActive(true);
}

bool TutorialStepEngine::MainFrameUp() const {
    for (TutorialStepEngine* t : Live())
        if (t != this && t->Settings().name == "TutorialConstructor" && t->FrameShown()) return true;
    return false;
}

bool TutorialStepEngine::OtherFrameUp() const {
    for (TutorialStepEngine* other : ShownFrames())
        if (other != this) return true;
    return false;
}

// A guide counts as shown if its panel or its pointer is active in the hierarchy. The IsAlive
// check comes first because a destroyed guide stays in Live() until its destructor runs.
bool TutorialStepEngine::FrameShown() const {
    if (!IsAlive() || !gameObject().activeInHierarchy()) return false;
    GameObject* panel = _InstantiatedPanel.get();
    GameObject* pointer = _InstantiatedPointer.get();
    return (panel && panel->activeInHierarchy()) || (pointer && pointer->activeInHierarchy());
}

// True when the button that ends the step is the panel's own or sits below it, found by walking up
// from the button. It reads what BindCompletion really bound, so a step that fell back from target
// to panel is reported as a text tap.
bool TutorialStepEngine::WaitsForTextTap() const {
    GameObject* panel = _InstantiatedPanel.get();
    auto* button = completionButton_.get();
    if (!panel || !button) return false;
    for (GameObject* o = &button->gameObject(); o; o = o->parent())
        if (o == panel) return true;
    return false;
}

std::vector<TutorialStepEngine*>& TutorialStepEngine::Live() {
    // A static inside the function is created on first use, so the list exists before the first
    // constructor adds to it.
    static std::vector<TutorialStepEngine*> live;
    return live;
}

std::vector<TutorialStepEngine*> TutorialStepEngine::ShownFrames() {
    std::vector<TutorialStepEngine*> out;
    for (TutorialStepEngine* t : Live())
        if (t->FrameShown()) out.push_back(t);
    return out;
}

// Puts up the frame of step n, or leaves it for later. The order inside matters: the target is
// made visible and lifted first, then the panel and pointer take their layers, and completion is
// bound last, when the locks are settled.
void TutorialStepEngine::InstantiateTutorialFrame(int n) {
    if (n < 1 || n > StepCount()) return;
    // One guide speaks at a time: a step waits while another guide's frame is on the screen (and,
    // for the guides that yield to it, while the main tutorial waits to show one).
    if (OtherFrameUp() || (Settings().yieldsToMain && MainFrameUp())) {
        // Nothing of the step is touched yet, not even the stored screen; Update tries again once
        // the way is free.
        deferredStep_ = n;
        return;
    }
    StepStruct& s = ObjectsSteps[n - 1];
    ScreenRef() = s.Screen;
    // Only a scene of the game is loaded, and never over a change already on its
    // way.
    if (!s.NotLoadSaveSceneSetting && !KeepsScene && !s.Screen.empty() &&
        platform::SceneManager::ActiveSceneName() != s.Screen && platform::SceneManager::Exists(s.Screen) &&
        !platform::SceneManager::LoadPending())
        platform::SceneManager::LoadScene(s.Screen);
    // A step of another screen has nothing to show here: it waits for its own scene, and nothing
    // of this one stays locked meanwhile.
    if (!s.Screen.empty() && s.Screen != platform::SceneManager::ActiveSceneName()) {
        SetInteractableForAllObjects(true);
        return;
    }

    GameObject* target = TargetOf(s);
    frameTarget_ = target;
    BeforeFrame(s, target);
    FindParent(target);
    GameObject* pointerParent = ParentOf(s.ParentForPointer);
    if (pointerParent && !pointerParent->activeSelf()) pointerParent->SetActive(true);
    if (s.HaveScale && pointerParent && target)
        if (auto* animator = target->GetComponent<platform::Animator>()) animator->SetEnabled(false);
    // With nothing to point at, no button may stay locked from the step before, or the player
    // could be stuck.
    if (!target) {
        Log::Info("Set to interact");
        SetInteractableForAllObjects(true);
    }
    if (Raises() && target && !target->GetComponent<platform::Canvas>() &&
        !target->GetComponent<platform::GraphicRaycaster>()) {
        // Lifted, the target must still draw (and take taps) above the window it sits in.
        int below = 0;
        // The lift goes one above the surrounding canvas if the configured order is too low. With
        // a setting of 5 inside a window at order 20, the target gets 21.
        if (GameObject* parent = target->parent())
            if (auto* around = parent->GetComponentInParent<platform::Canvas>())
                below = around->EffectiveSortingOrder() + 1;
        auto* canvas = target->AddComponent<platform::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = std::max(Settings().targetSortingOrder, below);
        target->AddComponent<platform::GraphicRaycaster>();
        // Marks the canvas and raycaster as added by the tutorial. DestroyTutorialFrame removes
        // them on this flag, so a target that came with its own keeps them.
        ComponentsAddedRef() = true;
    }
    // The checks for an existing panel and pointer keep a repeated call for the same step from
    // stacking a second frame on the first.
    if (s.HavePanel && !_InstantiatedPanel) BuildPanel(s, target);
    if (s.HavePointer && !_InstantiatedPointer && target) BuildPointer(n, s, target);
    BindCompletion(n, s, target);
    AfterFrame(n);
}

// The target's parent is asked, not the target, because the target may already carry a raised
// canvas that would push the result up. With LayerSorting 10 and a window at 20, the layer is 21;
// a UI panel takes 21, a target canvas 22 and the pointer canvas at least 23.
int TutorialStepEngine::FrameLayer(const StepStruct& s, GameObject* target) {
    // The frame stands above the window its target sits in, or that window would cover it.
    int layer = s.LayerSorting;
    if (target && target->IsUI())
        if (GameObject* parent = target->parent())
            if (auto* around = parent->GetComponentInParent<platform::Canvas>())
                layer = std::max(layer, around->EffectiveSortingOrder() + 1);
    return layer;
}

void TutorialStepEngine::BuildPanel(const StepStruct& s, GameObject* target) {
    GameObject* panel = platform::Instantiate(TutorialPanelPrefab, ParentOf(s.ParentForPanel));
    if (!panel) return;
    _InstantiatedPanel = panel;
    std::string text = Localizator::GetTextValue(s.TextMark);
    int layer = FrameLayer(s, target);
    if (panel->IsUI()) {
        if (s.SiblingIndex) panel->SetSiblingIndex(*s.SiblingIndex);
        if (auto* canvas = panel->GetComponent<platform::Canvas>()) {
            canvas->sortingOrder = layer;
            if (Raises()) canvas->overrideSorting = true;
        }
        auto& r = panel->rect();
        r.anchorMin = s.PanelAnchorMin;
        r.anchorMax = s.PanelAnchorMax;
        r.anchoredPosition = {s.PanelPlacement.x, s.PanelPlacement.y};
        r.pivot = s.PanelPivot;
        panel->transform.localScale = s.PanelSize;
        if (ShowsText(text)) SetPanelText(panel, text);
        if (target) {
            if (target->IsUI()) {
                if (s.SiblingIndex) {
                    // Read after the panel has taken its place, and restored while the panel still
                    // stands. If both share a parent holding A, B, T, panel P at 0 gives P, A, B,
                    // T and T is remembered as 3; putting T back at 3 and then destroying P leaves
                    // A, B, T.
                    OriginalObjectSibling = target->GetSiblingIndex();
                    target->SetSiblingIndex(*s.SiblingIndex + 1);
                    raisedSibling_ = true;
                }
                if (auto* canvas = target->GetComponent<platform::Canvas>()) {
                    // The old order is kept together with raisedSort_, so that
                    // DestroyTutorialFrame writes it back only when it was really changed here.
                    OriginalObjectSortLayer = canvas->sortingOrder;
                    canvas->sortingOrder = layer + 1;
                    raisedSort_ = true;
                }
            } else if (auto* sr = target->GetComponent<platform::SpriteRenderer>()) {
                OriginalObjectSortLayer = sr->sortingOrder;
                sr->sortingOrder = s.LayerSorting + 1;
                raisedSort_ = true;
            }
        }
        if (s.OverrideTextPosition)
            if (GameObject* t = panel->Find("Text")) t->rect().anchoredPosition = s.TextPlacement;
    } else if (auto* sr = panel->GetComponent<platform::SpriteRenderer>()) {
        sr->sortingOrder = s.LayerSorting;
        panel->transform.localPosition = s.PanelPlacement;
        panel->transform.localScale = s.PanelSize;
        SetPanelText(panel, text);
        if (s.OverrideTextPosition)
            if (GameObject* t = panel->Find("Text")) t->SetPosition({s.TextPlacement.x, s.TextPlacement.y, 0});
    }
    // Comes last because the shade lays its pieces out at once, measured from its own rect and
    // scale, which depend on the panel's placement above. A missing or non-UI target leaves the
    // whole screen dark.
    if (auto* shade = panel->GetComponentInChildren<TutorialShade>(true)) shade->SetHole(target);
}

// Called only with a target. The pointer is placed after its picture is set, and the lock comes
// last.
void TutorialStepEngine::BuildPointer(int n, const StepStruct& s, GameObject* target) {
    GameObject* parent = ParentOf(s.ParentForPointer);
    if (Settings().logStepFail)
        Log::Info("Step fail" + std::to_string(n) + " " + (parent ? parent->name() : std::string("null")) + " ");
    GameObject* pointer = platform::Instantiate(TutorialPointerPrefab, parent);
    if (!pointer) return;
    _InstantiatedPointer = pointer;
    // The hand above the text panel and the target.
    if (auto* canvas = pointer->GetComponent<platform::Canvas>(); canvas && pointer->IsUI())
        canvas->sortingOrder = std::max(canvas->sortingOrder, FrameLayer(s, target) + 2);
    if (Settings().logStepFail) Log::Info("Step fail" + std::to_string(n) + PointerName(s.Pointer));
    SetPointerPicture(pointer, s.Pointer, s.Side);
    PlacePointer(s, target);
    // Locks the collected buttons except the target and releases the target if an earlier step had
    // locked it. BindCompletion depends on this having run, since it checks whether the target can
    // be tapped.
    SetInteractableState(target, true, true);
}

// Puts the pointer beside the target on the side the step names and sets the two ends of its
// swing. It runs when the pointer is built and again from Update when a UI target moves.
void TutorialStepEngine::PlacePointer(const StepStruct& s, GameObject* target) {
    GameObject* pointer = _InstantiatedPointer.get();
    GameObject* parent = ParentOf(s.ParentForPointer);
    if (!pointer || !target) return;
    float tx = 0, ty = 0, tw = 0, th = 0, pw = 0, ph = 0;
    if (pointer->IsUI()) {
        auto& r = pointer->rect();
        // With a shared parent, the target's own anchors and position can be taken over without
        // conversion.
        if (target->IsUI() && target->parent() == parent) {
            const auto& t = target->rect();
            r.anchorMin = s.OverrideAnchored ? s.PointerAnchorMin : t.anchorMin;
            r.anchorMax = s.OverrideAnchored ? s.PointerAnchorMax : t.anchorMax;
            r.anchoredPosition = t.anchoredPosition;
            tx = t.anchoredPosition.x;
            ty = t.anchoredPosition.y;
            Vector2 size = target->RectSize();
            tw = size.x;
            th = size.y;
        } else if (target->IsUI() && parent) {
            // The pointer lives elsewhere (the tutorial's overlay): the target's rect
            // is carried over into the pointer parent's space, measured from the
            // pointer's anchor.
            r.anchorMin = s.OverrideAnchored ? s.PointerAnchorMin : Vector2{0.5f, 0.5f};
            r.anchorMax = s.OverrideAnchored ? s.PointerAnchorMax : r.anchorMin;
            platform::Rect t = target->WorldRect();
            platform::Rect p = parent->WorldRect();
            platform::Vector3 k = parent->LossyScale();
            float sx = k.x != 0 ? k.x : 1, sy = k.y != 0 ? k.y : 1;
            Vector2 anchor{p.x + r.anchorMin.x * p.width, p.y + r.anchorMin.y * p.height};
            // World distance from the anchor, divided by the parent's scale. For a parent at 0, 0
            // sized 800 x 600 with scale 2 and anchor 0.5, the anchor is at x 400; a target
            // centred at 600 gives tx 100, and a world width of 80 gives tw 40.
            tx = (t.Center().x - anchor.x) / sx;
            ty = (t.Center().y - anchor.y) / sy;
            tw = t.width / sx;
            th = t.height / sy;
            r.anchoredPosition = {tx, ty};
        }
        Vector2 size = pointer->RectSize();
        pw = size.x;
        ph = size.y;
    } else {
        pointer->transform.localPosition = target->transform.localPosition;
        tx = target->transform.localPosition.x;
        ty = target->transform.localPosition.y;
        if (auto* sr = target->GetComponent<platform::SpriteRenderer>()) {
            platform::Rect b = sr->Bounds();
            tw = b.width;
            th = b.height;
        }
        if (auto* sr = pointer->GetComponent<platform::SpriteRenderer>()) {
            platform::Rect b = sr->Bounds();
            pw = b.width;
            ph = b.height;
        }
    }
    int side = static_cast<int>(s.Side);
    if (side >= 0 && side <= 3) {
        switch (s.Side) {
            case Sides::Up:
                // Half of the target, half of the pointer and the offset are added up, so the two
                // do not overlap. With ty 0, th 40, ph 20, Offset 5 and Amplitude 10, the swing
                // runs from y 35 to y 45, away from the target.
                StartPoint = {tx, ty + th / 2 + ph / 2 + s.Offset};
                EndPoint = StartPoint + Vector2{0, s.Amplitude};
                break;
            case Sides::Down:
                StartPoint = {tx, ty - th / 2 - ph / 2 - s.Offset};
                EndPoint = StartPoint - Vector2{0, s.Amplitude};
                break;
            case Sides::Left:
                StartPoint = {tx - tw / 2 - pw / 2 - s.Offset, ty};
                EndPoint = StartPoint - Vector2{s.Amplitude, 0};
                break;
            case Sides::Right:
                StartPoint = {tx + tw / 2 + pw / 2 + s.Offset, ty};
                EndPoint = StartPoint + Vector2{s.Amplitude, 0};
                break;
        }
        // Sprites turn on screen; a UI arrow already points the right way in its picture.
        if (s.Pointer == PointerType::Arrow && !pointer->IsUI())
            pointer->transform.localRotationZ = ArrowRotation[side];
        if (pointer->IsUI())
            pointer->rect().anchoredPosition = StartPoint;
        else
            pointer->transform.localPosition = {StartPoint.x, StartPoint.y, 0};
        lerp = 0;
    }
    // The position Update compares with. It is stored on each placement, otherwise a single move
    // would place the pointer anew every frame.
    placedAt_ = target->IsUI() ? target->WorldRect() : platform::Rect{};
}

std::string TutorialStepEngine::PointerName(PointerType type) {
    switch (type) {
        case PointerType::Arrow:
            return "Arrow";
        case PointerType::Hand:
            return "Hand";
        case PointerType::None:
            return "None";
    }
    // Reached only by a value outside the enum, for instance one read from data, which is then
    // named by its number.
    return std::to_string(static_cast<int>(type));
}

// An arrow picture is chosen by side, and a side beyond the list takes the first one, so a list of
// one serves all sides. With no Arrow entries, the prefab keeps its own picture.
void TutorialStepEngine::SetPointerPicture(GameObject* pointer, PointerType type, Sides side) {
    int s = static_cast<int>(side);
    const std::string* id = nullptr;
    if (type == PointerType::Hand)
        id = &Hand;
    else if (type == PointerType::Arrow && !Arrow.empty())
        id = &Arrow[s >= 0 && s < int(Arrow.size()) ? s : 0];
    if (type == PointerType::None) {
        // Placed like the others but invisible: a step that only lights its target.
        if (auto* image = pointer->GetComponent<platform::Image>()) {
            image->sprite = nullptr;
            image->color = {0, 0, 0, 0};
        } else if (auto* sr = pointer->GetComponent<platform::SpriteRenderer>()) {
            sr->sprite = nullptr;
        }
        return;
    }
    if (!id) return;
    if (auto* image = pointer->GetComponent<platform::Image>())
        image->SetSprite(*id);
    else if (auto* sr = pointer->GetComponent<platform::SpriteRenderer>())
        sr->sprite = platform::Sprite::Get(*id);
}

bool TutorialStepEngine::ShowsText(const std::string&) const { return true; }

// Decides which button ends step n and listens to it. If neither a usable target button nor a
// panel button is found, nothing is bound, and the step ends only when ActionComplited is called
// some other way.
void TutorialStepEngine::BindCompletion(int n, const StepStruct& s, GameObject* target) {
    // Drops the former listener first, so that binding again cannot leave two behind.
    UnbindCompletion();
    platform::Button* button = nullptr;
    auto complete = s.Complete;
    // A target missing from its own screen must not leave the player under a shade with nothing
    // to tap: the text takes the tap instead.
    auto* targetButton = target ? target->GetComponent<platform::Button>() : nullptr;
    if (complete == tutorials::CompleteOn::Target && (!targetButton || !targetButton->interactable()))
        complete = tutorials::CompleteOn::Panel;
    if (complete == tutorials::CompleteOn::Target)
        button = target->GetComponent<platform::Button>();
    else if (complete == tutorials::CompleteOn::Panel && _InstantiatedPanel)
        button = _InstantiatedPanel->GetComponentInChildren<platform::Button>(true);
    // The "Continue" hint follows the final choice, so it also appears when a target step has
    // fallen back to the panel.
    if (GameObject* hint = _InstantiatedPanel ? _InstantiatedPanel->Find("Continue") : nullptr)
        hint->SetActive(complete == tutorials::CompleteOn::Panel);
    if (!button) return;
    completionButton_ = button;
    // The listener holds a Ref and checks it, because the button may outlive this guide. It also
    // carries its own step number, which lets Complete reject a tap meant for an earlier step.
    platform::Ref<TutorialStepEngine> self(this);
    completionListener_ = button->AddListener([self, n] {
        if (auto* t = self.get()) t->ActionComplited(n);
    });
}

void TutorialStepEngine::UnbindCompletion() {
    if (auto* b = completionButton_.get()) b->RemoveListener(completionListener_);
    completionButton_ = nullptr;
    completionListener_ = 0;
}

// Takes the frame down and undoes what it changed on the target. It needs the old step number, and
// it works with nothing shown as well, since each part checks what is there.
void TutorialStepEngine::DestroyTutorialFrame() {
    int n = StepRef();
    GameObject* target = frameTarget_.get();
    const StepStruct* c = n >= 1 && n <= StepCount() ? &ObjectsSteps[n - 1] : nullptr;
    // A step's direct object reference takes precedence over the target remembered when the frame
    // was built.
    if (c && c->PointerObject) target = c->PointerObject.get();
    if (Raises() && ComponentsAddedRef()) {
        if (target) {
            // These go before the sorting order is restored below. By then a canvas lent by the
            // tutorial is gone, so the old order is written only to a canvas the target owns.
            if (auto* hit = target->GetComponent<platform::GraphicRaycaster>()) platform::DestroyImmediate(hit);
            if (auto* canvas = target->GetComponent<platform::Canvas>()) platform::DestroyImmediate(canvas);
        }
        ComponentsAddedRef() = false;
    }
    if (c) BeforeRemoval(*c, target);
    if (c && c->HaveScale && target)
        if (auto* animator = target->GetComponent<platform::Animator>()) animator->SetEnabled(true);
    if (target) {
        if (raisedSibling_) target->SetSiblingIndex(OriginalObjectSibling);
        if (raisedSort_) {
            if (target->IsUI()) {
                if (auto* canvas = target->GetComponent<platform::Canvas>())
                    canvas->sortingOrder = OriginalObjectSortLayer;
            } else if (auto* sr = target->GetComponent<platform::SpriteRenderer>()) {
                sr->sortingOrder = OriginalObjectSortLayer;
            }
        }
    }
    // Cleared even when the target has vanished, so that old values are not applied to the next
    // step's target.
    raisedSibling_ = raisedSort_ = false;
    UnbindCompletion();
    if (auto* p = _InstantiatedPointer.get()) platform::DestroyImmediate(p);
    if (auto* p = _InstantiatedPanel.get()) platform::DestroyImmediate(p);
    _InstantiatedPointer = nullptr;
    _InstantiatedPanel = nullptr;
    frameTarget_ = nullptr;
}

// Swings the pointer between StartPoint and EndPoint, with lerp running from 0 to 1 and back.
// Speed is passes per second: at Speed 2 one way takes half a second.
void TutorialStepEngine::AnimateMove() {
    if (lerp >= 1) {
        lerpDirection = false;
        lerp = 1;
    } else if (lerp <= 0) {
        lerpDirection = true;
        lerp = 0;
    }
    float step = ObjectsSteps[CurrentStep() - 1].Speed * platform::Time::DeltaTime();
    lerp += lerpDirection ? step : -step;
    GameObject* pointer = _InstantiatedPointer.get();
    if (!pointer) return;
    // The last addition may overshoot, so the drawn value is clamped and the turn happens on the
    // next frame. From 0.9 with a step of 0.2, lerp becomes 1.1 and is drawn at 1; then it is set
    // to 1, turned, and moves to 0.8.
    float t = std::clamp(lerp, 0.0f, 1.0f);
    Vector2 at = StartPoint + (EndPoint - StartPoint) * t;
    if (pointer->IsUI())
        pointer->rect().anchoredPosition = at;
    else
        pointer->transform.localPosition = {at.x, at.y, 0};
}

void TutorialStepEngine::AnimateObjectScale() {
    if (scale >= 1) {
        scaleDirection = false;
        scale = 1;
    } else if (scale <= 0) {
        scaleDirection = true;
        scale = 0;
    }
    const StepStruct& s = ObjectsSteps[CurrentStep() - 1];
    float step = s.Speed * platform::Time::DeltaTime();
    scale += scaleDirection ? step : -step;
    // Looked up afresh on each frame, so a target found by path is picked up again if its object
    // was replaced.
    GameObject* target = TargetOf(s);
    if (!target) return;
    float t = std::clamp(scale, 0.0f, 1.0f);
    // For example, ScaleStart 1 and ScaleEnd 1.2 give 1.1 halfway. The target's animator is
    // switched off while the frame is up, so that the two do not both drive the scale.
    float v = s.ScaleStart + (s.ScaleEnd - s.ScaleStart) * t;
    target->transform.localScale = {v, v, 0};
}

// Sets one button and, with exceptive, gives the rest the opposite state. An object not in the
// list matches nothing, so (object, true, true) then locks them all.
void TutorialStepEngine::SetInteractableState(GameObject* object, bool interactable, bool exceptive) {
    if (!Gates()) return;
    for (size_t i = 0; i < Objects.size(); ++i) {
        GameObject* o = Objects[i].TutorialObject.get();
        if (o && o == object)
            ApplyInteractable(i, interactable);
        else if (exceptive)
            ApplyInteractable(i, !interactable);
    }
}

void TutorialStepEngine::SetInteractableForAllObjects(bool interactable) {
    if (!Gates()) return;
    for (size_t i = 0; i < Objects.size(); ++i) ApplyInteractable(i, interactable);
}

// Each slot of lockedFrom_ is -1 while not locked, or 0 or 1 for the state the button had before
// the lock. Releasing a button that was not locked changes nothing, so this cannot enable one the
// screen itself had disabled.
void TutorialStepEngine::ApplyInteractable(size_t index, bool interactable) {
    ObjectStruct& e = Objects[index];
    e.Interactable = interactable;
    GameObject* o = e.TutorialObject.get();
    auto* b = o ? o->GetComponent<platform::Button>() : nullptr;
    if (!b) return;
    // Sized on first use and grown with -1, so slots already holding a remembered state keep it.
    if (lockedFrom_.size() < Objects.size()) lockedFrom_.resize(Objects.size(), -1);
    int& before = lockedFrom_[index];
    // A lock keeps what the screen itself had set, and letting go gives exactly that back: a
    // button the camp holds back (a build it cannot afford) stays held back.
    if (!interactable) {
        // Stored only on the first lock. A button that was on, locked by two steps in a row, keeps
        // 1; reading it again at the second lock would store 0 and leave it off for good.
        if (before < 0) before = b->interactable() ? 1 : 0;
        b->SetInteractable(false);
    } else if (before >= 0) {
        b->SetInteractable(before == 1);
        before = -1;
    }
}

// Shows or hides objects with the same choice as SetInteractableState, but keeps no earlier state:
// a later call sets plain on or off. The Active flag is recorded even when the object is gone.
void TutorialStepEngine::SetActiveState(GameObject* object, bool active, bool exceptive) {
    if (!Gates()) return;
    for (auto& e : Objects) {
        GameObject* o = e.TutorialObject.get();
        bool value;
        if (o && o == object)
            value = active;
        else if (exceptive)
            value = !active;
        else
            continue;
        if (o) o->SetActive(value);
        e.Active = value;
    }
}

void TutorialStepEngine::SetActiveForAllObjects(bool active) {
    if (!Gates()) return;
    for (auto& e : Objects) {
        if (auto* o = e.TutorialObject.get()) o->SetActive(active);
        e.Active = active;
    }
}
