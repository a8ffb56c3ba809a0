// LevelDefinition: one expedition level as its data file assets/levels/NAME.json gives it: the
// board's shape and entry columns, the piece and special templates, the pieces standing at the
// start and the win and loss conditions. Load checks everything a board needs and reports the
// first fault naming the file, the entry and the field; it never builds a half-valid level.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Fields.h"
#include "platform/Vector.h"

// A piece standing in a cell when the level opens (cream blockers, the guided first board).
struct LevelDefinitionPlaced {
    platform::TemplateRef piece;
    int x = 0;
    int y = 0;
};

class LevelDefinition {
public:
    using Placed = LevelDefinitionPlaced;
    // A condition component to make: its registered type name and its authored fields.
    struct ConditionRecord {
        std::string type;
        nlohmann::json fields;
    };

    static constexpr int MaxSide = 12;   // the portrait screen fits no wider or taller board
    static constexpr char BoardCell = '#';
    static constexpr char BlankCell = '.';

    std::string file;
    int width = 0;
    int height = 0;
    std::vector<int> shape;  // row-major, 1 = board cell, 0 = blank
    std::vector<bool> entry;
    bool passBlank = false;
    platform::Vector2 cellSize{100, 100};
    float gapX = 0;
    float gapY = 0;
    std::vector<platform::TemplateRef> pieces, line, bomb, cross;
    std::vector<Placed> blockers;  // stand on every visit
    std::vector<Placed> guided;    // stand only on the first visit of the guided level
    std::vector<ConditionRecord> clear, over;

    // The definition of assets/levels/NAME.json; nullopt with `error` set when it is unusable.
    static std::optional<LevelDefinition> LoadNamed(const std::string& name, std::string& error);
    static std::optional<LevelDefinition> Load(const std::string& path, std::string& error);
    // Checks a parsed document; `file` only names it in errors. Templates must exist on disk.
    static std::optional<LevelDefinition> Parse(const nlohmann::json& doc, const std::string& file,
                                                std::string& error);
    static std::string PathOf(const std::string& name);
};
