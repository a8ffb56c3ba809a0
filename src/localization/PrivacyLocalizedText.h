// PrivacyLocalizedText: puts a consent-window text on the label of its own object when it is
// created, from the consent texts' own service. It must never use the game's text service: the
// consent comes before any game language is chosen.
#pragma once
#include <string>

#include "platform/Component.h"

class PrivacyLocalizedText : public platform::Component {
public:
    std::string key;      // empty: the component does nothing
    bool uppper = false;  // capitals by the device's culture

    PrivacyLocalizedText();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;

    // Sets the plain text to the text of `newKey`, as written; `key` stays as it is.
    void setKey(const std::string& newKey);
};
