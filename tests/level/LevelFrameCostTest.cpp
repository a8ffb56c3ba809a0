// What a window paints for an animating level frame: Glade mid-cascade, drawn layered as the
// window draws it, counted in full screens. The still backdrop (sky, board frame and cells) comes
// from the kept layer in one copy, so only the falling pieces and the HUD are painted again.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "level/GameSystem.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"

using platform::Renderer;

namespace {

// Painted screens an animating frame may cost: no more than a bare clear and one full blended
// texture. The kept layer holds the backdrop and the still HUD; the falling pieces are drawn over
// it. Drawn whole it is over four.
constexpr float AnimatingFrameFills = 2.0f;
constexpr float WholeFrameFills = 4.0f;
constexpr int CascadeFrames = 60;

TEST(LevelFrameCostTest, AnimatingGladeFramePaintsTheBackdropOnceAsACopy) {
    paneltest::Options();  // the game's components
    platform::Engine engine{platform::EngineOptions{}};
    paneltest::ResetLevelState();
    engine.LoadSceneNow("Glade");
    for (int i = 0; i < 600; ++i) engine.Frame();
    GameSystem* sys = GameSystem::instance.get();
    ASSERT_NE(sys, nullptr) << "the Glade level did not open";

    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, Renderer::DesignWidth, Renderer::DesignHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        Renderer layered(sdl);
        float total = 0, worstKept = 0;
        int animating = 0, kept = 0, repainted = 0;
        for (int f = 0; f < CascadeFrames; ++f) {
            if (!sys->isBlocksMoveToAnim())
                for (int y = sys->maxY() - 3; y < sys->maxY(); ++y)
                    for (int x = 0; x < sys->maxX(); ++x) sys->DestroyBlock(x, y);
            engine.Frame();
            layered.Prepare(engine);
            layered.Draw(Renderer::DrawMode::Layered);
            const Renderer::FrameCost& cost = layered.LastFrameCost();
            if (f < 2) continue;  // the first frames paint the layer itself
            ++animating;
            total += cost.fills;
            repainted += cost.layerPainted;
            if (cost.fromLayer >= sys->maxX() * sys->maxY() && !cost.layerPainted) {
                ++kept;
                worstKept = std::max(worstKept, cost.fills);
            }
        }
        EXPECT_GT(kept, animating * 3 / 4) << "the sky, the frame and every cell came from the kept layer";
        EXPECT_LE(worstKept, AnimatingFrameFills);
        EXPECT_LE(repainted, 1) << "a cascade does not churn the layer";
        EXPECT_LE(total / animating, AnimatingFrameFills) << "layer repaints included";

        layered.Prepare(engine);
        layered.Draw();
        EXPECT_GT(layered.LastFrameCost().fills, WholeFrameFills) << "the same frame drawn whole, as a screenshot is";
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace
