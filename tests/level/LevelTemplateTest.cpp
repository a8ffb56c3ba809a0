// The level scenes stand on one scene template with per-level overrides. These tests pin the
// template rules the scenes rely on (components merge by type, overrides patch by path, nesting is
// bounded) on small files of their own, then check that each shipped level scene really carries
// its own overrides: a loader that ignored them would build nine copies of one level, and that
// each level whose enemies bleed or poison has the panel that explains it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FreshProcess.h"
#include "app/GameRegistry.h"
#include "level/Blocks.h"
#include "level/GameSystem.h"
#include "level/conditions/GameOverCondition_Health.h"
#include "localization/LocalizedText.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "survivor/BleedOrPoisonPanel.h"

namespace fs = std::filesystem;
using platform::GameObject;

namespace {

// A folder of assets of its own: scenes/ and templates/ written by the test.
class TemplateFiles : public ::testing::Test {
protected:
    fs::path dir;
    std::unique_ptr<platform::Engine> engine;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("templates-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "templates" / "T");
        platform::SceneLoader::ClearCache();
    }
    void TearDown() override {
        engine.reset();
        platform::SceneLoader::ClearCache();
        fs::remove_all(dir);
    }
    void Write(const std::string& relative, const std::string& text) { std::ofstream(dir / relative) << text; }
    // Builds the scene; false when the loader refused it.
    bool Build(const std::string& scene) {
        platform::EngineOptions o;
        o.assetsDir = dir.string();
        engine.reset();  // one engine at a time
        engine = std::make_unique<platform::Engine>(o);
        RegisterGameComponents();
        return platform::SceneLoader::BuildScene(*engine, scene);
    }
    static std::string TextOf(const std::string& path) {
        GameObject* o = GameObject::FindObject(path);
        if (!o) return "<missing " + path + ">";
        auto* t = o->GetComponent<platform::Text>();
        return t ? t->GetText() : "<no text>";
    }
};

// A card: a tinted image with a title, and a label child.
constexpr const char* Card = R"({"name": "Card", "components": [
    {"type": "Image", "color": "#ff0000ff"}, {"type": "Text", "text": "title", "fontSize": 20}],
  "children": [{"name": "Label", "components": [{"type": "Text", "text": "label"}]}]})";

TEST_F(TemplateFiles, InstanceValuesMergeByComponentTypeAndOverridesPatchChildren) {
    Write("templates/T/Card.json", Card);
    // A panel template holding a card: an override path reaches through the nested template.
    Write("templates/T/Panel.json", R"({"name": "Panel", "children": [{"name": "Card", "template": "T/Card"}]})");
    Write("scenes/S.json", R"({"objects": [
        {"name": "A", "template": "T/Card", "components": [{"type": "Text", "text": "own"}],
         "overrides": {"Label": {"components": [{"type": "Text", "text": "patched"}]}}},
        {"name": "B", "template": "T/Panel", "overrides": {"Card/Label": {"active": false}}}]})");
    platform::LogCapture log;
    ASSERT_TRUE(Build("S"));
    GameObject* a = GameObject::FindObject("A");
    ASSERT_TRUE(a);
    // One Text, not two: the instance's fields land on the template's component of that type.
    EXPECT_EQ(a->GetComponents<platform::Text>().size(), 1u);
    EXPECT_EQ(TextOf("A"), "own");
    EXPECT_EQ(a->GetComponent<platform::Text>()->fontSize, 20);
    ASSERT_TRUE(a->GetComponent<platform::Image>());
    EXPECT_EQ(TextOf("A/Label"), "patched");
    ASSERT_TRUE(GameObject::FindObject("B"));
    GameObject* nested = GameObject::FindObject("B")->Find("Card/Label");
    ASSERT_TRUE(nested);
    EXPECT_FALSE(nested->activeSelf());
    EXPECT_EQ(log.Count(platform::LogSeverity::Error), 0);
}

TEST_F(TemplateFiles, SceneTemplateTakesOverridesAndExtraRoots) {
    Write("templates/T/Card.json", Card);
    Write("templates/T/Base.json", R"({"objects": [
        {"name": "Root", "children": [{"name": "Card", "template": "T/Card"}]}, {"name": "Other"}]})");
    // A scene template standing on another, as a level variant would.
    Write("templates/T/Variant.json", R"({"template": "T/Base",
        "overrides": {"Root/Card": {"components": [{"type": "Text", "text": "variant"}]}}})");
    Write("scenes/S.json", R"({"template": "T/Variant",
        "overrides": {"Root/Card/Label": {"components": [{"type": "Text", "text": "level"}]},
                      "Other": {"children": [{"name": "Added"}]}},
        "objects": [{"name": "Extra"}]})");
    platform::LogCapture log;
    ASSERT_TRUE(Build("S"));
    EXPECT_EQ(TextOf("Root/Card"), "variant");
    EXPECT_EQ(TextOf("Root/Card/Label"), "level");
    EXPECT_TRUE(GameObject::FindObject("Other/Added"));
    EXPECT_TRUE(GameObject::FindObject("Extra"));
    EXPECT_EQ(log.Count(platform::LogSeverity::Error), 0);
}

