// The camp as the "Home" scene lays it out: jobs restored with the time away, speed-ups that pay
// only when paid, upgrades that open craft points, the storage's items and equipment slots.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "FreshProcess.h"
#include "app/GameRegistry.h"
#include "camp/Building.h"
#include "camp/BuildingsState.h"
#include "camp/CampIcons.h"
#include "camp/CampJobComponent.h"
#include "camp/CampManager.h"
#include "camp/Crafting.h"
#include "camp/DataTimeStamp.h"
#include "camp/InteractiveButtonsControl.h"
#include "camp/Modification.h"
#include "camp/Storage.h"
#include "camp/Storage_Equipment.h"
#include "level/BoostsKeeper.h"
#include "localization/Localizator.h"
#include "localization/LocalizedText.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/ScriptDriver.h"
#include "platform/sdk/RewardedVideoAd.h"
#include "platform/sdk/VideoAdvertisement.h"
#include "platform/sdk/VideoStandIn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/ManagerNotify.h"
#include "services/UnityAds.h"
#include "survivor/ComaState.h"
#include "survivor/PersonResources.h"
#include "survivor/PersonState.h"
#include "survivor/StateControl.h"
#include "tutorials/TutorialConstructor.h"
#include "tutorials/TutorialConstructorCraftStone.h"
#include "tutorials/TutorialStoneCraft.h"
#include "world/Tasks.h"

using platform::PlayerPrefs;
using Kind = PersonResources::AvailibleResources;

namespace {

// Each test has an engine of its own and an empty save. It first stores the records and counts it
// needs and then loads the scene, because the camp reads its jobs when it starts. Time moves only
// through Play: the pinned wall clock follows the engine's frames, so a test of several seconds
// gives the same result on a slow machine.
class CampSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests call SetUp again for each case, so an engine may still be running here. It
        // must go before the statics are reset, or whatever its scene saves while being destroyed
        // could land in the fresh state.
        engine.reset();
        FreshProcess();
        engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
        // Again for every engine: the shell's scene hooks (the long-lived controllers, the loading
        // overlay) attach to the engine that runs, so a second test of the process would play its
        // videos with no ads controller.
        RegisterGameComponents();
        // FreshProcess leaves the save alone, so the records of an earlier test are removed here.
        PlayerPrefs::DeleteAll();
        platform::Device::SetLanguageCode("en");
        // The reset follows the language code, so that a language chosen earlier is dropped and
        // the texts come out in English.
        Localizator::Reset();
    }
    // The order is that of SetUp: first the engine, then the statics it may still write to.
    void TearDown() override {
        engine.reset();
        FreshProcess();
    }
    // Counts in frames of a sixtieth of a second. The added half rounds to the nearest frame, so a
    // product that comes out just below a whole number does not lose one: 0.1 s is 6 frames, 1.1 s
    // is 66.
    void Play(double seconds) {
        int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) engine->Frame();
    }
    // The few frames after the load let the components start and restore their jobs, so a test
    // sees the camp already settled.
    void LoadHome() {
        engine->LoadSceneNow("Home");
        Play(0.1);
    }
    // The stamp is counted from the engine's clock at the moment of the call. Loaded right
    // afterwards, it gives the camp a time away of just these seconds.
    static std::string Stamp(double secondsAgo) {
        return DataTimeStamp::Format(platform::Clock::Now().AddSeconds(-secondsAgo));
    }
    static platform::GameObject* At(const std::string& path) { return platform::ScriptDriver::ObjectAtPath(path); }
    // False covers three cases: no object at the path, no button on it, or a button that did not
    // take the click. ASSERT_TRUE around it therefore also proves that the object is there.
    static bool Click(const std::string& path) {
        auto* o = At(path);
        auto* b = o ? o->GetComponent<platform::Button>() : nullptr;
        return b && b->Click();
    }
    // Looks only under Canvas/Camp, where the scene keeps the camp's controllers. A missing object
    // or component gives null, which most callers would read through at once, so a renamed object
    // shows up as a crash of the test.
    template <class T>
    T* Named(const std::string& object) {
        auto* o = At("Canvas/Camp/" + object);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::unique_ptr<platform::Engine> engine;
};

// With 100 s left and 600 s away the build is 500 s past its end, so it completes as the scene
// starts, with no second of play needed.
TEST_F(CampSceneTest, BuildThatRanOutWhileClosedCompletesDuringStart) {
    PlayerPrefs::SetString("ItemsInProcessBuildingBuild", "6;100;300;1");
    PlayerPrefs::SetInt("CurrentBuildingIndexBuild", 0);
    PlayerPrefs::SetString("BuildingDataTimeBuild", Stamp(600));
    LoadHome();
    EXPECT_EQ(PlayerPrefs::GetInt("BuildedBuild0"), 1);
    // The record must go together with the completion, or the next start would complete the same
    // building again.
    EXPECT_FALSE(PlayerPrefs::HasKey("ItemsInProcessBuildingBuild"));
    EXPECT_EQ(PlayerPrefs::GetInt("OpenedCampButtonBonfire"), 1);
    EXPECT_TRUE(At("Canvas/Bonfire")->activeInHierarchy());
    EXPECT_FALSE(At("Canvas/BuildWindow/Panel/Build0")->activeSelf());
}

