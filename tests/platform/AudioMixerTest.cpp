/*
 * Feeds an AudioMixer small hand-made clips and compares the samples it returns with exact values.
 * Play hands back a channel number, or -1 when it refuses the sound, and that number then serves
 * to stop the voice, change its gain or ask whether it still plays. Time moves only through Mix:
 * asking for n samples carries the voices n samples on, so the order of the Mixed calls is a
 * test's timeline.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

std::shared_ptr<const AudioClip> ClipOf(std::vector<int16_t> samples, bool loopable = false) {
    return std::make_shared<AudioClip>("test", std::move(samples), loopable);
}

std::vector<int16_t> Mixed(AudioMixer& mixer, int samples) {
    std::vector<int16_t> out(samples, 12345);  // stale data the mix must overwrite
    mixer.Mix(out.data(), samples);
    return out;
}

}  // namespace

TEST(AudioMixerTest, VoicesSumScaledByTheirGainAndClampToSixteenBits) {
    struct Case {
        const char* what;
        std::vector<int16_t> a, b;
        float gainA, gainB;
        std::vector<int16_t> expected;
    };
    const Case cases[] = {
        {"one voice at full gain is copied", {100, -200, 300}, {}, 1.0f, 0, {100, -200, 300}},
        {"half gain halves", {1000, -1000, 0}, {}, 0.5f, 0, {500, -500, 0}},
        {"gain above one plays at one", {1000}, {}, 3.0f, 0, {1000}},
        {"muted voice is silent", {1000, 1000}, {}, 0.0f, 0, {0, 0}},
        {"two voices add", {100, 200}, {10, 20}, 1.0f, 1.0f, {110, 220}},
        {"a loud sum clips high", {30000, 20000}, {30000, 20000}, 1.0f, 1.0f, {32767, 32767}},
        {"and low", {-30000}, {-30000}, 1.0f, 1.0f, {-32768}},
        {"a shorter voice leaves the longer one alone", {1, 1, 1, 1}, {5}, 1.0f, 1.0f, {6, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        AudioMixer mixer;
        ASSERT_GE(mixer.Play(ClipOf(c.a), c.gainA, false), 0) << c.what;
        // An empty b means there is no second voice. Play answers an empty clip with -1, which the
        // check below would count as a failure.
        if (!c.b.empty()) {
            ASSERT_GE(mixer.Play(ClipOf(c.b), c.gainB, false), 0) << c.what;
        }
        // The expected list also sets how many samples are mixed. In the clipping rows 30000 +
        // 30000 makes 60000, held at 32767, and -60000 is held at -32768.
        EXPECT_EQ(Mixed(mixer, int(c.expected.size())), c.expected) << c.what;
    }
}

TEST(AudioMixerTest, OneShotEndsAfterItsLastSampleAndFreesItsChannel) {
    AudioMixer mixer;
    int channel = mixer.Play(ClipOf({7, 8, 9}), 1.0f, false);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{7, 8}));
    EXPECT_TRUE(mixer.Playing(channel)) << "one sample still to come";
    EXPECT_EQ(Mixed(mixer, 3), (std::vector<int16_t>{9, 0, 0})) << "the clip goes on across buffers, then silence";
    EXPECT_FALSE(mixer.Playing(channel));
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{0, 0}));
}

TEST(AudioMixerTest, LoopWrapsAtItsEndUntilStopped) {
    AudioMixer mixer;
    int channel = mixer.Play(ClipOf({1, 2, 3}, true), 1.0f, true);
    // Longer than one mixing block, so the wrap is checked across the mixer's own blocks too.
    std::vector<int16_t> out = Mixed(mixer, 1000);
    // 1000 is no multiple of 3, so the mix stops inside a pass: sample 999 is 1 + 999 % 3 = 1, and
    // the next would be 2 if Stop did not silence it.
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], int16_t(1 + i % 3)) << "sample " << i;
    EXPECT_TRUE(mixer.Playing(channel));
    mixer.Stop(channel);
    EXPECT_FALSE(mixer.Playing(channel));
    EXPECT_EQ(Mixed(mixer, 3), (std::vector<int16_t>{0, 0, 0}));
}

TEST(AudioMixerTest, GainChangesApplyFromTheNextSample) {
    AudioMixer mixer;
    int channel = mixer.Play(ClipOf({400, 400, 400, 400}), 1.0f, false);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{400, 400}));
    // Two of the four samples are already out at full gain, so only the other two become 400 *
    // 0.25 = 100.
    mixer.SetGain(channel, 0.25f);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{100, 100}));
}

TEST(AudioMixerTest, EveryChannelBusyDropsTheNextSoundAndAFreedChannelIsReused) {
    AudioMixer mixer;
    std::vector<int> channels;
    // One-sample loops hold their channels until they are stopped, so the mixer stays full.
    for (int i = 0; i < AudioMixer::Channels; ++i) channels.push_back(mixer.Play(ClipOf({1}, true), 1.0f, true));
    for (int c : channels) ASSERT_GE(c, 0);
    EXPECT_EQ(mixer.Play(ClipOf({1}), 1.0f, false), -1);
    mixer.Stop(channels[5]);
    EXPECT_EQ(mixer.Play(ClipOf({1}), 1.0f, false), channels[5]);
    mixer.StopAll();
    for (int c : channels) EXPECT_FALSE(mixer.Playing(c));
}

TEST(AudioMixerTest, EmptyOrMissingClipAndUnknownChannelsAreRefusedQuietly) {
    AudioMixer mixer;
    EXPECT_EQ(mixer.Play(nullptr, 1.0f, false), -1);
    EXPECT_EQ(mixer.Play(ClipOf({}), 1.0f, true), -1) << "an empty loop would spin forever";
    // -1 is also what a refused Play returns, so a caller may pass that result on unchecked.
    for (int channel : {-1, AudioMixer::Channels, 1000}) {
        EXPECT_FALSE(mixer.Playing(channel));
        mixer.SetGain(channel, 1.0f);
        mixer.Stop(channel);
    }
}
