/*
 * Shows and hides a comment panel and, on Commit, copies the typed text into PlayerPrefs before
 * hiding the panel. The constructor exposes the three actions by name.
 */
#include "services/CommitPanel.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/InputField.h"

void CommitPanel::Deserialize(const platform::Fields& f) { f.Get("inputField", inputField); }

CommitPanel::CommitPanel() {
    Expose("Appear", &CommitPanel::Appear);
    Expose("Disappear", &CommitPanel::Disappear);
    Expose("Commit", &CommitPanel::Commit);
}

void CommitPanel::Appear() { gameObject().SetActive(true); }
void CommitPanel::Disappear() { gameObject().SetActive(false); }

void CommitPanel::Commit() {
    // Stays empty when the field reference or its InputField component is absent, so Commit then
    // replaces an earlier comment with an empty string.
    std::string text;
    if (inputField)
        if (auto* field = inputField->GetComponent<platform::InputField>()) text = field->text();
    platform::PlayerPrefs::SetString(CommentKey, text);
    gameObject().SetActive(false);
}