// Four kinds of damage at once: a word where the time belongs, a stamp that is no date, a record
// of empty fields and a target level that does not exist. Each must read as no job, and the build
// must not count as finished either.
TEST_F(CampSceneTest, DamagedJobRecordsLoadAsNoJob) {
    PlayerPrefs::SetString("ItemsInProcessBuildingBuild", "6;abc;300;1");
    PlayerPrefs::SetString("BuildingDataTimeBuild", "yesterday");
    PlayerPrefs::SetString("ItemsInProcessCraftStone0", ";;;");
    PlayerPrefs::SetString("ItemsInProcessModificationStorage1", "2;100;2700;9");
    LoadHome();
    EXPECT_EQ(Named<Building>("Build")->ItemInProcess(), nullptr);
    EXPECT_EQ(Named<Crafting>("StoneCraft")->JobCount(), 0);
    EXPECT_EQ(Named<Modification>("StorageUpgrade")->ItemInProcess(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("BuildedBuild0"), 0);
}

// An hour away covers the 100 s the axe still needed. It must reach both the inventory and the
// list of carried boosts.
TEST_F(CampSceneTest, CraftFinishedWhileAwayIsAddedOnceAndCarried) {
    PlayerPrefs::SetString("ItemsInProcessCraftStone0", "0;100;300;1");
    PlayerPrefs::SetString("CraftDataTimeStone", Stamp(3600));
    LoadHome();
    EXPECT_EQ(PersonResources::GetResource(Kind::Axe), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("ItemsInProcessCraftStone0"));
    ASSERT_TRUE(BoostsKeeper::BoostsStore);
    ASSERT_EQ(BoostsKeeper::BoostsStore->size(), 1u);
    EXPECT_EQ((*BoostsKeeper::BoostsStore)[0], (BoostsKeeper::Boosts{Kind::Axe, 1, false, 3}));
    // A second start does not craft it again.
    engine->LoadSceneNow("Home");
    // The counts live on in memory when the scene is loaded again, so a craft handed out twice
    // would show as two axes.
    Play(0.1);
    EXPECT_EQ(PersonResources::GetResource(Kind::Axe), 1);
}

// The job was saved on point 2 and moves to point 0 instead of being lost; the stored flag of
// point 2 alone does not keep it there. Its time away still counts: 800 s less 100 leave 700.
TEST_F(CampSceneTest, CraftSavedOnAClosedPointComesBackOnTheFirstFreeOne) {
    PlayerPrefs::SetString("OpenedCraftPointWindowStone2", "true");
    PlayerPrefs::SetString("ItemsInProcessCraftStone2", "4;800;900;1");
    PlayerPrefs::SetString("CraftDataTimeStone", Stamp(100));
    LoadHome();
    auto* craft = Named<Crafting>("StoneCraft");
    ASSERT_NE(craft->JobOnPoint(0), nullptr);
    // The tolerance of a second covers the frames that LoadHome itself has played.
    EXPECT_NEAR(craft->JobOnPoint(0)->craftTime(), 700, 1);
    EXPECT_EQ(craft->JobOnPoint(2), nullptr);
}

TEST_F(CampSceneTest, CraftIsPaidWhenCraftIsPressedAndCrystalSpeedUpOnlyWhenPaid) {
    // The stock covers a single axe, so no branches left afterwards shows that the price was
    // really taken.
    PlayerPrefs::SetInt("PersonResources.Branches", 3);
    PlayerPrefs::SetInt("PersonResources.PieceOfMetal", 2);
    PlayerPrefs::SetInt("PersonResources.Rope", 1);
    PlayerPrefs::SetInt("PersonResources.Crystals", 9);
    LoadHome();
    auto* craft = Named<Crafting>("StoneCraft");
    craft->ButtonOpenCraftPreview(static_cast<int>(Crafting_::CraftType::Axe));
    // The stock falls after the preview opened: pressing Craft starts nothing.
    PersonResources::DecResource(Kind::Rope, 1);
    // CraftItem checks the stock again by itself and does not rely on what the preview found when
    // it opened.
    craft->CraftItem();
    EXPECT_EQ(craft->JobCount(), 0);
    PersonResources::AddResource(Kind::Rope, 1);
    craft->ButtonOpenCraftPreview(static_cast<int>(Crafting_::CraftType::Axe));
    craft->CraftItem();
    ASSERT_EQ(craft->JobCount(), 1);
    EXPECT_EQ(PersonResources::GetResource(Kind::Branches), 0);
    EXPECT_EQ(PlayerPrefs::GetString("ItemsInProcessCraftStone0"), "0;300;300;1");  // saved the moment it was paid

    // 300 s left costs 10 crystals; with 9 nothing changes.
    craft->ButtonOpenBoostPreview(0);
    craft->ButtonBoostCraftProgress_Crystals();
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 9);
    EXPECT_NEAR(craft->JobOnPoint(0)->craftTime(), 300, 1);
    PersonResources::AddResource(Kind::Crystals, 1);
    craft->ButtonOpenBoostPreview(0);
    craft->ButtonBoostCraftProgress_Crystals();
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 0);
    // The crystals only bring the time to its end; the axe is handed over in a later frame. That
    // is why a little over a second is played before it is counted.
    Play(1.1);
    EXPECT_EQ(PersonResources::GetResource(Kind::Axe), 1);
    EXPECT_EQ(craft->JobCount(), 0);
}

// The first camp lesson pays the lean-to's speed-up and nothing else: the other buildings cost
// their crystals at any step, and the lean-to costs them once the lesson is over.
TEST_F(CampSceneTest, OnlyTheLeanTosCrystalSpeedUpIsFreeAndOnlyDuringTheFirstLesson) {
    // The index and the craft type name the same building and must agree: 0 goes with 6, the
    // lean-to with 7, and 2 with 8. The steps lie on both sides of FirstPaidTutorialStep, so a
    // limit moved by one would fail. Of 100 crystals, 80 left means paid and 100 means free.
    struct Case {
        int index, craftType, mainStep;
        int crystalsLeft;
    };
    // 600 s left is ten whole minutes: 20 crystals.
    const Case cases[] = {
        {Building::LeanToIndex, 7, 1, 100},
        {Building::LeanToIndex, 7, Building::FirstPaidTutorialStep - 1, 100},
        {Building::LeanToIndex, 7, Building::FirstPaidTutorialStep, 80},
        {0, 6, 1, 80},
        {2, 8, 1, 80},
        {2, 8, Building::FirstPaidTutorialStep - 1, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("building " + std::to_string(c.index) + " at step " + std::to_string(c.mainStep));
        // A new engine and an empty save for every case, so that crystals, job and step do not
        // carry over from the one before.
        SetUp();
        PlayerPrefs::SetString("ItemsInProcessBuildingBuild", std::to_string(c.craftType) + ";600;600;1");
        PlayerPrefs::SetInt("CurrentBuildingIndexBuild", c.index);
        PlayerPrefs::SetString("BuildingDataTimeBuild", Stamp(0));
        PlayerPrefs::SetInt("PersonResources.Crystals", 100);
        LoadHome();
        // The step is set only now because SetUp resets it along with the other statics.
        TutorialConstructor::Step = c.mainStep;
        auto* build = Named<Building>("Build");
        ASSERT_NE(build->ItemInProcess(), nullptr);
        build->ButtonOpenBoostPreview(0);
        build->ButtonBoostCraftProgress_Crystals();
        EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), c.crystalsLeft);
        // No frame has passed since the button was pressed, so the job is still in its place with
        // its time used up. It would complete with the frames that follow.
        ASSERT_NE(build->ItemInProcess(), nullptr);
        EXPECT_LE(build->ItemInProcess()->craftTime(), 0) << "sped up to its end either way";
    }
}

