/*
 * Settles attacks between enemy pieces and the survivor, in both directions. A match pass reports
 * its removals to Strike, which passes the surplus to the matching conditions on the first over
 * condition's object. Use works the other way: it spends the armed lance or torch on the enemy
 * piece under a point. The GameSystem methods at the end only forward to these functions.
 */
#include "level/BoardBoosts.h"

#include <string>
#include <vector>

#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "level/conditions/GameOverCondition.h"
#include "platform/Engine.h"

using namespace platform;

void BoardBoosts::Strike(GameSystem& sys, int removed, int lastType) {
    if (removed <= 2 || !GameSystem::IsEnemyType(lastType) || sys._overCondition.empty() || !sys._overCondition[0])
        return;
    GameObject& target = sys._overCondition[0]->gameObject();
    std::vector<GameOverCondition*> takers;
    for (auto* c : target.GetComponents<GameOverCondition>())
        if (c->AttackReferenceType() == lastType) takers.push_back(c);
    if (takers.empty()) return;
    // Three removed pieces strike with 1, five with 3. All takers get their count before the
    // single message goes out and lose it afterwards, so it stands only while the message is
    // handled.
    for (auto* c : takers) c->SetCountAttack(removed - 2);
    target.SendMessage("message", std::to_string(lastType), SendMessageOptions::RequireReceiver);
    // Handling the message may have ended a condition, so each is checked before it is touched
    // again.
    for (auto* c : takers)
        if (c->IsAlive()) c->SetCountAttack(0);
}

void BoardBoosts::Use(GameSystem& sys, Vector2 worldPoint) {
    Blocks* p = sys.indexBlock(worldPoint);
    // A miss or a harmless piece returns early and leaves the boost armed.
    if (!p || !GameSystem::IsEnemyType(p->type())) return;
    if (sys.boostIndex == GameSystem::LanceIndex) {
        sys.DestroyBlock(p);
        sys.CloseBoostTutor();
        sys._boostOn = false;
        if (GameSystem::Apply) GameSystem::Apply(GameSystem::LanceKind);
    } else if (sys.boostIndex == GameSystem::TorchIndex) {
        Vector2 cell = p->pos();
        int c = int(cell.x), r = int(cell.y);
        int secondCell = sys.GetBlocks().Codes().TorchSecond(c, r, GameSystem::IsEnemyType);
        // The second target is looked up before the first is destroyed, while the board is still
        // unchanged. The index counts row by row: on a board 7 wide, 16 is column 2, row 2; a
        // negative one means no second target.
        Blocks* second = secondCell < 0 ? nullptr : sys._boards.At(secondCell % sys._maxX, secondCell / sys._maxX);
        sys.DestroyBlock(p);
        // The torch is spent whenever it burned an enemy, a lone one on the bottom row included.
        sys._boostOn = false;
        if (GameSystem::Apply) GameSystem::Apply(GameSystem::TorchKind);
        if (second) sys.DestroyBlock(second);
    }
}

void BoardBoosts::CloseTutorial() {
    Engine::Get().VisitAll(true, [](GameObject* o) {
        for (auto& c : o->Components())
            if (c->IsAlive() && c->TypeName() == "TutorialBoostUsage") c->ReceiveMessage("Close", {});
    });
}

void GameSystem::EnemyStrike(int removed, int lastType) { BoardBoosts::Strike(*this, removed, lastType); }

void GameSystem::DestroyByBoost() { BoardBoosts::Use(*this, BoostPoint()); }

void GameSystem::CloseBoostTutor() { BoardBoosts::CloseTutorial(); }
