// TutorialStepEngine: the step mechanism every guided tutorial runs on. It owns
// a step list, shows the current step as a frame (a text panel that dims the
// screen, a bobbing pointer beside the target and an optional pulse of it),
// keeps only the target's button pressable, advances when the step's action is
// done and keeps the step in the save. A frame puts back exactly what it raised
// and nothing else. Each tutorial class keeps its own step and keys
// (TutorialOf); the classes differ only in the hooks below, never by copies of
// this code.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"
#include "platform/Vector.h"
#include "tutorials/TutorialStepList.h"

namespace platform {
class Button;
}

class TutorialStepEngine : public platform::Component {
public:
    using StepStruct = tutorials::StepStruct;
    using ObjectStruct = tutorials::ObjectStruct;
    using PointerType = tutorials::PointerType;
    using Sides = tutorials::Sides;

    // The two kinds of emphasis: gating keeps only the target's button pressable;
    // a raised canvas lifts the target onto a canvas of its own above the overlay
    // and leaves the buttons alone.
    enum class Form { Gating, RaisedCanvas, GatingAndRaised };

    struct Config {
        std::string_view name;  // the class name, which begins every stored key
        Form form = Form::Gating;
        int targetSortingOrder = 11;     // the canvas a raised target gets, on steps without a panel
        std::string_view progressEvent;  // sent per completed step; empty sends nothing
        bool completesOnlyWhileActive = false;
        bool logStepFail = true;
        bool logTo = true;
        // Waits while the main tutorial shows a frame in the scene, so that two guides never
        // talk over each other; only the main tutorial itself goes first.
        bool yieldsToMain = true;
    };

    // Panels and pointers go under this object unless a step names its own
    // parent.
    platform::Ref<platform::GameObject> Overlay;
    // The UI root whose buttons the tutorial collects and whose marked windows it
    // closes.
    platform::Ref<platform::GameObject> Canvas;
    platform::TemplateRef TutorialPanelPrefab;
    platform::TemplateRef TutorialPointerPrefab;
    // Arrow pictures by the side the pointer stands on (Up, Down, Left, Right), each pointing at
    // the target: the UI draws no rotation, so the turn is in the picture.
    std::vector<std::string> Arrow = {"emoji:👇", "emoji:👆", "emoji:👉", "emoji:👈"};
    std::string Hand = "emoji:👆";

    // This copy never changes scenes for a step (only the camp's copy brings a resumed player to
    // the step's screen; a level or the map keeps its own ways out).
    bool KeepsScene = false;

    std::vector<StepStruct> ObjectsSteps;
    std::vector<ObjectStruct> Objects;

