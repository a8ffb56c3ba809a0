// A fresh headless engine and a fresh survivor for each test, and a way to play for a while.
#pragma once
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <cmath>
#include <memory>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "survivor/ComaState.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "survivor/StateControl.h"
#include "tutorials/TutorialConstructor.h"
#include "world/Tasks.h"

namespace survivortest {

class EngineTest : public ::testing::Test {
protected:
    // Also called again inside a test to start one case of a table afresh.
    void SetUp() override {
        engine.reset();
        FreshProcess();
        engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
        platform::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        engine.reset();
        FreshProcess();
    }
    // Frames of 1/60 s of real time until `seconds` have passed.
    void Play(double seconds) {
        int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) engine->Frame();
    }
    std::unique_ptr<platform::Engine> engine;
};

}  // namespace survivortest
