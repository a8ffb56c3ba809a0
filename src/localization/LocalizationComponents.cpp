#include "localization/LocalizationComponents.h"

#include "localization/DropdownLanguage.h"
#include "localization/LanguageButton.h"
#include "localization/LocalizedImage.h"
#include "localization/LocalizedText.h"
#include "localization/PrivacyLocalizedText.h"
#include "localization/UpperCase.h"
#include "platform/ComponentRegistry.h"

void RegisterLocalizationComponents() {
    using platform::ComponentRegistry;
    ComponentRegistry::Register<LocalizedText>("LocalizedText");
    ComponentRegistry::Register<LocalizedImage>("LocalizedImage");
    ComponentRegistry::Register<LanguageButton>("LanguageButton");
    ComponentRegistry::Register<DropdownLanguage>("DropdownLanguage");
    ComponentRegistry::Register<UpperCase>("UpperCase");
    ComponentRegistry::Register<PrivacyLocalizedText>("PrivacyLocalizedText");
}
