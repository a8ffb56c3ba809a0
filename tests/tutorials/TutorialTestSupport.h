// A fresh headless engine with every game component registered, and a small
// screen to guide: a canvas with three buttons (one on a canvas of its own),
// the tutorials' overlay, and a tutorial of any class built from a step list
// given as JSON.
#pragma once
#include <gtest/gtest.h>

#include "FreshProcess.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRegistry.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "survivor/PersonResources.h"
#include "tutorials/TutorialProgress.h"
#include "tutorials/TutorialStepEngine.h"
#include "world/Tasks.h"

namespace tutorialtest {

using nlohmann::json;

// The current mission list of episode `episode` with the named mission current.
inline void SetMission(const std::string& name, int episode = 1) {
    Tasks::CurrentEpisode = episode;
    Tasks::CurrentMissionsList = std::make_shared<Tasks::MissionList>();
    Tasks::MissionStruct mission;
    mission.Name = name;
    Tasks::CurrentMissionsList->push_back(mission);
    Tasks::CurrentMission = 0;
}

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            RegisterGameComponents();
            platform::SceneLoader::AddSceneDirectory(std::string(VELTRANA_TESTS_DIR) + "/scenes");
            registered = true;
        }
        Fresh();
    }
    void TearDown() override {
        engine.reset();
        FreshProcess();
    }
    // Also called inside a test to start one case of a table afresh.
    void Fresh() {
        engine.reset();
        FreshProcess();
        engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
        platform::PlayerPrefs::DeleteAll();
        Tasks::CurrentMissionsList.reset();
    }

    // The screen: Screen/Canvas/{Go, Other, Lifted}, Screen/Overlay and
    // Screen/Tutorial carrying a component of `type` with `steps`; `extra` adds
    // fields to that component.
    // A guide component of `type` with `steps`, for a second guide passed in `more`.
    static json Guide(const std::string& name, const std::string& type, const json& steps) {
        return json{{"name", name},
                    {"components", json::array({{{"type", type},
                                                 {"Overlay", "Overlay"},
                                                 {"Canvas", "Canvas"},
                                                 {"TutorialPanelPrefab", "Tutorials/Panel"},
                                                 {"TutorialPointerPrefab", "Tutorials/Pointer"},
                                                 {"Steps", steps}}})}};
    }
    // `more` adds objects beside them under Screen (a second guide, a window).
    platform::GameObject* BuildScreen(const std::string& type, const json& steps, const json& extra = json::object(),
                                      bool tutorialActive = true, const json& more = json::array()) {
        json button = [](const char* name, json pos, json size) {
            return json{{"name", name},
                        {"rect", {{"anchor", "center"}, {"pos", pos}, {"size", size}}},
                        {"components", json::array({{{"type", "Image"}}, {{"type", "Button"}}})}};
        }("Go", {100, 50}, {80, 40});
        json other = button;
        other["name"] = "Other";
        other["rect"]["pos"] = {-200, -300};
        json lifted = button;
        lifted["name"] = "Lifted";
        lifted["rect"]["pos"] = {0, 300};
        lifted["components"].insert(lifted["components"].begin(), json{{"type", "Canvas"}, {"sortingOrder", 3}});
        json component = {{"type", type},
                          {"Overlay", "Overlay"},
                          {"Canvas", "Canvas"},
                          {"TutorialPanelPrefab", "Tutorials/Panel"},
                          {"TutorialPointerPrefab", "Tutorials/Pointer"},
                          {"Steps", steps}};
        component.update(extra);
        json screen = {
            {"name", "Screen"},
            {"children",
             json::array(
                 {{{"name", "Canvas"},
                   {"rect", {{"anchor", "stretch"}}},
                   {"components",
                    json::array({{{"type", "Canvas"}}, {{"type", "CanvasScaler"}}, {{"type", "GraphicRaycaster"}}})},
                   {"children", json::array({button, other, lifted})}},
                  {{"name", "Overlay"},
                   {"rect", {{"anchor", "stretch"}}},
                   {"components", json::array({{{"type", "Canvas"}, {"sortingOrder", 190}},
                                               {{"type", "CanvasScaler"}},
                                               {{"type", "GraphicRaycaster"}}})}},
                  {{"name", "Tutorial"},
                   {"tag", "Tutorial"},
                   {"active", tutorialActive},
                   {"components", json::array({component})}}})}};
        for (const auto& o : more) screen["children"].push_back(o);
        return platform::SceneLoader::BuildObject(screen, nullptr, "test");
    }
    platform::GameObject* At(const std::string& path) { return engine->ObjectAtPath("Screen/" + path); }
    platform::Button* ButtonAt(const std::string& path) { return At(path)->GetComponent<platform::Button>(); }
    template <class T>
    T* Tutorial() {
        return At("Tutorial")->GetComponent<T>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame();
    }
    // A step list of `count` entries; every entry points at Go and says
    // "Tutorial.Step".
    static json Steps(int count, const json& each = json::object()) {
        json steps = json::array();
        for (int i = 0; i < count; ++i) {
            json s = {{"target", "Screen/Canvas/Go"}, {"text", "Main.Tutorial.Camp.1"}};
            s.update(each);
            steps.push_back(s);
        }
        return json{{"steps", steps}};
    }

    std::unique_ptr<platform::Engine> engine;
};

}  // namespace tutorialtest