TEST_F(CampSceneTest, VideoSpeedUpTakesItsSecondsOnlyWhenTheVideoCompletes) {
    PlayerPrefs::SetString("ItemsInProcessBuildingBuild", "8;1800;1800;1");
    PlayerPrefs::SetInt("CurrentBuildingIndexBuild", 2);
    PlayerPrefs::SetString("BuildingDataTimeBuild", Stamp(0));
    // One source has no video to offer and the other is ready, so the speed-up must find its way
    // to the second.
    platform::RewardedVideoAd::SetFill(false);
    platform::VideoAdvertisement::SetReady(true);
    LoadHome();
    auto* build = Named<Building>("Build");
    ASSERT_NE(build->ItemInProcess(), nullptr);
    float before = build->ItemInProcess()->craftTime();
    build->ButtonOpenBoostPreview(2);
    build->ButtonBoostCraftProgress_ADS();
    Play(0.5);
    // Only half a second has been played, so a tolerance of 1.5 s allows for the normal countdown
    // but not for the 300 s of the reward.
    EXPECT_NEAR(build->ItemInProcess()->craftTime(), before, 1.5);  // the video is still playing
    Play(0.5);
    // Stopping here if there is nothing to skip proves that a video was really playing; without it
    // the next check would pass even if none had started.
    ASSERT_TRUE(platform::VideoStandIn::Skip());
    Play(0.5);
    EXPECT_GT(build->ItemInProcess()->craftTime(), before - 60);  // skipped: nothing granted

    // The time is read afresh, so the seconds used up during the skipped video do not count
    // against the second one.
    float now = build->ItemInProcess()->craftTime();
    build->ButtonOpenBoostPreview(2);
    build->ButtonBoostCraftProgress_ADS();
    Play(0.5);
    ASSERT_TRUE(platform::VideoStandIn::Finish());
    Play(0.2);
    // A finished video takes 300 s off. The 3 s of tolerance cover the normal countdown while it
    // played.
    EXPECT_NEAR(build->ItemInProcess()->craftTime(), now - 300, 3);
}

// The bonfire's upgrade to level 1 has 3 s left, and 4 s are played. Level 1 opens craft point 1
// and leaves point 2 closed for the next level.
TEST_F(CampSceneTest, UpgradeOpensTheCraftPointOfItsLevelAndRepaintsTheBar) {
    PlayerPrefs::SetString("ItemsInProcessModificationBonfire1", "0;3;1500;1");
    PlayerPrefs::SetString("ModificatonDataTimeBonfire", Stamp(0));
    LoadHome();
    auto* bonfire = Named<Crafting>("BonfireCraft");
    EXPECT_FALSE(bonfire->IsPointOpen(1));
    Play(4);
    EXPECT_EQ(PlayerPrefs::GetInt("ModificationLevelBonfire"), 1);
    EXPECT_TRUE(bonfire->IsPointOpen(1));
    EXPECT_FALSE(bonfire->IsPointOpen(2));
    EXPECT_EQ(PlayerPrefs::GetString("OpenedCraftPointWindowBonfire1"), "true");
    auto* bar = At("Canvas/BottomBar")->GetComponent<InteractiveButtonsControl>();
    // Index 1 is the bonfire's place in the bar. It takes the picture of the second set, while its
    // neighbour at index 2 keeps the first.
    EXPECT_EQ(bar->HoldSprites[1], bar->HoldSprites_v2[1]);
    EXPECT_NE(bar->HoldSprites[2], bar->HoldSprites_v2[2]);
    EXPECT_FALSE(At("Canvas/BonfireWindow/Card/Upgrade/Row1/UpgradeButton")->activeInHierarchy());
}

// "Fully upgraded" is for the last level only; a level reached takes its row away and the next
// row moves up into its place.
TEST_F(CampSceneTest, UpgradeTabShowsTheRowsLeftAndFullyUpgradedOnlyAtTheLastLevel) {
    struct Case {
        int level;
        bool row1, row2, allDone;
    };
    for (Case c : {Case{0, true, true, false}, Case{1, false, true, false}, Case{2, false, false, true}}) {
        SCOPED_TRACE(c.level);
        // The level is read from the save when the camp starts, so every case needs a new engine
        // and its own stored level before the load.
        engine.reset();
        FreshProcess();
        engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("ModificationLevelBonfire", c.level);
        LoadHome();
        const std::string up = "Canvas/BonfireWindow/Card/Upgrade/";
        // The first row's place is noted before the tab opens, because opening it is what moves
        // the rows. At level 1 the second row must end up at just this height.
        float row1Y = At(up + "Row1")->rect().anchoredPosition.y;
        Named<Modification>("BonfireUpgrade")->ButtonModifications();
        Play(0.1);
        EXPECT_EQ(At(up + "Row1")->activeSelf(), c.row1);
        EXPECT_EQ(At(up + "Row2")->activeSelf(), c.row2);
        EXPECT_EQ(At(up + "AllDone")->activeSelf(), c.allDone);
        if (c.level == 1) EXPECT_EQ(At(up + "Row2")->rect().anchoredPosition.y, row1Y);
    }
}

