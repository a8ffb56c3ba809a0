// The windows that stop play on a small board: the bleeding explanation keeps its pause while the
// no-move banner fades, and a board whose play a window has decided is neither reshuffled nor
// bannered behind that window.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "level/panels/UITurnsEnd.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "survivor/BleedOrPoisonPanel.h"

using leveltest::Board;
using leveltest::Window;
using Over = GameOverCondition::OverType;
using Clear = GameClearCondition::ClearType;

namespace {

// Opens the explanation panel from inside a frame's update, as an enemy strike of the game
// process does: the banner's fade step runs later in the same frame.
class OpensPanel : public platform::Component {
public:
    platform::Ref<BleedOrPoisonPanel> panel;
    bool armed = false;
    void Update() override {
        if (!armed) return;
        armed = false;
        panel->Appear();
    }
};

// A fading no-move banner as the level scenes give it: its own image, no wait before the fade.
platform::GameObject* Banner(Board& b) {
    platform::GameObject* o = Window(b, "TurnsEnd");
    auto* image = o->AddComponent<platform::Image>();
    image->color = {1, 1, 1, 1};
    auto* banner = o->AddComponent<UITurnsEnd>();
    banner->image = image;
    banner->delay = 0;
    banner->speed = 1;  // fades within a second of game time
    return o;
}

}  // namespace

TEST(LevelWindows, TheBleedingPanelKeepsTheGamePausedWhileTheNoMoveBannerFades) {
    Board b({"ABC", "BCA", "CAB"});
    platform::Time::SetTimeScale(1);
    platform::GameObject* banner = Banner(b);
    b.sys->TurnsEnd = banner;
    platform::GameObject* panelObject = Window(b, "BleedOrPoisonInfo");
    auto* panel = panelObject->AddComponent<BleedOrPoisonPanel>();
    auto* opener = b.engine->CreateObject("Strike")->AddComponent<OpensPanel>();
    opener->panel = panel;

    // The dead board shows the banner and reshuffles; the banner starts fading.
    b.sys->_updateHint = true;
    b.sys->UpdateHint();
    ASSERT_TRUE(banner->activeSelf());
    for (int i = 0; i < 3; ++i) b.engine->Frame();
    platform::Ref<platform::GameObject> stillThere(banner);
    ASSERT_TRUE(stillThere);

    opener->armed = true;
    b.engine->Frame();
    ASSERT_TRUE(panelObject->activeSelf());
    float pausedAt = platform::Time::Now();
    for (int i = 0; i < 120; ++i) b.engine->Frame();
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    EXPECT_EQ(platform::Time::Now(), pausedAt) << "game time ran on under the pausing panel";

    // OK lifts the pause; the banner then finishes its fade and goes.
    panel->Close();
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    for (int i = 0; i < 600 && stillThere; ++i) b.engine->Frame();
    EXPECT_FALSE(stillThere);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST(LevelWindows, ADecidedPlayLeavesTheDeadBoardAsItIsBehindItsWindow) {
    struct Case {
        const char* name;
        bool won, outOfMoves;
    };
    const Case cases[] = {{"win window", true, false}, {"out-of-moves offer", false, true}};
    for (const Case& c : cases) {
        Board b({"ABC", "BCA", "CAB"});
        platform::GameObject* death = Window(b, "DeathWindow");
        platform::GameObject* post = Window(b, "PostEndWindow");
        platform::GameObject* end = Window(b, "EndWindow");
        platform::GameObject* banner = Window(b, "TurnsEnd");
        b.sys->DeathWindow = death;
        b.sys->PostEndWindow = post;
        b.sys->EndWindow = end;
        b.sys->TurnsEnd = banner;
        b.AddClear(Clear::SCORE)->clear = c.won;
        b.AddOver(Over::MOVE)->over = c.outOfMoves;
        auto before = b.Rows();
        // The last swap asked for a move check: it falls in the same tick as the decision.
        b.sys->_updateHint = true;
        b.sys->GameProcessTick();
        EXPECT_TRUE((c.won ? end : death)->activeSelf()) << c.name;
        EXPECT_FALSE(banner->activeSelf()) << c.name;
        EXPECT_EQ(b.Rows(), before) << c.name;
        for (int i = 0; i < 5; ++i) b.sys->GameProcessTick();
        EXPECT_FALSE(banner->activeSelf()) << c.name;
        EXPECT_EQ(b.Rows(), before) << c.name;
    }
}

TEST(LevelWindows, TheMoveCheckWaitingBehindTheOfferRunsOnceTheOfferIsTaken) {
    Board b({"ABC", "BCA", "CAB"});
    platform::GameObject* death = Window(b, "DeathWindow");
    b.sys->DeathWindow = death;
    b.sys->PostEndWindow = Window(b, "PostEndWindow");
    b.sys->EndWindow = Window(b, "EndWindow");
    platform::GameObject* banner = Window(b, "TurnsEnd");
    b.sys->TurnsEnd = banner;
    auto* moves = b.AddOver(Over::MOVE);
    moves->over = true;
    b.sys->_updateHint = true;
    b.sys->GameProcessTick();
    ASSERT_TRUE(death->activeSelf());
    EXPECT_FALSE(banner->activeSelf());
    // Five more moves: the offer goes, and the dead board is bannered and reshuffled.
    moves->over = false;
    GameSystem::CalledPre = true;
    b.sys->GameProcessTick();
    EXPECT_FALSE(death->activeSelf());
    EXPECT_TRUE(banner->activeSelf());
}
