/*
 * Shared helpers for condition displays: they create text and sprite children under this object,
 * rescale the window when a condition is finished, and send a message to the scene's root objects.
 */
#include "level/conditions/ConditionUI.h"

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/world/SpriteRenderer.h"

void ConditionUI::Deserialize(const platform::Fields& f) { f.Get("window", window); }

// Does nothing when no window is set.
void ConditionUI::Finish() {
    if (auto* w = window.get()) w->transform.localScale = {FinishScale, FinishScale, 1};
}

platform::TextMesh* ConditionUI::MakeText(const std::string& strText, platform::Vector2 pos, int size, platform::Color c,
                                          platform::TextMesh::Anchor anchor) {
    auto* o = platform::Engine::Get().CreateObject("Text", &gameObject());
    o->transform.localPosition = {pos.x, pos.y, 0};
    // Divides the scale the new object already has, x and y alike, so the text keeps its
    // proportions; z is left alone.
    o->transform.localScale.x /= TextScaleDivisor;
    o->transform.localScale.y /= TextScaleDivisor;
    auto* mesh = o->AddComponent<platform::TextMesh>();
    mesh->text = strText;
    mesh->fontSize = size;
    mesh->anchor = anchor;
    mesh->color = c;
    return mesh;
}

platform::GameObject* ConditionUI::MakeSprite(const platform::SpriteRef& sprite, platform::Vector2 pos) {
    auto* o = platform::Engine::Get().CreateObject("Sprite", &gameObject());
    o->transform.localPosition = {pos.x, pos.y, 0};
    o->transform.localScale = SpriteScale;
    o->AddComponent<platform::SpriteRenderer>()->sprite = sprite;
    return o;
}

void ConditionUI::BroadcastAll(const std::string& fun, const platform::MessageArg& msg) {
    // Null and dead roots are skipped, and a root with no handler for the message is not an error.
    for (auto* root : platform::Engine::Get().ActiveScene().roots)
        if (root && root->IsAlive()) root->SendMessage(fun, msg, platform::SendMessageOptions::DontRequireReceiver);
}
