// Selectable: the base of the widgets a player presses (buttons, toggles, sliders, dropdowns,
// input fields). It owns the interactable switch and tints its target graphic for the normal,
// pressed and disabled states. The tint multiplies the graphic's own colour, so a picture keeps
// its colour through a press; a selectable never changes anything but that graphic's colour.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Vector.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // The engine's usual tints: full colour, a darker press and a faded disabled state.
    static constexpr Color DefaultNormal{1, 1, 1, 1};
    static constexpr Color DefaultPressed{0.78f, 0.78f, 0.78f, 1};
    static constexpr Color DefaultDisabled{0.78f, 0.78f, 0.78f, 0.5f};

    enum class Transition { None, ColorTint };
    Transition transition = Transition::ColorTint;
    Color normalColor = DefaultNormal;
    Color pressedColor = DefaultPressed;
    Color disabledColor = DefaultDisabled;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // The graphic the tint goes to; by default the one on this object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    bool IsPressed() const { return pressed_; }
    // Whether a press counts now: interactable, active and enabled.
    bool IsInteractable() const;

    void Deserialize(const Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    virtual void OnPressChanged(bool /*pressed*/) {}
    // Runs handlers bound in data; a call authored without an "arg" gets `value` instead.
    static void InvokeBound(const std::vector<BoundCall>& calls, const MessageArg& value);
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> target_;
    bool targetSet_ = false;
    Color baseColor_ = Color::White();
    Color lastWritten_ = Color::White();
    bool tinted_ = false;
};

}  // namespace platform
