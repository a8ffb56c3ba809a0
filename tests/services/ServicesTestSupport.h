// Shared set-up of the services tests: a fresh headless engine with every static of the services,
// their network stand-ins and the survivor state back to a fresh process, and small helpers to run
// frames and read the analytics events sent since the set-up.
#pragma once
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "localization/Localizator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/PushSdk.h"
#include "platform/sdk/RewardedVideoAd.h"
#include "platform/sdk/VideoAdvertisement.h"
#include "platform/ui/UiComponents.h"
#include "services/ADS.h"
#include "localization/LocalizationComponents.h"
#include "services/AdsButtons.h"
#include "services/AndroidProjectConfig.h"
#include "services/ManagerNotify.h"
#include "services/OmbrixAds.h"
#include "services/OmbrixAdsIcon.h"
#include "services/RewardedPlacement.h"
#include "services/ServicesRegistry.h"
#include "services/UnityAds.h"
#include "survivor/ComaState.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "survivor/SurvivorComponents.h"

namespace servicestest {

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        FreshProcess();
        platform::ComponentRegistry::EnsureEngineComponents();
        RegisterLocalizationComponents();  // the services' cards and offers carry keyed labels
        RegisterServicesComponents();
        RegisterSurvivorComponents();  // the rewards of videos and the shop reach the player through it
        platform::SceneLoader::AddSceneDirectory(std::string(VELTRANA_TESTS_DIR) + "/scenes");
    }
    // Here rather than in the constructor, so that a fixture's own Options() is the one used.
    void SetUp() override {
        engine = std::make_unique<platform::Engine>(Options());
        platform::PlayerPrefs::DeleteAll();
    }
    ~ServicesTest() override {
        platform::Http::Shutdown();
        engine.reset();
        FreshProcess();
    }
    virtual platform::EngineOptions Options() { return platform::EngineOptions{}; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame();
    }
    // Runs frames until `done` holds or the real-time limit passes; for answers from the loopback server.
    template <class Pred>
    bool FramesUntil(Pred done, double seconds = 10.0) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            engine->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static std::vector<std::string> Events() { return platform::AnalyticsSdk::RecentNames(); }

    std::unique_ptr<platform::Engine> engine;
};

}  // namespace servicestest
