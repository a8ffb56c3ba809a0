/*
 * Passes a picture and a text on to two child objects; a missing object or component is skipped
 * silently, so a partly wired cell still works.
 */
#include "level/panels/UIBlock.h"

#include "platform/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void UIBlock::Deserialize(const platform::Fields& f) {
    f.Get("Image", Image);
    f.Get("Text", Text);
}

void UIBlock::SetImage(const platform::SpriteRef& sprite) {
    if (auto* o = Image.get())
        if (auto* img = o->GetComponent<platform::Image>()) img->sprite = sprite;
}

void UIBlock::SetText(const std::string& text) {
    if (auto* o = Text.get())
        if (auto* t = o->GetComponent<platform::Text>()) t->SetText(text);
}
