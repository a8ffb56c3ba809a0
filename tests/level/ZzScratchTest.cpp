/*
 * Plays one level with a greedy search over single swaps and records the commands it ran, so that
 * the same play can be repeated as a script. Each round copies the board into a grid of type
 * numbers, tries every swap of neighbours on that copy, rates the result against the types the
 * level's goals ask for, and sends the best swap to the real game through the script driver. The
 * commands and the change in resources go to a text file, and a picture of the final state goes to
 * standard output. Nothing is asserted, so the result has to be read from that output.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <iostream>
#include <set>
#include "BoardTestSupport.h"
#include "app/GameRegistry.h"
#include "platform/ScriptDriver.h"
#include "platform/SceneManager.h"
#include "level/GameClearCondition_Blocks.h"
#include "level/GameClearCondition_Collect.h"
#include "level/PiecePrototype.h"
#include "services/UnityAds.h"
#include "survivor/PersonResources.h"
#include "survivor/ResourceAdapter.h"
using namespace platform;
namespace {
// Block goals add only entries whose count is above zero, while collect goals add every entry that
// is set. Other kinds of condition are passed over, so the set can be empty, and then no run earns
// the goal rate in Score.
std::set<int> GoalTypes(GameSystem& g) {
    std::set<int> out;
    for (auto& c : g._clearCondition) {
        if (auto* b = dynamic_cast<GameClearCondition_Blocks*>(c.get()))
            for (size_t i = 0; i < b->_blocks.size(); ++i) if (b->_blocks[i] && b->_count[i] > 0) out.insert(b->_blocks[i]->_type);
        if (auto* b = dynamic_cast<GameClearCondition_Collect*>(c.get()))
            for (auto& p : b->_blocks) if (p) out.insert(p->_type);
    }
    return out;
}
// Adds up all horizontal and vertical runs of three or more equal types on a row-major grid. A run
// of a goal type earns 10 * (len - 2), so 10 for three and 20 for four; an enemy run earns 2 and
// any other 1, whatever its length. A cell lying in both a row run and a column run counts in
// both. Pieces that would fall afterwards are not considered.
int Score(const std::vector<int>& t, int w, int h, const std::set<int>& goals) {
    int s = 0;
    auto run = [&](int len, int type) { if (len >= 3) s += goals.count(type) ? 10 * (len - 2) : (GameSystem::IsEnemyType(type) ? 2 : 1); };
    // x runs up to w itself so that the last run of a row is closed at the edge, and testing x < w
    // first keeps the index inside the row. Negative cells never extend a run, so each stays at
    // length one and scores nothing.
    for (int y = 0; y < h; ++y) { int len = 1; for (int x = 1; x <= w; ++x) { if (x < w && t[y*w+x] >= 0 && t[y*w+x] == t[y*w+x-1]) ++len; else { run(len, t[y*w+x-1]); len = 1; } } }
    for (int x = 0; x < w; ++x) { int len = 1; for (int y = 1; y <= h; ++y) { if (y < h && t[y*w+x] >= 0 && t[y*w+x] == t[(y-1)*w+x]) ++len; else { run(len, t[(y-1)*w+x]); len = 1; } } }
    return s;
}
}
// Steered by environment variables; LEVEL must be set, since it names both the scene to load and
// the output file.
TEST(Scratch, Generate) {
    const char* name = getenv("LEVEL");
    bool lose = getenv("LOSE") != nullptr;
    // The recorded swaps name cells, so they only fit a board that is dealt the same way; hence
    // the fixed seed.
    EngineOptions o; o.seed = 1; o.hasSeed = true; o.dataDir = "";
    Engine engine(o);
    PlayerPrefs::DeleteAll(); GameSystem::Reset(); RegisterGameComponents();
    // Written after DeleteAll, which would wipe it, and before the scene loads.
    if (getenv("HEALTH")) PlayerPrefs::SetInt("health", atoi(getenv("HEALTH")));
    engine.LoadSceneNow(name);
    ScriptDriver d(engine);
    // These settings also open the written file, so a replay begins from the same preferences.
    std::string pre = "set-pref int Bush.Tutorial.Step.2 1\nset-pref int Bush.Tutorial.Step.3.Bush 1\nset-pref int Tutorial.Play 1\nset-pref int Bush.FirstTimeReward 1\n";
    pre += "autoplay 0\n";
    d.RunText(pre);
    // Taken after the preparation script, so the differences reported later come from the play
    // alone.
    std::vector<int> before(PersonResources::KindCount);
    for (int k = 0; k < PersonResources::KindCount; ++k) before[k] = PersonResources::GetResource(PersonResources::AvailibleResources(k));
    std::string lines;
    for (int n = 0; n < 60 && !GameSystem::EndWindowOpen(); ++n) {
        GameSystem& g = *GameSystem::instance;
        if (GameSystem::EndWindowOpen()) break;
        int w = g.maxX(), h = g.maxY();
        std::vector<int> t(w*h, -1);
        // Match-3 pieces keep their type, an empty cell stays -1, and other pieces become -2 -
        // type: type 3 gives -5. Score treats negatives as never matching.
        for (int y = 0; y < h; ++y) for (int x = 0; x < w; ++x) if (Blocks* b = g.GetBlocks().At(x, y)) t[y*w+x] = b->UseType()==Blocks::USETYPE::MATCH3 ? b->type() : -2 - b->type();
        auto goals = GoalTypes(g);
        int best = -1000, bx=0,by=0,cx=0,cy=0;
        // Looking only right and down visits each neighbouring pair once.
        for (int y = 0; y < h; ++y) for (int x = 0; x < w; ++x) for (auto [dx,dy] : {std::pair{1,0},std::pair{0,1}}) {
            int nx=x+dx, ny=y+dy; if (nx>=w||ny>=h) continue;
            Blocks* a = g.GetBlocks().At(x,y); Blocks* b = g.GetBlocks().At(nx,ny);
            if (!a||!b||!a->_canMove||!b->_canMove) continue;
            std::swap(t[y*w+x], t[ny*w+nx]);
            int s = Score(t,w,h,goals);
            // The copy must be put back before the next candidate, or later swaps would be rated
            // on a board that does not exist.
            std::swap(t[y*w+x], t[ny*w+nx]);
            {
                std::set<int> all; for (int v : t) all.insert(v);
                std::swap(t[y*w+x], t[ny*w+nx]);
                bool anyLine = Score(t, w, h, all) > 0;
                std::swap(t[y*w+x], t[ny*w+nx]);
                if (!anyLine) continue;
            }
            if (!getenv("ENEMY") && !lose && s <= 0) continue;
            if (getenv("ENEMY")) {
                std::set<int> enemies{0, 100, 101};
                s = Score(t, w, h, enemies) * 0;  // placeholder
                std::swap(t[y*w+x], t[ny*w+nx]);
                int e = 0;
                for (int k : {0, 100, 101}) { std::set<int> one{k}; e += Score(t, w, h, one) > 0 ? 100 : 0; }
                std::swap(t[y*w+x], t[ny*w+nx]);
                s = e + 1;
            } else if (lose) s = 1000 - s;
            // Under LOSE the score is turned round as 1000 - s, so a plain line (999) beats a goal
            // line (990). The strict comparison keeps the first of equal swaps in scan order.
            if (s > best) { best=s; bx=x;by=y;cx=nx;cy=ny; }
        }
        // No swap qualified, so the game is given an automatic step instead, which is recorded too
        // and uses up one of the 60 rounds.
        if (best <= -1000) { d.RunText("autoplay 0"); lines += "autoplay 0\n"; continue; }
        std::string cmd = "swap " + std::to_string(bx)+" "+std::to_string(by)+" "+std::to_string(cx)+" "+std::to_string(cy);
        int rc = d.RunText(cmd);
        lines += cmd + "\n";
        if (rc) { std::cout << "FAILED " << cmd << "\n"; break; }
    }
    // The end window may open only some time after the last move, so the waits are recorded as
    // well.
    for (int i = 0; i < 40 && !GameSystem::EndWindowOpen(); ++i) { d.RunText("wait 5"); lines += "wait 5\n"; }
    d.RunText("frames 10");
    std::cout << "LINES\n" << lines << "END\n";
    // The suffix follows the LOSE setting, not how the play ended: LEVEL=Bush gives
    // /tmp/gen_Bush_win.txt.
    std::ofstream out(std::string("/tmp/gen_") + name + (lose ? "_loss" : "_win") + ".txt");
    out << pre << lines;
    for (int k = 0; k < PersonResources::KindCount; ++k) {
        int now = PersonResources::GetResource(PersonResources::AvailibleResources(k));
        if (now != before[k]) out << "#GAIN " << PersonResources::Name(PersonResources::AvailibleResources(k)) << " " << now - before[k] << "\n";
    }
    for (int k = 0; k < PersonResources::KindCount; ++k) {
        int now = PersonResources::GetResource(PersonResources::AvailibleResources(k));
        if (now != before[k]) std::cout << "GAIN " << PersonResources::Name(PersonResources::AvailibleResources(k)) << " " << now - before[k] << " total " << now << "\n";
    }
    auto vis = [&](const char* p) { GameObject* o = ScriptDriver::ObjectAtPath(p); return o && o->activeInHierarchy(); };
    for (auto& c : GameSystem::instance->_overCondition) std::cout << "OVER " << int(c->overType()) << " " << c->isOver() << "\n";
    std::cout << "SETTLED " << GameSystem::instance->IsSettled() << " moving " << GameSystem::instance->isBlocksMoveToAnim() << " full " << GameSystem::instance->CheckFieldStable() << " death " << bool(GameSystem::instance->DeathWindow) << "\n";
    { GameSystem& g = *GameSystem::instance;
      std::cout << "HASMOVE " << g.HasAvailableMove() << " hints " << g.GetAllAvailableMoves().size() << " hinted " << bool(g.HighlightedBlock) << " active " << g.HintActiveNow << "\n";
      // A space is a cell outside the board and a dot an empty one. Types wrap at 36, so 10 prints
      // as a and 100 as s.
      for (int y = 0; y < g.maxY(); ++y) { std::string r; for (int x = 0; x < g.maxX(); ++x) { Blocks* b = g.GetBlocks().At(x,y); r += !g.IsBoardCell(x,y) ? " " : b ? std::string(1, "0123456789abcdefghijklmnopqrstuvwxyz"[b->type() % 36]) : "."; } std::cout << "ROW " << r << "\n"; }
      // These frames advance the game, so everything printed from here on describes a later state
      // than the lines above.
      for (int i = 0; i < 40; ++i) { engine.Frame(); if (g.IsSettled()) std::cout << "SETTLEDNOW frame " << i << " dw " << g.DeathWindow->activeSelf() << " video " << GameSystem::RewardedVideoOnScreen() << " cp " << GameSystem::CalledPre << " moving " << g.isBlocksMoveToAnim() << "\n"; if (i % 4 == 0) std::cout << "T score " << g.nowScore() << " swap " << bool(g._swapTest1) << " touched " << g._touched << " upd " << g._updateHint << "\n"; }
      for (int i = 0; i < 3; ++i) { engine.Frame(); Blocks* b = g.GetBlocks().At(2, 1); if (b) std::cout << "F " << b->gameObject().transform.localPosition.y << " anim " << b->isAnimation() << " scale " << b->gameObject().transform.localScale.x << " drop " << b->dropAnimation << "\n"; }
      // Lists the pieces still animating after those 43 extra frames, with where they are and
      // where they are heading.
      for (int y = 0; y < g.maxY(); ++y) for (int x = 0; x < g.maxX(); ++x) if (Blocks* b = g.GetBlocks().At(x, y); b && b->isAnimation())
        std::cout << "STUCK " << x << "," << y << " type " << b->type() << " enabled " << b->enabled() << " active " << b->gameObject().activeInHierarchy()
                  << " pos " << b->gameObject().transform.localPosition.x << "," << b->gameObject().transform.localPosition.y << " to " << b->_moveTo.x << "," << b->_moveTo.y << " cell " << b->pos().x << "," << b->pos().y << " name " << b->gameObject().name() << "\n"; }
    std::cout << "STATE called " << GameSystem::instance->Called << " death " << GameSystem::instance->CalledDeath << " open " << GameSystem::EndWindowOpen() << " ts " << engine.timeScale << " scene " << SceneManager::ActiveSceneName() << "\n";
    std::cout << "END " << vis("Canvas/Panels/EndWindow") << " DEATH " << vis("Canvas/Panels/DeathWindow") << " POST " << vis("Canvas/Panels/PostEndWindow") << "\n";
}
