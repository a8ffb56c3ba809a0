/*
 * Forwards pictures, texts and the fill to the components of the referenced objects; a setter does
 * nothing when its reference is unset or the object lacks the component.
 */
#include "world/UIBar.h"

#include "platform/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void UIBar::Deserialize(const platform::Fields& f) {
    f.Get("Picture", Picture);
    f.Get("TextMaximum", TextMaximum);
    f.Get("Bar", Bar);
    f.Get("TextCurrent", TextCurrent);
}

void UIBar::SetPicture(const std::string& sprite) {
    if (Picture)
        if (auto* img = Picture->GetComponent<platform::Image>()) img->SetSprite(sprite);
}

void UIBar::SetTextMaximum(const std::string& text) {
    if (TextMaximum)
        if (auto* t = TextMaximum->GetComponent<platform::Text>()) t->SetText(text);
}

// The fraction is done divided by total, so 3 of 4 arrives as 0.75 and fills three quarters.
void UIBar::SetBar(float fraction) {
    if (Bar)
        if (auto* img = Bar->GetComponent<platform::Image>()) img->SetFillAmount(fraction);
}

void UIBar::SetTextCurrent(const std::string& text) {
    if (TextCurrent)
        if (auto* t = TextCurrent->GetComponent<platform::Text>()) t->SetText(text);
}
