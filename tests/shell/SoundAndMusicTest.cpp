/*
 * Checks the two-channel music, the stored music switch, the crystals given by the sound buttons
 * and the removal of finished sounds. Scenes are loaded by name from generated empty assets,
 * components are built from JSON, and frames are stepped by hand so that volumes and object
 * lifetimes can be read between them. The music tests go through MusicObject::instanceRef, so a
 * scene must be loaded before a channel is read.
 */
#include "shell/MusicObject.h"

#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "shell/SoundButton.h"

using platform::GameObject;
using platform::PlayerPrefs;

namespace {

constexpr const char* Empty = R"({"objects": []})";

class SoundAndMusicTest : public shelltest::ShellTest {
protected:
    platform::EngineOptions Options() override {
        platform::EngineOptions o;
        o.assetsDir = shelltest::AssetsWith({{"Start", Empty}, {"Home", Empty}, {"Map", Empty}, {"Bush", Empty}}, "music");
        return o;
    }
    MusicObject* Music() { return MusicObject::instanceRef.get(); }
    // Dereferences Music() without a check, so a MusicObject must exist when this is called.
    platform::AudioSource* Channel(int i) { return Music()->Channel(i); }
};

TEST_F(SoundAndMusicTest, TheNewScenesMusicComesOnTheSilentChannelAndCrossFades) {
    Load("Home");
    ASSERT_TRUE(Music());
    Frames(10);
    EXPECT_EQ(Channel(0)->clip, "music_camp");
    EXPECT_NEAR(Channel(0)->volume(), 0.12f, 1e-4) << "the rising channel settles just past 0.1";
    EXPECT_EQ(Channel(1)->volume(), 0.0f);

    Load("Bush");
    EXPECT_EQ(Channel(1)->clip, "music_level");
    EXPECT_FALSE(Music()->decrease);
    // Both volumes are taken before a frame runs, so the comparisons below show the two channels
    // moving in opposite directions within that single frame.
    float camp = Channel(0)->volume(), level = Channel(1)->volume();
    Frames(1);
    EXPECT_LT(Channel(0)->volume(), camp);
    EXPECT_GT(Channel(1)->volume(), level);
    Frames(10);
    EXPECT_LE(Channel(0)->volume(), 0.0f + 1e-6f);

    Load("Start");  // channel 0 is silent again, so it takes the start screen's music
    EXPECT_EQ(Channel(0)->clip, "music_title");
    EXPECT_TRUE(Music()->decrease);
}

TEST_F(SoundAndMusicTest, TheMusicSwitchIsStoredAndHeardAlike) {
    Load("Start");
    GameObject* o = Build({{"name", "Switches"}, {"components", {{{"type", "SoundButton"}}}}});
    Frames(1);
    auto* switches = o->GetComponent<SoundButton>();
    switches->Music();
    // The fallback of 1 makes a missing key fail here. The later check for 1 uses 0 for the same
    // reason.
    EXPECT_EQ(PlayerPrefs::GetInt("SoundButton.Music", 1), 0);
    EXPECT_TRUE(Channel(0)->mute() && Channel(1)->mute());
    EXPECT_EQ(Events().back(), "BUTTON_Start_SoundOff");
    // A game started later with music off starts silent.
    Load("Home");
    EXPECT_TRUE(Channel(0)->mute() && Channel(1)->mute());
    switches = Build({{"name", "Switches"}, {"components", {{{"type", "SoundButton"}}}}})->GetComponent<SoundButton>();
    Frames(1);
    switches->Music();
    EXPECT_EQ(PlayerPrefs::GetInt("SoundButton.Music", 0), 1);
    EXPECT_FALSE(Channel(0)->mute() || Channel(1)->mute());
}

TEST_F(SoundAndMusicTest, TheSwitchesGiveTheirCrystalsOnce) {
    Load("Start");
    Build({{"name", "A"}, {"components", {{{"type", "SoundButton"}}}}});
    Frames(1);
    // A second button in the same game must add nothing, so the total stays at 10 and not 20.
    Build({{"name", "B"}, {"components", {{{"type", "SoundButton"}}}}});
    Frames(1);
    EXPECT_EQ(PersonResources::GetResource(PersonResources::AvailibleResources::Crystals), 10);
}

}  // namespace

namespace {

TEST_F(SoundAndMusicTest, AOneShotSoundGoesWhenItEndsAndALoopStays) {
    Load("Start");
    // A Ref turns false once its object is destroyed, which lets the loop below watch for the
    // removal.
    platform::Ref<GameObject> shot =
        Build({{"name", "Shot"}, {"components", {{{"type", "AudioSource"}, {"clip", "click"}, {"playOnAwake", false}}, {{"type", "SoundEmitterScript"}}}}});
    platform::Ref<GameObject> loop = Build({{"name", "Loop"}, {"components", {{{"type", "AudioSource"}, {"clip", "music_camp"}, {"loop", true}, {"playOnAwake", false}},
                                                                             {{"type", "SoundEmitterScript"}}}}});
    Frames(1);
    EXPECT_TRUE(shot);
    // The bound of 120 frames ends the test even if the sound is never removed, and the looping
    // object has to outlive the same frames.
    for (int i = 0; i < 120 && shot; ++i) Frames(1);
    EXPECT_FALSE(shot) << "the click is short";
    EXPECT_TRUE(loop);
}

}  // namespace
