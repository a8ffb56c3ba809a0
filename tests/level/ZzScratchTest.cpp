#include <gtest/gtest.h>
#include <iostream>
#include "BoardTestSupport.h"
#include "app/GameRegistry.h"
#include "platform/ScriptDriver.h"
#include "level/GameClearCondition_Blocks.h"
TEST(Scratch, Forest) {
    platform::EngineOptions o; o.seed = 1; o.hasSeed = true;
    platform::Engine engine(o);
    platform::PlayerPrefs::DeleteAll();
    GameSystem::Reset();
    RegisterGameComponents();
    platform::PlayerPrefs::SetInt("Tutorial.Play", 1);
    engine.LoadSceneNow("Forest");
    platform::ScriptDriver d(engine);
    d.RunText("autoplay 10\nframes 60");
    GameSystem& g = *GameSystem::instance;
    for (int y = 0; y < g.maxY(); ++y) {
        std::string r;
        for (int x = 0; x < g.maxX(); ++x) {
            Blocks* b = g.GetBlocks().At(x, y);
            r += b ? (b->isAnimation() ? "*" : std::to_string(b->type() % 10)) : ".";
        }
        std::cout << r << "\n";
    }
    std::cout << "timescale " << engine.timeScale << " settled " << g.IsSettled() << " swap " << bool(g._swapTest1) << "\n";
    auto* c = dynamic_cast<GameClearCondition_Blocks*>(g._clearCondition[0].get());
    for (int n : c->_count) std::cout << "count " << n << "\n";
    std::cout << "events " << g._eventObjects.size() << "\n";
}
