/*
 * Holds one line of UTF-8 text, filtered by content type and limit, and mirrors it to the text
 * component and placeholder. Typed text and setter calls go through Set, which cleans, stores,
 * refreshes and then notifies if the text changed. A click takes the EventSystem selection and
 * asks Input for text; Update reads that text until Enter arrives or the selection moves. Each way
 * of losing focus ends in DeactivateInputField, which reports the final text.
 */
#include "platform/ui/InputField.h"

#include <cctype>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {
// UTF-8 continuation bytes have 10 as their top two bits: in E2 82 AC the last two match, so the
// three bytes stay together.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Splits UTF-8 into characters so that limits and deletes never cut one in half.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        // Taking at least one byte guarantees progress on malformed text and means no entry is
        // empty, which Clean relies on when it reads ch[0].
        size_t j = i + 1;
        while (j < s.size() && IsContinuation(static_cast<unsigned char>(s[j]))) ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}
}  // namespace

void InputField::Deserialize(const Fields& f) {
    Selectable::Deserialize(f);
    f.Get("characterLimit", limit_);
    if (limit_ < 0) {
        f.Error("characterLimit", "cannot be negative; no limit is used");
        limit_ = 0;
    }
    std::string type;
    f.Get("contentType", type);
    if (type == "IntegerNumber") contentType = ContentType::IntegerNumber;
    else if (type == "Alphanumeric") contentType = ContentType::Alphanumeric;
    else if (!type.empty() && type != "Standard") f.Error("contentType", "unknown content type; Standard is used");
    f.Get("textComponent", textComponent_);
    f.Get("placeholder", placeholder_);
    f.Get("text", text_);
    f.Get("onValueChanged", boundValueChanged);
    f.Get("onEndEdit", boundEndEdit);
    // Cleaning comes last because it needs the limit and content type. It bypasses Set, so loading
    // notifies nobody.
    text_ = Clean(text_);
}

void InputField::Start() { Refresh(); }

// Rejected characters do not use up the limit: with IntegerNumber and a limit of 3, "a12-34"
// becomes "123".
std::string InputField::Clean(const std::string& text) const {
    std::string out;
    int count = 0;
    for (const std::string& ch : Characters(text)) {
        if (limit_ > 0 && count >= limit_) break;
        unsigned char c = static_cast<unsigned char>(ch[0]);
        if (ch.size() == 1 && (c < 0x20 || c == 0x7f)) continue;  // control characters never enter the text
        if (contentType == ContentType::IntegerNumber && !(std::isdigit(c) || (c == '-' && out.empty()))) continue;
        if (contentType == ContentType::Alphanumeric && !(ch.size() == 1 && std::isalnum(c))) continue;
        out += ch;
        ++count;
    }
    return out;
}

void InputField::SetText(const std::string& text) { Set(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Set(text, false); }

// Running the present text through Set again trims it to the new limit and notifies if that
// shortened it.
void InputField::SetCharacterLimit(int limit) {
    limit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::Set(const std::string& text, bool notify) {
    // The argument may be text_ itself, so the result is built separately before text_ is
    // overwritten.
    std::string clean = Clean(text);
    bool changed = clean != text_;
    text_ = std::move(clean);
    Refresh();
    if (!changed || !notify) return;
    std::string value = text_;  // handlers may set the text again
    std::vector<BoundCall> calls = boundValueChanged;
    InvokeBound(calls, MessageArg(value));
    onValueChanged.Invoke(value);
}

void InputField::Refresh() {
    if (Text* t = textComponent_.get()) t->SetText(text_);
    if (GameObject* p = placeholder_.get()) p->SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    // Update drops the focus when this object is not the selected one, so focusing must also
    // select it.
    EventSystem::SetSelectedGameObject(&gameObject());
    Input::SetTextInputWanted(true);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the handlers run, so a handler that deactivates or disables this field
    // returns early instead of ending the edit twice.
    focused_ = false;
    Input::SetTextInputWanted(false);
    std::string value = text_;
    std::vector<BoundCall> calls = boundEndEdit;
    InvokeBound(calls, MessageArg(value));
    onEndEdit.Invoke(value);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    // A press anywhere else takes the focus away, as on a phone.
    if (EventSystem::SelectedGameObject() != &gameObject()) {
        DeactivateInputField();
        return;
    }
    const std::string& typed = Input::FrameText();
    if (typed.empty()) return;
    // Editing whole characters lets a backspace remove a multi-byte one completely. "ab" with
    // typed "c\bd\n" becomes "abd" and ends; input after the newline is dropped.
    std::vector<std::string> chars = Characters(text_);
    bool ended = false;
    for (const std::string& ch : Characters(typed)) {
        if (ch == "\b") {
            if (!chars.empty()) chars.pop_back();
        } else if (ch == "\n" || ch == "\r") {
            ended = true;
            break;
        } else {
            chars.push_back(ch);
        }
    }
    std::string next;
    for (auto& ch : chars) next += ch;
    // Stored before the edit ends, so onEndEdit receives this frame's typing too.
    SetText(next);
    if (ended) DeactivateInputField();
}

}  // namespace platform
