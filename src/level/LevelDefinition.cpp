/*
 * Turns a level's JSON into a LevelDefinition in one pass that stops at a fault. LoadNamed checks
 * the name and calls Load, which reads the file and calls Parse. Parse settles the board first,
 * since width, height and shape are what the later layers are measured against, then reads
 * templates, specials, legend, layers and conditions. The helpers return false after writing the
 * fault through the shared Checker into the caller's error text, and Parse answers that with
 * nullopt.
 */
#include "level/LevelDefinition.h"

#include <set>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/SceneLoader.h"

using nlohmann::json;
using platform::TemplateRef;

namespace {

using Checker = platform::DataFault;

// Entries any one list of a level may hold. The authored levels hold at most 9 (rows, pieces,
// blockers); a list that grew by the thousand is a broken export, refused before any of it is used.
constexpr size_t MaxListEntries = 256;

// The first list anywhere in the level that holds more than MaxListEntries, named by its field.
bool ListsWithinBounds(const json& j, const std::string& field, Checker& c) {
    // Goes depth first and tests a list's own size before its entries, so an oversized list is not
    // walked. Objects are only searched for lists; their number of keys has no limit here.
    if (j.is_array()) {
        if (j.size() > MaxListEntries)
            return c.Fail(field, "holds " + std::to_string(j.size()) + " entries; a level's list holds at most " +
                                     std::to_string(MaxListEntries));
        for (size_t i = 0; i < j.size(); ++i)
            if (!ListsWithinBounds(j[i], field + "[" + std::to_string(i) + "]", c)) return false;
    } else if (j.is_object()) {
        // The root has an empty field name, so its keys stand alone and deeper names grow from
        // them, as in board.rows[2].
        for (const auto& [key, value] : j.items())
            if (!ListsWithinBounds(value, field.empty() ? key : field + "." + key, c)) return false;
    }
    return true;
}

// Appends to rows without clearing it, so callers pass an empty vector. Lengths and letters are
// left to the caller, because the board and the layers have different rules for them.
bool ReadRows(const json& doc, const char* key, Checker& c, std::vector<std::string>& rows) {
    // Tested first because reading an absent key of a const json object is undefined.
    if (!doc.contains(key)) return c.Fail(key, "missing");
    const json& j = doc[key];
    if (!j.is_array() || j.empty()) return c.Fail(key, "expected a non-empty list of rows");
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) return c.Fail(std::string(key) + "[" + std::to_string(i) + "]", "expected a text row");
        rows.push_back(j[i].get<std::string>());
    }
    return true;
}

bool ReadTemplates(const json& j, const std::string& field, Checker& c, std::vector<TemplateRef>& out,
                   bool required) {
    // Parse passes null for an absent key, so a missing list and an explicit null are treated
    // alike: a fault when required, otherwise an empty result.
    if (j.is_null()) return required ? c.Fail(field, "missing") : true;
    if (!j.is_array()) return c.Fail(field, "expected a list of template paths");
    if (required && j.empty()) return c.Fail(field, "needs at least one template");
    for (size_t i = 0; i < j.size(); ++i) {
        std::string f = field + "[" + std::to_string(i) + "]";
        if (!j[i].is_string()) return c.Fail(f, "expected a template path");
        std::string path = j[i].get<std::string>();
        // Checked while loading, so a misspelt path is reported with its list index instead of
        // surfacing when the piece is made.
        if (!platform::SceneLoader::TemplateExists(path)) return c.Fail(f, "no template \"" + path + "\"");
        out.push_back(TemplateRef{path});
    }
    return true;
}

// A layer of letters over the board: each letter names a template of the legend, '.' nothing.
bool ReadLayer(const json& doc, const char* key, const json& legend, const LevelDefinition& d, Checker& c,
               std::vector<LevelDefinition::Placed>& out) {
    // A layer may be left out, which places nothing; one that is present must cover the whole
    // board.
    if (!doc.contains(key)) return true;
    std::vector<std::string> rows;
    if (!ReadRows(doc, key, c, rows)) return false;
    if (int(rows.size()) != d.height)
        return c.Fail(key, "expected " + std::to_string(d.height) + " rows, found " + std::to_string(rows.size()));
    for (int y = 0; y < d.height; ++y) {
        std::string f = std::string(key) + "[" + std::to_string(y) + "]";
        if (int(rows[y].size()) != d.width)
            return c.Fail(f, "expected " + std::to_string(d.width) + " cells, found " + std::to_string(rows[y].size()));
        for (int x = 0; x < d.width; ++x) {
            char ch = rows[y][x];
            if (ch == LevelDefinition::BlankCell) continue;
            std::string letter(1, ch);
            if (!legend.is_object() || !legend.contains(letter) || !legend[letter].is_string())
                return c.Fail(f, "letter '" + letter + "' at column " + std::to_string(x) + " is not in the legend");
            // The shape is row-major, so on a board 7 wide, column 2 of row 3 is index 3 * 7 + 2 =
            // 23. This lookup needs the shape to be complete before any layer is read.
            if (d.shape[size_t(y) * d.width + x] == 0)
                return c.Fail(f, "column " + std::to_string(x) + " places a piece on a blank cell");
            std::string path = legend[letter].get<std::string>();
            // Templates are checked as letters are used, so a legend entry that no layer uses may
            // name a missing template without a fault.
            if (!platform::SceneLoader::TemplateExists(path))
                return c.Fail("legend." + letter, "no template \"" + path + "\"");
            out.push_back({TemplateRef{path}, x, y});
        }
    }
    return true;
}

