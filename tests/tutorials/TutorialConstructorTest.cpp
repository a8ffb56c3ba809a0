/*
 * Checks how the main tutorial's step advances, is saved and is loaded. Each test adds the
 * component to a bare object and compares the static Step with its saved key. Because Step
 * outlives the engine, the fixture resets it both before an engine is made and after it is gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "tutorials/TutorialConstructor.h"

using platform::PlayerPrefs;

namespace {

class TutorialConstructorTest : public ::testing::Test {
protected:
    void SetUp() override {
        TutorialConstructor::Reset();
        engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        engine.reset();
        TutorialConstructor::Reset();
    }
    std::unique_ptr<platform::Engine> engine;
};

TEST_F(TutorialConstructorTest, OnlyTheCurrentStepsActionAdvancesAndStoresTheStep) {
    auto* tutorial = engine->CreateObject("Tutorial")->AddComponent<TutorialConstructor>();
    EXPECT_EQ(TutorialConstructor::Step, 1);
    tutorial->ActionComplited(2);
    EXPECT_EQ(TutorialConstructor::Step, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("TutorialConstructor.Step"));
    // The second report comes when the step is already 2, so a repeated action does not skip a
    // step.
    tutorial->ActionComplited(1);
    tutorial->ActionComplited(1);
    EXPECT_EQ(TutorialConstructor::Step, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialConstructor.Step", 0), 2);
}

TEST_F(TutorialConstructorTest, StoredStepLoadsAndADamagedOneStartsOver) {
    struct Case {
        int stored;
        int loaded;
        int warnings;
    };
    // Nothing resets the static step between cases, so the 20 from the first must be replaced by 1
    // in the second.
    for (Case c : {Case{20, 20, 0}, Case{0, 1, 1}, Case{-5, 1, 1}}) {
        PlayerPrefs::SetInt("TutorialConstructor.Step", c.stored);
        platform::LogCapture log;
        engine->CreateObject("Tutorial")->AddComponent<TutorialConstructor>();
        EXPECT_EQ(TutorialConstructor::Step, c.loaded) << c.stored;
        EXPECT_EQ(log.Count(platform::LogSeverity::Warning), c.warnings) << c.stored;
    }
}

}  // namespace
