// Malformed scene and template files: each fault is one clear error naming the file, the object,
// the component and the field, the scene builds nothing, and no input aborts the process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "EngineTestSupport.h"
#include "app/GameRegistry.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

// An assets folder of its own, so scenes and templates can be written freely.
class SceneDataTest : public ::testing::Test {
protected:
    static EngineOptions Options(const fs::path& assets) {
        EngineOptions o;
        o.assetsDir = assets.string();
        return o;
    }
    void SetUp() override {
        enginetest::RegisterTestComponents();
        SceneLoader::ClearCache();
    }
    void TearDown() override { SceneLoader::ClearCache(); }
    void Write(const std::string& relative, const std::string& text) {
        fs::path p = assets / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    int SceneObjects() { return static_cast<int>(engine.ActiveScene().roots.size()); }

    fs::path assets = fs::temp_directory_path() / "scene-data-assets";
    Engine engine{Options(assets)};
};

std::string Nested(const std::string& open, const std::string& close, int depth) {
    std::string s;
    s.reserve((open.size() + close.size()) * depth);
    for (int i = 0; i < depth; ++i) s += open;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

std::string ChildChain(int length) {
    std::string open = "{\"name\":\"c\",\"children\":[", close = "]}";
    return "{\"objects\":[" + Nested(open, close, length) + "]}";
}

TEST_F(SceneDataTest, MalformedSceneIsOneClearErrorAndBuildsNothing) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;  // after "<file>: "
    };
    const std::vector<Case> cases = {
        {"name is a number", R"({"objects":[{"name":5}]})", "GameObject: name: is not a text"},
        {"name of a child is a list", R"({"objects":[{"name":"A","children":[{"name":[1]}]}]})",
         "A/GameObject: name: is not a text"},
        {"type is a number", R"({"objects":[{"name":"A","components":[{"type":7}]}]})",
         "A: components[0]: type: is not a text"},
        {"type is missing", R"({"objects":[{"name":"A","components":[{"label":"x"}]}]})",
         "A: components[0]: type: is not a text"},
        {"unknown type", R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})",
         "A: Nope: type: unknown component type \"Nope\""},
        {"enabled is text", R"({"objects":[{"name":"A","components":[{"type":"Recorder","enabled":"yes"}]}]})",
         "A: Recorder: enabled: expected true or false"},
        {"tag is an object", R"({"objects":[{"name":"A","tag":{}}]})", "A: tag: is not a text"},
        {"components not a list", R"({"objects":[{"name":"A","components":{"type":"Recorder"}}]})",
         "A: components: is not a list"},
        {"children not a list", R"({"objects":[{"name":"A","children":3}]})", "A: children: is not a list"},
        {"pos out of float range", R"({"objects":[{"name":"A","pos":[1e39,0]}]})", "A: pos: expected a number"},
        {"rect anchor unknown", R"({"objects":[{"name":"A","rect":{"anchor":"middle"}}]})",
         "A: rect.anchor: is not one of the anchor names"},
        {"template not a text", R"({"objects":[{"name":"A","template":1}]})", "A: template: is not a text"},
        {"missing template", R"({"objects":[{"name":"A","template":"Nowhere"}]})",
         "A: template: no template \"Nowhere\""},
        {"template outside the folder", R"({"objects":[{"name":"A","template":"../scenes/Bad"}]})",
         "is not a template path"},
        {"self-holding template", R"({"objects":[{"name":"A","template":"Loop"}]})", "templates nest too deep"},
        {"entry not an object", R"({"objects":[3]})", "objects[0]: is not an object"},
        {"field nested a million deep", "{\"objects\":[{\"name\":\"A\",\"x\":" + Nested("[", "]", 1000000) + "}]}",
         "nesting deeper than"},
        {"chain of 7000 children", ChildChain(7000), "nesting deeper than"},
        {"not JSON", "{\"objects\":[", "Bad.json"},
    };
    Write("templates/Loop.json", R"({"name":"Loop","children":[{"template":"Loop"}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneLoader::ClearCache();
        Write("scenes/Bad.json", c.text);
        LogCapture log;
        EXPECT_FALSE(SceneLoader::BuildScene(engine, "Bad"));
        EXPECT_TRUE(log.Contains(c.expected)) << (log.Count() ? log.Lines()[0].second : "no log line");
        EXPECT_TRUE(log.Contains("Bad.json: the scene is not built"));
        EXPECT_EQ(SceneObjects(), 0);
    }
}

