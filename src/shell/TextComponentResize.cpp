/*
 * Sizes the content to the text's preferred height plus the panel's height, then shifts content
 * and text to match; if an object or the text is missing, the layout stays as it was.
 */
#include "shell/TextComponentResize.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

TextComponentResize::TextComponentResize() { Expose("CallResize", &TextComponentResize::CallResize); }

void TextComponentResize::Deserialize(const platform::Fields& f) {
    f.Get("ChecksPanel", ChecksPanel);
    f.Get("TextComponent", TextComponent);
    f.Get("Content", Content);
    f.Get("coeff", coeff);
}

void TextComponentResize::CallResize() {
    if (!TextComponent || !ChecksPanel || !Content) return;
    auto* text = TextComponent->GetComponent<platform::Text>();
    if (!text) return;
    float panel = ChecksPanel->rect().sizeDelta.y;
    // A text of 600 and a panel of 200 give a content height of 800, placed at -400, with the text
    // at 100. The text moves up by half the panel's height to leave room below it.
    float height = text->PreferredHeight() + panel;
    Content->rect().sizeDelta.y = height;
    Content->rect().anchoredPosition.y = height * -0.5f;
    TextComponent->rect().anchoredPosition.y = panel * 0.5f;
}
