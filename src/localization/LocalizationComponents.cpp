/*
 * Connects the localization classes to the engine at start-up. One function registers the Reset
 * functions of both text services with ProcessState; the other calls it, then adds the icon tokens
 * and the component types.
 */
#include "localization/LocalizationComponents.h"

#include "localization/DropdownLanguage.h"
#include "localization/LanguageButton.h"
#include "localization/LocalizedImage.h"
#include "localization/LocalizedText.h"
#include "localization/Localizator.h"
#include "localization/PrivacyLocalizator.h"
#include "localization/PrivacyLocalizedText.h"
#include "localization/UpperCase.h"
#include "platform/ComponentRegistry.h"
#include "platform/ProcessState.h"
#include "platform/render/TextLayout.h"

void RegisterLocalizationState() {
    using platform::ProcessState;
    using S = ProcessState::Scope;
    // Both entries hand over a static Reset, which restores the language and leaves PlayerPrefs
    // untouched.
    ProcessState::Add("Localizator", &Localizator::Reset, S::Process);
    ProcessState::Add("PrivacyLocalizator", &PrivacyLocalizator::Reset, S::Process);
}

void RegisterLocalizationComponents() {
    RegisterLocalizationState();
    using platform::ComponentRegistry;
    // The tokens the text tables use for the game's icons.
    platform::TextLayout::AddIconToken("crystal", "\xF0\x9F\x92\x8E");             // 💎
    // The trailing bytes EF B8 8F encode U+FE0F, the variation selector that requests the emoji
    // form of the preceding character.
    platform::TextLayout::AddIconToken("candle", "\xF0\x9F\x95\xAF\xEF\xB8\x8F");  // 🕯️
    platform::TextLayout::AddIconToken("warn", "\xE2\x9A\xA0\xEF\xB8\x8F");        // ⚠️
    platform::TextLayout::AddIconToken("hell", "\xF0\x9F\x94\xA5");                // 🔥
    // Scene data names a type by this string, so renaming one breaks the scenes that use it.
    ComponentRegistry::Register<LocalizedText>("LocalizedText");
    ComponentRegistry::Register<LocalizedImage>("LocalizedImage");
    ComponentRegistry::Register<LanguageButton>("LanguageButton");
    ComponentRegistry::Register<DropdownLanguage>("DropdownLanguage");
    ComponentRegistry::Register<UpperCase>("UpperCase");
    ComponentRegistry::Register<PrivacyLocalizedText>("PrivacyLocalizedText");
}
