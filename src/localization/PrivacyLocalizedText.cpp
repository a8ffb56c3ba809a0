/*
 * Fills the label on its own object from the authored key at creation, and again whenever a setKey
 * message brings another key.
 */
#include "localization/PrivacyLocalizedText.h"

#include "localization/PrivacyLocalizator.h"
#include "localization/TextCase.h"
#include "platform/Fields.h"
#include "platform/ui/Text.h"

PrivacyLocalizedText::PrivacyLocalizedText() { Expose("setKey", &PrivacyLocalizedText::setKey); }

void PrivacyLocalizedText::Deserialize(const platform::Fields& f) {
    f.Get("key", key);
    f.Get("uppper", uppper);
}

void PrivacyLocalizedText::Awake() {
    if (key.empty()) return;
    const std::string& text = PrivacyLocalizator::GetTextValue(key);
    // Without a label nothing is shown, though the lookup above may already have fixed the run's
    // table.
    if (auto* label = GetComponent<platform::Text>()) label->SetText(uppper ? TextCase::ToUpper(text) : text);
}

void PrivacyLocalizedText::setKey(const std::string& newKey) {
    if (auto* label = GetComponent<platform::Text>()) label->SetText(PrivacyLocalizator::GetTextValue(newKey));
}
