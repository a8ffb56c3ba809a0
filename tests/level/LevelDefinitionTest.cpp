// Level files: every shipped level loads, and a malformed one is refused with a message naming
// the file, the entry and the field instead of building a broken board.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "level/LevelDefinition.h"
#include "platform/Engine.h"

using nlohmann::json;

namespace {

// Checks what LevelDefinition makes of a level document, by feeding Parse one valid document and
// damaged copies of it. Because a damaged copy starts from a level that is known to load, a
// refusal can be put down to the value that was changed. Parse and LoadNamed report failure in two
// ways at once, an empty result and a text in the caller's error string, and the tests look at
// both. The shipped levels go through LoadNamed instead, which finds the level by name. An Engine
// is constructed before any parsing in each test.
json Good() {
    return json::parse(R"({
      "board": {"rows": ["###", "#.#", "###"], "entry": "#.#", "passBlank": true, "cellSize": [100, 100]},
      "pieces": ["Level/Pieces/Log", "Level/Pieces/Water", "Level/Pieces/Fruit", "Level/Pieces/Branch"],
      "specials": {"line": ["Level/Specials/Line"], "bomb": [], "cross": ["Level/Specials/Cross"]},
      "legend": {"R": "Level/Pieces/Rock"},
      "blockers": ["...", "...", ".R."],
      "clear": [{"type": "GameClearCondition_Score", "_targetScore": 100}],
      "over": [{"type": "GameOverCondition_Move", "_move": 20}]
    })");
}

}  // namespace

