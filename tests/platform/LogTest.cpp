// The log file: long lines are cut and the file rotates, so no answer of a server or a loop of
// warnings can fill the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Settings.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Log, LongLinesAreCutAndTheFileRotatesAtItsCap) {
    fs::path dir = fs::temp_directory_path() / "log-test";
    fs::create_directories(dir);
    fs::path file = dir / "veltrana.log";
    Log::SetFile(file.string());
    LogCapture seen;
    Log::Info(std::string(12 * 1024 * 1024, 'x'));
    ASSERT_EQ(seen.Count(), 1);
    // The 64 bytes leave room for the note that replaces the cut part, which the next line looks
    // for.
    EXPECT_LE(seen.Lines()[0].second.size(), Log::MaxLineBytes + 64);
    EXPECT_NE(seen.Lines()[0].second.find("more bytes)"), std::string::npos);
    // About 1.8 million bytes in all, enough to make the file rotate; the number at the end makes
    // each line different.
    for (int i = 0; i < 600; ++i) Log::Info(std::string(3000, 'y') + std::to_string(i));
    Log::Info("last line");
    Log::SetFile("");
    // file_size throws for a missing path, so the rotated file is added only if it exists, and the
    // check below can report its absence.
    uintmax_t total = fs::file_size(file) + (fs::exists(dir / "veltrana.log.1") ? fs::file_size(dir / "veltrana.log.1") : 0);
    EXPECT_TRUE(fs::exists(dir / "veltrana.log.1"));
    // Two files at the cap, plus one line by which a file may overshoot.
    EXPECT_LE(total, 2 * Log::MaxFileBytes + Log::MaxLineBytes);
    EXPECT_NE(Read(file).find("last line"), std::string::npos);
    fs::remove_all(dir);
}

TEST(Http, PrivateChannelIsHttpsOrThisMachine) {
    struct Case {
        const char* url;
        bool privateChannel;
    };
    // What counts is the real host: a loopback name before an @ is only user information, and one
    // followed by more labels is an ordinary domain. The upper-case scheme counts as https.
    const Case cases[] = {
        {"https://push.example.com/api/v1/", true}, {"HTTPS://push.example.com/", true},
        {"http://push.example.com/", false},        {"http://127.0.0.1:8080/", true},
        {"http://localhost/", true},                {"http://[::1]:99/", true},
        {"http://127.0.0.1.evil.com/", false},      {"http://localhost@evil.com/", false},
        {"http://127.0.0.1@evil.com/", false},      {"ftp://127.0.0.1/", false},
        {"https://x --version", false},
    };
    // Plain http to this machine only behind the tests' setting; https needs none.
    for (const Case& c : cases)
        EXPECT_EQ(Http::IsPrivateChannel(c.url), c.privateChannel && std::string(c.url).rfind("http://", 0) != 0)
            << c.url;
    platform::Settings::Set(Http::PlainLoopbackSetting, "true");
    for (const Case& c : cases) EXPECT_EQ(Http::IsPrivateChannel(c.url), c.privateChannel) << c.url;
    platform::Settings::Reset();
}

TEST(Device, OpenUrlTakesOnlyWhatTheWebClientWouldFetch) {
    std::vector<std::string> opened;
    // Records the URL instead of opening it. The lambda refers to the local vector, so it must not
    // stay installed after the test returns.
    Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* bad : {"https://x --version", "https://x\n--help", "file:///etc/passwd", "javascript:alert(1)",
                            "https://", "http://a\tb"})
        EXPECT_FALSE(Device::OpenURL(bad)) << bad;
    EXPECT_TRUE(Device::OpenURL("https://play.google.com/store/apps/details?id=com.example.raft"));
    // Only the accepted URL reached the opener; the refused ones were stopped before it.
    EXPECT_EQ(opened.size(), 1u);
    Device::Reset();
}

}  // namespace
