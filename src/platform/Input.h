// Input: the one pointer path (mouse and touch merged so a tap is never seen twice) and the back
// key. Backends and the script driver push events; the UI's event system and game code read the
// events of the current frame. Positions are design pixels of the 720 x 1280 screen, y up.
#pragma once
#include <string>
#include <vector>

#include "platform/Vector.h"

namespace platform {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    Vector2 position;
};

class Input {
public:
    static void PushPointer(PointerEvent::Type type, Vector2 position);
    static void PushBackKey();
    // Typed text (UTF-8) for the focused input field; "\b" deletes a character, "\n" ends the edit.
    static void PushText(const std::string& text);
    // Moves the queued events into the current frame (the engine calls this once per frame).
    static void BeginFrame();

    static const std::vector<PointerEvent>& FrameEvents();
    static bool GetBackKeyDown();  // the back key went down this frame
    static bool PointerHeld();
    static bool PointerDownThisFrame();
    static bool PointerUpThisFrame();
    static Vector2 PointerPosition();
    static const std::string& FrameText();  // text typed this frame
    // An input field has focus: the backend shows the keyboard / starts text input.
    static void SetTextInputWanted(bool on);
    static bool TextInputWanted();
    static void Reset();
};

}  // namespace platform
