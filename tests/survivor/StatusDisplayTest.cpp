/*
 * Checks what the status widgets show: bars, the warning strip, the two windows that freeze the
 * game, the health alarm and the coma panel. Each test builds a small object tree by hand, wires
 * the widget's fields, sets the static survivor or coma state, and then runs frames or calls
 * Update directly. Results are read from the text, image, button and animator components and from
 * the time scale. The widgets take their data from the static state, so nothing has to be passed
 * to them after a change.
 */
#include <gtest/gtest.h>

#include <string>

#include "localization/Localizator.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "survivor/BarSheduler.h"
#include "survivor/BleedOrPoisonPanel.h"
#include "survivor/ComaSheduler.h"
#include "survivor/ComaSpeedUpDisabler.h"
#include "survivor/HealthWarn.h"
#include "survivor/ResourcesDescription.h"
#include "survivor/WarningPrefabShedule.h"
#include "SurvivorTestSupport.h"

using platform::GameObject;
using platform::Image;
using platform::Text;

namespace {

// Builders for the two widgets most tests use. The language is fixed to English because the strip
// is compared with translated words such as "Bleeding".
class StatusDisplayTest : public survivortest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Localizator::ChangeLanguage(static_cast<int>(Localizator::Language::English));
    }
    // A bar with a fill image and a counter text.
    BarSheduler* MakeBar(BarSheduler::BarAvailible which, float fill) {
        // The widget sits on the root, with the fill and the counter as children. All fields are
        // wired before the first frame runs, and the given fill is where the easing starts.
        GameObject* root = engine->CreateObject("Bar");
        GameObject* fillObject = engine->CreateObject("Fill", root);
        GameObject* countObject = engine->CreateObject("Count", root);
        auto* image = fillObject->AddComponent<Image>();
        image->SetFillAmount(fill);
        auto* bar = root->AddComponent<BarSheduler>();
        bar->Bar = image;
        bar->Count = countObject->AddComponent<Text>();
        bar->CurrentBar = static_cast<int>(which);
        return bar;
    }
    // The panel and the text are separate objects under the widget, so both can be hidden while
    // the widget itself stays active and can show them again.
    WarningPrefabShedule* MakeWarning() {
        GameObject* root = engine->CreateObject("Warning");
        GameObject* panel = engine->CreateObject("Panel", root);
        GameObject* line = engine->CreateObject("Text", root);
        panel->AddComponent<Image>();
        line->AddComponent<Text>();
        auto* warning = root->AddComponent<WarningPrefabShedule>();
        warning->WarningPanel = panel;
        warning->WarningText = line;
        return warning;
    }
    static std::string Shown(WarningPrefabShedule* w) {
        return w->WarningText->GetComponent<Text>()->GetText();
    }
};

// The counter adds the boost, 100 + 15. The fill cannot exceed 1.0 and needs 0.4 seconds to get
// there from 0.2, well within the second played.
TEST_F(StatusDisplayTest, BoostedHealthCountsAboveTheMaximumAndKeepsTheBarFull) {
    PersonState::SetHealth(100);
    PersonState::AddHealthWithBoost(15);
    BarSheduler* bar = MakeBar(BarSheduler::BarAvailible::Health, 0.2f);
    Play(1);
    EXPECT_EQ(bar->Count->GetText(), "115");
    EXPECT_FLOAT_EQ(bar->Bar->fillAmount(), 1.0f);
}

