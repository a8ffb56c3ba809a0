/*
 * Reads Hide from the scene data and, while it is false, deactivates its own object each time it
 * is enabled.
 */
#include "services/HideIOSButton.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"

void HideIOSButton::Deserialize(const platform::Fields& f) { f.Get("Hide", Hide); }

void HideIOSButton::OnEnable() {
    if (!Hide) gameObject().SetActive(false);
}
