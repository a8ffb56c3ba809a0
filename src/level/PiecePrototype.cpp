/*
 * Builds inactive template copies and reads pictures from pieces. Make puts each copy under one
 * holder object per owner, created on first use and found by name afterwards. Each call makes a
 * new copy, so callers should keep the result.
 */
#include "level/PiecePrototype.h"

#include "level/Blocks.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/world/SpriteRenderer.h"

using platform::GameObject;

Blocks* PiecePrototype::Make(const platform::TemplateRef& templ, GameObject& owner) {
    if (!templ) return nullptr;
    GameObject* holder = owner.Find(HolderName);
    if (!holder) {
        holder = platform::Engine::Get().CreateObject(HolderName, &owner);
        // The holder is switched off before a copy is instantiated under it, so the copy is never
        // active in the scene.
        holder->SetActive(false);
    }
    GameObject* copy = platform::SceneLoader::Instantiate(templ.path, holder);
    if (!copy) return nullptr;
    auto* piece = copy->GetComponent<Blocks>();
    if (!piece) platform::Log::Error(owner.Path() + ": template \"" + templ.path + "\" holds no piece");
    return piece;
}

std::vector<platform::Ref<Blocks>> PiecePrototype::MakeAll(const std::vector<platform::TemplateRef>& templs,
                                                          GameObject& owner) {
    std::vector<platform::Ref<Blocks>> out;
    out.reserve(templs.size());
    // A failed template still adds an empty entry, so out[i] keeps matching templs[i].
    for (auto& t : templs) out.emplace_back(Make(t, owner));
    return out;
}

platform::SpriteRef PiecePrototype::SpriteOf(const Blocks* piece) {
    if (!piece) return nullptr;
    if (auto* r = piece->_sprite.get(); r && r->sprite) return r->sprite;
    if (auto* r = piece->gameObject().GetComponent<platform::SpriteRenderer>(); r && r->sprite) return r->sprite;
    if (!piece->_normal.empty()) return platform::Sprite::Get(piece->_normal);
    return nullptr;
}