TEST_F(StatusDisplayTest, BarEasesTowardItsFractionAtTwoPerSecond) {
    struct Case {
        int health, boost;
        float target;
    };
    // Health 60 with a boost of 15 aims at 0.75, by the bar's own arithmetic.
    for (Case c : {Case{60, 0, 0.6f}, Case{60, 15, 0.75f}}) {
        SetUp();
        PersonState::SetHealth(c.health);
        // Set directly, since a normal gain creates a boost only at full health and could not pair
        // one with health 60.
        PersonState::HealthBoost = c.boost;
        PersonState::IsHealthBoost = c.boost > 0;
        BarSheduler* bar = MakeBar(BarSheduler::BarAvailible::Health, 1.0f);
        Play(0.1);
        // At 2 per second the fill falls from 1.0 to about 0.8. One frame moves it by 2/60, about
        // 0.033, so the tolerance of 0.04 allows for a single frame more or less.
        EXPECT_NEAR(bar->Bar->fillAmount(), 1.0f - 0.2f, 0.04f) << "0.1 s moves the fill by 0.2";
        Play(1);
        // The fill may stop up to one frame's step away from its target.
        EXPECT_NEAR(bar->Bar->fillAmount(), c.target, 2.0f / 60);
        EXPECT_EQ(bar->Count->GetText(), std::to_string(c.health + c.boost));
    }
}

// Crystals have no maximum to be a fraction of, so only the counter is updated and the fill keeps
// its 0.3.
TEST_F(StatusDisplayTest, CrystalCounterShowsTheStockAndMovesNoBar) {
    PersonResources::Resource[static_cast<int>(PersonResources::AvailibleResources::Crystals)] = 37;
    BarSheduler* bar = MakeBar(BarSheduler::BarAvailible::Crystals, 0.3f);
    Play(0.5);
    EXPECT_EQ(bar->Count->GetText(), "37");
    EXPECT_FLOAT_EQ(bar->Bar->fillAmount(), 0.3f);
}

// 5 and -1 name no bar. Both the counter and the fill must keep what they had.
TEST_F(StatusDisplayTest, UnknownBarIndexChangesNothing) {
    BarSheduler* bar = MakeBar(BarSheduler::BarAvailible::Health, 0.3f);
    bar->Count->SetText("untouched");
    for (int index : {5, -1}) bar->CurrentBarEnterInfo(index);
    EXPECT_EQ(bar->Count->GetText(), "untouched");
    EXPECT_FLOAT_EQ(bar->Bar->fillAmount(), 0.3f);
}

// Ten is the last value that warns and eleven the first that does not, for water and food alike.
// With both at 0 there are two separate warnings, and the panel is visible whenever there is at
// least one.
TEST_F(StatusDisplayTest, ThirstAndHungerWarnFromTenDown) {
    struct Case {
        int water, food;
        size_t warnings;
    };
    for (Case c : {Case{10, 50, 1}, Case{11, 50, 0}, Case{50, 10, 1}, Case{50, 11, 0}, Case{0, 0, 2}}) {
        SetUp();
        PersonState::SetDry(c.water);
        PersonState::SetHungry(c.food);
        WarningPrefabShedule* warning = MakeWarning();
        Play(2.0 / 60);
        EXPECT_EQ(warning->States().size(), c.warnings) << "water " << c.water << " food " << c.food;
        EXPECT_EQ(warning->WarningPanel->activeSelf(), c.warnings > 0);
    }
}

TEST_F(StatusDisplayTest, StripAlternatesWarningsWhileFadedOutAndShrinksWhenOneEnds) {
    PersonState::AddBleeding();
    PersonState::SetHungry(5);
    WarningPrefabShedule* warning = MakeWarning();
    Play(2.0 / 60);
    // Bleeding is listed before hunger, and the steps below rely on that order.
    ASSERT_EQ(warning->StatesStrings(), (std::vector<std::string>{"Bleeding", "Hunger"}));
    std::string first = Shown(warning);
    Image* panel = warning->WarningPanel->GetComponent<Image>();
    // Watch one whole fade cycle (3.4 s): the text may change only while the strip is all but
    // invisible, and it does change once.
    int changes = 0;
    std::string last = first;
    // Runs 209 frames, one cycle of 204 and a few more, and looks after each one, so that the
    // opacity is read in the very frame in which the text changes.
    for (int i = 0; i < 3.4 * 60 + 5; ++i) {
        engine->Frame();
        if (Shown(warning) != last) {
            ++changes;
            EXPECT_LT(panel->color.a, 0.02f) << "changed while visible";
            last = Shown(warning);
        }
    }
    EXPECT_EQ(changes, 1);
    EXPECT_NE(last, first);

    // Points at "Hunger", the second entry. When the bleeding ends the list has one entry and
    // index 1 would lie past its end, so the widget has to return to 0 and still show "Hunger".
    warning->CurrentText = 1;
    PersonState::DecBleeding();
    Play(2.0 / 60);
    EXPECT_EQ(warning->StatesStrings(), (std::vector<std::string>{"Hunger"}));
    EXPECT_EQ(Shown(warning), "Hunger");
    EXPECT_EQ(warning->CurrentText, 0);
}

