/*
 * Checks the window that offers stamina for crystals or a video, and the button that pulses when
 * stamina is low. The window tests share a store object and an EnergyWindow made in SetUp, call
 * the button handlers directly and read visibility, resources, recorded event names and the
 * requested ad. The pulse tests step frames and watch the element's scale. Both depend on the
 * static stamina in PersonState, so it is set before the handler or frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/UnityAds.h"
#include "survivor/AddEnergyAnimate.h"
#include "survivor/EnergyWindow.h"
#include "SurvivorTestSupport.h"
#include "tutorials/TutorialComponents.h"

using platform::AnalyticsSdk;
using platform::GameObject;
using Kind = PersonResources::AvailibleResources;

namespace {

class EnergyWindowTest : public survivortest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AnalyticsSdk::Reset();
        UnityAds::Reset();
        RegisterTutorialComponents();  // the window's tutorial gate reads the main tutorial's step
        // At step 24 the window may open, since the gate lets it through from step 20 on.
        TutorialConstructor::Step = 24;
        store = engine->CreateObject("Store");
        // The store begins hidden, so finding it active later means that the window opened it.
        store->SetActive(false);
        windowObject = engine->CreateObject("EnergyWindow");
        window = windowObject->AddComponent<EnergyWindow>();
        window->Store = store;
    }
    void TearDown() override {
        // The recorded events and the requested ad are cleared again, so a later test does not
        // start with them.
        EngineTest::TearDown();
        AnalyticsSdk::Reset();
        UnityAds::Reset();
    }
    static void Hold(int crystals, int energy) {
        // Writes the crystal count straight into the resource array, without going through
        // SetResource.
        PersonResources::Resource[static_cast<int>(Kind::Crystals)] = crystals;
        PersonState::SetEnergy(energy);
    }
    GameObject* store = nullptr;
    GameObject* windowObject = nullptr;
    EnergyWindow* window = nullptr;
};

TEST_F(EnergyWindowTest, CrystalOfferPaysTenForAQuarterOfTheStamina) {
    struct Case {
        int crystals, energy;
        int crystalsAfter, energyAfter;
        bool windowOpen, storeOpen;
        size_t events;
    };
    // With 9 crystals the store opens over the window and nothing is sold. 80 + 25 is capped at
    // 100 for the full price of 10. At 100 stamina nothing is taken and the window stays open. 40
    // + 25 gives 65 and leaves 15 of 25 crystals.
    const Case cases[] = {
        {9, 50, 9, 50, true, true, 0},
        {10, 80, 0, 100, false, false, 1},
        {10, 100, 10, 100, true, false, 0},
        {25, 40, 15, 65, false, false, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        Hold(c.crystals, c.energy);
        window->Crystals();
        SCOPED_TRACE(testing::Message() << c.crystals << " crystals, stamina " << c.energy);
        EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), c.crystalsAfter);
        EXPECT_EQ(PersonState::GetEnergy(), c.energyAfter);
        EXPECT_EQ(windowObject->activeSelf(), c.windowOpen);
        EXPECT_EQ(store->activeSelf(), c.storeOpen);
        auto names = AnalyticsSdk::RecentNames();
        EXPECT_EQ(names.size(), c.events);
        if (c.events) {
            EXPECT_EQ(names[0], "CONTENT_GetEnergy_ForCrystals_1");
        }
        // Stamina above the maximum is dropped here, while the shop's energy drink turns it into a
        // boost.
        EXPECT_FALSE(PersonState::IsEnergyBoost);
        TearDown();
    }
}

TEST_F(EnergyWindowTest, WindowStaysShutBeforeTheTutorialReachesIt) {
    for (int step : {1, 19, 20, 30}) {
        TutorialConstructor::Step = step;
        // The window is hidden before each attempt, so an opening at one step cannot count for the
        // next. Step 19 is the last tested step that keeps it shut, and 20 already opens it.
        windowObject->SetActive(false);
        window->windowAppear();
        EXPECT_EQ(windowObject->activeSelf(), step >= 20) << "step " << step;
    }
}

TEST_F(EnergyWindowTest, OpeningAndClosingReportTheScreen) {
    // The active scene's name becomes part of the event names, so it is set before the window
    // opens.
    engine->ActiveScene().name = "Map";
    windowObject->SetActive(false);
    window->windowAppear();
    window->Ok();
    EXPECT_FALSE(windowObject->activeSelf());
    EXPECT_EQ(AnalyticsSdk::RecentNames(),
              (std::vector<std::string>{"BUTTON_Map_Open_EnergyWindow", "BUTTON_Map_Close_EnergyWindow"}));
}

TEST_F(EnergyWindowTest, VideoButtonHidesTheWindowAndAsksForTheStaminaVideo) {
    Hold(0, 30);
    window->Ads();
    EXPECT_FALSE(windowObject->activeSelf());
    // The window requests ad index 2, while the coma window's video uses 1.
    EXPECT_EQ(UnityAds::AdIndex, 2);
    EXPECT_EQ(PersonState::GetEnergy(), 30) << "nothing is granted before a video completes";
}

class AddEnergyAnimateTest : public survivortest::EngineTest {
protected:
    GameObject* MakeElement() {
        GameObject* element = engine->CreateObject("EnergyButton");
        element->AddComponent<AddEnergyAnimate>();
        return element;
    }
    // The largest swell seen over `seconds`.
    float LargestScale(GameObject* element, double seconds) {
        // Steps 60 frames for each second and keeps the peak, since the scale at the end could be
        // anywhere in a pulse. Width and height are compared after every frame because the swell
        // must be even.
        float largest = 0;
        for (int i = 0; i < seconds * 60; ++i) {
            engine->Frame();
            largest = std::max(largest, element->transform.localScale.x);
            EXPECT_EQ(element->transform.localScale.x, element->transform.localScale.y);
        }
        return largest;
    }
};

TEST_F(AddEnergyAnimateTest, LowStaminaPulsesAndRecoveredStaminaSettles) {
    PersonState::SetEnergy(8);
    GameObject* element = MakeElement();
    EXPECT_FLOAT_EQ(LargestScale(element, 2), 1.0f);
    // The pulse begins below 8: two seconds at 8 leave the scale at 1, and 7 makes it swell.
    PersonState::SetEnergy(7);
    float swell = LargestScale(element, 1.1 + 3.2);
    EXPECT_GT(swell, 1.35f);
    EXPECT_LE(swell, 1.4f);
    PersonState::SetEnergy(8);
    // Pulsing stops first and the scale returns afterwards, so the flag is checked after 0.05 s
    // and the exact size of 1 only after another 1.1 s.
    Play(0.05);
    EXPECT_FALSE(element->GetComponent<AddEnergyAnimate>()->Pulsing()) << "the pulse stops at its next step";
    Play(1.1);
    EXPECT_EQ(element->transform.localScale.x, 1.0f);
    EXPECT_EQ(element->transform.localScale.y, 1.0f);
}

}  // namespace
