// The localization subsystem's scene components, by the names scene data gives them.
#pragma once

// Registers LocalizedText, LocalizedImage, LanguageButton, DropdownLanguage, UpperCase and
// PrivacyLocalizedText; call once at start-up, before any scene loads.
void RegisterLocalizationComponents();
// Lists the area's static state in the process reset list (platform::ProcessState) and connects
// the hooks a reset empties. Registering components does it too; any number of calls is one.
void RegisterLocalizationState();