// A crafting window shows the recipes the story has reached from its very first frame, and the
// ones shown close up in the middle of the row: on a new game's first mission the campfire
// offers two of its five recipes, side by side.
TEST_F(CampSceneTest, CraftingWindowShowsOnlyReachedRecipesFromItsFirstFrameWithoutGaps) {
    PlayerPrefs::SetInt("BuildedBuild0", 1);
    PlayerPrefs::SetInt("OpenedCampButtonBonfire", 1);
    LoadHome();
    // The checks come straight after the opening with no frame played between, so a window that
    // hid its recipes only in a later update would fail.
    CampManager::instance->ButtonBonfireOpen();
    const std::string row = "Canvas/BonfireWindow/Card/Craft/";
    ASSERT_TRUE(At(row + "Recipe1")->activeInHierarchy());
    bool shown[] = {false, true, false, false, true};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(At(row + "Recipe" + std::to_string(i))->activeSelf(), shown[i]) << i;
    float left = At(row + "Recipe1")->rect().anchoredPosition.x, right = At(row + "Recipe4")->rect().anchoredPosition.x;
    // Two cards around the centre have opposite x values, and their distance is one card and a gap
    // of 10. Cards 100 wide would stand at -55 and 55.
    EXPECT_FLOAT_EQ(left, -right);
    EXPECT_FLOAT_EQ(right - left, At(row + "Recipe1")->rect().sizeDelta.x + 10);
    // Half a second later the same recipes must still show, so the updates that follow do not
    // bring the hidden ones back.
    Play(0.5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(At(row + "Recipe" + std::to_string(i))->activeSelf(), shown[i]) << i;
}

// Every kind the storage holds and every building has a picture of its own: the torch is not the
// campfire, the fence is not its wood. Two kinds that are one item under two names share theirs.
TEST_F(CampSceneTest, EveryKindAndEveryBuildingHasAPictureOfItsOwn) {
    LoadHome();
    // Maps each picture to the first kind or building that claimed it. The insertion does not
    // replace an entry, so a second claim fails and the message can name both owners.
    std::map<std::string, std::string> owner;
    auto claim = [&](const std::string& sprite, const std::string& who) {
        // A kind without a picture makes no claim; otherwise all of them would clash with one
        // another over the empty name.
        if (sprite.empty()) return;
        auto [it, fresh] = owner.emplace(sprite, who);
        EXPECT_TRUE(fresh) << who << " and " << it->second << " share " << sprite;
    };
    const std::set<Kind> sameItem = {Kind::LeafHeal, Kind::Spear};  // HealLeaf and Lance again
    for (int k = 0; k < PersonResources::KindCount; ++k)
        if (!sameItem.count(static_cast<Kind>(k)))
            claim(CampIcons::Sprite(static_cast<Kind>(k)), "kind " + std::to_string(k));
    for (int b = 0; b < 3; ++b) {
        auto* icon =
            At("Canvas/BuildWindow/Panel/Build" + std::to_string(b) + "/Icon")->GetComponent<platform::Image>();
        ASSERT_TRUE(icon && icon->sprite);
        // The prefix brings a building's picture into the form the kinds' pictures have. Without
        // it a building and a kind with the same picture would count as different.
        claim(std::string("emoji:") + icon->sprite->Source(), "building " + std::to_string(b));
    }
}

// The storage's header shows the radio and the GPS only while the survivor holds them.
TEST_F(CampSceneTest, StorageHeaderShowsTheRadioAndTheGpsOnlyWhileHeld) {
    // The stored flag opens the storage's button; without it the window could stay shut and the
    // pictures would be missing for the wrong reason.
    PlayerPrefs::SetInt("OpenedCampButtonStorage", 1);
    LoadHome();
    CampManager::instance->ButtonStorageOpen();
    Play(0.1);
    // A picture can be missing in three ways: its object or a parent is inactive, the component is
    // switched off, or it has nothing to draw. All three count as not shown.
    auto shown = [](const char* path) {
        auto* img = At(path)->GetComponent<platform::Image>();
        return At(path)->activeInHierarchy() && img->enabled() && img->Visible();
    };
    EXPECT_FALSE(shown("Canvas/StorageWindow/Card/Special0"));
    EXPECT_FALSE(shown("Canvas/StorageWindow/Card/Special1"));
    // The GPS arrives while the window is open, so the header must follow the inventory without
    // being opened again.
    PersonResources::AddResource(Kind::GPS, 1);
    Play(0.1);
    EXPECT_FALSE(shown("Canvas/StorageWindow/Card/Special0"));
    EXPECT_TRUE(shown("Canvas/StorageWindow/Card/Special1"));
    EXPECT_TRUE(At("Canvas/StorageWindow/Card/Special1/Icon")->activeInHierarchy());
}

// A speed-up's video button says what the video takes off the job, in every language.
TEST_F(CampSceneTest, SpeedUpVideoButtonSaysTheMinutesItTakesOff) {
    // Taken from the constant the speed-up itself uses, so a change of the reward fails here until
    // the texts are changed with it. Only the number is searched for, because the words around it
    // differ between languages: 300 s must appear as 5.
    const std::string minutes = std::to_string(CampJobComponent::decimSeconds_ADS / 60);
    for (int lang = 0; lang < Localizator::LanguageCount; ++lang)
        EXPECT_NE(
            Localizator::GetTextValueForLanguage("Camp.Home.VideoSpeedUp", static_cast<Localizator::Language>(lang))
                .find(minutes),
            std::string::npos)
            << lang;
    LoadHome();
    // The camp, the stone window and the storage window each have a preview of their own, and all
    // of them must use the one key checked above.
    for (const char* path : {"Canvas/BoostPreview/Card/Video/Text", "Canvas/StoneWindow/BoostPreview/Card/Video/Text",
                             "Canvas/StorageWindow/BoostPreview/Card/Video/Text"})
        EXPECT_EQ(At(path)->GetComponent<LocalizedText>()->key, "Camp.Home.VideoSpeedUp") << path;
}

// A built building's card goes and the cards left close up in the middle of the sheet.
TEST_F(CampSceneTest, BuildCardsLeftStandInTheMiddleWithoutAGap) {
    PlayerPrefs::SetInt("BuildedBuild0", 1);
    LoadHome();
    const std::string panel = "Canvas/BuildWindow/Panel/";
    EXPECT_FALSE(At(panel + "Build0")->activeSelf());
    // Two cards centred on the sheet have opposite x values. The distance must also be greater
    // than a card's width, or they would overlap and still look centred by the numbers.
    float a = At(panel + "Build1")->rect().anchoredPosition.x, b = At(panel + "Build2")->rect().anchoredPosition.x;
    EXPECT_FLOAT_EQ(a, -b);
    EXPECT_GT(b - a, At(panel + "Build1")->rect().sizeDelta.x);
}

// Once every building stands, the build sheet says so instead of showing an empty box, also when
// the last one is finished while the camp is open.
TEST_F(CampSceneTest, TheBuildSheetSaysEverythingIsBuiltOnceNoCardIsLeft) {
    const std::string line = "Canvas/BuildWindow/Panel/AllBuilt";
    // Two buildings already stand, so the campfire is the last one and its end empties the sheet
    // while the scene is running.
    PlayerPrefs::SetInt("BuildedBuild1", 1);
    PlayerPrefs::SetInt("BuildedBuild2", 1);
    PlayerPrefs::SetString("ItemsInProcessBuildingBuild", "6;3;300;1");  // the campfire, 3 s from its end
    PlayerPrefs::SetString("BuildingDataTimeBuild", Stamp(0));
    PlayerPrefs::SetInt("CurrentBuildingIndexBuild", 0);
    LoadHome();
    EXPECT_TRUE(At("Canvas/BuildWindow/Panel/Build0")->activeSelf());
    EXPECT_FALSE(At(line)->activeSelf()) << "a card is still there";
    // Four seconds take the job past its last three, and both the card and the line must change
    // without the camp being loaded again.
    Play(4);
    EXPECT_FALSE(At("Canvas/BuildWindow/Panel/Build0")->activeSelf());
    EXPECT_TRUE(At(line)->activeSelf());
    EXPECT_EQ(At(line)->GetComponent<platform::Text>()->GetText(),
              "Everything is built. Upgrades wait at the campfire, the workbench and the fence.");
}

TEST_F(CampSceneTest, UpgradeStartsOnlyWithItsResourcesAndWhileNoneRuns) {
    // Wood and branches are plentiful and only the rope is short, so the refusal can come from
    // nothing else.
    PlayerPrefs::SetInt("PersonResources.Wood", 60);
    PlayerPrefs::SetInt("PersonResources.Branches", 60);
    PlayerPrefs::SetInt("PersonResources.Rope", 1);
    LoadHome();
    auto* up = Named<Modification>("StorageUpgrade");
    up->Modificate();
    EXPECT_EQ(up->ItemInProcess(), nullptr);  // one rope short
    PersonResources::AddResource(Kind::Rope, 10);
    auto* button = At("Canvas/StorageWindow/Card/Upgrade/Row1/UpgradeButton")->GetComponent<platform::Button>();
    // The button is checked without opening the preview again, so it must follow the inventory by
    // itself.
    EXPECT_TRUE(button->interactable());
    up->Modificate();
    ASSERT_NE(up->ItemInProcess(), nullptr);
    // The record is stored in the same call that takes the resources, with the whole time left, so
    // a game closed right after the press does not lose a paid upgrade.
    EXPECT_EQ(PlayerPrefs::GetString("ItemsInProcessModificationStorage1"), "2;2700;2700;1");
    // More rope arrives first, so the button cannot be off for lack of it; what holds it is the
    // upgrade already running.
    PersonResources::AddResource(Kind::Rope, 10);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 54);
}

