// Sessions of the real binary that play every level automatically on several seeds: whatever
// window ends the play, the board it stands over is full and still, as `dump board` prints it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Case {
    const char* level;
    int seed;
};

std::string Play(const Case& c, const fs::path& dir) {
    fs::create_directories(dir);
    {
        std::ofstream script(dir / "play.vscript");
        script << "frames 10\nautoplay 300\ndump board\n";
    }
    // A session that hangs ends as a failure after two minutes, however busy the machine.
    std::string cmd = std::string("timeout -k 5 120 '") + VELTRANA_BINARY + "' --headless --lang en --seed " +
                      std::to_string(c.seed) + " --data-dir '" + dir.string() + "' --scene " + c.level + " --script '" +
                      (dir / "play.vscript").string() + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    if (p) pclose(p);
    return out;
}

// The board's rows: lines whose every cell is a piece name, "." or "_", with an optional "*".
std::vector<std::vector<std::string>> BoardRows(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '[' || line.find(':') != std::string::npos) continue;
        std::istringstream cells(line);
        std::vector<std::string> row;
        for (std::string cell; cells >> cell;) row.push_back(cell);
        if (row.size() >= 5) rows.push_back(row);
    }
    return rows;
}

class SettledBoardSession : public ::testing::TestWithParam<Case> {};

TEST_P(SettledBoardSession, AfterAutomaticPlayTheBoardIsFullAndStill) {
    const Case c = GetParam();
    fs::path dir = fs::temp_directory_path() /
                   ("veltrana-settled-" + std::to_string(getpid()) + "-" + c.level + "-" + std::to_string(c.seed));
    fs::remove_all(dir);
    auto rows = BoardRows(Play(c, dir));
    fs::remove_all(dir);
    ASSERT_GE(rows.size(), 5u) << "no board printed";
    for (const auto& row : rows)
        for (const auto& cell : row) {
            EXPECT_NE(cell, "_") << c.level << " seed " << c.seed << ": an empty board cell";
            EXPECT_EQ(cell.find('*'), std::string::npos) << c.level << " seed " << c.seed << ": " << cell << " moves";
        }
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const char* level : {"Bush", "Fruit", "Airplane", "Forest", "River", "Mountain", "Bog", "Bay", "Glade"})
        for (int seed : {2, 17, 31}) cases.push_back({level, seed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, SettledBoardSession, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return std::string(info.param.level) + "_seed" + std::to_string(info.param.seed);
});

}  // namespace
