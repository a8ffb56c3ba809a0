#include "localization/DropdownLanguage.h"

#include "localization/Localizator.h"
#include "platform/Fields.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Dropdown.h"

void DropdownLanguage::Deserialize(const platform::Fields& f) { f.Get("dropdown", dropdown); }

void DropdownLanguage::Awake() {
    int stored = platform::PlayerPrefs::GetInt(Localizator::StoredChoiceKey, Localizator::NoStoredChoice);
    // A damaged stored value counts as no choice, as it does for the language button.
    if (!Localizator::IsValid(stored)) {
        Localizator::activeLanguage = Localizator::DeviceLanguage();
        stored = static_cast<int>(Localizator::activeLanguage);
    }
    platform::Dropdown* d = dropdown.get();
    if (!d) return;
    // Each option names its language in that language, as the settings screen of every table does.
    if (d->options.empty()) {
        for (int i = 0; i < Localizator::LanguageCount; ++i)
            d->options.push_back(
                Localizator::GetTextValueForLanguage(OwnNameKey, static_cast<Localizator::Language>(i)));
    }
    d->SetValue(stored);
}

void DropdownLanguage::Update() {
    if (platform::Dropdown* d = dropdown.get()) Localizator::ChangeLanguage(d->Value());
}