TEST(LevelDefinition, ReadsBoardShapeEntriesTemplatesAndConditions) {
    platform::Engine engine(platform::EngineOptions{});
    std::string error;
    auto d = LevelDefinition::Parse(Good(), "Test.json", error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->width, 3);
    EXPECT_EQ(d->height, 3);
    // The shape is the rows laid end to end, 1 for '#' and 0 for '.', so the single 0 at index 4
    // is row 1, column 1 (1 * 3 + 1).
    EXPECT_EQ(d->shape, (std::vector<int>{1, 1, 1, 1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(d->entry, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(d->passBlank);
    EXPECT_EQ(d->pieces.size(), 4u);
    EXPECT_EQ(d->line.size(), 1u);
    EXPECT_TRUE(d->bomb.empty());
    ASSERT_EQ(d->blockers.size(), 1u);
    // The letter sits in the third blocker string, ".R.", which gives x = 1 and y = 2: y counts
    // rows from the top of the list. Dots produce no blocker, hence the single entry.
    EXPECT_EQ(d->blockers[0].x, 1);
    EXPECT_EQ(d->blockers[0].y, 2);
    ASSERT_EQ(d->clear.size(), 1u);
    EXPECT_EQ(d->clear[0].type, "GameClearCondition_Score");
    // Fields particular to a condition stay as JSON beside its type. The default of 0 makes a lost
    // "_move" fail this comparison.
    EXPECT_EQ(d->over[0].fields.value("_move", 0), 20);
}

TEST(LevelDefinition, MalformedLevelNamesTheFileAndField) {
    platform::Engine engine(platform::EngineOptions{});
    struct Case {
        const char* name;
        const char* pointer;  // JSON pointer of the value to replace
        json value;
        const char* expected;  // part of the message
    } cases[] = {
        {"short row", "/board/rows/1", "##", "Test.json: board.rows[1]: expected 3 cells, found 2"},
        {"odd cell", "/board/rows/0", "#x#", "board.rows[0]: column 1"},
        {"rows not a list", "/board/rows", 5, "board.rows"},
        {"entry too short", "/board/entry", "##", "board.entry: expected 3 columns"},
        {"no entry at all", "/board/entry", "...", "board.entry: no column"},
        {"entry into a blank column", "/board", json{{"rows", {"#.#", "#.#", "#.#"}}, {"entry", "###"}},
         "board.entry: column 1 enters a column without board cells"},
        {"bad cell size", "/board/cellSize", json::array({100}), "board.cellSize"},
        {"no pieces", "/pieces", json::array(), "pieces: needs at least one"},
        {"missing template", "/pieces/2", "Level/Pieces/Nothing", "pieces[2]: no template \"Level/Pieces/Nothing\""},
        {"unknown special", "/specials/wide", json::array(), "specials.wide"},
        {"blocker on a blank", "/blockers/1", ".R.", "blockers[1]: column 1 places a piece on a blank cell"},
        {"letter not in legend", "/blockers/0", "Q..", "blockers[0]: letter 'Q'"},
        {"condition of the wrong kind", "/over/0/type", "GameClearCondition_Score", "over[0].type"},
        {"condition without a type", "/clear/0", json::object(), "clear[0].type: missing"},
    };
    for (auto& c : cases) {
        // A fresh copy for each case keeps one case's damage out of the next.
        json doc = Good();
        // Indexing a non-const document by pointer creates a missing key, which is how
        // "/specials/wide" gets added; the other pointers replace a value that Good() already has.
        // The blank-column case swaps the whole board, since it takes both the rows and the entry
        // to open column 1 over three '.' cells.
        doc[json::json_pointer(c.pointer)] = c.value;
        std::string error;
        auto d = LevelDefinition::Parse(doc, "Test.json", error);
        EXPECT_FALSE(d) << c.name;
        // Only a part of the message is matched, so its wording around the field path can change
        // without breaking the table.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find("Test.json"), std::string::npos) << c.name;
    }
}

TEST(LevelDefinition, MissingBoardOrUnreadableFileIsAnErrorNotACrash) {
    platform::Engine engine(platform::EngineOptions{});
    std::string error;
    EXPECT_FALSE(LevelDefinition::Parse(json::array(), "Test.json", error));
    EXPECT_FALSE(LevelDefinition::Parse(json::object(), "Test.json", error));
    EXPECT_NE(error.find("board"), std::string::npos);
    EXPECT_FALSE(LevelDefinition::LoadNamed("NoSuchLevel", error));
    EXPECT_NE(error.find("NoSuchLevel"), std::string::npos);
    // A name that climbs out of its folder must be refused, even when it is shaped like the path
    // of another asset.
    EXPECT_FALSE(LevelDefinition::LoadNamed("../scenes/Start", error));
}

TEST(LevelDefinition, EveryShippedLevelLoads) {
    platform::Engine engine(platform::EngineOptions{});
    for (const char* name : {"Bush", "Fruit", "Airplane", "Forest", "River", "Mountain", "Bog", "Bay", "Glade"}) {
        std::string error;
        auto d = LevelDefinition::LoadNamed(name, error);
        // The assertion stops the test here on a failed load, before d is dereferenced below.
        ASSERT_TRUE(d) << error;
        EXPECT_FALSE(d->clear.empty()) << name;
        EXPECT_FALSE(d->over.empty()) << name;
        EXPECT_GE(d->pieces.size(), 4u) << name;
    }
}

namespace {

// A list that grew by the thousand is refused at load, naming the list, before any of it is used.
TEST(LevelDefinition, AListPastItsBoundIsRefusedNamingTheField) {
    platform::Engine engine(platform::EngineOptions{});
    struct Case {
        std::function<void(json&)> grow;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {[](json& d) {
             // The original four names are copied first, so the modulo keeps cycling through them
             // while the list grows. Every added name has a template, which leaves the length as
             // the reason for refusal.
             json pieces = d["pieces"];
             while (d["pieces"].size() < 3002) d["pieces"].push_back(pieces[d["pieces"].size() % pieces.size()]);
         },
         "Test.json: pieces: holds 3002 entries; a level's list holds at most 256"},
        {[](json& d) {
             // One condition is already there, so 3000 more make the 3001 in the message.
             for (int i = 0; i < 3000; ++i) d["over"].push_back(d["over"][0]);
         },
         "Test.json: over: holds 3001 entries"},
        {[](json& d) {
             // One entry plus 300 makes 301, past the limit of 256 by far less than the other two
             // cases.
             for (int i = 0; i < 300; ++i) d["specials"]["line"].push_back("Level/Specials/Line");
         },
         "Test.json: specials.line: holds 301 entries"},
    };
    for (const Case& c : cases) {
        json doc = Good();
        c.grow(doc);
        std::string error;
        EXPECT_FALSE(LevelDefinition::Parse(doc, "Test.json", error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
