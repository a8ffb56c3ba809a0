// The localization subsystem's scene components, by the names scene data gives them.
#pragma once

// Registers LocalizedText, LocalizedImage, LanguageButton, DropdownLanguage, UpperCase and
// PrivacyLocalizedText; call once at start-up, before any scene loads.
void RegisterLocalizationComponents();