    TutorialStepEngine();
    ~TutorialStepEngine() override;
    void Deserialize(const platform::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The step numbered StepIndex was done; any other number changes nothing.
    virtual void ActionComplited(int StepIndex);

    int StepCount() const { return static_cast<int>(ObjectsSteps.size()); }
    virtual int CurrentStep() const = 0;
    virtual const std::string& CurrentScreen() const = 0;

    // Activates every ancestor of `child`; the object itself is left as it is.
    virtual void FindParent(platform::GameObject* child);

    // The button list (Gating forms; the raised-canvas form keeps them as
    // no-ops).
    void SetInteractableState(platform::GameObject* object, bool interactable, bool exceptive);
    void SetInteractableForAllObjects(bool interactable);
    void SetActiveState(platform::GameObject* object, bool active, bool exceptive);
    void SetActiveForAllObjects(bool active);

    // Frame state, public for the classes' own rules and for inspection in tests.
    platform::Ref<platform::GameObject> _InstantiatedPanel;
    platform::Ref<platform::GameObject> _InstantiatedPointer;
    platform::Vector2 StartPoint, EndPoint;
    float lerp = 0;
    bool lerpDirection = false;
    float scale = 0;
    bool scaleDirection = false;
    int OriginalObjectSibling = 0;
    int OriginalObjectSortLayer = 0;

    // Whether this guide shows a frame (its panel or its pointer) on the screen now.
    bool FrameShown() const;
    // The object the shown step names, and whether the step goes on by a tap on its text.
    platform::GameObject* FrameTarget() const { return frameTarget_.get(); }
    bool WaitsForTextTap() const;
    // Every guide that shows a frame in the loaded scenes.
    static std::vector<TutorialStepEngine*> ShownFrames();
    // Every guide that exists, kept as they are made and destroyed, so that no frame walks the tree.
    static std::vector<TutorialStepEngine*>& Live();

protected:
    virtual const Config& Settings() const = 0;
    virtual int& StepRef() = 0;
    virtual std::string& ScreenRef() = 0;
    virtual bool& ComponentsAddedRef() = 0;
    virtual void LoadStepNow() = 0;
    virtual void SaveStepNow() = 0;

    bool Gates() const { return Settings().form != Form::RaisedCanvas; }
    bool Raises() const { return Settings().form != Form::Gating; }

    // The pieces the classes assemble their lifecycles from.
    void InitTutorialObjects();
    // Step >= N hides the object; then the first step from Step on with
    // EnableStep becomes current, and its frame is built while Step < N.
    void FirstRun(bool logStart);
    void InstantiateTutorialFrame(int step);
    void DestroyTutorialFrame();
    void AnimateMove();
    virtual void AnimateObjectScale();
    // The completion shared by the forms: remove, report, advance, show the next,
    // store.
    void Complete(int StepIndex);
    // The step's target: the record's object when code set one, else the object
    // at its path while the step's scene is the active one.
    platform::GameObject* TargetOf(const StepStruct& step) const;
    bool SelfActive() const;
    // Every component of that registered type in the scene, inactive ones
    // included.
    static std::vector<platform::Component*> ComponentsOfType(std::string_view typeName);

    // Hooks of the classes; the defaults do what the plain engine does.
    virtual void BeforeFrame(const StepStruct&, platform::GameObject* /*target*/) {}
    virtual void AfterFrame(int /*step*/) {}
    virtual void BeforeRemoval(const StepStruct&, platform::GameObject* /*target*/) {}
    virtual void AfterAdvance() {}
    // Pause, quit and destruction store the step; once-flag tutorials add their
    // flag.
    enum class Closing { Pause, Quit, Destroy };
    virtual void StoreOnClose(Closing) { SaveStepNow(); }
    // Whether a panel shows the resolved text (one tutorial keeps its template's
    // text for an empty one).
    virtual bool ShowsText(const std::string& text) const;
    // The pointer's picture; the None kind hides it.
    virtual void SetPointerPicture(platform::GameObject* pointer, PointerType type, Sides side);
    static std::string PointerName(PointerType type);

private:
    std::string stepListName_;
    int deferredStep_ = 0;  // a frame held back while the main tutorial shows one
    // Per button entry: the interactable state it had when the tutorial locked it (1 or 0), or -1
    // while the tutorial holds no lock on it.
    std::vector<int> lockedFrom_;
    void ApplyInteractable(size_t index, bool interactable);
    bool MainFrameUp() const;
    bool OtherFrameUp() const;
    uint64_t sceneHook_ = 0;
    // What the current frame raised, so that its removal restores exactly that.
    bool raisedSibling_ = false;
    bool raisedSort_ = false;
    platform::Ref<platform::GameObject> frameTarget_;
    platform::Ref<platform::Button> completionButton_;
    uint64_t completionListener_ = 0;

    void OnLevelFinishedLoading(const std::string& scene);
    static int FrameLayer(const StepStruct& s, platform::GameObject* target);
    void BuildPanel(const StepStruct& s, platform::GameObject* target);
    void BuildPointer(int n, const StepStruct& s, platform::GameObject* target);
    // Sets the pointer beside the target where the target stands now; the frame calls it again
    // when the target moves (a list laid out after the frame was built).
    void PlacePointer(const StepStruct& s, platform::GameObject* target);
    platform::Rect placedAt_;
    void BindCompletion(int n, const StepStruct& s, platform::GameObject* target);
    void UnbindCompletion();
    platform::GameObject* ParentOf(const std::string& path) const;
};
