#include "services/ConsentAcceptButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "services/PrivacyPolicyApplyWindow.h"

void ConsentAcceptButton::OnPointerClick(const platform::PointerEventData&) {
    // A tap on an Accept that can be pressed accepts through its own button.
    auto* button = gameObject().GetComponent<platform::Button>();
    if (button && button->IsInteractable()) return;
    if (auto* window = gameObject().GetComponentInParent<PrivacyPolicyApplyWindow>()) window->ExplainTickFirst();
}
