#include "services/UnityAds.h"

#include <gtest/gtest.h>

#include <functional>

#include "ServicesTestSupport.h"
#include "platform/Log.h"
#include "platform/ScriptDriver.h"
#include "platform/sdk/VideoStandIn.h"
#include "platform/ui/Button.h"
#include "services/DisableAdsButtons.h"

using platform::RewardedVideoAd;
using platform::VideoAdvertisement;
using platform::VideoStandIn;
using servicestest::ServicesTest;
using Kind = PersonResources::AvailibleResources;

namespace {

// The placement most tests use, because its reward is a plain number: the crystals go from 0 to
// RewardedPlacement::Crystals.
constexpr int CrystalsPlacement = 6;
const std::vector<std::string> CrystalsStart = {"AD_REWARDED_Crystals_ForADS_START"};
// Names are compared letter by letter and in order, so these strings have to match what is sent
// exactly. A completed video sends three finish events, the first of them specific to the
// placement.
const std::vector<std::string> CrystalsFinish = {"AD_REWARDED_Crystls_forADS_FINISH", "AD_REWARDED_UNITY", "AD_REWARDED"};

// Takes the first list by value, so the shared constants stay unchanged when the second is
// appended.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class UnityAdsTest : public ServicesTest {
protected:
    // Runs after the base constructor has called FreshProcess and before SetUp creates the engine.
    // Tests that call FreshProcess again in their body also set both ids again.
    UnityAdsTest() {
        platform::Settings::Set("ads.rewardedUnitId", "unit-7");
        platform::Settings::Set("ads.fallbackGameId", "4242");
    }
    // Tests put their own recorders in the reward hooks; the registered ones come back after.
    ~UnityAdsTest() override { RewardedPlacement::hooks = registered_; }
    // Initialised after the base constructor has registered the components, and before a test body
    // can replace a hook, so it holds the hooks as registered.
    const RewardedPlacement::Hooks registered_ = RewardedPlacement::hooks;

    // Goes through the scene loader, so the controller gets its fields from JSON as it would from
    // a scene. Returns null when the object cannot be built. The first controller asks for a
    // primary video right on creation, so network settings must come before this call.
    UnityAds* MakeController(bool testMode = false) {
        nlohmann::json node = {{"name", "AdsController"},
                               {"components", {{{"type", "UnityAds"}, {"Android", "Android"}, {"testMode", testMode}}}}};
        auto* object = platform::SceneLoader::BuildObject(node, nullptr, "test");
        return object ? object->GetComponent<UnityAds>() : nullptr;
    }
    // Only the fallback network has videos.
    void PrimaryEmpty() { RewardedVideoAd::SetFill(false); }

    // The countdown runs on real time, frame by frame.
    void WatchToTheEnd() { Frames(static_cast<int>(VideoStandIn::VideoSeconds * 60) + 2); }

    static int Crystals() { return PersonResources::GetResource(Kind::Crystals); }
};

TEST_F(UnityAdsTest, CreationInitialisesBothNetworksWithTheBuildIdsAndAsksForANonPersonalisedVideo) {
    MakeController(true);

    EXPECT_TRUE(VideoAdvertisement::IsInitialized());
    EXPECT_EQ(VideoAdvertisement::GameId(), "4242");
    EXPECT_TRUE(VideoAdvertisement::TestMode());
    const RewardedVideoAd& primary = RewardedVideoAd::Instance();
    EXPECT_EQ(primary.LoadCount(), 1);
    EXPECT_EQ(primary.LastAdUnitId(), "unit-7");
    // Exactly one extra is allowed, so the request carries the npa flag and nothing besides.
    ASSERT_EQ(primary.LastRequest().extras.size(), 1u);
    EXPECT_EQ(primary.LastRequest().Extra("npa"), "1");
    EXPECT_TRUE(primary.IsLoaded());
}

TEST_F(UnityAdsTest, ASecondControllerRemovesItselfAndTheFirstStaysInCharge) {
    UnityAds* first = MakeController();
    // Held as a Ref because the object behind it goes away; a plain pointer would dangle and could
    // not be tested for that.
    platform::Ref<UnityAds> second = MakeController();
    Frames(1);

    EXPECT_EQ(UnityAds::instance, first);
    EXPECT_FALSE(second) << "the later copy destroyed itself";
    // The count is still the one load of the first controller, so the copy asked for no video
    // before it went.
    EXPECT_EQ(RewardedVideoAd::Instance().LoadCount(), 1);
}

TEST_F(UnityAdsTest, PrimaryVideoPaysWhenWatchedAndTheNextLoadsOnlyWhenItCloses) {
    MakeController();
    UnityAds::ShowAd(CrystalsPlacement);

    ASSERT_TRUE(VideoStandIn::Showing());
    EXPECT_EQ(VideoStandIn::Current()->Network(), RewardedVideoAd::NetworkName);
    EXPECT_TRUE(UnityAds::isRewardedShowing);
    EXPECT_EQ(UnityAds::AdCounter, 1);
    EXPECT_EQ(Events(), CrystalsStart);
    EXPECT_EQ(Crystals(), 0);

    // The reward arrives when the countdown ends, while the card is still open. That gap is what
    // the next checks use: paid, but not yet closed.
    WatchToTheEnd();
    EXPECT_EQ(Crystals(), RewardedPlacement::Crystals);
    EXPECT_FALSE(UnityAds::isRewardedShowing) << "cleared by the reward, before the card is closed";
    EXPECT_EQ(Events(), Concat(CrystalsStart, CrystalsFinish));
    // The network may tell of the same reward again before the card closes: one video, one reward.
    RewardedVideoAd::Instance().OnAdRewarded.Invoke(platform::AdReward{"Crystals", 1});
    EXPECT_EQ(Crystals(), RewardedPlacement::Crystals) << "a second reward notice for one video pays nothing";
    EXPECT_EQ(Events(), Concat(CrystalsStart, CrystalsFinish)) << "and reports nothing";
    EXPECT_EQ(RewardedVideoAd::Instance().LoadCount(), 1) << "no new video while this one is still open";

    // Skipping a card that has been watched just closes it. The close is what starts the second
    // load, and it must not pay again.
    ASSERT_TRUE(VideoStandIn::Skip());
    Frames(1);
    EXPECT_EQ(Crystals(), RewardedPlacement::Crystals) << "closing after the reward pays nothing more";
    EXPECT_EQ(RewardedVideoAd::Instance().LoadCount(), 2);
    EXPECT_TRUE(RewardedVideoAd::Instance().IsLoaded());
    EXPECT_FALSE(UnityAds::VideoOnScreen());
}

// The ways a video can end; the switch in the test below turns them into calls on VideoStandIn.
enum class Outcome { Finish, Skip, Fail };

TEST_F(UnityAdsTest, OnlyACompletedVideoOfEitherNetworkPays) {
    struct Case {
        const char* what;
        bool primaryHasVideo;
        Outcome outcome;
        bool pays;
    };
    // Both networks go through the same three endings, and of the six rows the two watched ones
    // pay. The name in front is printed when a check fails.
    const Case cases[] = {
        {"primary watched", true, Outcome::Finish, true},
        {"primary skipped", true, Outcome::Skip, false},
        {"primary broken", true, Outcome::Fail, false},
        {"fallback watched", false, Outcome::Finish, true},
        {"fallback skipped", false, Outcome::Skip, false},
        {"fallback failed", false, Outcome::Fail, false},
    };
    for (const auto& c : cases) {
        // The old engine goes before the statics are reset and the new one comes after. With the
        // counter, crystals and events back at the start, a row can expect absolute values such as
        // a count of 1.
        engine.reset();
        FreshProcess();
        engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
        platform::Settings::Set("ads.rewardedUnitId", "unit-7");
        platform::Settings::Set("ads.fallbackGameId", "4242");
        // Placed after FreshProcess, which would undo it, and before the controller, whose
        // creation loads the primary video.
        if (!c.primaryHasVideo) PrimaryEmpty();
        MakeController();

        UnityAds::ShowAd(CrystalsPlacement);
        ASSERT_TRUE(VideoStandIn::Showing()) << c.what;
        EXPECT_EQ(VideoStandIn::Current()->Network(),
                  c.primaryHasVideo ? RewardedVideoAd::NetworkName : VideoAdvertisement::NetworkName)
            << c.what;
        // The placement name belongs to the fallback network, so it is checked just for rows where
        // that network plays.
        if (!c.primaryHasVideo) EXPECT_EQ(VideoAdvertisement::LastShownPlacement(), "RewardedVideoReserve") << c.what;
        switch (c.outcome) {
            case Outcome::Finish: VideoStandIn::Finish(); break;
            case Outcome::Skip: VideoStandIn::Skip(); break;
            case Outcome::Fail: VideoStandIn::Fail(); break;
        }
        Frames(1);

        EXPECT_EQ(Crystals(), c.pays ? RewardedPlacement::Crystals : 0) << c.what;
        EXPECT_EQ(Events(), c.pays ? Concat(CrystalsStart, CrystalsFinish) : CrystalsStart) << c.what;
        EXPECT_EQ(UnityAds::AdCounter, 1) << c.what << ": counted when it started";
        EXPECT_FALSE(UnityAds::VideoOnScreen()) << c.what;
        EXPECT_FALSE(UnityAds::isRewardedShowing) << c.what;
    }
}

TEST_F(UnityAdsTest, WithNoVideoAnywhereNothingIsShownCountedOrSent) {
    PrimaryEmpty();
    // Both networks have to be empty, since a missing primary video alone would lead to the
    // fallback.
    VideoAdvertisement::SetReady(false);
    MakeController();

    UnityAds::ShowAd(CrystalsPlacement);

    EXPECT_FALSE(VideoStandIn::Showing());
    // The index records the request itself and changes even when no video starts; the counter and
    // the events wait for a start.
    EXPECT_EQ(UnityAds::AdIndex, CrystalsPlacement);
    EXPECT_EQ(UnityAds::AdCounter, 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(UnityAdsTest, AFailedPrimaryLoadIsNotRetriedUntilAPrimaryVideoCloses) {
    PrimaryEmpty();
    MakeController();
    // Fill is back, but the load made on creation has already failed and nothing asks again.
    RewardedVideoAd::SetFill(true);

    UnityAds::ShowAd(CrystalsPlacement);
    VideoStandIn::Finish();
    Frames(1);
    // The video just finished came from the fallback, and its closing starts no primary load. So
    // the count stays at 1 and this request goes to the fallback too.
    UnityAds::ShowAd(CrystalsPlacement);

    EXPECT_EQ(RewardedVideoAd::Instance().LoadCount(), 1);
    ASSERT_TRUE(VideoStandIn::Showing());
    EXPECT_EQ(VideoStandIn::Current()->Network(), VideoAdvertisement::NetworkName);
}

TEST_F(UnityAdsTest, ARequestWhileAVideoIsOnScreenCannotChangeItsReward) {
    for (bool primaryHasVideo : {true, false}) {
        engine.reset();
        FreshProcess();
        engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
        platform::Settings::Set("ads.rewardedUnitId", "unit-7");
        platform::Settings::Set("ads.fallbackGameId", "4242");
        if (!primaryHasVideo) PrimaryEmpty();
        MakeController();
        // Placement 2 would raise energy to the maximum, so 50 leaves room for a wrongly granted
        // reward to show.
        PersonState::SetEnergy(50);

        UnityAds::ShowAd(CrystalsPlacement);
        // The second request overwrites AdIndex with 2 while the video of placement 6 plays. The
        // reward must therefore come from what was fixed at the start of the video: crystals are
        // paid, energy stays at 50 and one video is counted.
        UnityAds::ShowAd(2);
        EXPECT_EQ(UnityAds::AdIndex, 2);
        VideoStandIn::Finish();
        Frames(1);

        EXPECT_EQ(Crystals(), RewardedPlacement::Crystals) << primaryHasVideo;
        EXPECT_EQ(PersonState::GetEnergy(), 50) << primaryHasVideo;
        EXPECT_EQ(UnityAds::AdCounter, 1) << primaryHasVideo;
    }
}

TEST_F(UnityAdsTest, EachPlacementGrantsItsOwnReward) {
    struct Seen {
        std::vector<std::string> calls;
    } seen;
    // These recorders refer to the local `seen` and must not be called after the test body; the
    // fixture's destructor puts the registered hooks back.
    RewardedPlacement::hooks.addBuildingTime = [&](int kind, float seconds) {
        seen.calls.push_back("building " + std::to_string(kind) + " " + std::to_string(static_cast<int>(seconds)));
    };
    RewardedPlacement::hooks.bankBackpack = [&] { seen.calls.push_back("backpack"); };
    RewardedPlacement::hooks.bankGoals = [&] { seen.calls.push_back("goals"); };
    RewardedPlacement::hooks.extraChest = [&] { seen.calls.push_back("chest"); };
    RewardedPlacement::hooks.extraMoves = [&](int moves) { seen.calls.push_back("moves " + std::to_string(moves)); };

    // `before` prepares the state and `check` reads it after the video; either may be empty and is
    // then skipped. `calls` lists the expected hook calls in order, and `loadsHome` tells whether
    // a scene load must be pending.
    struct Case {
        int placement;
        std::function<void()> before;
        std::vector<std::string> calls;
        std::function<void()> check;
        bool loadsHome = false;
    };
    // Placement 1 sets the limit 1800 above the timer: 100 gives 1900. Placements 7 and 8 start
    // with time frozen to show that the reward sets the scale back to 1. Placement 9 grants
    // nothing by itself, and 0 and 10 lie outside the range, where a video still plays but sends
    // no events.
    const Case cases[] = {
        {1, [] { ComaState::_Timer = 100; }, {},
         [] {
             EXPECT_FLOAT_EQ(ComaState::SpeedLimit, 1900);
             EXPECT_TRUE(ComaState::SpeedUp);
         }},
        {2, [] { PersonState::SetEnergy(90); }, {}, [] { EXPECT_EQ(PersonState::GetEnergy(), PersonState::MaxEnergy); }},
        {3, nullptr, {"building 0 300"}, nullptr},
        {4, nullptr, {"backpack"}, nullptr, true},
        {5, nullptr, {"chest"}, nullptr},
        {6, nullptr, {}, [] { EXPECT_EQ(Crystals(), RewardedPlacement::Crystals); }},
        {7, [] { platform::Time::SetTimeScale(0); }, {"backpack", "goals"},
         [] { EXPECT_EQ(platform::Time::TimeScale(), 1.0f); }, true},
        {8, [] { platform::Time::SetTimeScale(0); }, {"moves 5"}, [] { EXPECT_EQ(platform::Time::TimeScale(), 1.0f); }},
        {9, nullptr, {}, nullptr},
        {0, nullptr, {}, nullptr},
        {10, nullptr, {}, nullptr},
    };
    MakeController();
    for (const auto& c : cases) {
        seen.calls.clear();
        // One controller serves all rows, so crystals and events are cleared here; otherwise the
        // exact amount for placement 6 and the empty event list for 0 and 10 would not hold.
        PersonResources::Reset();
        platform::AnalyticsSdk::Reset();
        if (c.before) c.before();
        // The counter is not reset between rows, so the check compares with its value just before
        // the request. It runs past the cap on the way, which does not stop a request.
        int counted = UnityAds::AdCounter;

        UnityAds::ShowAd(c.placement);
        ASSERT_TRUE(VideoStandIn::Showing()) << c.placement;
        VideoStandIn::Finish();

        EXPECT_EQ(seen.calls, c.calls) << c.placement;
        if (c.check) c.check();
        // Read before any frame runs, while a requested load is still pending.
        EXPECT_EQ(platform::SceneManager::LoadPending(), c.loadsHome) << c.placement;
        EXPECT_EQ(UnityAds::AdCounter, counted + 1) << c.placement << ": every started video counts";
        if (c.placement < 1 || c.placement > 9) EXPECT_TRUE(Events().empty()) << c.placement;
        // A second grant of placement 1 starts from the same timer again: grants never add up.
        if (c.placement == 1) {
            UnityAds::ShowAd(1);
            VideoStandIn::Finish();
            EXPECT_FLOAT_EQ(ComaState::SpeedLimit, 1900);
        }
        // Drops the scene load asked for by placements 4 and 7 before the next frame, so the
        // following row still has its controller.
        platform::SceneManager::Reset();
        Frames(1);
    }
}

TEST_F(UnityAdsTest, FinishEventsGoBeforeOrAfterTheGrantAsTheTableSays) {
    // How many events were out when the grant ran tells the order.
    size_t seenAtGrant = 0;
    RewardedPlacement::hooks.addBuildingTime = [&](int, float) { seenAtGrant = Events().size(); };
    RewardedPlacement::hooks.extraChest = [&] { seenAtGrant = Events().size(); };
    struct Case {
        int placement;
        // Placement 3 sends its finish events first, so its grant sees 1 + 3 = 4 events. Placement
        // 5 grants first and sees the start event alone. Both end with 4.
        size_t eventsAtGrant;  // 1 start event, then 3 finish events
    };
    PrimaryEmpty();
    MakeController();
    // The expected values differ on purpose: if the second grant never ran, `seenAtGrant` would
    // still be 4 from the first and fail against 1.
    for (const Case c : {Case{3, 4}, Case{5, 1}}) {
        platform::AnalyticsSdk::Reset();
        UnityAds::ShowAd(c.placement);
        VideoStandIn::Finish();
        Frames(1);
        EXPECT_EQ(seenAtGrant, c.eventsAtGrant) << c.placement;
        EXPECT_EQ(Events().size(), 4u) << c.placement;
    }
}

TEST_F(UnityAdsTest, ACallersOwnRewardRunsOnlyWhenTheVideoCompletes) {
    MakeController();
    int speedUps = 0;
    auto speedUp = [&] { ++speedUps; };

    // Placement 9 has no reward of its own, so the passed function is what this video grants.
    UnityAds::ShowAd(9, speedUp);
    EXPECT_EQ(speedUps, 0) << "not before the video";
    VideoStandIn::Skip();
    Frames(1);
    EXPECT_EQ(speedUps, 0) << "a skipped video grants nothing";

    UnityAds::ShowAd(9, speedUp);
    VideoStandIn::Finish();
    Frames(1);
    EXPECT_EQ(speedUps, 1);
    // Two start events and one set of finish events: the skipped video was started and reported
    // too, but never finished.
    EXPECT_EQ(Events(), (std::vector<std::string>{"AD_REWARDED_Booster_ForADS_START", "AD_REWARDED_Booster_ForADS_START",
                                                  "AD_REWARDED_Booster_forADS_FINISH", "AD_REWARDED_UNITY",
                                                  "AD_REWARDED"}));
}

TEST_F(UnityAdsTest, SkipAndCollectButtonsOfTheCardCloseTheVideo) {
    MakeController();
    UnityAds::ShowAd(CrystalsPlacement);
    VideoStandIn* card = VideoStandIn::Current();
    ASSERT_TRUE(card);
    // The buttons are looked up by their path in the card template, so renaming a node there
    // breaks this test.
    auto* skip = card->gameObject().Find("Skip");
    auto* collect = card->gameObject().Find("Frame/Collect");
    ASSERT_TRUE(skip && collect) << "the card template";
    EXPECT_TRUE(skip->activeInHierarchy());
    EXPECT_FALSE(collect->activeInHierarchy());

    WatchToTheEnd();
    // At the end of the countdown the two buttons swap: Skip disappears and Collect takes its
    // place. The crystals are already due by then; the click closes the card.
    EXPECT_FALSE(skip->activeInHierarchy());
    ASSERT_TRUE(collect->activeInHierarchy());
    ASSERT_TRUE(collect->GetComponent<platform::Button>()->Click());
    Frames(1);
    EXPECT_FALSE(VideoStandIn::Showing());
    EXPECT_EQ(Crystals(), RewardedPlacement::Crystals);
}

TEST_F(UnityAdsTest, TheCardCountsDownOnRealTimeWhileTheGameIsFrozen) {
    MakeController();
    // Game time stands still at scale 0, so a countdown on scaled time would never reach its end
    // and nothing would be paid.
    platform::Time::SetTimeScale(0);
    UnityAds::ShowAd(CrystalsPlacement);
    WatchToTheEnd();
    EXPECT_TRUE(VideoStandIn::Current() && VideoStandIn::Current()->Watched());
    EXPECT_EQ(Crystals(), RewardedPlacement::Crystals);
}

// Buttons and the cap.

class AdsButtonsTest : public UnityAdsTest {
protected:
    // The name decides whether the scan of AdsButtons touches the button, while the marker adds
    // DisableAdsButtons, which greys it by its own rule. Tests combine the two to tell these paths
    // apart.
    platform::Button* MakeButton(const std::string& name, bool withMarker) {
        nlohmann::json components = nlohmann::json::array({{{"type", "Image"}}, {{"type", "Button"}}});
        if (withMarker) components.push_back({{"type", "DisableAdsButtons"}});
        nlohmann::json node = {{"name", name}, {"rect", {{"size", {200, 80}}}}, {"components", components}};
        auto* object = platform::SceneLoader::BuildObject(node, nullptr, "test");
        return object ? object->GetComponent<platform::Button>() : nullptr;
    }
    void MakeWatcher() {
        platform::SceneLoader::BuildObject({{"name", "AdsWatcher"}, {"components", {{{"type", "AdsButtons"}}}}}, nullptr,
                                           "test");
    }
    // Enough frames at 60 to the second for one scan to come round, with two to spare.
    static constexpr int ScanFrames = static_cast<int>(AdsButtons::ScanSeconds * 60) + 2;
};

TEST_F(AdsButtonsTest, EightVideosGreyTheButtonsButANinthRequestStillPays) {
    PrimaryEmpty();
    MakeController();
    MakeWatcher();
    platform::Button* ads = MakeButton("Ads", false);
    platform::Button* marked = MakeButton("Offer", true);
    platform::Button* other = MakeButton("Play", false);
    ASSERT_TRUE(ads && marked && other);
    // Lets a scan pass below the cap first, so the later greying is known to come from the count
    // and not from the first scan.
    Frames(ScanFrames);
    ASSERT_TRUE(ads->interactable());

    for (int i = 0; i < UnityAds::MaxAdCounter; ++i) {
        EXPECT_TRUE(marked->interactable()) << "before the reward of video " << i + 1;
        UnityAds::ShowAd(CrystalsPlacement);
        VideoStandIn::Finish();
        Frames(1);
    }
    // The marked button reacts to the reward itself, whereas the one named Ads waits for the next
    // scan. That is why the two differ here until more frames have run.
    EXPECT_FALSE(marked->interactable()) << "greyed when the eighth video paid";
    EXPECT_TRUE(ads->interactable()) << "the scan has not run since";
    Frames(ScanFrames);
    EXPECT_FALSE(ads->interactable());
    EXPECT_TRUE(other->interactable()) << "only buttons named \"Ads\" follow the cap";

    UnityAds::ShowAd(CrystalsPlacement);
    ASSERT_TRUE(VideoStandIn::Showing()) << "the request itself ignores the cap";
    VideoStandIn::Finish();
    // Eight videos up to the cap plus the one beyond it make nine rewards.
    EXPECT_EQ(Crystals(), 9 * RewardedPlacement::Crystals);
}

TEST_F(AdsButtonsTest, AMarkedButtonShownAfterTheCapStartsGreyed) {
    MakeController();
    // Set before the button is built, because the marker looks at the count when it starts.
    UnityAds::AdCounter = UnityAds::MaxAdCounter;
    platform::Button* marked = MakeButton("Offer", true);
    ASSERT_TRUE(marked);
    EXPECT_FALSE(marked->interactable());
}

TEST_F(AdsButtonsTest, TheScanFollowsTheFallbackNetworkOnlyAndPausesWithTheGame) {
    MakeController();  // the primary network has a video
    MakeWatcher();
    platform::Button* ads = MakeButton("Ads", false);
    // The fallback is emptied while the primary keeps its video, so the two networks disagree and
    // the button shows which one the scan asks.
    VideoAdvertisement::SetReady(false);
    platform::Time::SetTimeScale(0);
    // Four times the usual wait, so a scan running on real time would have greyed the button by
    // now.
    Frames(ScanFrames * 4);
    EXPECT_TRUE(ads->interactable()) << "no pass while the game is frozen";

    platform::Time::SetTimeScale(1);
    Frames(ScanFrames);
    EXPECT_FALSE(ads->interactable()) << "a loaded primary video does not count for the scan";

    VideoAdvertisement::SetReady(true);
    Frames(ScanFrames);
    EXPECT_TRUE(ads->interactable());
}

TEST_F(AdsButtonsTest, CallCheckerOffersTheButtonOnlyWhileNoVideoPlays) {
    MakeController();
    platform::Button* marked = MakeButton("Offer", true);
    UnityAds::ShowAd(CrystalsPlacement);
    // The message reaches the marker component by name. With a video on screen it greys the
    // button; after the skip the same message enables it again, as one counted video is still
    // below the cap.
    marked->gameObject().SendMessage("CallChecker");
    EXPECT_FALSE(marked->interactable());
    VideoStandIn::Skip();
    Frames(1);
    marked->gameObject().SendMessage("CallChecker");
    EXPECT_TRUE(marked->interactable());
    // Greys the button although no video plays and the cap is not reached.
    marked->gameObject().SendMessage("OneTimeButton");
    EXPECT_FALSE(marked->interactable());
}

// The log watch.

TEST_F(UnityAdsTest, OnlyErrorsInTheLogClearTheRatingFlag) {
    platform::SceneLoader::BuildObject({{"name", "LogWatch"}, {"components", {{{"type", "ADS"}}}}}, nullptr, "test");
    platform::Ref<platform::GameObject> second =
        platform::SceneLoader::BuildObject({{"name", "LogWatch2"}, {"components", {{{"type", "ADS"}}}}}, nullptr, "test");
    Frames(1);
    EXPECT_FALSE(second) << "the later copy destroyed itself";

    // Set after both watchers have been built and a frame has run, so nothing logged during set-up
    // can clear it before the checks.
    platform::PlayerPrefs::SetInt("showWhenLeave", 1);
    platform::Log::Info("fine");
    platform::Log::Warning("odd");
    EXPECT_EQ(platform::PlayerPrefs::GetInt("showWhenLeave"), 1);
    platform::Log::Error("broken");
    EXPECT_EQ(platform::PlayerPrefs::GetInt("showWhenLeave"), 0);

    platform::PlayerPrefs::SetInt("showWhenLeave", 1);
    // Switching the object off must stop the watch, so the error that follows leaves the flag at
    // 1.
    ADS::instanceRef->gameObject().SetActive(false);
    platform::Log::Error("while off");
    EXPECT_EQ(platform::PlayerPrefs::GetInt("showWhenLeave"), 1);
}

}  // namespace

namespace {

// The automation driver's `ads` command drives the same stand-ins.
TEST_F(UnityAdsTest, TheAdsScriptCommandSetsReadinessAndEndsTheVideoOnScreen) {
    platform::ScriptDriver driver(*engine);
    // RunText gives 0 when the commands succeed. With no network named, both become empty, and
    // this comes before the controller so that its first load fails.
    EXPECT_EQ(driver.RunText("ads unavailable"), 0);
    EXPECT_FALSE(RewardedVideoAd::Fill());
    MakeController();
    UnityAds::ShowAd(CrystalsPlacement);
    EXPECT_FALSE(VideoStandIn::Showing()) << "nothing to show";

    EXPECT_EQ(driver.RunText("ads ready fallback"), 0);
    EXPECT_FALSE(RewardedVideoAd::Fill()) << "only the named network";
    UnityAds::ShowAd(CrystalsPlacement);
    ASSERT_TRUE(VideoStandIn::Showing());
    // One text may hold several commands, one to a line; the frame runs after the video has been
    // finished.
    EXPECT_EQ(driver.RunText("ads finish\nframes 1"), 0);
    EXPECT_EQ(Crystals(), RewardedPlacement::Crystals);

    // The next two commands are meant to fail, one for lack of a video and one for an unknown
    // word. Capturing keeps what they print to stderr out of the test output, and the captured
    // text is dropped.
    testing::internal::CaptureStderr();
    EXPECT_EQ(driver.RunText("ads skip"), 1) << "no video is on screen";
    EXPECT_EQ(driver.RunText("ads later"), 1);
    testing::internal::GetCapturedStderr();
}

}  // namespace
