// A frame's components ask the engine's finders what they need and are answered from what the
// finders kept: once a scene has settled, a frame walks no tree, even while pieces are made and
// freed every frame. A component that searches the tree each frame fails here.
#include <gtest/gtest.h>

#include "FreshProcess.h"
#include "app/GameRegistry.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"

namespace {

// Frames a scene gets to wake, start its routines and show its first windows.
constexpr int SettleFrames = 300;
constexpr int CountedFrames = 120;

struct Case {
    const char* scene;
    bool cascade;  // the level's bottom rows cleared whenever the board rests
};

TEST(FrameTreeWalksTest, SettledFramesWalkNoTree) {
    const Case cases[] = {{"Glade", true}, {"Home", false}, {"Map", false}, {"Start", false}};
    for (const Case& c : cases) {
        platform::EngineOptions options;
        options.seed = 17;
        options.hasSeed = true;
        platform::Engine engine(options);
        platform::PlayerPrefs::DeleteAll();
        FreshProcess();
        RegisterGameComponents();
        engine.LoadSceneNow(c.scene);
        for (int i = 0; i < SettleFrames; ++i) engine.Frame();
        GameSystem* sys = c.cascade ? GameSystem::instance.get() : nullptr;
        if (c.cascade) ASSERT_NE(sys, nullptr) << c.scene << " did not open";
        uint64_t before = engine.TreeWalks();
        int moving = 0;
        for (int i = 0; i < CountedFrames; ++i) {
            if (sys && !sys->isBlocksMoveToAnim())
                for (int y = sys->maxY() - 3; y < sys->maxY(); ++y)
                    for (int x = 0; x < sys->maxX(); ++x) sys->DestroyBlock(x, y);
            if (sys && sys->isBlocksMoveToAnim()) ++moving;
            engine.Frame();
        }
        if (c.cascade) EXPECT_GT(moving, CountedFrames / 2) << "the counted frames were a cascade";
        EXPECT_EQ(engine.TreeWalks() - before, 0u) << c.scene << ": whole-tree walks in " << CountedFrames << " frames";
    }
}

}  // namespace