TEST_F(SceneDataTest, MalformedTemplateIsNotInstantiated) {
    Write("templates/Broken.json", R"({"name":"Broken","components":[{"type":"Recorder"},{"type":false}]})");
    LogCapture log;
    EXPECT_EQ(SceneLoader::Instantiate("Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Broken.json: Broken: components[1]: type: is not a text"));
}

TEST_F(SceneDataTest, FieldOutOfRangeIsAnErrorAndKeepsTheDefault) {
    struct Case {
        std::string field;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {R"("count": 2147483648)", "A: Probe: count: the number is out of range"},
        {R"("count": -2147483649)", "A: Probe: count: the number is out of range"},
        {R"("count": 18446744073709551615)", "A: Probe: count: the number is out of range"},
        {R"("scale": 1e39)", "A: Probe: scale: the number is out of range"},
        {R"("bounded": 13)", "A: Probe: bounded: expected 0 to 12, not 13"},
        {R"("list": [1, 4294967296])", "A: Probe: list: expected a list of whole numbers that fit"},
    };
    struct Probe : Component {
        int count = 7, bounded = 3;
        float scale = 2;
        std::vector<int> list{9};
        void Deserialize(const Fields& f) override {
            f.Get("count", count);
            f.Get("scale", scale);
            f.Get("bounded", bounded, 0, 12);
            f.Get("list", list);
        }
    };
    ComponentRegistry::Register<Probe>("Probe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        LogCapture log;
        auto node = nlohmann::json::parse(R"({"name":"A","components":[{"type":"Probe",)" + c.field + "}]}");
        GameObject* o = SceneLoader::BuildObject(node, nullptr, "probe.json");
        ASSERT_NE(o, nullptr);
        auto* p = o->GetComponent<Probe>();
        EXPECT_EQ(p->count, 7);
        EXPECT_EQ(p->bounded, 3);
        EXPECT_EQ(p->scale, 2);
        EXPECT_EQ(p->list, std::vector<int>{9});
        EXPECT_TRUE(log.Contains("probe.json: " + c.expected)) << (log.Count() ? log.Lines()[0].second : "");
        Destroy(o);
        engine.Frame();
    }
}

TEST_F(SceneDataTest, TemplatesFanningOutWithoutBoundAreRefused) {
    // Ten of the next level at each of six levels would be a million objects.
    for (int level = 0; level < 6; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? "," : "") + "{\"template\":\"T" + std::to_string(level + 1) + "\"}";
        Write("templates/T" + std::to_string(level) + ".json", "{\"children\":[" + children + "]}");
    }
    Write("templates/T6.json", R"({"name":"Leaf"})");
    LogCapture log;
    EXPECT_EQ(SceneLoader::Instantiate("T0"), nullptr);
    EXPECT_TRUE(log.Contains("expands to more than"));
}

TEST_F(SceneDataTest, BuildScenesComeFromTheGamesConfigAndAMalformedListGivesNone) {
    // This fixture's folder has no config: no build index, one error, nothing else breaks.
    LogCapture log;
    EXPECT_TRUE(SceneManager::BuildScenes().empty());
    EXPECT_EQ(SceneManager::BuildIndexOf("Start"), -1);
    EXPECT_TRUE(log.Contains("config/scenes.json"));
}

TEST(BuildScenes, AnEntryThatIsNotANameLeavesTheListEmpty) {
    fs::path assets = fs::temp_directory_path() / "scene-config-assets";
    fs::create_directories(assets / "config");
    std::ofstream(assets / "config/scenes.json") << R"({"buildScenes":["A",7]})";
    EngineOptions options;
    options.assetsDir = assets.string();
    Engine engine{options};
    LogCapture log;
    EXPECT_TRUE(SceneManager::BuildScenes().empty());
    EXPECT_TRUE(log.Contains("buildScenes[1]: expected a scene name"));
}

