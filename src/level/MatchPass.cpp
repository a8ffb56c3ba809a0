#include "level/MatchPass.h"

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "level/LevelSounds.h"
#include "level/conditions/GameClearCondition.h"
#include "level/conditions/GameOverCondition.h"
#include "platform/GameObject.h"

using namespace platform;

GameSystem::MatchResult MatchPass::Groups(const BoardGrid& grid) {
    // Every cell counts, so a piece passing through a blank cell lines up where it stands.
    return ToPieces(grid.Codes().FindMatches(), grid);
}

GameSystem::MatchResult MatchPass::ToPieces(const CellBoard::Scan& scan, const BoardGrid& grid) {
    GameSystem::MatchResult result;
    auto carry = [&](const std::vector<CellBoard::Group>& from, std::vector<GameSystem::Group>& to) {
        to.reserve(from.size());
        for (const auto& g : from) {
            GameSystem::Group& out = to.emplace_back();
            out.reserve(g.size());
            for (int cell : g)
                if (Blocks* b = grid.At(cell % grid.cols(), cell / grid.cols())) out.push_back(b);
        }
    };
    carry(scan.lines, result.first);
    carry(scan.crossings, result.second);
    return result;
}

void MatchPass::Run(GameSystem& sys) {
    // Most passes meet a board with no line and no swap to settle: nothing to do, whether or not
    // pieces glide, so the cheaper question comes first.
    if (!sys._swapTest1 && !sys._boards.Codes().AnyLine()) return;
    if (sys.isBlocksMoveToAnim()) return;
    CellBoard::Scan scan = sys._boards.Codes().FindMatches();
    GameSystem::MatchResult found = ToPieces(scan, sys._boards);
    auto& lines = found.first;
    auto& crossings = found.second;

    auto tally = [&sys](const std::vector<GameSystem::Group>& groups) {
        for (const GameSystem::Group& g : groups) {
            for (Blocks* p : g) {
                Vector3 w = p->gameObject().Position();
                GameClearCondition::FakeBlock_SpawnPos = {w.x, w.y};
            }
            if (g.size() >= 3)
                for (size_t i = 0; i + 2 < g.size(); ++i) sys.EventThrow_RemoveThreeorMoreBlockType(g.back()->type());
        }
    };
    tally(lines);
    tally(crossings);

    if (sys._swapTest1) {
        if (!lines.empty() || !crossings.empty()) {
            // The message reaches every component of an object, so an object that holds both a
            // moves limit and a turns goal is told once: each condition counts the swap once.
            std::vector<GameObject*> told;
            auto tell = [&](GameObject& o) {
                if (std::find(told.begin(), told.end(), &o) != told.end()) return;
                told.push_back(&o);
                o.SendMessage("message", "move", SendMessageOptions::RequireReceiver);
            };
            for (auto& c : sys._overCondition)
                if (c && c->overType() == GameOverCondition::OverType::MOVE) tell(c->gameObject());
            for (auto& c : sys._clearCondition)
                if (c && c->clearType() == GameClearCondition::ClearType::TURNS) tell(c->gameObject());
        } else if (Blocks* a = sys._swapTest1.get(); a && !a->IsDestroying()) {
            // A partner that went during the swap (a bomb firing) leaves nothing to swap back.
            if (Blocks* b = sys._swapTest2.get(); b && !b->IsDestroying()) sys.swapBlock(a, b);
        }
        sys._swapTest1 = nullptr;
        sys._swapTest2 = nullptr;
    }

    // The swap's pieces, by the cells they stand in now, choose where a special appears.
    auto cellOf = [&sys](const Ref<Blocks>& r) {
        Blocks* b = r.get();
        if (!b) return -1;
        Vector2 p = b->pos();
        int x = int(p.x), y = int(p.y);
        return sys._boards.At(x, y) == b ? y * sys._maxX + x : -1;
    };
    int moved1 = cellOf(sys._lastMovedBlock1), moved2 = cellOf(sys._lastMovedBlock2);
    int removed = 0;
    int lastType = 0;
    auto remove = [&](const GameSystem::Group& g, const CellBoard::Group& cells, bool crossing) {
        CellBoard::Special kind = CellBoard::SpecialOf(cells, crossing);
        int target = CellBoard::SpecialCell(cells, moved1, moved2);
        for (Blocks* p : g) {
            ++removed;
            lastType = p->type();
            sys.noticeDestroyToNearBlock(p);
            sys.DestroyBlock(p);
        }
        const std::vector<TemplateRef>* list = kind == CellBoard::Special::Line    ? &sys._match4
                                               : kind == CellBoard::Special::Bomb  ? &sys._match5
                                               : kind == CellBoard::Special::Cross ? &sys._matchCross
                                                                                   : nullptr;
        int x = target % sys._maxX, y = target / sys._maxX;
        if (!list || list->empty() || sys._boards.At(x, y)) return;
        if (Blocks* b = sys.createBlock(*list, x, y)) sys._boards.Set(x, y, b);
    };
    for (size_t i = 0; i < lines.size(); ++i) remove(lines[i], scan.lines[i], false);
    for (size_t i = 0; i < crossings.size(); ++i) remove(crossings[i], scan.crossings[i], true);
    if (removed > 2) {
        sys.EnemyStrike(removed, lastType);
        LevelSounds::PlayMatch(sys, lastType, removed - 2);
    }
    if (removed >= 1) {
        sys._score += GameSystem::MatchScore * removed;
        sys.EventThrow_UpdateScore();
    }
}

void GameSystem::Update3Match() { MatchPass::Run(*this); }

GameSystem::MatchResult GameSystem::match3Check(const Grid& grid) const { return MatchPass::Groups(grid); }
