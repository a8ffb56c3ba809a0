// Libraries opened on first use: a missing library or symbol is one clear log line and a false
// answer, so the engine part that needs it can carry on without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

using platform::Log;
using platform::SharedLibrary;

namespace {

// Collects each log line while a test runs. The callback holds a pointer to the fixture, so
// TearDown has to unsubscribe before the fixture is destroyed.
class SharedLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        id_ = Log::Subscribe([this](platform::LogSeverity, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { Log::Unsubscribe(id_); }
    std::vector<std::string> lines;

private:
    uint64_t id_ = 0;
};

TEST_F(SharedLibraryTest, AMissingLibraryIsOneLineSayingWhatFailsWithoutIt) {
    SharedLibrary library("Sound", "libveltrana-nothing.so.9", "nothing is heard");
    EXPECT_FALSE(library.Opened());
    // Starts as null so that the check below can show that a failed Resolve leaves no address
    // behind.
    int (*entry)() = nullptr;
    EXPECT_FALSE(library.Resolve("anything", entry));
    EXPECT_EQ(entry, nullptr);
    // The single line comes from opening the library; the failed Resolve after it adds none.
    ASSERT_EQ(lines.size(), 1u) << "a closed library adds no line per symbol";
    EXPECT_NE(lines[0].find("Sound: cannot open libveltrana-nothing.so.9"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("nothing is heard"), std::string::npos) << lines[0];
}

TEST_F(SharedLibraryTest, SymbolsResolveAndAMissingOneIsNamed) {
    SharedLibrary library("Test", "libm.so.6", "no maths");
    ASSERT_TRUE(library.Opened());
    double (*root)(double) = nullptr;
    ASSERT_TRUE(library.Resolve("sqrt", root));
    EXPECT_DOUBLE_EQ(root(9.0), 3.0);
    // Success logs nothing, so the one line counted further down can only come from the absent
    // symbol.
    EXPECT_TRUE(lines.empty());

    void (*absent)() = nullptr;
    // Here the library is open, so unlike with a closed one the failed lookup is logged, naming
    // both library and symbol.
    EXPECT_FALSE(library.Resolve("veltrana_no_such_symbol", absent));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("libm.so.6 has no veltrana_no_such_symbol"), std::string::npos) << lines[0];
}

}  // namespace