TEST_F(SceneDataTest, LongOrStrangeSceneNamesAreAbsentNotAnAbort) {
    for (const std::string& name :
         {std::string(251, 'a'), std::string(5000, 'b'), std::string("a\nb"), std::string("..")})
        EXPECT_EQ(SceneLoader::ScenePath(name), "");
}

// A scene is named, never pathed: a name with a slash finds nothing even where a file of that
// path exists under the scenes folder, so a script or a save cannot reach into subfolders.
TEST_F(SceneDataTest, ASceneNameWithASlashNamesNoSceneEvenWhereItsFileExists) {
    const std::string room = R"({"objects":[{"name":"Inside"}]})";
    Write("scenes/Room.json", room);
    Write("scenes/sub/Room.json", room);
    EXPECT_EQ(SceneLoader::ScenePath("Room"), (assets / "scenes" / "Room.json").string());
    for (const std::string& name : {std::string("sub/Room"), std::string("/sub/Room"), std::string("sub//Room")}) {
        EXPECT_EQ(SceneLoader::ScenePath(name), "") << name;
        EXPECT_FALSE(SceneManager::Exists(name)) << name;
    }
}

// Replaces one random value of the tree by a value of another kind.
void MutateTree(nlohmann::json& root, std::mt19937& rng) {
    static const std::vector<nlohmann::json> values = {nullptr,
                                                       true,
                                                       -1,
                                                       0,
                                                       2147483648LL,
                                                       1e39,
                                                       "",
                                                       "x",
                                                       nlohmann::json::array(),
                                                       nlohmann::json::object(),
                                                       nlohmann::json::array({1, 2}),
                                                       nlohmann::json::parse(R"({"type":"Image"})"),
                                                       nlohmann::json::parse(R"({"template":"Level/UI/DeathWindow"})")};
    nlohmann::json* node = &root;
    for (int depth = 0; depth < 60; ++depth) {
        if (node->is_structured() && !node->empty() && rng() % 12 != 0) {
            auto it = node->begin();
            std::advance(it, static_cast<long>(rng() % node->size()));
            node = &*it;
        } else {
            break;
        }
    }
    *node = values[rng() % values.size()];
}

void CollectComponents(nlohmann::json& node, std::vector<nlohmann::json*>& out) {
    if (node.is_object() && node.contains("type") && node["type"].is_string()) out.push_back(&node);
    if (node.is_structured())
        for (auto& child : node) CollectComponents(child, out);
}

// Gives one authored field of one component a value of another kind (the type stays).
void MutateField(nlohmann::json& root, std::mt19937& rng) {
    static const std::vector<nlohmann::json> values = {nullptr,
                                                       true,
                                                       -1,
                                                       0,
                                                       2147483648LL,
                                                       -2147483649LL,
                                                       1e39,
                                                       -1e39,
                                                       "",
                                                       "x",
                                                       "../../etc",
                                                       nlohmann::json::array(),
                                                       nlohmann::json::object(),
                                                       nlohmann::json::array({1e300, "a"})};
    std::vector<nlohmann::json*> components;
    CollectComponents(root, components);
    if (components.empty()) return;
    nlohmann::json& comp = *components[rng() % components.size()];
    if (comp.size() < 2) return;
    auto it = comp.begin();
    std::advance(it, static_cast<long>(rng() % comp.size()));
    if (it.key() == "type") return;
    it.value() = values[rng() % values.size()];
}

