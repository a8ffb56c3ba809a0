// TutorialStepList: the step records every guided tutorial shows, read from
// assets/tutorials/NAME.json and validated at load. A record names its target
// by an object path in its scene; the frame resolves it when it is built, so a
// list can be read before its scenes exist. Loading never throws: a malformed
// list is refused whole with "file: field: what" and the tutorial shows
// nothing.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Vector.h"

namespace tutorials {

// Which picture stands beside the target. None keeps the pointer's place but
// shows nothing.
enum class PointerType : int { Arrow = 0, Hand = 1, None = 2 };
// The side of the target on which the pointer stands.
enum class Sides : int { Up = 0, Down = 1, Left = 2, Right = 3 };
// What completes a step when nothing else in the scene reports it: a tap on the
// target's button, a tap on the text panel, or only a call from elsewhere (a
// finished job, a won level).
enum class CompleteOn : int { Target = 0, Panel = 1, Event = 2 };

struct StepStruct {
    // Target: the object at TargetPath in the step's scene, unless code retargets
    // the record.
    std::string TargetPath;
    platform::Ref<platform::GameObject> PointerObject;
    std::string TextMark;
    std::string Screen;
    std::string ParentForPanel;  // object path; empty = the tutorial's own overlay
    platform::Vector3 PanelPlacement;
    platform::Vector3 PanelSize{1, 1, 1};
    platform::Vector2 PanelPivot{0.5f, 0.5f};
    platform::Vector2 PanelAnchorMin{0.5f, 0.5f};
    platform::Vector2 PanelAnchorMax{0.5f, 0.5f};
    // Absent: the panel keeps its template's place and the target keeps its own,
    // so nothing moves inside a laid-out row of buttons.
    std::optional<int> SiblingIndex;
    int LayerSorting = 0;
    bool HavePanel = false;
    bool OverrideTextPosition = false;
    platform::Vector2 TextPlacement;
    std::string ParentForPointer;  // object path; empty = the tutorial's own overlay
    PointerType Pointer = PointerType::Hand;
    Sides Side = Sides::Down;
    bool OverrideAnchored = false;
    platform::Vector2 PointerAnchorMin{0.5f, 0.5f};
    platform::Vector2 PointerAnchorMax{0.5f, 0.5f};
    float Offset = 0;
    float Amplitude = 0;
    float Speed = 1;
    bool HavePointer = false;
    float ScaleStart = 1;
    float ScaleEnd = 1;
    bool HaveScale = false;
    bool NotLoadSaveSceneSetting = false;
    bool EnableStep = false;
    // Where a game closed on this step goes on: an earlier step, when going forward would skip
    // what the player still has to do (an expedition not yet paid for); absent: the next step
    // from here that resumes.
    std::optional<int> ResumeAt;
    bool LastStep = false;
    CompleteOn Complete = CompleteOn::Target;
};

// A button under the tutorial's canvas and the states the list operations last
// gave it.
struct ObjectStruct {
    platform::Ref<platform::GameObject> TutorialObject;
    bool Active = true;
    bool Interactable = true;
    int Sibling = 0;
};

class TutorialStepList {
public:
    TutorialStepList() = delete;

    // The list in assets/tutorials/<name>.json; nullopt with the reason in
    // `error` when the file is missing or any record is malformed.
    static std::optional<std::vector<StepStruct>> Load(const std::string& name, std::string* error = nullptr);
    // The same from text already read (`file` names it in errors).
    static std::optional<std::vector<StepStruct>> Parse(const std::string& text, const std::string& file,
                                                        std::string* error = nullptr);
    static std::string PathOf(const std::string& name);
};

}  // namespace tutorials
