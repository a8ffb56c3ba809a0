/*
 * Makes the flying copy in one call: instantiates it under the canvas, sets its draw order and
 * picture, and places it over the piece. The piece itself is only read, for its sprite and type
 * number, and the BlockToBag on the copy receives both.
 */
#include "level/FlyingPiece.h"

#include "level/BlockToBag.h"
#include "level/Blocks.h"
#include "level/PiecePrototype.h"
#include "platform/Engine.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Canvas.h"
#include "platform/world/Camera.h"

void FlyingPiece::Launch(const platform::TemplateRef& prefab, const Blocks& piece, platform::Vector2 spawnWorld) {
    if (!prefab || !platform::SceneLoader::TemplateExists(prefab.path)) return;
    auto* canvas = platform::FindObjectOfType<platform::Canvas>();
    if (!canvas) return;
    platform::GameObject* copy = platform::SceneLoader::Instantiate(prefab.path, &canvas->gameObject());
    if (!copy) return;
    // Find may return a deeper object of that name, and a sibling index only has meaning under the
    // same parent, hence the parent check. Taking the layer's index pushes the layer one place up,
    // above the copy.
    if (platform::GameObject* windows = canvas->gameObject().Find(WindowsLayer); windows && windows->parent() == &canvas->gameObject())
        copy->SetSiblingIndex(windows->GetSiblingIndex());
    auto* flyer = copy->GetComponent<BlockToBag>();
    if (flyer) flyer->SetSprite(PiecePrototype::SpriteOf(&piece));
    // Anchored at the canvas's lower-left corner, a canvas point is a screen point.
    auto& rect = copy->rect();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = platform::Camera::WorldToScreen(platform::Vector3(spawnWorld));
    if (flyer) flyer->blockType = piece._type;
}
