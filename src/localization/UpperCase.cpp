/*
 * Capitalises the label as soon as it is enabled, then again after each wait of an endless
 * coroutine.
 */
#include "localization/UpperCase.h"

#include "localization/TextCase.h"
#include "platform/ui/Text.h"

void UpperCase::OnEnable() {
    TextComponent = GetComponent<platform::Text>();
    Capitalise();
    StartCoroutine(KeepUpper());
}

platform::Routine UpperCase::KeepUpper() {
    for (;;) {
        co_await platform::WaitForSeconds(KeepUpperInterval);
        Capitalise();
    }
}

void UpperCase::Capitalise() {
    platform::Text* text = TextComponent.get();
    if (!text) return;
    std::string upper = TextCase::ToUpper(text->GetText());
    // Writes only on a difference, so a label already in capitals is not set again.
    if (upper != text->GetText()) text->SetText(std::move(upper));
    AllUp = true;
}