bool ReadConditions(const json& doc, const char* key, const char* base, Checker& c,
                    std::vector<LevelDefinition::ConditionRecord>& out) {
    if (!doc.contains(key)) return true;
    const json& j = doc[key];
    if (!j.is_array()) return c.Fail(key, "expected a list of conditions");
    for (size_t i = 0; i < j.size(); ++i) {
        std::string f = std::string(key) + "[" + std::to_string(i) + "]";
        if (!j[i].is_object()) return c.Fail(f, "expected an object");
        if (!j[i].contains("type") || !j[i]["type"].is_string()) return c.Fail(f + ".type", "missing");
        std::string type = j[i]["type"].get<std::string>();
        // rfind with position 0 can match only at the start, which makes this a prefix test. With
        // the base GameClearCondition, GameClearCondition_Score passes and GameOverCondition_Time
        // fails. Whether the full name is registered is not checked here; LevelConditionSetup
        // finds that out when it creates the component.
        if (type.rfind(base, 0) != 0) return c.Fail(f + ".type", "\"" + type + "\" is not a " + base);
        // The whole object is kept, type included, and later becomes the component's fields.
        out.push_back({type, j[i]});
    }
    return true;
}

}  // namespace

std::string LevelDefinition::PathOf(const std::string& name) {
    return platform::Engine::Get().AssetsDir() + "/levels/" + name + ".json";
}

std::optional<LevelDefinition> LevelDefinition::LoadNamed(const std::string& name, std::string& error) {
    // A slash or a double dot could lead the joined path to another folder, so a name with either
    // is refused before PathOf sees it.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        error = "level \"" + name + "\": not a level name";
        return std::nullopt;
    }
    return Load(PathOf(name), error);
}

std::optional<LevelDefinition> LevelDefinition::Load(const std::string& path, std::string& error) {
    auto doc = platform::LoadJsonFile(path, &error);
    if (!doc) {
        // Gives the caller a message even when the reader left none.
        if (error.empty()) error = path + ": cannot read the level";
        return std::nullopt;
    }
    return Parse(*doc, path, error);
}

