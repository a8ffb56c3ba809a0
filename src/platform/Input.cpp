/*
 * Gathers pushed input in queues and turns it into a fixed picture of one frame. The Push calls
 * fill the queued members; BeginFrame moves them to the frame members and derives the pointer
 * flags, and the getters read those until the next BeginFrame.
 */
#include "platform/Input.h"

namespace platform {
namespace {
struct InputState {
    std::vector<PointerEvent> queued, frame;
    bool backQueued = false, backThisFrame = false;
    bool held = false, down = false, up = false;
    Vector2 position;
    std::string queuedText, frameText;
    bool textWanted = false;
};
InputState& S() {
    static InputState s;
    return s;
}
}  // namespace

void Input::PushPointer(PointerEvent::Type type, Vector2 position) { S().queued.push_back({type, position}); }
void Input::PushBackKey() { S().backQueued = true; }
void Input::PushText(const std::string& text) { S().queuedText += text; }

void Input::BeginFrame() {
    InputState& s = S();
    // Swapping and then clearing drops last frame's events while both vectors keep their memory.
    s.frame.swap(s.queued);
    s.queued.clear();
    s.backThisFrame = s.backQueued;
    s.backQueued = false;
    s.frameText.swap(s.queuedText);
    s.queuedText.clear();
    // Only the edges are reset; held and position carry over frames without events. A quick tap,
    // Down and Up in one frame, leaves down and up true and held false.
    s.down = s.up = false;
    for (auto& e : s.frame) {
        s.position = e.position;
        if (e.type == PointerEvent::Type::Down) {
            s.down = true;
            s.held = true;
        } else if (e.type == PointerEvent::Type::Up) {
            s.up = true;
            s.held = false;
        }
    }
}

const std::vector<PointerEvent>& Input::FrameEvents() { return S().frame; }
bool Input::GetBackKeyDown() { return S().backThisFrame; }
bool Input::PointerHeld() { return S().held; }
bool Input::PointerDownThisFrame() { return S().down; }
bool Input::PointerUpThisFrame() { return S().up; }
Vector2 Input::PointerPosition() { return S().position; }
const std::string& Input::FrameText() { return S().frameText; }
void Input::SetTextInputWanted(bool on) { S().textWanted = on; }
bool Input::TextInputWanted() { return S().textWanted; }
void Input::Reset() { S() = InputState{}; }

}  // namespace platform