TEST_F(CampSceneTest, ItemsAreUsedOnTheSurvivorWithinTheirLimits) {
    PlayerPrefs::SetInt("PersonResources.Fruits", 3);
    PlayerPrefs::SetInt("PersonResources.Bondage", 2);
    LoadHome();
    // One point below the limit, so any larger gain from the fruit has to stop at 100.
    PersonState::SetHealth(99);
    PersonState::SetHungry(99);
    auto* storage = Named<Storage>("Storage");
    // Keys from 1000 on stand for 1000 plus the resource's kind; the small keys, such as 3 for the
    // lance, belong to equipment.
    storage->ButtonOpenEquipPreview(1000 + static_cast<int>(Kind::Fruits));
    storage->ButtonEat();
    EXPECT_EQ(PersonState::GetHealth(), 100);
    EXPECT_EQ(PersonState::GetHungry(), 100);
    EXPECT_EQ(PersonResources::GetResource(Kind::Fruits), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(Storage::AlredyUseItemKey), 1);

    auto* eat = At("Canvas/StorageWindow/ItemPreview/Card/Use")->GetComponent<platform::Button>();
    storage->ButtonOpenEquipPreview(1000 + static_cast<int>(Kind::Bondage));
    EXPECT_FALSE(eat->interactable());  // not bleeding
    PersonState::AddBleeding();
    // Bleeding began after the preview was opened, so it is opened again to let the button be
    // worked out for the new state.
    storage->ButtonOpenEquipPreview(1000 + static_cast<int>(Kind::Bondage));
    EXPECT_TRUE(eat->interactable());
    storage->ButtonEat();
    EXPECT_FALSE(PersonState::GetBleeding());
    // One is still in stock, but with the bleeding stopped there is no use for it, so the button
    // goes off again.
    EXPECT_FALSE(eat->interactable());
    EXPECT_EQ(PersonResources::GetResource(Kind::Bondage), 1);
}

// The lance is stored last and still comes first, so the order is the grid's own and not that of
// the save.
TEST_F(CampSceneTest, GridShowsOnlyStockedKindsLanceFirst) {
    PlayerPrefs::SetInt("PersonResources.Wood", 4);
    PlayerPrefs::SetInt("PersonResources.Water", 2);
    PlayerPrefs::SetInt("PersonResources.Lance", 1);
    LoadHome();
    auto* grid = At("Canvas/StorageWindow/Card/Grid/Content");
    std::vector<std::string> shown;
    // The grid also holds cells for kinds the player does not have and keeps them inactive; only
    // active ones count as shown.
    for (auto* child : grid->Children())
        if (child->activeSelf()) shown.push_back(child->name());
    EXPECT_EQ(shown, (std::vector<std::string>{"ButtonContent (3)", "ButtonContent (1002)", "ButtonContent (1001)"}));
}

