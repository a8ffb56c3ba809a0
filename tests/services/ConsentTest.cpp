/*
 * Plays the consent choice on small scenes built in code and checks what the choice leaves in the
 * stored preferences, analytics and push. A choice lives under two preference keys, one for
 * acceptance and one for decline, and either one keeps the window away at a later start. The tests
 * build a scene, run frames so its components can start, then call the handlers directly instead
 * of simulating touches. The last fixture adds a data directory, so what analytics sends can be
 * read back from a file.
 */
#include "services/PrivacyPolicyApplyWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ServicesTestSupport.h"
#include "localization/PrivacyLocalizator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ConsentAcceptButton.h"
#include "services/FirebaseSendAnalytics.h"
#include "services/PrivacyPolicyLookWindow.h"

using platform::GameObject;
using platform::PlayerPrefs;
using servicestest::ServicesTest;

namespace {

class ConsentTest : public ServicesTest {
protected:
    // The component finds its parts by paths from the root, so "Consent/Line" must match the
    // root's name and the child's name; renaming either one means changing both. The hint starts
    // inactive, which lets a test see it being switched on.
    GameObject* Window() {
        GameObject* w = platform::SceneLoader::BuildObject(
            {{"name", "Consent"},
             {"components",
              {{{"type", "PrivacyPolicyApplyWindow"},
                {"PolicyEnterText", "Consent/Line"},
                {"ApplyButton", "Consent/Accept"},
                {"TickHint", "Consent/Hint"}}}},
             {"children",
              {{{"name", "Line"}, {"components", {{{"type", "Text"}}}}},
               {{"name", "Accept"}, {"components", {{{"type", "Button"}}, {{"type", "ConsentAcceptButton"}}}}},
               {{"name", "Hint"}, {"active", false}, {"components", {{{"type", "Text"}}}}}}}},
            nullptr, "test");
        return w;
    }
    static std::string Line(GameObject* w) { return w->Find("Line")->GetComponent<platform::Text>()->GetText(); }
    static bool AcceptUsable(GameObject* w) {
        return w->Find("Accept")->GetComponent<platform::Button>()->interactable();
    }
    static PrivacyPolicyApplyWindow* Of(GameObject* w) { return w->GetComponent<PrivacyPolicyApplyWindow>(); }
};

TEST_F(ConsentTest, AcceptingNeedsTheBoxTicked) {
    platform::Device::SetLanguageCode("en");
    GameObject* w = Window();
    // The text takes two frames to settle: the first shows the loading line, the second the
    // policy. That is why the other tests run two frames before they act on the window.
    Frames(1);
    EXPECT_EQ(Line(w), PrivacyLocalizator::GetTextValue("PrivacyPolicy.Loading"));
    Frames(1);
    EXPECT_EQ(Line(w), PrivacyLocalizator::GetTextValue("PrivacyPolicy.PolicyText"));
    EXPECT_FALSE(AcceptUsable(w));
    // Called directly, past the disabled button, so the window itself has to refuse while the box
    // is unticked: no key is written and it stays open.
    Of(w)->ApplyPolicy();
    EXPECT_FALSE(PlayerPrefs::HasKey(PrivacyPolicyApplyWindow::PrefsKeyAppear));
    EXPECT_TRUE(w->activeSelf());
    // The handler takes no state and flips the tick on each call, so the count matters here: one
    // call ticks, the second unticks, the third ticks again for the acceptance below.
    Of(w)->CheckBoxChanged();
    EXPECT_TRUE(AcceptUsable(w));
    Of(w)->CheckBoxChanged();
    EXPECT_FALSE(AcceptUsable(w)) << "unticked again";
    Of(w)->CheckBoxChanged();
    Of(w)->ApplyPolicy();
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyApplyWindow::PrefsKeyAppear, 0), 1);
    EXPECT_FALSE(w->activeSelf());
}

// A tap on the greyed Accept is not lost: the window says to tick the box first, in the consent's
// own language, and the hint goes once the box is ticked.
TEST_F(ConsentTest, ATapOnTheGreyedAcceptSaysToTickTheBoxFirst) {
    platform::Device::SetLanguageCode("de");
    GameObject* w = Window();
    Frames(2);
    GameObject* hint = w->Find("Hint");
    auto* accept = w->Find("Accept")->GetComponent<ConsentAcceptButton>();
    accept->OnPointerClick({});
    ASSERT_TRUE(hint->activeSelf());
    // Compared with the literal German text rather than a localizer lookup, so a missing or wrong
    // translation fails here too.
    EXPECT_EQ(hint->GetComponent<platform::Text>()->GetText(), "Setze oben das Häkchen, um zuzustimmen.");
    EXPECT_FALSE(PlayerPrefs::HasKey(PrivacyPolicyApplyWindow::PrefsKeyAppear));
    Of(w)->CheckBoxChanged();
    EXPECT_FALSE(hint->activeSelf());
    accept->OnPointerClick({});
    EXPECT_FALSE(hint->activeSelf()) << "a tap on a usable Accept accepts through its button";
}

TEST_F(ConsentTest, AStoredChoiceKeepsTheWindowAway) {
    for (const char* key : {PrivacyPolicyApplyWindow::PrefsKeyAppear, PrivacyPolicyApplyWindow::PrefsKeyCancel}) {
        // Clears the key of the previous pass, so each key is shown to be enough on its own.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(key, 1);
        GameObject* w = Window();
        Frames(2);
        EXPECT_FALSE(w->activeSelf()) << key;
    }
}

