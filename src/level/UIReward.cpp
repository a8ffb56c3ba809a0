#include "level/UIReward.h"

#include "platform/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void UIReward::Deserialize(const platform::Fields& f) {
    f.Get("Image", Image);
    f.Get("Text", Text);
    // "type" names the component in scene data, so the tag goes by another key.
    f.Get("pieceType", type);
}

void UIReward::SetImage(const platform::SpriteRef& sprite) {
    if (auto* o = Image.get())
        if (auto* img = o->GetComponent<platform::Image>()) img->sprite = sprite;
}

void UIReward::SetText(const std::string& text) {
    if (auto* o = Text.get())
        if (auto* t = o->GetComponent<platform::Text>()) t->SetText(text);
}

// Someone else may have written the cell's text since: it is put back whenever it differs.
void UIReward::ShowKept() {
    if (auto* o = Text.get())
        if (auto* t = o->GetComponent<platform::Text>(); t && t->GetText() != shown_) t->SetText(shown_);
}
