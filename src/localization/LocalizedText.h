// LocalizedText: puts the text of its key, in the active language, on the labels of its own
// object (the plain text and the rich text that draws icon tokens). Scenes place it on their
// labels; no code refers to it. It never keeps a text of its own and never writes the store.
#pragma once
#include <string>

#include "platform/Component.h"

class LocalizedText : public platform::Component {
public:
    // The scene whose labels follow a language change at once: the start screen, where the
    // language dropdown lives. Elsewhere a label is resolved once, when it is created. Between
    // changes a label is left alone, so a text that code writes over it (a countdown) stays.
    static constexpr std::string_view LiveScene = "Start";

    std::string key;           // empty: the component does nothing
    bool ToUpperCase = false;  // capitals by the device's culture

    LocalizedText();
    void Deserialize(const platform::Fields& f) override;
    void Awake() override;
    void Update() override;

    // Sets only the plain text, to the text of `newKey`, as written; `key` stays as it is.
    void setKey(const std::string& newKey);

private:
    void Apply();

    const std::string* upperSource_ = nullptr;  // the table text that upper_ capitalises
    int appliedLanguage_ = -1;                  // the language of the text last put on the label
    std::string upper_;
};