// Mutations of the game's own scenes, with every game component registered: a fixed seed and a
// bounded count keep the run repeatable and short. Passing means nothing aborted.
TEST(SceneLoaderFuzz, MutatedGameScenesNeverAbort) {
    RegisterGameComponents();
    std::vector<std::string> sources;
    for (const char* scene : {"Start", "Bush", "Glade", "River"}) {
        std::ifstream in(std::string(VELTRANA_ASSETS_DIR) + "/scenes/" + scene + ".json", std::ios::binary);
        sources.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const fs::path dir = fs::temp_directory_path() / "scene-fuzz";
    fs::create_directories(dir);
    SceneLoader::AddSceneDirectory(dir.string());
    std::mt19937 rng(20261229);
    const std::vector<std::string> tokens = {
        "{",          "}",    "[",    "]",    ",",        ":",        "\"",           "0",           "-1",
        "2147483648", "1e39", "null", "true", "\"name\"", "\"type\"", "\"children\"", "\"template\""};
    std::vector<nlohmann::json> trees;
    for (auto& s : sources) trees.push_back(nlohmann::json::parse(s));
    constexpr int Iterations = 1200;
    Engine engine{EngineOptions{}};
    LogCapture quiet;
    int built = 0;
    for (int i = 0; i < Iterations; ++i) {
        size_t pick = rng() % sources.size();
        std::string text = sources[pick];
        bool structural = i % 2 == 0;
        if (structural) {
            nlohmann::json tree = trees[pick];
            for (int e = 1 + static_cast<int>(rng() % 3); e > 0; --e) {
                if (rng() % 4 == 0)
                    MutateTree(tree, rng);
                else
                    MutateField(tree, rng);
            }
            text = tree.dump();
        }
        int edits = structural ? 0 : 1 + static_cast<int>(rng() % 8);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            size_t at = rng() % text.size();
            switch (rng() % 4) {
                case 0:
                    text[at] = static_cast<char>(rng() % 256);
                    break;
                case 1:
                    text.erase(at, 1 + rng() % 16);
                    break;
                case 2:
                    text.insert(at, tokens[rng() % tokens.size()]);
                    break;
                case 3: {
                    // Swaps a value for one of another type, which is what most faults look like.
                    size_t colon = text.find(':', at);
                    if (colon != std::string::npos) text.insert(colon + 1, tokens[rng() % tokens.size()]);
                    break;
                }
            }
        }
        const std::string name = "Fuzz" + std::to_string(i);
        std::ofstream(dir / (name + ".json"), std::ios::binary) << text;
        engine.LoadSceneNow(name);
        built += engine.ActiveScene().roots.empty() ? 0 : 1;
        for (int f = 0; f < 3; ++f) engine.Frame();
        quiet.Clear();
        fs::remove(dir / (name + ".json"));
        if (i % 50 == 49) SceneLoader::ClearCache();
    }
    // Most structural mutations leave a buildable scene, so components really meet bad fields.
    EXPECT_GT(built, Iterations / 8);
}

}  // namespace

namespace {

// A scene of 200,000 objects is refused at load, naming the field, instead of being built for
// a quarter of a minute; so is one whose roots together expand past the same bound.
TEST_F(SceneDataTest, AScenePastItsObjectBoundIsRefusedNamingTheField) {
    std::string roots;
    for (int i = 0; i < 200000; ++i) roots += std::string(i ? "," : "") + "{\"name\":\"o" + std::to_string(i) + "\"}";
    Write("scenes/Crowd.json", "{\"objects\":[" + roots + "]}");
    std::string children;
    for (int i = 0; i < 2000; ++i) children += std::string(i ? "," : "") + "{\"name\":\"c\"}";
    Write("templates/Wide.json", "{\"name\":\"Wide\",\"children\":[" + children + "]}");
    std::string wide;
    for (int i = 0; i < 12; ++i) wide += std::string(i ? "," : "") + "{\"template\":\"Wide\"}";
    Write("scenes/Wide.json", "{\"objects\":[" + wide + "]}");
    struct Case {
        const char* scene;
        std::string expected;
    };
    for (const Case& c : {Case{"Crowd", "Crowd.json: objects: holds 200000 objects; a scene holds at most 20000"},
                          Case{"Wide", "Wide.json: objects[9]: the scene expands to more than 20000 objects"}}) {
        LogCapture log;
        EXPECT_FALSE(SceneLoader::BuildScene(engine, c.scene));
        EXPECT_TRUE(log.Contains(c.expected)) << c.scene << ": " << (log.Count() ? log.Lines()[0].second : "");
        EXPECT_EQ(SceneObjects(), 0);
    }
}

}  // namespace
