/*
 * Builds board pieces from templates and picks which template to use. Draw chooses an index, at
 * random or through the first-fill rule, and hands that template to Make, which instantiates,
 * places and scales the piece. The two createBlock overloads of GameSystem lead here: one names a
 * template, the other passes a list.
 */
#include "level/PieceMaker.h"

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "level/board/LevelSetup.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/world/SpriteRenderer.h"

using namespace platform;

Blocks* PieceMaker::Make(GameSystem& sys, const TemplateRef& templ, int x, int y, float k) {
    GameObject* o = SceneLoader::Instantiate(templ.path, &sys.gameObject());
    if (!o) return nullptr;
    Blocks* b = o->GetComponent<Blocks>();
    if (!b) {
        Log::Error("GameSystem: the template \"" + templ.path + "\" has no Blocks component");
        DestroyImmediate(o);
        return nullptr;
    }
    b->init(&sys);
    b->movePos(x, y);
    Vector2 p = sys.blockPos(x, y);
    o->transform.localPosition = {p.x, p.y, 0};
    // This divisor stands in when the piece has no sprite or the sprite's width is zero.
    float r = 100;
    if (SpriteRenderer* sr = b->_sprite.get())
        if (sr->sprite && sr->sprite->PixelSize().x > 0) r = sr->sprite->PixelSize().x;
    // Resin uses its own factor and ignores k.
    float factor = b->type() == GameSystem::ResinType ? GameSystem::ResinScale : k;
    // Both axes divide by the sprite's width: an 80-unit cell and a 160-pixel sprite give 80 / 160
    // = 0.5, times the factor.
    o->transform.localScale = {sys._blockSize.x / r * factor, sys._blockSize.y / r * factor, 1};
    b->previewPos_Y = o->Position().y;
    return b;
}

Blocks* PieceMaker::Draw(GameSystem& sys, const std::vector<TemplateRef>& list, int x, int y, bool firstFill) {
    if (list.empty()) return nullptr;
    int index = Random::Range(0, int(list.size()));
    if (firstFill) {
        // Types of the templates are read once per list from a made piece of each.
        auto typeOf = [&sys, &list](int i) {
            const TemplateRef& t = list[size_t(i)];
            auto it = sys.templateTypes_.find(t.path);
            if (it != sys.templateTypes_.end()) return it->second;
            int type = LevelSetup::NoNeighbour;
            // The probe exists just long enough to read its type. The answer is cached by template
            // path, so later draws, even from another list, build no probe for it. A template that
            // yields no piece is cached as NoNeighbour.
            if (GameObject* probe = SceneLoader::Instantiate(t.path, nullptr)) {
                if (Blocks* pb = probe->GetComponent<Blocks>()) type = pb->type();
                DestroyImmediate(probe);
            }
            sys.templateTypes_[t.path] = type;
            return type;
        };
        LevelSetup::Neighbours near;
        // The offsets pair up by index: x - 1, x + 1, y - 1, y + 1.
        const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
        for (size_t i = 0; i < near.size(); ++i) {
            Blocks* n = sys.GetBlocks().At(x + dx[i], y + dy[i]);
            near[i] = n ? n->type() : LevelSetup::NoNeighbour;
        }
        index =
            LevelSetup::FirstFillPick(index, int(list.size()), near, typeOf, [](int n) { return Random::Range(0, n); });
    }
    return Make(sys, list[size_t(index)], x, y, GameSystem::CreateScale);
}

Blocks* GameSystem::createBlock(const TemplateRef& templ, int x, int y, float k) {
    return PieceMaker::Make(*this, templ, x, y, k);
}

Blocks* GameSystem::createBlock(const std::vector<TemplateRef>& list, int x, int y) {
    // The neighbour rule applies only while no guided board is active and the field has not yet
    // been full.
    return PieceMaker::Draw(*this, list, x, y, !GuidedBoardActive() && !_isFieldFull);
}