TEST_F(ConsentTest, ADeclineKeepsAnalyticsAndPushSilent) {
    GameObject* w = Window();
    Frames(2);
    // Declining needs no tick, unlike accepting.
    Of(w)->CancelPolicy();
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyApplyWindow::PrefsKeyCancel, 0), 1);
    FirebaseSendAnalytics::SendButtonEvent("Start", "Rate_RateWindow");
    FirebaseSendAnalytics::SendAdsEvent(FirebaseSendAnalytics::AdsType::REWARDED_UNITY, "Crystals_ForADS", false);
    EXPECT_TRUE(Events().empty());
    // Built only after the decline is stored, so the notifier starts with the choice already made.
    platform::SceneLoader::BuildObject({{"name", "Notify"}, {"components", {{{"type", "ManagerNotify"}}}}}, nullptr,
                                       "t");
    Frames(1);
    EXPECT_FALSE(platform::PushSdk::Initialized()) << "no push subscription for a declined policy";
    ManagerNotify::BuildPostNotifiaction(60, "ManagerNotify.PushText.Build.Bonfire");
    Frames(2);
    // Two frames give a queued notification time to issue a request; none may be waiting.
    EXPECT_EQ(platform::Http::Pending(), 0);
}

}  // namespace

namespace {

// With both keys stored, denying from the policy view removes only the acceptance. The decline
// remains, so a choice still counts as stored and the app is asked to quit.
TEST_F(ConsentTest, WithdrawingKeepsAStoredDecline) {
    PlayerPrefs::SetInt(PrivacyPolicyApplyWindow::PrefsKeyAppear, 1);
    PlayerPrefs::SetInt(PrivacyPolicyApplyWindow::PrefsKeyCancel, 1);
    GameObject* view = platform::SceneLoader::BuildObject(
        {{"name", "Policy"}, {"components", {{{"type", "PrivacyPolicyLookWindow"}, {"AppBehaviourAfterDenied", 0}}}}},
        nullptr, "t");
    Frames(2);
    view->GetComponent<PrivacyPolicyLookWindow>()->DeniedPolicy();
    EXPECT_FALSE(PlayerPrefs::HasKey(PrivacyPolicyApplyWindow::PrefsKeyAppear));
    EXPECT_TRUE(PrivacyPolicyApplyWindow::ChoiceStored()) << "the decline still keeps the consent window away";
    EXPECT_TRUE(platform::Device::QuitRequested());
}

}  // namespace

namespace {

// Runs the same consent scene with an engine that has its own temporary data directory, where the
// analytics file is looked for.
class ConsentFileTest : public ConsentTest {
protected:
    platform::EngineOptions Options() override {
        platform::EngineOptions options;
        options.dataDir = dir_.string();
        return options;
    }
    // A file that does not exist reads as an empty string, because the stream fails to open and
    // the iterator is at its end at once. An empty result therefore means nothing was sent,
    // whether or not the file was created.
    std::string Sent() const {
        std::ifstream in(dir_ / std::string(platform::AnalyticsSdk::FileName));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Set while the fixture is constructed, so the directory exists before SetUp runs. mkdtemp
    // overwrites the X characters in place, which needs a writable array and not a string literal;
    // the path copies the name before the array goes out of scope.
    std::filesystem::path dir_ = [] {
        char pattern[] = "/tmp/veltrana-consent-XXXXXX";
        return std::filesystem::path(mkdtemp(pattern));
    }();
};

// The first run: events the game reports while the consent window waits are not sent; the
// acceptance starts the service with them, a decline drops them.
TEST_F(ConsentFileTest, AnalyticsSendsNothingBeforeTheAcceptanceAndDropsItAllAtADecline) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "decline");
        // Service state, preferences and file all outlive a pass. Without these three resets the
        // decline pass would find the started service, the stored acceptance and the events of the
        // accept pass.
        platform::AnalyticsSdk::Reset();
        PlayerPrefs::DeleteAll();
        std::filesystem::remove(dir_ / std::string(platform::AnalyticsSdk::FileName));
        GameObject* w = Window();
        Frames(2);
        FirebaseSendAnalytics::SendButtonEvent("Start", "Early_Tap");
        EXPECT_FALSE(platform::AnalyticsSdk::Started());
        EXPECT_EQ(Sent(), "");
        if (accept) {
            Of(w)->CheckBoxChanged();
            Of(w)->ApplyPolicy();
        } else {
            Of(w)->CancelPolicy();
        }
        FirebaseSendAnalytics::SendButtonEvent("Start", "Later_Tap");
        EXPECT_EQ(platform::AnalyticsSdk::Started(), accept);
        // Both events follow the same flag: after an acceptance the early one, held until then,
        // and the later one are in the file; after a decline neither is. The name joins the two
        // arguments, so "Start" and "Early_Tap" are looked for as BUTTON_Start_Early_Tap.
        EXPECT_EQ(Sent().find("BUTTON_Start_Early_Tap") != std::string::npos, accept) << Sent();
        EXPECT_EQ(Sent().find("BUTTON_Start_Later_Tap") != std::string::npos, accept) << Sent();
        platform::Destroy(w);
        Frames(1);
    }
}

}  // namespace