TEST_F(TemplateFiles, BadTemplatesAreNamedErrorsNotCrashes) {
    struct Case {
        const char* scene;
        const char* error;
    };
    Write("templates/T/Card.json", Card);
    Write("templates/T/Loop.json", R"({"name": "Loop", "children": [{"name": "Inner", "template": "T/Loop"}]})");
    Write("templates/T/SceneLoop.json", R"({"template": "T/SceneLoop"})");
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "template": "T/Loop"}]})", "nest too deep"},
        {R"({"template": "T/SceneLoop"})", "nest too deep"},
        {R"({"template": "T/Missing"})", "no scene template \"T/Missing\""},
        {R"({"objects": [{"name": "A", "template": "T/Card", "overrides": {"Nope": {"active": false}}}]})",
         "has no child \"Nope\""},
    };
    for (const Case& c : cases) {
        Write("scenes/S.json", c.scene);
        platform::SceneLoader::ClearCache();
        platform::LogCapture log;
        Build("S");
        EXPECT_TRUE(log.Contains(c.error)) << c.scene;
    }
}

TEST_F(TemplateFiles, DeepTreesAreNotTemplateNesting) {
    // Twenty plain levels of children with a template at the bottom: depth of the tree is not
    // depth of templates, so the card is built.
    std::string node = R"({"name": "Leaf", "template": "T/Card"})";
    for (int i = 0; i < 20; ++i) node = R"({"name": "N", "children": [)" + node + "]}";
    Write("templates/T/Card.json", Card);
    Write("scenes/S.json", R"({"objects": [)" + node + "]}");
    platform::LogCapture log;
    ASSERT_TRUE(Build("S"));
    std::string path = "N";
    for (int i = 1; i < 20; ++i) path += "/N";
    EXPECT_EQ(TextOf(path + "/Leaf/Label"), "label");
    EXPECT_EQ(log.Count(platform::LogSeverity::Error), 0);
}

// Each shipped level scene, built from the real assets.
struct LevelCase {
    const char* scene;
    const char* titleKey;
};
class LevelScenes : public ::testing::TestWithParam<LevelCase> {
protected:
    std::unique_ptr<platform::Engine> engine;
    void TearDown() override {
        engine.reset();
        FreshProcess();
    }
};

TEST_P(LevelScenes, CarryTheirOwnLevelTitleAndBoardFrame) {
    const std::string name = GetParam().scene;
    platform::EngineOptions o;
    o.seed = 1;
    o.hasSeed = true;
    engine = std::make_unique<platform::Engine>(o);
    platform::PlayerPrefs::DeleteAll();
    FreshProcess();
    RegisterGameComponents();
    platform::LogCapture log;
    engine->LoadSceneNow(name);
    engine->Frame();
    EXPECT_EQ(log.Count(platform::LogSeverity::Error), 0) << (log.Lines().empty() ? "" : log.Lines()[0].second);
    ASSERT_TRUE(GameSystem::instance);
    EXPECT_EQ(GameSystem::instance->_levelName, name);
    GameObject* title = GameObject::FindObject("Canvas/HUD/TopBar/Title");
    ASSERT_TRUE(title);
    ASSERT_TRUE(title->GetComponent<LocalizedText>());
    EXPECT_EQ(title->GetComponent<LocalizedText>()->key, GetParam().titleKey);
    EXPECT_FALSE(title->GetComponent<platform::Text>()->GetText().empty());
    // The frame fits the level's own board: one unit per cell and half a unit of border.
    GameObject* frame = GameObject::FindObject("Board/Frame");
    ASSERT_TRUE(frame);
    auto* sprite = frame->GetComponent<platform::SpriteRenderer>();
    GameSystem& sys = *GameSystem::instance;
    EXPECT_FLOAT_EQ(sprite->size.x, float(sys.maxX()) + 0.5f);
    EXPECT_FLOAT_EQ(sprite->size.y, float(sys.maxY()) + 0.5f);
    // Enemies that make the survivor bleed or poison them explain it on the first wound.
    for (auto& over : sys._overCondition) {
        auto* health = dynamic_cast<GameOverCondition_Health*>(over.get());
        if (!health) continue;
        int type = health->AttackReferenceType();
        bool lasting = type == GameSystem::BleedEnemyType || type == GameSystem::PoisonEnemyType;
        GameObject* panel = health->BleedOrPoisonInfo.get();
        EXPECT_EQ(panel != nullptr, lasting) << "enemy type " << type;
        if (panel) EXPECT_TRUE(panel->GetComponent<BleedOrPoisonPanel>());
    }
}

INSTANTIATE_TEST_SUITE_P(Nine, LevelScenes,
                         ::testing::Values(LevelCase{"Bush", "Map.EnterLocationPanel.Name.Bush"},
                                           LevelCase{"Fruit", "Map.EnterLocationPanel.Name.Fruit"},
                                           LevelCase{"Airplane", "Map.EnterLocationPanel.Name.Airplane"},
                                           LevelCase{"Forest", "Map.EnterLocationPanel.Name.Forest"},
                                           LevelCase{"River", "Map.EnterLocationPanel.Name.River"},
                                           LevelCase{"Mountain", "Map.EnterLocationPanel.Name.Mountain"},
                                           LevelCase{"Bog", "Map.EnterLocationPanel.Name.Bog"},
                                           LevelCase{"Bay", "Map.EnterLocationPanel.Name.Bay"},
                                           LevelCase{"Glade", "Map.EnterLocationPanel.Name.Glade"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
