/*
 * Prepares the scene around the board: it scales or clears the pieces already standing there, adds
 * the level's placed pieces and draws the cell backdrops. Pieces go in and out through the grid's
 * Set, so the slots and the cell codes change together.
 */
#include "level/BoardScene.h"

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/world/SpriteRenderer.h"

using namespace platform;

void BoardScene::TakeScenePieces(GameSystem& sys, bool guided) {
    // Pieces standing in the scene; inactive ones are templates read by the goals, not the board's.
    std::vector<Blocks*> scenePieces;
    // The search also returns inactive objects, so they are filtered out here.
    for (Blocks* b : FindObjectsOfType<Blocks>(true))
        if (b->gameObject().activeInHierarchy()) scenePieces.push_back(b);
    for (Blocks* b : scenePieces) {
        auto& s = b->gameObject().transform.localScale;
        s = {s.x * GameSystem::ScenePieceScale, s.y * GameSystem::ScenePieceScale, s.z};
    }
    if (!guided) {
        for (Blocks* b : scenePieces) {
            Vector2 p = b->pos();
            // The slot is emptied before the object goes, and only if it holds this very piece. A
            // piece without a cell, at (-1, -1), reads as nullptr and skips this.
            if (sys.GetBlocks().At(int(p.x), int(p.y)) == b) sys.GetBlocks().Set(int(p.x), int(p.y), nullptr);
            DestroyImmediate(&b->gameObject());
        }
    }
}

// If a cell is listed twice the first entry wins, because the second finds it taken. A piece that
// could not be made leaves its cell empty.
void BoardScene::Place(GameSystem& sys, const std::vector<LevelDefinitionPlaced>& list) {
    for (auto& p : list)
        if (!sys.GetBlocks().At(p.x, p.y))
            if (Blocks* b = sys.createBlock(p.piece, p.x, p.y, GameSystem::CreateScale))
                sys.GetBlocks().Set(p.x, p.y, b);
}

void BoardScene::DrawCells(GameSystem& sys) {
    if (sys._cellSprite.empty()) return;
    GameObject* holder = Engine::Get().CreateObject("Cells", &sys.gameObject());
    // The block size is in pixels, so it is divided into world units before the share is applied.
    Vector2 size{sys._blockSize.x / Sprite::PixelsPerUnit * GameSystem::CellBackdropShare,
                 sys._blockSize.y / Sprite::PixelsPerUnit * GameSystem::CellBackdropShare};
    for (int y = 0; y < sys._maxY; ++y)
        for (int x = 0; x < sys._maxX; ++x) {
            if (!sys.IsBoardCell(x, y)) continue;
            GameObject* cell = Engine::Get().CreateObject("Cell", holder);
            Vector2 p = sys.blockPos(x, y);
            cell->transform.localPosition = {p.x, p.y, 0};
            auto* sr = cell->AddComponent<SpriteRenderer>();
            sr->SetSprite(sys._cellSprite);
            sr->size = size;
            sr->color = sys._cellColor;
            sr->sortingOrder = GameSystem::CellSortingOrder;
        }
}

void GameSystem::TakeScenePieces(bool guided) { BoardScene::TakeScenePieces(*this, guided); }

void GameSystem::PlacePieces(const std::vector<LevelDefinitionPlaced>& list) { BoardScene::Place(*this, list); }

void GameSystem::DrawCells() { BoardScene::DrawCells(*this); }
