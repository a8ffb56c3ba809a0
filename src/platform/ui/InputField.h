// InputField: a one-line text entry (a player's name, a promo code). A tap focuses it; while
// focused it takes the frame's typed text from Input ("\b" deletes, "\n" ends the edit) and
// shows it in its text component, with the placeholder shown only while the text is empty. The
// text never exceeds characterLimit characters (0 = no limit).
#pragma once
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric };
    ContentType contentType = ContentType::Standard;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    std::vector<BoundCall> boundValueChanged;  // "onValueChanged" in data; gets the text
    std::vector<BoundCall> boundEndEdit;       // "onEndEdit" in data; gets the text

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);
    Text* textComponent() const { return textComponent_.get(); }
    GameObject* placeholder() const { return placeholder_.get(); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();  // runs onEndEdit when it was focused

    void Deserialize(const Fields& f) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    std::string text_;
    int limit_ = 0;
    bool focused_ = false;
    Ref<Text> textComponent_;
    Ref<GameObject> placeholder_;
    std::string Clean(const std::string& text) const;
    void Set(const std::string& text, bool notify);
    void Refresh();
};

}  // namespace platform
