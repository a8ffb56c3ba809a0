// Button: a selectable that runs its click handlers when tapped: first those bound in data
// ("onClick"), then those added by code. A non-interactable button ignores taps and Click().
// While pressed it shrinks a little for feel and restores its scale when let go; it never moves.
#pragma once
#include <functional>
#include <vector>

#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    static constexpr float PressedScale = 0.95f;

    Event<> onClick;
    std::vector<BoundCall> boundClicks;  // "onClick" in data

    uint64_t AddListener(std::function<void()> fn) { return onClick.Add(std::move(fn)); }
    void RemoveListener(uint64_t id) { onClick.Remove(id); }
    // Removes the listeners added by code; the ones bound in data stay.
    void RemoveAllListeners() { onClick.Clear(); }
    // A click from code, with the same rules as a tap; false when the button is not interactable.
    bool Click();

    void Deserialize(const Fields& f) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnPressChanged(bool pressed) override;

private:
    Vector3 restScale_{1, 1, 1};
    bool shrunk_ = false;
};

}  // namespace platform
