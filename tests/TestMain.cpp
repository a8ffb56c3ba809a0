// Test main: every test process gets a temporary folder of its own, because CTest runs the cases
// of one binary as many processes at once and fixed file names would collide between them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::filesystem::path base = std::filesystem::temp_directory_path();
    std::filesystem::path own = base / ("veltrana-test-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::create_directories(own, ec);
    if (!ec) {
        std::string dir = own.string() + "/";
        ::setenv("TEST_TMPDIR", dir.c_str(), 1);
        ::setenv("TMPDIR", own.string().c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    if (!ec) std::filesystem::remove_all(own, ec);
    return result;
}
