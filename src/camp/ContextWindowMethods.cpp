/*
 * Fills in the labels and picture of one information window and destroys its object on closing or
 * hiding. Each setter skips a part that is not set, so a template may leave out the parts it does
 * not use.
 */
#include "camp/ContextWindowMethods.h"

#include "camp/CampIcons.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ContextWindowMethods::ContextWindowMethods() { Expose("Close", &ContextWindowMethods::Close); }

void ContextWindowMethods::Deserialize(const platform::Fields& f) {
    f.Get("Name", Name);
    f.Get("Description", Description);
    f.Get("DeficitText", DeficitText);
    f.Get("Icon", Icon);
    f.Get("PrefabPanel", PrefabPanel);
    f.Get("delay", delay);
    f.Get("speed", speed);
}

void ContextWindowMethods::OnDisable() {
    // Being disabled can also be a step of a destruction already under way, which must not be
    // started a second time.
    if (!gameObject().IsDestroying()) platform::Destroy(&gameObject());
}

void ContextWindowMethods::Close() { platform::Destroy(&gameObject()); }
void ContextWindowMethods::SetContextName(const std::string& text) {
    if (Name) Name->SetText(text);
}
void ContextWindowMethods::SetContextDesription(const std::string& text) {
    if (Description) Description->SetText(text);
}
void ContextWindowMethods::SetDeficitText(const std::string& text) {
    if (DeficitText) DeficitText->SetText(text);
}
void ContextWindowMethods::SetIcon(PersonResources::AvailibleResources kind) {
    if (auto* i = Icon.get()) {
        const std::string& id = CampIcons::Sprite(kind);
        // A kind without a picture id leaves the template's own picture in place.
        if (!id.empty()) i->SetSprite(id);
    }
}