// With nothing to warn about, the panel and the text are both switched off. The widget keeps
// running and brings them back within two frames of the poisoning.
TEST_F(StatusDisplayTest, StripHidesWithNoWarning) {
    WarningPrefabShedule* warning = MakeWarning();
    Play(0.5);
    EXPECT_FALSE(warning->WarningPanel->activeSelf());
    EXPECT_FALSE(warning->WarningText->activeSelf());
    PersonState::AddPoison();
    Play(2.0 / 60);
    EXPECT_TRUE(warning->WarningPanel->activeSelf());
    EXPECT_EQ(Shown(warning), "Poisoning");
}

TEST_F(StatusDisplayTest, BleedingPanelAppearsOnceAndPausesUntilClosed) {
    GameObject* object = engine->CreateObject("BleedOrPoison");
    auto* panel = object->AddComponent<BleedOrPoisonPanel>();
    // Starts hidden, so that Appear has to activate the object itself. It also stops game time,
    // and Close must undo both, or the game would stay frozen.
    object->SetActive(false);
    panel->Appear();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    panel->Close();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    // The second call must leave the time scale alone as well: a hidden panel that stopped time
    // could not be closed by the player.
    panel->Appear();
    EXPECT_FALSE(object->activeSelf()) << "shown once per installation";
    EXPECT_EQ(platform::Time::TimeScale(), 1);
}

// The freeze is tied to the object being active: adding the widget to an active object already
// stops time, and deactivating the object starts it again.
TEST_F(StatusDisplayTest, DescriptionWindowFreezesGameTimeWhileOpen) {
    GameObject* object = engine->CreateObject("Description");
    object->AddComponent<ResourcesDescription>();
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    object->SetActive(false);
    EXPECT_EQ(platform::Time::TimeScale(), 1);
}

// The animator parameter "Bleeding" stands for the alarm in general; here it is the zero state
// that sets it, with no bleeding involved.
TEST_F(StatusDisplayTest, HealthAlarmFollowsTheConditionsUnlessAUseAnimationPlays) {
    GameObject* object = engine->CreateObject("HealthBar");
    auto* animator = object->AddComponent<platform::Animator>();
    animator->AddState("idle", nullptr);
    animator->AddState("BarRedLineAnim", nullptr);
    object->AddComponent<HealthWarn>();
    Play(2.0 / 60);
    EXPECT_TRUE(animator->IsInState("idle"));
    PersonState::AddZeroDryOrHungryState();
    Play(2.0 / 60);
    EXPECT_TRUE(animator->GetBool("Bleeding"));
    EXPECT_TRUE(animator->IsInState("BarRedLineAnim"));

    PersonState::DecZeroDryOrHungryState();
    // While a use animation plays, the parameter still follows the survivor and goes false, but
    // the animator is not sent back to "idle".
    animator->SetBool("isPlayingUse", true);
    Play(2.0 / 60);
    EXPECT_FALSE(animator->GetBool("Bleeding"));
    EXPECT_TRUE(animator->IsInState("BarRedLineAnim")) << "a use animation keeps its state";
}

