/*
 * Passes a picture and a text on to child objects, skipping whatever is missing.
 */
#include "level/panels/UIClickableBlock.h"

#include "platform/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Down does nothing itself; exposing it lets a press bound to that name resolve to a method.
UIClickableBlock::UIClickableBlock() { Expose("Down", &UIClickableBlock::Down); }

void UIClickableBlock::Deserialize(const platform::Fields& f) {
    f.Get("Ground", Ground);
    f.Get("Image", Image);
    f.Get("Text", Text);
    f.Get("Type", Type);
}

void UIClickableBlock::SetImage(const platform::SpriteRef& sprite) {
    if (auto* o = Image.get())
        if (auto* img = o->GetComponent<platform::Image>()) img->sprite = sprite;
}

void UIClickableBlock::SetText(const std::string& text) {
    if (auto* o = Text.get())
        if (auto* t = o->GetComponent<platform::Text>()) t->SetText(text);
}
