/*
 * Calls the analytics senders one by one and compares the event names they log with exact lists,
 * then repeats some calls with a data folder and reads back the file that the SDK writes. The
 * plain fixture looks only at the events held in memory, while the file fixture gives the engine a
 * folder of its own and parses the log line by line. Logged events outlast a single call, so the
 * table test resets the SDK before each case. The file tests also need the player's acceptance to
 * be set before anything is sent.
 */
#include "services/FirebaseSendAnalytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ServicesTestSupport.h"
#include "platform/Json.h"
#include "services/PrivacyPolicyApplyWindow.h"

using Analytics = FirebaseSendAnalytics;
using servicestest::ServicesTest;

namespace {

struct Case {
    const char* what;
    std::function<void()> send;
    // The complete list in order. An empty list means that the call must log nothing.
    std::vector<std::string> expected;
};

class FirebaseSendAnalyticsTest : public ServicesTest {};

TEST_F(FirebaseSendAnalyticsTest, EachOperationLogsItsPatternInOrder) {
    // Parts are joined with underscores and an empty part keeps its place, so an empty first text
    // gives BUTTON__Back. A finished rewarded ad logs three names: one with its content, one for
    // the network and one total. Interstitials and banners ignore the content text.
    const std::vector<Case> cases = {
        {"content", [] { Analytics::SendContentEvent("Water_Use", 1); }, {"CONTENT_Water_Use_1"}},
        {"negative number", [] { Analytics::SendContentEvent("Booster_Use", -12); }, {"CONTENT_Booster_Use_-12"}},
        {"button", [] { Analytics::SendButtonEvent("Comics", "Skip_Comic"); }, {"BUTTON_Comics_Skip_Comic"}},
        {"standard button", [] { Analytics::SendButtonEvent("Start", Analytics::StandartButton::MORE_GAMES); },
         {"BUTTON_Start_MORE_GAMES"}},
        {"missing text", [] { Analytics::SendButtonEvent("", "Back"); }, {"BUTTON__Back"}},
        {"episode progress", [] { Analytics::SendProgressEvent("Episode_2_IsCompleteMission", 5); },
         {"Episode_2_IsCompleteMission_COMPLETE_5"}},
        {"standard progress", [] { Analytics::SendProgressEvent(Analytics::StandartProgress::QUEST, 10); },
         {"QUEST_COMPLETE_10"}},
        {"rewarded start without content", [] { Analytics::SendAdsEvent(Analytics::AdsType::REWARDED_UNITY); },
         {"AD_REWARDED__START"}},
        {"rewarded start", [] { Analytics::SendAdsEvent(Analytics::AdsType::REWARDED_UNITY, "Energy_ForADS", true); },
         {"AD_REWARDED_Energy_ForADS_START"}},
        {"rewarded finish, fallback network",
         [] { Analytics::SendAdsEvent(Analytics::AdsType::REWARDED_UNITY, "EnergyTime", false); },
         {"AD_REWARDED_EnergyTime_FINISH", "AD_REWARDED_UNITY", "AD_REWARDED"}},
        {"rewarded finish, primary network",
         [] { Analytics::SendAdsEvent(Analytics::AdsType::REWARDED_ADMOB, "MoreStep", false); },
         {"AD_REWARDED_MoreStep_FINISH", "REWARDED_ADMOB", "AD_REWARDED"}},
        {"interstitial", [] { Analytics::SendAdsEvent(Analytics::AdsType::INTERSTITIAL_UNITY, "x", false); },
         {"AD_INTERSITIAL_UNITY", "AD_INTERSITIAL"}},
        {"interstitial of the primary network", [] { Analytics::SendAdsEvent(Analytics::AdsType::INTERSTITIAL_ADMOB); },
         {"AD_INTERSITIAL_ADMOB", "AD_INTERSITIAL"}},
        {"banner", [] { Analytics::SendAdsEvent(Analytics::AdsType::BANNER, "x", false); }, {"AD_BANNER"}},
        {"type outside the list", [] { Analytics::SendAdsEvent(static_cast<Analytics::AdsType>(7), "x", false); }, {}},
    };
    for (const auto& c : cases) {
        // Without this, names from earlier cases would still be in the list and the exact
        // comparison would fail from the second case on.
        platform::AnalyticsSdk::Reset();
        c.send();
        EXPECT_EQ(Events(), c.expected) << c.what;
    }
}

TEST_F(FirebaseSendAnalyticsTest, RepeatedReportsAreEachLogged) {
    for (int i = 0; i < 3; ++i) Analytics::SendButtonEvent("Start", "SoundOff");
    // Builds three equal strings, so a sender that dropped repeats would fail here.
    EXPECT_EQ(Events(), std::vector<std::string>(3, "BUTTON_Start_SoundOff"));
}

class AnalyticsFileTest : public ServicesTest {
protected:
    // Worked out once and then shared by the tests of this process. The process id keeps test
    // programs that run side by side out of each other's folder.
    static std::string Folder() {
        static std::string dir = (std::filesystem::temp_directory_path() /
                                  ("veltrana-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                   "-" + std::to_string(::getpid())))
                                     .string();
        return dir;
    }
    platform::EngineOptions Options() override {
        // The folder name stays the same from test to test, so a log left by an earlier one has to
        // go, or the line counts would be too high.
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
        platform::EngineOptions options;
        options.dataDir = Folder();
        return options;
    }
    // The file is what goes out, which starts with the player's acceptance.
    void SetUp() override {
        ServicesTest::SetUp();
        platform::PlayerPrefs::SetInt(PrivacyPolicyApplyWindow::PrefsKeyAppear, 1);
    }
    ~AnalyticsFileTest() override {
        // The engine belongs to the base class and would otherwise outlive this body, still using
        // a folder that is already gone.
        engine.reset();
        std::filesystem::remove_all(Folder());
    }
    // Parses the log line by line. A line that is not JSON fails the test and is left out, and a
    // file that cannot be opened gives an empty list.
    std::vector<nlohmann::json> Lines() {
        std::ifstream in(Folder() + "/" + std::string(platform::AnalyticsSdk::FileName));
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) {
            auto parsed = platform::ParseJson(line);
            EXPECT_TRUE(parsed) << line;
            if (parsed) lines.push_back(*parsed);
        }
        return lines;
    }
};

TEST_F(AnalyticsFileTest, EveryEventIsOneJsonLineWithItsParameter) {
    Analytics::SendContentEvent("Booster_Use", 15);
    platform::AnalyticsSdk::LogEvent("Бустеры", "Бустер использован", "Lance");

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "CONTENT_Booster_Use_15");
    // An event without a parameter has no such member at all, rather than an empty one.
    EXPECT_FALSE(lines[0].contains("params"));
    EXPECT_EQ(lines[1]["name"], "Бустеры");
    EXPECT_EQ(lines[1]["params"]["Бустер использован"], "Lance");
    EXPECT_TRUE(platform::Clock::Parse(lines[1]["time"].get<std::string>())) << "a fixed, culture-free time";
}

TEST_F(AnalyticsFileTest, MemoryKeepsOnlyTheLatestEventsWhileTheFileKeepsAll) {
    // Five more than memory holds, so events 0 to 4 are pushed out and CONTENT_n_5 becomes the
    // oldest one left.
    const size_t total = platform::AnalyticsSdk::RecentCapacity + 5;
    for (size_t i = 0; i < total; ++i) Analytics::SendContentEvent("n", static_cast<int>(i));

    EXPECT_EQ(platform::AnalyticsSdk::Recent().size(), platform::AnalyticsSdk::RecentCapacity);
    EXPECT_EQ(platform::AnalyticsSdk::Recent().front().name, "CONTENT_n_5");
    EXPECT_EQ(Lines().size(), total);
}

}  // namespace
