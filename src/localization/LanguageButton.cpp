/*
 * Hands the language choice to Localizator::Init when the component starts.
 */
#include "localization/LanguageButton.h"

#include "localization/Localizator.h"

void LanguageButton::Start() { Localizator::Init(); }