TEST_F(CampSceneTest, EquipMovesOnlyWhatTheInventoryGaveUp) {
    // Three lances and one torch are all there is. Every step below moves lances between stock and
    // slot, and the two together must always come to three.
    PlayerPrefs::SetInt("PersonResources.Lance", 3);
    PlayerPrefs::SetInt("PersonResources.Torch", 1);
    LoadHome();
    auto* storage = Named<Storage>("Storage");
    storage->ButtonOpenEquipPreview(3);
    auto* slider = At("Canvas/StorageWindow/ItemPreview/Card/Count/Slider")->GetComponent<platform::Slider>();
    slider->SetValue(2);
    storage->SliderChangeCountValueEquip();  // what the slider's drag calls
    storage->ButtonEquip();
    // The slot keeps two entries, the item's key (3, the lance) and the count. The boosts list
    // must show the same two lances, because the slot and what is carried are one thing.
    EXPECT_EQ(PlayerPrefs::GetInt("EquipmentStorage0"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("CountEquipmentStorage0"), 2);
    EXPECT_EQ(PersonResources::GetResource(Kind::Lance), 1);
    ASSERT_EQ(BoostsKeeper::BoostsStore->size(), 1u);
    EXPECT_EQ((*BoostsKeeper::BoostsStore)[0], (BoostsKeeper::Boosts{Kind::Lance, 2, false, 0}));

    // A stale count asks for more than is left: only the one lance moves, into the same slot.
    storage->countValue_Equip = 5;
    storage->ButtonEquip();
    EXPECT_EQ(PlayerPrefs::GetInt("CountEquipmentStorage0"), 3);
    EXPECT_EQ(PersonResources::GetResource(Kind::Lance), 0);
    // No lance is left in stock, so pressing once more must leave the slot as it is.
    storage->ButtonEquip();
    EXPECT_EQ(PlayerPrefs::GetInt("CountEquipmentStorage0"), 3);

    // Slot 0 holds lances and slots 1 and 2 are closed: the torch cannot go anywhere.
    storage->ButtonOpenEquipPreview(4);
    EXPECT_FALSE(At("Canvas/StorageWindow/ItemPreview/Card/Equip")->GetComponent<platform::Button>()->interactable());

    // Unequipping 1 of 3 leaves 2; the rest empties the slot.
    storage->ButtonOpenInformaion(0);
    // Setting the field directly stands for the slider. It asks for 1 of the 3 and leaves 2 in the
    // slot.
    storage->countValue_ToStorage = 1;
    storage->ButtonToStorage();
    EXPECT_EQ(PlayerPrefs::GetInt("CountEquipmentStorage0"), 2);
    EXPECT_EQ(PersonResources::GetResource(Kind::Lance), 1);
    // Opening the information again sets the count to all that the slot holds, so the press that
    // follows returns both lances with no count chosen.
    storage->ButtonOpenInformaion(0);
    storage->ButtonToStorage();
    // An emptied slot loses both of its entries; a stored count of zero would still name an item.
    EXPECT_FALSE(PlayerPrefs::HasKey("EquipmentStorage0"));
    EXPECT_FALSE(PlayerPrefs::HasKey("CountEquipmentStorage0"));
    EXPECT_EQ(PersonResources::GetResource(Kind::Lance), 3);
}

TEST_F(CampSceneTest, SecondSlotOpensOnlyForItsCrystalsAndTheThirdNever) {
    // The slot costs 3 crystals, so 2 are one too few and the one added later makes the exact
    // price.
    PlayerPrefs::SetInt("PersonResources.Crystals", 2);
    LoadHome();
    auto* storage = Named<Storage>("Storage");
    auto* open = At("Canvas/StorageWindow/SlotOpen/Card/Open")->GetComponent<platform::Button>();
    storage->ButtonOpenEquipmentPointPreview(1);
    EXPECT_FALSE(open->interactable());
    // Called directly although the button is off, to show that the method checks the price itself.
    storage->ButtonOpenEquipmentPoint();
    EXPECT_FALSE(storage->IsSlotOpen(1));
    PersonResources::AddResource(Kind::Crystals, 1);
    storage->ButtonOpenEquipmentPointPreview(1);
    storage->ButtonOpenEquipmentPoint();
    EXPECT_TRUE(storage->IsSlotOpen(1));
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 0);
    EXPECT_EQ(PlayerPrefs::GetString("OpenedEquipmentPointWindowStorage1"), "true");
    // Ten crystals would pay for another slot, so neither the second press on slot 1 nor the
    // refusal of slot 2 can be put down to a lack of them.
    PersonResources::AddResource(Kind::Crystals, 10);
    storage->ButtonOpenEquipmentPoint();  // bought already: nothing more is taken
    EXPECT_EQ(PersonResources::GetResource(Kind::Crystals), 10);
    storage->ButtonOpenEquipmentPointPreview(2);
    // For the third slot the button is not merely off but hidden, and the call behind it opens
    // nothing either.
    EXPECT_FALSE(open->gameObject().activeSelf());
    storage->ButtonOpenEquipmentPoint();
    EXPECT_FALSE(storage->IsSlotOpen(2));
}

// Closing the storage does not leave the camp empty: the build window comes back and its button,
// index 3 of the bar, is marked as selected.
TEST_F(CampSceneTest, CloseAllLeavesTheBuildWindowAndBarButtonThree) {
    PlayerPrefs::SetInt("OpenedCampButtonStorage", 1);
    LoadHome();
    ASSERT_TRUE(Click("Canvas/BottomBar/Storage"));
    EXPECT_TRUE(At("Canvas/StorageWindow/Card/Grid")->activeInHierarchy());
    EXPECT_FALSE(At("Canvas/BuildWindow")->activeSelf());
    ASSERT_TRUE(Click("Canvas/StorageWindow/Card/Close"));
    EXPECT_FALSE(At("Canvas/StorageWindow")->activeSelf());
    EXPECT_TRUE(At("Canvas/BuildWindow/Panel")->activeInHierarchy());
    auto* bar = At("Canvas/BottomBar")->GetComponent<InteractiveButtonsControl>();
    // Buttons, SelectSprites and HoldSprites share one order, so the same index names a button and
    // its two pictures.
    EXPECT_EQ(bar->Buttons[3]->sprite->Id(), bar->SelectSprites[3]);
    EXPECT_EQ(bar->Buttons[0]->sprite->Id(), bar->HoldSprites[0]);
}

// The click itself is taken, but no bonfire has been built, so the window stays shut. The build
// window and its mark in the bar must stay as they were.
TEST_F(CampSceneTest, WindowOfABuildingThatDoesNotStandYetStaysShut) {
    LoadHome();
    ASSERT_TRUE(Click("Canvas/BottomBar/Bonfire"));
    EXPECT_FALSE(At("Canvas/BonfireWindow")->activeSelf());
    EXPECT_TRUE(At("Canvas/BuildWindow/Panel")->activeInHierarchy());
    auto* bar = At("Canvas/BottomBar")->GetComponent<InteractiveButtonsControl>();
    EXPECT_EQ(bar->Buttons[3]->sprite->Id(), bar->SelectSprites[3]);
    ASSERT_TRUE(Click("Canvas/BottomBar/Workbench"));  // the workbench stands from the start
    EXPECT_TRUE(At("Canvas/StoneWindow/Card/Craft")->activeInHierarchy());
}

