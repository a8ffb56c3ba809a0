/*
 * Puts a key's translated text on the labels of the component's object. Awake applies it once, and
 * Update applies it again in the start scene when the active language differs from the applied
 * one. Apply does the lookup, the optional capitals and the label writes.
 */
#include "localization/LocalizedText.h"

#include "localization/Localizator.h"
#include "localization/TextCase.h"
#include "platform/Fields.h"
#include "platform/SceneManager.h"
#include "platform/ui/Text.h"

LocalizedText::LocalizedText() { Expose("setKey", &LocalizedText::setKey); }

void LocalizedText::Deserialize(const platform::Fields& f) {
    f.Get("key", key);
    f.Get("ToUpperCase", ToUpperCase);
}

void LocalizedText::Awake() {
    if (key.empty()) return;
    Apply();
}

void LocalizedText::Update() {
    if (key.empty() || platform::SceneManager::ActiveSceneName() != LiveScene) return;
    if (static_cast<int>(Localizator::activeLanguage) != appliedLanguage_) Apply();
}

void LocalizedText::Apply() {
    // Recorded before the lookup, so a missing key is logged once per language change rather than
    // every frame.
    appliedLanguage_ = static_cast<int>(Localizator::activeLanguage);
    const std::string& text = Localizator::GetTextValue(key);
    // The table's texts never move: the capitals are made once per text, and a label that already
    // shows its text is left alone.
    if (ToUpperCase && &text != upperSource_) {
        upper_ = TextCase::ToUpper(text);
        upperSource_ = &text;
    }
    const std::string& shown = ToUpperCase ? upper_ : text;
    auto* plain = GetComponent<platform::Text>();
    if (plain && plain->GetText() != shown) plain->SetText(shown);
    auto* rich = GetComponent<platform::RichText>();
    if (rich && rich->GetText() != shown) rich->SetText(shown);
}

// The next Apply puts the text of `key` back over this one.
void LocalizedText::setKey(const std::string& newKey) {
    if (auto* plain = GetComponent<platform::Text>()) plain->SetText(Localizator::GetTextValue(newKey));
}
