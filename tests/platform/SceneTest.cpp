/*
 * Drives the engine frame by frame through scene changes and checks what happens in which order.
 * The components defined here write lines to a shared journal through their recorder base, and the
 * tests compare those lines with the expected sequence. The fixture registers the components and
 * the scene directory before a test loads anything, because the scenes are asked for by name.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"

using namespace platform;
using enginetest::Journal;

namespace {

// Saves a key when it is destroyed and notes whether the next scene's objects already existed.
class Saver : public enginetest::Recorder {
public:
    void OnDestroy() override {
        // The lookup in the next line runs inside the destroy callback, so the noted suffix shows
        // whether the next scene's objects could already be found at that moment.
        PlayerPrefs::SetInt("Saver.Saved", 1);
        Note(GameObject::FindObject("SecondThing") ? "OnDestroy-after-new" : "OnDestroy-before-new");
    }
};

class Keeper : public enginetest::Recorder {
public:
    static inline Keeper* Instance = nullptr;
    void Awake() override {
        Note("Awake");
        // The first copy to wake claims the static pointer and outlives scene loads; a later copy
        // finds it taken, destroys its own object and returns before claiming anything.
        if (Instance && Instance != this) {
            Destroy(&gameObject());
            return;
        }
        Instance = this;
        DontDestroyOnLoad(&gameObject());
    }
    void OnDestroy() override {
        Note("OnDestroy");
        // A rejected copy also gets here, and the comparison keeps it from clearing the survivor's
        // pointer.
        if (Instance == this) Instance = nullptr;
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        enginetest::RegisterTestComponents();
        ComponentRegistry::Register<Saver>("Saver");
        ComponentRegistry::Register<Keeper>("Keeper");
        SceneLoader::AddSceneDirectory(std::string(VELTRANA_TESTS_DIR) + "/scenes");
        // The journal and the static pointer outlive a single test, so both are reset to keep an
        // earlier test's state out.
        Journal().clear();
        Keeper::Instance = nullptr;
    }
    Engine engine{EngineOptions{}};
};

TEST_F(SceneTest, OldSceneIsDestroyedAndSavedBeforeTheNewOneIsCreated) {
    engine.LoadSceneNow("TestFirst");
    engine.Frame();
    // Drops the first scene's start-up lines, so index 0 below is the first line of the switch
    // itself.
    Journal().clear();
    SceneManager::LoadScene("TestSecond");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TestFirst") << "a load takes effect after the frame's handlers";
    engine.Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TestSecond");
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(Journal().front(), "first.OnDisable");
    EXPECT_EQ(Journal()[1], "first.OnDestroy-before-new");
    EXPECT_EQ(Journal()[2], "second.Awake");
    EXPECT_EQ(PlayerPrefs::GetInt("Saver.Saved"), 1);
}

TEST_F(SceneTest, LongLivedObjectSurvivesAndALaterCopyDestroysItself) {
    engine.LoadSceneNow("TestFirst");
    engine.Frame();
    Keeper* first = Keeper::Instance;
    ASSERT_NE(first, nullptr);
    SceneManager::LoadScene("TestFirst");  // holds another Keeper
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(Keeper::Instance, first);
    EXPECT_EQ(engine.FindObjectsOfType<Keeper>().size(), 1u);
    int destroyed = 0;
    // The journal still covers both loads, so a total of 1 means the later copy went and the first
    // did not.
    for (auto& line : Journal()) destroyed += line == "keeper.OnDestroy" ? 1 : 0;
    EXPECT_EQ(destroyed, 1) << "the later copy's destroy callback still runs";
}

TEST_F(SceneTest, SceneLoadedNotificationComesAfterEnableAndBeforeStart) {
    std::string loaded;
    SceneManager::AddSceneLoaded([&](const std::string& name) {
        loaded = name;
        Journal().push_back("sceneLoaded");
    });
    engine.LoadSceneNow("TestSecond");
    engine.Frame();
    auto& j = Journal();
    // Gives the index of a line's first occurrence, so the checks compare order without fixing
    // exact positions.
    auto at = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
    EXPECT_EQ(loaded, "TestSecond");
    EXPECT_LT(at("second.OnEnable"), at("sceneLoaded"));
    EXPECT_LT(at("sceneLoaded"), at("second.Start"));
}

TEST_F(SceneTest, UnknownOrEmptySceneNamesAreLoggedAndIgnored) {
    engine.LoadSceneNow("TestFirst");
    LogCapture log;
    SceneManager::LoadScene("NoSuchScene");
    SceneManager::LoadScene("");
    EXPECT_EQ(SceneManager::LoadSceneAsync("../etc/passwd"), nullptr);
    engine.Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TestFirst");
    // One error for each bad request: the unknown name, the empty name and the path.
    EXPECT_EQ(log.Count(LogSeverity::Error), 3);
}

TEST_F(SceneTest, AsyncLoadReportsDoneWhenTheSceneHasArrived) {
    engine.LoadSceneNow("TestFirst");
    auto op = SceneManager::LoadSceneAsync("TestSecond");
    ASSERT_NE(op, nullptr);
    engine.Frame();
    // Unlike the plain load above, which switches within one frame, the async one is still pending
    // after its first.
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TestFirst");
    engine.Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TestSecond");
}

TEST_F(SceneTest, BuildIndexesFollowTheGameOrder) {
    EXPECT_EQ(SceneManager::BuildIndexOf("Start"), 0);
    EXPECT_EQ(SceneManager::BuildIndexOf("Map"), 9);
    EXPECT_EQ(SceneManager::BuildIndexOf("Glade"), 13);
    EXPECT_EQ(SceneManager::BuildScenes().size(), 14u);
}

}  // namespace