TEST_F(CampSceneTest, CampPicturesFollowTheirFieldsAndTheBarItsUpgrades) {
    // The scene comes from the tests' own folder, so the pictures expected below are set there and
    // do not change with the game's art.
    platform::SceneLoader::AddSceneDirectory(std::string(VELTRANA_TESTS_DIR) + "/scenes");
    engine->LoadSceneNow("CampPictures");
    auto id = [](const char* path) { return At(path)->GetComponent<platform::Image>()->sprite->Id(); };
    EXPECT_EQ(id("Canvas/Fire"), "emoji:🕯️");  // level 1 whatever is stored; the later pair shows
    EXPECT_EQ(id("Canvas/Hut"), "emoji:🚧");         // the one named object, under construction, at its level
    EXPECT_EQ(id("Canvas/Blank"), "shape:rect");    // an empty name matches only an empty name

    auto* bar = At("Canvas/Bar")->GetComponent<InteractiveButtonsControl>();
    // Selecting button 3 gives it its select picture and leaves the others with their hold
    // pictures.
    bar->SetSprite(3);
    EXPECT_EQ(id("Canvas/B3"), "shape:rounded@4");
    EXPECT_EQ(id("Canvas/B1"), "shape:ring@2");
    bar->SetSprite(5);  // outside the bar: nothing changes
    EXPECT_EQ(id("Canvas/B3"), "shape:rounded@4");
    // An upgrade replaces the pictures in the bar's lists. The bonfire's button is not selected,
    // so its new hold picture shows at once, and selecting it afterwards shows the new select
    // picture.
    bar->ChangeSprite(Modification_::ModificateType::Stone);
    EXPECT_EQ(bar->HoldSprites[2], "shape:ring@3");
    bar->ChangeSprite(Modification_::ModificateType::Bonfire);
    EXPECT_EQ(id("Canvas/B1"), "shape:ring@12");
    bar->SetSprite(1);
    EXPECT_EQ(id("Canvas/B1"), "shape:rounded@12");
    // With the whole bar switched off, button 3 shows its hold picture again.
    bar->DisableAll();
    EXPECT_EQ(id("Canvas/B3"), "shape:ring@4");
}

// One panel serves both icons, so its picture and name must be filled in at each opening. A panel
// that kept its first content would still show the GPS at the end.
TEST_F(CampSceneTest, SpecialItemPanelShowsTheItemOfTheIconThatOpenedIt) {
    PlayerPrefs::SetInt("OpenedCampButtonStorage", 1);
    LoadHome();
    ASSERT_TRUE(Click("Canvas/BottomBar/Storage"));
    ASSERT_TRUE(Click("Canvas/StorageWindow/Card/Special1"));
    EXPECT_TRUE(At("Canvas/SpecialItem")->activeInHierarchy());
    EXPECT_EQ(At("Canvas/SpecialItem/Card/Item")->GetComponent<platform::Image>()->sprite->Id(), "emoji:🧭");
    EXPECT_EQ(At("Canvas/SpecialItem/Card/Name")->GetComponent<platform::Text>()->GetText(),
              Localizator::GetTextValue("Camp.Storage.GPS.Name"));
    // The other icon while the panel is shown changes nothing until the panel opens again.
    ASSERT_TRUE(Click("Canvas/SpecialItem/Card/Close"));
    ASSERT_TRUE(Click("Canvas/StorageWindow/Card/Special0"));
    EXPECT_EQ(At("Canvas/SpecialItem/Card/Item")->GetComponent<platform::Image>()->sprite->Id(), "emoji:📻");
}

TEST_F(CampSceneTest, LeanToStartsWhateverItsCostsAndTakesWhatTheStockCovers) {
    // The lean-to asks for 6 branches and 3 wood. The stock covers the branches but not the wood,
    // and each cost is taken in full or not at all.
    PlayerPrefs::SetInt("PersonResources.Branches", 7);
    PlayerPrefs::SetInt("PersonResources.Wood", 1);
    LoadHome();
    auto* card = At("Canvas/BuildWindow/Panel/Build1")->GetComponent<platform::Button>();
    EXPECT_TRUE(card->interactable());
    // The campfire's card follows the usual rule and is off, which shows that the exception is the
    // lean-to's alone.
    EXPECT_FALSE(At("Canvas/BuildWindow/Panel/Build0")->GetComponent<platform::Button>()->interactable());
    ASSERT_TRUE(card->Click());
    ASSERT_TRUE(Click("Canvas/BuildPreview/Card/BuildButton"));
    auto* build = Named<Building>("Build");
    ASSERT_NE(build->ItemInProcess(), nullptr);
    EXPECT_EQ(PersonResources::GetResource(Kind::Branches), 1);  // six taken
    EXPECT_EQ(PersonResources::GetResource(Kind::Wood), 1);      // three asked, too few: none taken
    // While it builds, no other build can start, whatever the stock.
    PersonResources::AddResource(Kind::Wood, 20);
    // Both resources are raised well above need, so the campfire's card can be off only because of
    // the build in progress.
    PersonResources::AddResource(Kind::Branches, 20);
    EXPECT_FALSE(At("Canvas/BuildWindow/Panel/Build0")->GetComponent<platform::Button>()->interactable());
}