// The widget sits on the root and the panel it hides is a child, so it is not on the object it
// switches off and can show the panel again when a coma starts.
class ComaDisplayTest : public survivortest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = engine->CreateObject("Coma");
        panel = engine->CreateObject("Panel", root);
        GameObject* timerObject = engine->CreateObject("Timer", panel);
        GameObject* buttonObject = engine->CreateObject("SpeedUp", panel);
        sheduler = root->AddComponent<ComaSheduler>();
        sheduler->Panel = panel;
        sheduler->Timer = timerObject->AddComponent<Text>();
        button = buttonObject->AddComponent<platform::Button>();
        root->AddComponent<ComaSpeedUpDisabler>()->BtnComa = button;
    }
    GameObject* panel = nullptr;
    ComaSheduler* sheduler = nullptr;
    platform::Button* button = nullptr;
};

TEST_F(ComaDisplayTest, PanelShowsTheTimeLeftExactlyDuringAComa) {
    ComaState::IsComa = false;
    Play(2.0 / 60);
    EXPECT_FALSE(panel->activeSelf());
    ComaState::IsComa = true;
    // The timer counts the seconds already spent of an hour: 3600 - 0.5 leaves 3599.5, shown as
    // 00:59:59.
    ComaState::_Timer = 0.5f;
    ComaState::SpeedUp = false;
    // Called directly rather than through a frame, so that no frame time is added to the timer
    // before the text is read.
    sheduler->Update();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(sheduler->Timer->GetText(), "00:59:59");
    EXPECT_EQ(sheduler->Timer->color, platform::Color(1, 1, 1, 1));
    EXPECT_TRUE(button->interactable());
}

TEST_F(ComaDisplayTest, SpeedUpTurnsTheTimerGreenAndDisablesTheOffer) {
    ComaState::IsComa = true;
    ComaState::_Timer = 3000;
    ComaState::SpeedUp = true;
    sheduler->Update();
    // The button belongs to a second widget, which needs an update of its own to react to SpeedUp.
    // 3600 - 3000 leaves 600 seconds, hence the ten minutes on the timer.
    for (auto& c : engine->FindObjectsOfType<ComaSpeedUpDisabler>()) c->Update();
    EXPECT_EQ(sheduler->Timer->color, platform::Color(0, 1, 0, 1));
    EXPECT_EQ(sheduler->Timer->GetText(), "00:10:00");
    EXPECT_FALSE(button->interactable());
}

// Fractions are cut off and not rounded, so 61.9 reads 00:01:01.
TEST_F(ComaDisplayTest, TimerTextFormatsWholeSecondsAndKeepsItsTextPastTheEnd) {
    struct Case {
        float remaining;
        const char* text;
    };
    for (Case c : {Case{3599.5f, "00:59:59"}, Case{3600, "01:00:00"}, Case{61.9f, "00:01:01"}, Case{0, "00:00:00"}})
        EXPECT_EQ(ComaSheduler::FormatRemaining(c.remaining), c.text) << c.remaining;
    ComaState::IsComa = true;
    ComaState::_Timer = 100;
    sheduler->Update();
    // 3700 is past the hour and would leave a negative time. The text from the update before
    // stays: 3600 - 100 is 3500 seconds, or 58 minutes and 20 seconds.
    ComaState::_Timer = 3700;
    sheduler->Update();
    EXPECT_EQ(sheduler->Timer->GetText(), "00:58:20");
}

// Even during a coma, a timer whose object is switched off is given the zero text instead of the
// time left.
TEST_F(ComaDisplayTest, InactiveTimerReadsZero) {
    ComaState::IsComa = true;
    sheduler->Timer->gameObject().SetActive(false);
    sheduler->Update();
    EXPECT_EQ(sheduler->Timer->GetText(), "00:00:00");
}

}  // namespace
