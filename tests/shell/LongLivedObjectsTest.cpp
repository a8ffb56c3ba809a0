#include "shell/LongLivedObjects.h"

#include <gtest/gtest.h>

#include "ShellTestSupport.h"

using platform::GameObject;

namespace {

constexpr const char* WithGroup = R"({"objects": [{"name": "LongLived", "template": "Shell/LongLived"}]})";
constexpr const char* Empty = R"({"objects": []})";

class LongLivedObjectsTest : public shelltest::ShellTest {
protected:
    platform::EngineOptions Options() override {
        platform::EngineOptions o;
        o.assetsDir = shelltest::AssetsWith({{"Start", WithGroup}, {"Map", Empty}, {"Bush", Empty}}, "longlived");
        return o;
    }
    // Counts living components of this type on objects active in the hierarchy, so a destroyed or
    // switched-off copy does not count.
    static int Count(const char* component) {
        int n = 0;
        platform::Engine::Get().VisitAll(true, [&](GameObject* o) {
            for (auto& c : o->Components())
                if (c->IsAlive() && c->TypeName() == component &&
                    o->activeInHierarchy())
                    ++n;
        });
        return n;
    }
    static void ExpectOneOfEach(const std::string& where) {
        for (const char* type : {"UnityAds", "ADS", "AdsButtons", "ManagerNotify", "MusicObject", "WindowsManager",
                                 "BuyButtons", "OmbrixAdsIcon", "OmbrixAds"})
            EXPECT_EQ(Count(type), 1) << type << " in " << where;
    }
};

TEST_F(LongLivedObjectsTest, EveryGameSceneMeetsOneGroupWhereverTheGameStarts) {
    struct Case {
        std::vector<std::string> scenes;  // the first is where the game starts
    };
    const Case cases[] = {
        {{"Start", "Map", "Start", "Bush"}},  // from the start screen, and back to it
        {{"Bush", "Start", "Map"}},           // a level opened directly, then the start screen's own copy
        {{"Map", "Bush"}},
    };
    for (const Case& c : cases) {
        // SetUp normally runs once per test, so it is called by hand here. The old engine goes
        // first, then the statics, and then a new engine starts, as if the game had just been
        // launched.
        engine.reset();
        FreshProcess();
        SetUp();
        std::string path;
        for (const std::string& scene : c.scenes) {
            path += scene + " ";
            Load(scene);
            Frames(2);  // a second copy goes at the end of its frame
            ExpectOneOfEach(path);
            ASSERT_TRUE(GameObject::FindObject(LongLivedObjects::GroupName)) << path;
        }
    }
}

TEST_F(LongLivedObjectsTest, TestScenesBringTheirOwnServices) {
    Load("ServicesVideo");
    // Neither the static pointer nor an object of that name may exist, or the group's services
    // would stand beside the scene's own.
    EXPECT_FALSE(LongLivedObjects::instance);
    EXPECT_FALSE(GameObject::FindObject(LongLivedObjects::GroupName));
}

}  // namespace