TEST_F(CampSceneTest, OlderCampShowsItsTimersAndTheTasksItsKeysName) {
    PlayerPrefs::SetString("BuildingsTimeParameters._isBuildingRaft", "true");
    // The raft takes 1200 s, so 50 are left. The timer shows 00:49 after a few frames, because the
    // first second is counted as soon as the scene runs.
    PlayerPrefs::SetFloat("BuildingsTimeParameters._BuildTimesRaft", 1150);
    // The older camp takes the first task from this key: it shows the fire as built and opens the
    // third part of the screen.
    PlayerPrefs::SetString("task1completed", "true");
    TutorialConstructor::Step = 30;
    engine->LoadSceneNow("Camp");
    Play(0.05);
    auto* timer = At("Canvas/BuildPanel/Build3/Timer");
    ASSERT_TRUE(timer->activeInHierarchy());
    EXPECT_EQ(timer->Find("Time")->GetComponent<platform::Text>()->GetText(), "00:49");
    EXPECT_FALSE(At("Canvas/BuildPanel/Build0")->activeSelf());  // the fire of the first task stands
    EXPECT_TRUE(At("Canvas/Part3")->activeSelf());
    EXPECT_FALSE(At("Canvas/Part2")->activeSelf());
    EXPECT_FALSE(At("Canvas/BuildPanel/Build3")->GetComponent<platform::Button>()->interactable());
    // Slightly more than the 49 s shown, so the raft ends with the scene open and its timer hides.
    Play(51);
    EXPECT_TRUE(BuildingsState::GetBuilidngFinishState(BuildingsState::BuildingsTimeParameters::Raft));
    EXPECT_FALSE(timer->activeSelf());
    engine->LoadSceneNow("Home");  // leaving saves the timers
    EXPECT_EQ(PlayerPrefs::GetString("BuildingsTimeParameters._isFinishRaft"), "true");
}

}  // namespace

TEST_F(CampSceneTest, StartingABuildMeetsTheMissionGoalOfStartingIt) {
    LoadHome();
    Tasks::MissionStruct lean;
    // The camp reports a build by name and the missions are matched by it. Both missions have the
    // same goal type, so only the name can tell them apart.
    lean.Name = "Tasks.Name.1";  // the lean-to's mission
    lean.Type = {Tasks::MissionsType::StartBuild};
    Tasks::MissionStruct other;
    other.Name = "Tasks.Name.3";
    other.Type = {Tasks::MissionsType::StartBuild};
    // The list is put in after the load, because the camp's own model fills it when the scene
    // starts.
    Tasks::CurrentMissionsList = std::make_shared<Tasks::MissionList>(Tasks::MissionList{lean, other});
    auto* build = Named<Building>("Build");
    build->ButtonOpenBuildPreview(Building::LeanToIndex);
    // The stock is empty, but the lean-to starts whatever it costs, so the start is reported
    // without any resources being set up.
    build->Build();
    ASSERT_NE(build->ItemInProcess(), nullptr);
    EXPECT_TRUE((*Tasks::CurrentMissionsList)[0].isStartBuilded);
    EXPECT_FALSE((*Tasks::CurrentMissionsList)[1].isStartBuilded) << "another build's mission is not touched";
}

// Both tutorial components must sit on this one object, so moving either of them elsewhere in the
// scene fails here.
TEST_F(CampSceneTest, TheStoneCraftTutorialObjectCarriesItsMarker) {
    LoadHome();
    auto* stone = At("Tutorials/Stone");
    ASSERT_NE(stone, nullptr);
    EXPECT_NE(stone->GetComponent<TutorialStoneCraft>(), nullptr);
    EXPECT_NE(stone->GetComponent<TutorialConstructorCraftStone>(), nullptr);
}

TEST_F(CampSceneTest, AJobFinishedInTheCampMeetsItsMissionGoalAndNoOther) {
    using T = Tasks::MissionsType;
    using B = BuildingsState::BuildingsTimeParameters;
    // Each case pairs the mission the job should meet with one of the same type that differs in
    // name, item or object. A handler that looked at the type alone would meet both.
    struct Case {
        const char* what;
        std::pair<std::string, std::string> job;  // a job three seconds from its end
        std::string stampKey;                     // stamped now, on the engine's wall clock
        Tasks::MissionStruct wanted, other;
        bool (*met)(const Tasks::MissionStruct&);
    };
    // The last argument fills in what only some goals need, such as the item or the upgraded
    // object; the build goals pass a function that does nothing.
    auto mission = [](std::string name, T type, auto fill) {
        Tasks::MissionStruct m;
        m.Name = std::move(name);
        m.Type = {type};
        fill(m);
        return m;
    };
    auto none = [](Tasks::MissionStruct&) {};
    const Case cases[] = {
        {"the bonfire built",
         {"ItemsInProcessBuildingBuild", "6;3;300;1"},
         "BuildingDataTimeBuild",
         mission("Tasks.Name.3", T::Build, none),
         mission("Tasks.Name.1", T::Build, none),
         [](const Tasks::MissionStruct& m) { return m.isBuilded; }},
        {"an axe crafted",
         {"ItemsInProcessCraftStone0", "0;3;300;1"},
         "CraftDataTimeStone",
         mission("Tasks.Name.7", T::CraftItem,
                 [](auto& m) {
                     // The amount still wanted counts down as items are crafted, so a goal for one
                     // axe is met when it reaches 0.
                     m.Items = {{Kind::Axe, 1, 1}};
                 }),
         mission("Tasks.Name.8", T::CraftItem,
                 [](auto& m) {
                     m.Items = {{Kind::Lance, 1, 1}};
                 }),
         [](const Tasks::MissionStruct& m) { return m.Items[0].AmountOfItems == 0; }},
        {"the bonfire upgraded",
         {"ItemsInProcessModificationBonfire1", "0;3;1500;1"},
         "ModificatonDataTimeBonfire",
         mission("Tasks.Name.12", T::Modify, [](auto& m) { m.ModifyType = B::Bonfire; }),
         mission("Tasks.Name.13", T::Modify, [](auto& m) { m.ModifyType = B::Abatis; }),
         [](const Tasks::MissionStruct& m) { return m.isModify; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a new engine and an empty save; otherwise the job of the case
        // before could finish in this one and meet a goal by mistake.
        SetUp();
        PlayerPrefs::SetString(c.job.first, c.job.second);
        PlayerPrefs::SetString(c.stampKey, Stamp(0));
        // Only the build job reads this index; the craft and the upgrade leave it unused, so it is
        // set for all three.
        PlayerPrefs::SetInt("CurrentBuildingIndexBuild", 0);
        LoadHome();
        // The camp's mission model has loaded its episode; these two missions take its place.
        Tasks::CurrentMissionsList = std::make_shared<Tasks::MissionList>(Tasks::MissionList{c.wanted, c.other});
        // Four seconds take each job past its last three, so its end is reported while the two
        // test missions are in place.
        Play(4);
        EXPECT_TRUE(c.met((*Tasks::CurrentMissionsList)[0]));
        EXPECT_FALSE(c.met((*Tasks::CurrentMissionsList)[1])) << "another mission's goal is not touched";
    }
}
