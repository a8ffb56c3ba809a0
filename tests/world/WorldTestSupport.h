// A fresh headless engine over an empty save, with the mission model, the map and the task window
// as at a first start, for the tests of the world map and its missions.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "FreshProcess.h"
#include "app/GameRegistry.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "survivor/PersonResources.h"
#include "world/Attention.h"
#include "world/MapData.h"
#include "world/Tasks.h"
#include "world/TasksWindowControl.h"

namespace worldtest {

// The engine's and the game's components, registered once for the whole test program.
inline void RegisterComponentsOnce() {
    static bool registered = [] {
        platform::ComponentRegistry::EnsureEngineComponents();
        RegisterGameComponents();
        return true;
    }();
    (void)registered;
}

class WorldTest : public ::testing::Test {
protected:
    // Also called again inside a test to start one case of a table afresh.
    void SetUp() override {
        RegisterComponentsOnce();
        engine.reset();
        FreshProcess();
        engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
        platform::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        engine.reset();
        FreshProcess();
    }

    std::unique_ptr<platform::Engine> engine;
};

}  // namespace worldtest
