// Every text a player reads comes from the text tables. This walks every scene and template file
// under assets/ (overrides included) and fails on a label whose text holds letters while no
// LocalizedText beside it puts the text of a key there: such a label stays English in every
// language. Digits, signs, emoji and icon tokens ("|crystal") are no words and may stand as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Decodes UTF-8 and tells whether any code point is a letter of the scripts the game speaks.
bool HasLetters(const std::string& text) {
    std::string plain;
    // Markup tags and icon tokens are not read by the player.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t end = text.find('>', i);
            if (end != std::string::npos) {
                i = end;
                continue;
            }
        }
        if (text[i] == '|') {
            while (i + 1 < text.size() && std::isalnum(static_cast<unsigned char>(text[i + 1]))) ++i;
            continue;
        }
        plain += text[i];
    }
    for (size_t i = 0; i < plain.size();) {
        unsigned char c = static_cast<unsigned char>(plain[i]);
        uint32_t cp = c;
        int len = 1;
        if (c >= 0xF0)
            cp = c & 0x07, len = 4;
        else if (c >= 0xE0)
            cp = c & 0x0F, len = 3;
        else if (c >= 0xC0)
            cp = c & 0x1F, len = 2;
        for (int k = 1; k < len && i + size_t(k) < plain.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(plain[i + size_t(k)]) & 0x3F);
        i += size_t(len);
        bool latin = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') ||
                     (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7);
        bool greekOrCyrillic = cp >= 0x370 && cp <= 0x52F;
        if (latin || greekOrCyrillic) return true;
    }
    return false;
}

struct Found {
    std::string file, object, text;
};

void Walk(const json& node, const std::string& path, const std::string& file, std::vector<Found>& out) {
    if (!node.is_object()) return;
    std::string here =
        path + "/" + (node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "?");
    if (node.contains("components") && node["components"].is_array()) {
        bool keyed = false;
        for (auto& c : node["components"])
            if (c.is_object() && c.value("type", "") == "LocalizedText") keyed = true;
        for (auto& c : node["components"]) {
            if (!c.is_object()) continue;
            std::string type = c.value("type", "");
            if ((type == "Text" || type == "TextMesh" || type == "RichText") && c.contains("text") &&
                c["text"].is_string() && HasLetters(c["text"].get<std::string>()) && !keyed)
                out.push_back({file, here, c["text"].get<std::string>()});
        }
    }
    if (node.contains("children") && node["children"].is_array())
        for (auto& child : node["children"]) Walk(child, here, file, out);
    if (node.contains("overrides") && node["overrides"].is_object())
        for (auto& [childPath, patch] : node["overrides"].items()) Walk(patch, here + ">" + childPath, file, out);
    if (node.contains("objects") && node["objects"].is_array())
        for (auto& root : node["objects"]) Walk(root, "", file, out);
}

// The game's name is a brand: it reads the same in every language, so a label holding exactly it
// needs no key.
constexpr const char* GameName = "Veltrana";

TEST(SceneTexts, EveryLabelWithWordsInEverySceneAndTemplateTakesItsTextFromAKey) {
    const fs::path assets = VELTRANA_ASSETS_DIR;
    std::vector<Found> found;
    int files = 0;
    for (const char* dir : {"scenes", "templates"})
        for (auto& entry : fs::recursive_directory_iterator(assets / dir)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            json doc = json::parse(in, nullptr, false);
            ASSERT_FALSE(doc.is_discarded()) << entry.path();
            ++files;
            Walk(doc, "", fs::relative(entry.path(), assets).generic_string(), found);
        }
    EXPECT_GT(files, 50);
    for (const Found& f : found)
        if (f.text != GameName)
            ADD_FAILURE() << f.file << ": " << f.object << ": \"" << f.text << "\" is not from the text tables";
}

TEST(SceneTexts, WordsAreToldFromNumbersSignsAndIcons) {
    struct Case {
        const char* text;
        bool words;
    } cases[] = {{"SCORE", true},        {"Очки", true}, {"Züge", true},      {"0", false},
                 {"10 |crystal", false}, {"×2", false},  {"+5", false},       {"🎒", false},
                 {"<b>25</b>", false},   {"x2", true},   {"🎒 Napełnij", true}};
    for (auto& c : cases) EXPECT_EQ(HasLetters(c.text), c.words) << c.text;
}

}  // namespace

namespace {

// A level's title names the place, as the map's entry panel does.
TEST(SceneTexts, EveryLevelIsTitledWithItsPlace) {
    for (const char* level : {"Bush", "Fruit", "Airplane", "Forest", "River", "Mountain", "Bog", "Bay", "Glade"}) {
        std::ifstream in(fs::path(VELTRANA_ASSETS_DIR) / "scenes" / (std::string(level) + ".json"));
        json scene = json::parse(in, nullptr, false);
        ASSERT_FALSE(scene.is_discarded()) << level;
        std::string key;
        for (const json& c : scene["overrides"]["Canvas/HUD/TopBar/Title"]["components"])
            if (c.value("type", "") == "LocalizedText") key = c.value("key", "");
        EXPECT_EQ(key, std::string("Map.EnterLocationPanel.Name.") + level);
    }
}

}  // namespace