std::optional<LevelDefinition> LevelDefinition::Parse(const json& doc, const std::string& file, std::string& error) {
    // Needed because a non-empty error counts as a failure further down; text left over from an
    // earlier call would reject a good board.
    error.clear();
    Checker c{file, error};
    LevelDefinition d;
    d.file = file;
    if (!doc.is_object()) {
        c.Fail("(document)", "expected an object");
        return std::nullopt;
    }
    if (!ListsWithinBounds(doc, "", c)) return std::nullopt;
    if (!doc.contains("board") || !doc["board"].is_object()) {
        c.Fail("board", "missing");
        return std::nullopt;
    }
    const json& board = doc["board"];
    std::vector<std::string> rows;
    if (!ReadRows(board, "rows", c, rows)) {
        // Puts the parent's name into a message built for the bare key. For the file a.json,
        // "a.json: rows: missing" loses its first 6 + 2 characters and becomes "a.json:
        // board.rows: missing".
        error = file + ": board." + error.substr(file.size() + 2);
        return std::nullopt;
    }
    d.height = int(rows.size());
    // The first row sets the width for the whole board, and the rows below must match it. ReadRows
    // has refused an empty list, so rows[0] exists.
    d.width = int(rows[0].size());
    if (d.height > MaxSide) c.Fail("board.rows", "at most " + std::to_string(MaxSide) + " rows fit the screen");
    if (d.width < 3 || d.width > MaxSide)
        c.Fail("board.rows[0]", "a row needs 3 to " + std::to_string(MaxSide) + " cells");
    // The two size checks above do not return by themselves; this line stops for either.
    if (!error.empty()) return std::nullopt;
    for (int y = 0; y < d.height; ++y) {
        std::string f = "board.rows[" + std::to_string(y) + "]";
        if (int(rows[y].size()) != d.width) {
            c.Fail(f, "expected " + std::to_string(d.width) + " cells, found " + std::to_string(rows[y].size()));
            return std::nullopt;
        }
        for (int x = 0; x < d.width; ++x) {
            char ch = rows[y][x];
            if (ch != BoardCell && ch != BlankCell) {
                c.Fail(f, std::string("column ") + std::to_string(x) + ": '" + ch + "' is neither '#' nor '.'");
                return std::nullopt;
            }
            // Cells are appended row by row, which is what makes y * width + x the right index
            // everywhere else.
            d.shape.push_back(ch == BoardCell ? 1 : 0);
        }
    }
    if (!board.contains("entry") || !board["entry"].is_string()) {
        c.Fail("board.entry", "missing: a row of '#' (pieces enter) and '.' (no entry), one per column");
        return std::nullopt;
    }
    std::string entry = board["entry"].get<std::string>();
    if (int(entry.size()) != d.width) {
        c.Fail("board.entry", "expected " + std::to_string(d.width) + " columns, found " + std::to_string(entry.size()));
        return std::nullopt;
    }
    bool anyEntry = false;
    for (int x = 0; x < d.width; ++x) {
        if (entry[x] != BoardCell && entry[x] != BlankCell) {
            c.Fail("board.entry", std::string("column ") + std::to_string(x) + ": '" + entry[x] + "' is neither '#' nor '.'");
            return std::nullopt;
        }
        bool on = entry[x] == BoardCell;
        bool columnHasCell = false;
        // Looks down the whole column, so a column whose top cells are blank may still be an entry
        // if it has a board cell lower down.
        for (int y = 0; y < d.height; ++y) columnHasCell |= d.shape[size_t(y) * d.width + x] != 0;
        // Only an open entry needs cells below it; a closed one over an empty column is fine.
        if (on && !columnHasCell) {
            c.Fail("board.entry", "column " + std::to_string(x) + " enters a column without board cells");
            return std::nullopt;
        }
        anyEntry |= on;
        d.entry.push_back(on);
    }
    if (!anyEntry) {
        c.Fail("board.entry", "no column lets pieces in, so the board never fills");
        return std::nullopt;
    }
    // An absent optional board field keeps the default from the class: passBlank false, cells 100
    // by 100, gaps 0.
    if (board.contains("passBlank")) {
        if (!board["passBlank"].is_boolean()) {
            c.Fail("board.passBlank", "expected true or false");
            return std::nullopt;
        }
        d.passBlank = board["passBlank"].get<bool>();
    }
    if (board.contains("cellSize")) {
        const json& cs = board["cellSize"];
        // The order matters: the list and its size are tested before indexing, and each entry's
        // kind before get<float>, which throws on a non-number. Zero is refused here, while a gap
        // of zero is allowed.
        if (!cs.is_array() || cs.size() != 2 || !cs[0].is_number() || !cs[1].is_number() || cs[0].get<float>() <= 0 ||
            cs[1].get<float>() <= 0) {
            c.Fail("board.cellSize", "expected two positive numbers");
            return std::nullopt;
        }
        d.cellSize = {cs[0].get<float>(), cs[1].get<float>()};
    }
    if (board.contains("gap")) {
        const json& g = board["gap"];
        if (!g.is_array() || g.size() != 2 || !g[0].is_number() || !g[1].is_number() || g[0].get<float>() < 0 ||
            g[1].get<float>() < 0) {
            c.Fail("board.gap", "expected two numbers of at least 0");
            return std::nullopt;
        }
        d.gapX = g[0].get<float>();
        d.gapY = g[1].get<float>();
    }
    if (!ReadTemplates(doc.contains("pieces") ? doc["pieces"] : json(), "pieces", c, d.pieces, true))
        return std::nullopt;
    if (doc.contains("specials")) {
        const json& s = doc["specials"];
        if (!s.is_object()) {
            c.Fail("specials", "expected an object with line, bomb and cross lists");
            return std::nullopt;
        }
        // Unknown keys are refused first, so a slip such as "bombs" is reported instead of leaving
        // the bomb list silently empty.
        for (auto it = s.begin(); it != s.end(); ++it)
            if (it.key() != "line" && it.key() != "bomb" && it.key() != "cross") {
                c.Fail("specials." + it.key(), "unknown special (line, bomb, cross)");
                return std::nullopt;
            }
        // A missing list arrives as null and leaves its vector empty; the chain stops at the first
        // list with a fault.
        if (!ReadTemplates(s.value("line", json()), "specials.line", c, d.line, false) ||
            !ReadTemplates(s.value("bomb", json()), "specials.bomb", c, d.bomb, false) ||
            !ReadTemplates(s.value("cross", json()), "specials.cross", c, d.cross, false))
            return std::nullopt;
    }
    // Without a legend an empty object stands in, so layers made only of '.' still load and the
    // first letter is reported as unknown.
    json legend = doc.contains("legend") ? doc["legend"] : json::object();
    if (!legend.is_object()) {
        c.Fail("legend", "expected an object of letter: template path");
        return std::nullopt;
    }
    // Both layers use the same legend and the same shape, but each is checked alone: a cell may be
    // filled in blockers and in guided.
    if (!ReadLayer(doc, "blockers", legend, d, c, d.blockers)) return std::nullopt;
    if (!ReadLayer(doc, "guided", legend, d, c, d.guided)) return std::nullopt;
    if (!ReadConditions(doc, "clear", "GameClearCondition", c, d.clear)) return std::nullopt;
    if (!ReadConditions(doc, "over", "GameOverCondition", c, d.over)) return std::nullopt;
    return d;
}
