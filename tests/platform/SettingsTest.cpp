/*
 * Checks the order in which a setting is looked up: a value set in code beats the environment
 * variable, which beats the loaded file, which beats the default the caller passes. The fixture
 * writes small JSON files, loads them and reads keys back through the getters, while log captures
 * count the warnings this causes. Settings are shared by the whole process, so the fixture resets
 * them after each of its tests, and environment variables are changed through a scoped guard that
 * puts the old value back.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/Log.h"

using platform::Settings;

namespace {

// Sets or clears one environment variable for a test's lifetime, whatever the shell had.
class ScopedEnv {
public:
    // An empty optional clears the variable, which differs from setting it to an empty string.
    ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        // The old value is copied into a string before the change, because the pointer from getenv
        // may no longer be valid after setenv or unsetenv.
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        if (value)
            setenv(name_.c_str(), value->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override { Settings::Reset(); }

    // Each call overwrites the same file, so only the latest text can be loaded. The stream is a
    // temporary that closes at the end of its statement, which puts the text on disk before the
    // path is returned.
    std::string Write(const std::string& text) {
        std::string path = ::testing::TempDir() + "settings-test.json";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(SettingsTest, FileValuesAreReadAndMissingKeysGiveTheDefault) {
    ScopedEnv noUrl("VELTRANA_PUSH_BASE_URL", std::nullopt);
    ASSERT_TRUE(Settings::Load(Write(R"({"push.baseUrl": "https://push.test/", "ads.count": 3, "ads.on": true})")));
    EXPECT_EQ(Settings::Get("push.baseUrl"), "https://push.test/");
    EXPECT_EQ(Settings::Get("promo.baseUrl", "fallback"), "fallback");
    EXPECT_EQ(Settings::GetInt("ads.count"), 3);
    EXPECT_TRUE(Settings::GetBool("ads.on"));
}

// The file is loaded before the variables are set, yet they win, so the environment has to be
// consulted after Load. "push.restKey" is present but empty in the file and still gives way to the
// variable.
TEST_F(SettingsTest, EnvironmentOverridesTheFileAndSetOverridesTheEnvironment) {
    ASSERT_TRUE(Settings::Load(Write(R"({"push.restKey": "", "push.appId": "from-file"})")));
    ScopedEnv key("VELTRANA_PUSH_REST_KEY", "from-env");
    ScopedEnv id("VELTRANA_PUSH_APP_ID", std::nullopt);
    ScopedEnv extra("VELTRANA_PROMO_ICON_KEY", "env-only");

    EXPECT_EQ(Settings::Get("push.restKey"), "from-env");
    EXPECT_EQ(Settings::Get("push.appId"), "from-file");
    EXPECT_EQ(Settings::Get("promo.iconKey", "default"), "env-only");

    Settings::Set("push.restKey", "from-test");
    EXPECT_EQ(Settings::Get("push.restKey"), "from-test");
    // Reset drops the value given to Set but cannot touch the environment, so the variable answers
    // again.
    Settings::Reset();
    EXPECT_EQ(Settings::Get("push.restKey"), "from-env");
}

TEST(SettingsEnv, EnvNameIsUpperSnakeCaseWithThePrefix) {
    struct Case {
        const char* key;
        const char* env;
    };
    // Dots, dashes and spaces become underscores, and a capital letter gets one in front of it. A
    // digit starts no new word: "a2b.cD" gives A2B, then C, then D.
    const Case cases[] = {
        {"push.restKey", "VELTRANA_PUSH_REST_KEY"},
        {"push.baseUrl", "VELTRANA_PUSH_BASE_URL"},
        {"ads.fallbackGameId", "VELTRANA_ADS_FALLBACK_GAME_ID"},
        {"fonts.text", "VELTRANA_FONTS_TEXT"},
        {"store.pageBase", "VELTRANA_STORE_PAGE_BASE"},
        {"a2b.cD", "VELTRANA_A2B_C_D"},
        {"x-y z", "VELTRANA_X_Y_Z"},
    };
    for (const Case& c : cases) EXPECT_EQ(Settings::EnvName(c.key), c.env) << c.key;
}

TEST_F(SettingsTest, TypedGettersFallBackOnMalformedValues) {
    struct Case {
        const char* value;
        int asInt;
        bool asBool;
        int warnings;  // one for GetInt, one for GetBool when each rejects it
    };
    // "42" is a good integer but no boolean, hence one warning; " 4" and "4x" fail both getters,
    // hence two. The empty string gives the defaults silently. "OFF" and a rejected value both
    // read as false here, so the warning count is what tells them apart.
    const Case cases[] = {
        {"42", 42, false, 1},
        {"-7", -7, false, 1},
        {"0", 0, false, 0},
        {"1", 1, true, 0},
        {"true", -1, true, 1},
        {"OFF", -1, false, 1},
        {"yes", -1, true, 1},
        {"", -1, false, 0},
        {" 4", -1, false, 2},
        {"4x", -1, false, 2},
        {"99999999999", -1, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.value + "'");
        Settings::Set("ads.value", c.value);
        // A new capture for each row keeps the warnings of earlier rows out of the count.
        platform::LogCapture log;
        EXPECT_EQ(Settings::GetInt("ads.value", -1), c.asInt);
        EXPECT_EQ(Settings::GetBool("ads.value", false), c.asBool);
        EXPECT_EQ(log.Count(platform::LogSeverity::Warning), c.warnings);
    }
}

TEST_F(SettingsTest, WarningsNameTheKeyButNeverTheValue) {
    // With the variable cleared, the getters meet the value from the file, the text that must stay
    // out of the log.
    ScopedEnv key("VELTRANA_PUSH_REST_KEY", std::nullopt);
    platform::LogCapture log;
    ASSERT_TRUE(Settings::Load(Write(R"({"push.restKey": "s3cr3t-value", "push.nested": {"k": "s3cr3t-value"}})")));
    Settings::GetInt("push.restKey");
    Settings::GetBool("push.restKey");

    // One warning comes from Load, which skips the nested object, and one from each of the two
    // typed getters.
    ASSERT_EQ(log.Count(platform::LogSeverity::Warning), 3);
    EXPECT_TRUE(log.Contains("\"push.nested\""));
    EXPECT_TRUE(log.Contains("\"push.restKey\""));
    EXPECT_FALSE(log.Contains("s3cr3t"));
    EXPECT_EQ(Settings::Get("push.nested", "skipped"), "skipped");
}

TEST_F(SettingsTest, BrokenFileLeavesDefaultsWithOneWarningThatKeepsItsContent) {
    ScopedEnv key("VELTRANA_PUSH_REST_KEY", std::nullopt);
    struct Case {
        const char* name;
        std::string text;
    };
    // In two of the rows a valid "push.appId" stands before the broken part. Reading the default
    // afterwards shows that nothing is kept from a file that fails halfway.
    const Case cases[] = {
        {"unterminated string", R"({"push.appId": "app", "push.restKey": "s3cr3t)"},
        {"not an object", R"(["push.appId", "s3cr3t"])"},
        {"trailing text", R"({"push.appId": "app"} s3cr3t)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Write(c.text);
        platform::LogCapture log;
        EXPECT_FALSE(Settings::Load(path));
        EXPECT_EQ(Settings::Get("push.appId", "default"), "default");
        ASSERT_EQ(log.Count(), 1);
        EXPECT_TRUE(log.Contains(path));
        EXPECT_FALSE(log.Contains("s3cr3t"));
    }
}

TEST_F(SettingsTest, MissingFileLeavesDefaults) {
    platform::LogCapture log;
    EXPECT_FALSE(Settings::Load(::testing::TempDir() + "no-settings-here.json"));
    EXPECT_EQ(Settings::Get("push.appId", "default"), "default");
    EXPECT_EQ(log.Count(platform::LogSeverity::Warning), 1);
}

// The shipped file is what a fresh build reads without any Load.
TEST_F(SettingsTest, ShippedFileHoldsEveryKeyAndNoSecret) {
    const char* const keys[] = {"push.appId",         "promo.iconKey",     "promo.offerKey", "store.accountUrl",
                                "store.pageBase",     "fonts.text",        "fonts.bold",     "fonts.emoji",
                                "ads.rewardedUnitId", "ads.fallbackGameId"};
    // No service address ships: a game nobody configured asks the network for nothing.
    const char* const empty[] = {"push.restKey", "push.baseUrl", "promo.baseUrl"};
    std::vector<ScopedEnv> clean;
    // The reserve is needed for correctness: growing the vector would copy the guards and destroy
    // the originals, whose destructors would put the old variables back too early. Room for all 13
    // guards (10 + 3) rules that out.
    clean.reserve(std::size(keys) + std::size(empty));
    for (const char* key : keys) clean.emplace_back(Settings::EnvName(key), std::nullopt);
    for (const char* key : empty) clean.emplace_back(Settings::EnvName(key), std::nullopt);
    platform::LogCapture log;

    for (const char* key : keys) EXPECT_NE(Settings::Get(key), "") << key;
    // The default "absent" separates a key that is present and empty from one that is missing.
    for (const char* key : empty) EXPECT_EQ(Settings::Get(key, "absent"), "") << key << " must be present and empty";
    EXPECT_EQ(log.Count(platform::LogSeverity::Warning), 0);
}

}  // namespace
