/*
 * Checks the sounds the synth makes by name and how an AudioSource plays them when no device is
 * open. The synth tests measure a clip's samples, length and wave form directly. The source tests
 * build a speaker object from scene JSON, step the engine frame by frame to let time pass, and
 * read back isPlaying and the list in Audio::PlayedClips. Audio is static state shared by these
 * tests, so the fixture resets it before and after each one.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <atomic>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"

using namespace platform;
using nlohmann::json;

namespace {

TEST(AudioSynthTest, EveryClipIsAudibleUnclippedAndOfASaneLength) {
    // A floor on the count keeps the loop from passing because the list is empty.
    ASSERT_GE(AudioSynth::Names().size(), 12u);
    for (const std::string& name : AudioSynth::Names()) {
        SCOPED_TRACE(name);
        auto clip = AudioSynth::Make(name);
        ASSERT_NE(clip, nullptr);
        bool music = AudioSynth::IsMusic(name);
        EXPECT_EQ(clip->Loopable(), music);
        if (music) {
            EXPECT_GE(clip->Duration(), 4.0);
            EXPECT_LE(clip->Duration(), 20.0);
        } else {
            EXPECT_GE(clip->Duration(), 0.03);
            EXPECT_LE(clip->Duration(), 2.0);
        }
        // Summed as double because two full-scale squares, about 2^30 each, already reach the
        // limit of a 32-bit int.
        double sum = 0;
        int peak = 0;
        for (int16_t s : clip->Samples()) {
            sum += static_cast<double>(s) * s;
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        // Scaled so that full scale is 1: the 0.03 below is an RMS level of about 983 in sample
        // units.
        double rms = std::sqrt(sum / clip->Samples().size()) / 32767.0;
        EXPECT_GT(rms, 0.03) << "loud enough to hear";
        EXPECT_LT(peak, 32767) << "never clipped";
        EXPECT_GT(peak, 32767 / 2);
        EXPECT_EQ(AudioSynth::Make(name)->Samples(), clip->Samples()) << "the same name makes the same sound";
    }
    EXPECT_EQ(AudioSynth::Make("kazoo"), nullptr);
}

TEST(AudioSynthTest, AMeasuredClipLastsAsLongAsTheMadeOneAndHoldsNoSound) {
    for (const std::string& name : AudioSynth::Names()) {
        auto measured = AudioSynth::Measure(name);
        ASSERT_NE(measured, nullptr) << name;
        // The lengths are compared exactly, although the measured clip has no samples from which
        // to count its own.
        EXPECT_EQ(measured->Duration(), AudioSynth::Make(name)->Duration()) << name;
        EXPECT_EQ(measured->Loopable(), AudioSynth::IsMusic(name)) << name;
        EXPECT_TRUE(measured->Samples().empty()) << name;
    }
    EXPECT_EQ(AudioSynth::Measure("kazoo"), nullptr);
}

TEST(AudioSynthTest, AMakerToldToGiveUpMakesNothing) {
    // The flag is set before the call, so this covers a maker that finds it raised, not one
    // interrupted midway. Lowering it again shows that passing a flag does not by itself stop the
    // work.
    std::atomic<bool> cancel = true;
    EXPECT_EQ(AudioSynth::Make("music_title", &cancel), nullptr);
    cancel = false;
    EXPECT_NE(AudioSynth::Make("click", &cancel), nullptr);
}

TEST(AudioSynthTest, ClipBecomesAWellFormedWaveFile) {
    auto clip = AudioSynth::Make("click");
    std::vector<uint8_t> wav = clip->ToWav();
    ASSERT_EQ(wav.size(), 44 + 2 * clip->Samples().size());
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVE", 4), 0);
    // The header is 44 bytes, and bytes 24 to 27 hold the sample rate, lowest byte first: 48000
    // would be stored as 80 BB 00 00.
    uint32_t rate = wav[24] | wav[25] << 8 | wav[26] << 16 | wav[27] << 24;
    EXPECT_EQ(rate, static_cast<uint32_t>(AudioClip::SampleRate));
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::Reset(); }
    void TearDown() override { Audio::Reset(); }
    // Steps whole frames at 60 to the second, rounded to the nearest, so 0.05 s is 3 frames.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i) engine.Frame();
    }
    // The fields are pasted in after a comma, so they must be at least one valid JSON member; an
    // empty string would leave a trailing comma and the parse would throw.
    AudioSource* Source(const std::string& fields) {
        GameObject* o = SceneLoader::BuildObject(
            json::parse(R"({"name": "Speaker", "components": [{"type": "AudioSource", )" + fields + "}]}"), nullptr,
            "audio-test");
        return o->GetComponent<AudioSource>();
    }
    Engine engine{EngineOptions{}};
};

TEST_F(AudioSourceTest, HeadlessClipPlaysForItsDurationOnRealTime) {
    auto* src = Source(R"("clip": "coin", "playOnAwake": false)");
    double length = Audio::Clip("coin")->Duration();
    EXPECT_TRUE(Audio::Clip("coin")->Samples().empty()) << "nobody hears it, so no sound is made";
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    struct Case {
        double at;  // seconds since Play
        bool playing;
    };
    double done = 0;
    for (Case c : {Case{0, true}, Case{length - 0.05, true}, Case{length + 0.05, false}}) {
        // The times count from Play, so each step advances only by the difference from the last
        // one. The 0.05 s margins are 3 frames wide, more than rounding to whole frames can shift
        // the end.
        Seconds(c.at - done);
        done = c.at;
        EXPECT_EQ(src->isPlaying(), c.playing) << c.at;
    }
    Engine::Get().timeScale = 0;  // a frozen game does not freeze its sounds
    src->Play();
    Seconds(length + 0.05);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndDisablingStopsIt) {
    auto* src = Source(R"("clip": "music_camp", "loop": true)");
    EXPECT_TRUE(src->isPlaying()) << "playOnAwake starts it";
    // The synth test holds music to at most 20 s, so this reaches the end of the first pass, where
    // a clip that did not loop would have stopped.
    Seconds(20);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    src->gameObject().SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    src->gameObject().SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    ASSERT_FALSE(Audio::PlayedClips().empty());
    EXPECT_EQ(Audio::PlayedClips().back().category, AudioCategory::Music) << "a music bed sorts itself as music";
}

TEST_F(AudioSourceTest, OneShotsKeepTheSourcePlayingAndAreWrittenDown) {
    auto* src = Source(R"("playOnAwake": false)");
    src->PlayOneShot("match");
    src->PlayOneShot("bomb");
    src->PlayOneShot("no-such-sound");
    EXPECT_TRUE(src->isPlaying());
    ASSERT_EQ(Audio::PlayedClips().size(), 2u);
    EXPECT_EQ(Audio::PlayedClips()[0].name, "match");
    EXPECT_EQ(Audio::PlayedClips()[1].name, "bomb");
    // Both one-shots start together and only the bomb's length is waited for, so "match" must not
    // outlast it by more than the margin.
    Seconds(Audio::Clip("bomb")->Duration() + 0.05);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, MutedCategoryIsSilentButKeepsTime) {
    // Muted before the sources are built, because both start playing as they are built and their
    // records are read straight afterwards.
    Audio::SetMuted(AudioCategory::Sound, true);
    auto* sound = Source(R"("clip": "click")");
    auto* music = Source(R"("clip": "music_level", "loop": true)");
    ASSERT_EQ(Audio::PlayedClips().size(), 2u);
    EXPECT_TRUE(Audio::PlayedClips()[0].muted);
    EXPECT_FALSE(Audio::PlayedClips()[1].muted);
    EXPECT_TRUE(sound->isPlaying()) << "a muted sound still runs its course";
    Audio::SetMuted(AudioCategory::Music, true);
    Seconds(1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(Audio::Muted(AudioCategory::Music));
}

TEST_F(AudioSourceTest, UnknownClipPlaysNothingAndSaysSo) {
    // The capture has to exist before the source is built, since building it is what tries to play
    // the clip.
    LogCapture log;
    auto* src = Source(R"("clip": "kazoo")");
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(Audio::PlayedClips().empty());
    EXPECT_TRUE(log.Contains("kazoo"));
}

// SDL's dummy driver plays to nobody: the game opens no device for it (no mixing thread, nothing
// for a quit to wait on) and makes no sound, yet a voice keeps its clip's time.
TEST_F(AudioSourceTest, ADriverNobodyHearsGetsNoDeviceAndNoSound) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // An EXPECT rather than an ASSERT, so that a failure here still reaches the next line, which
    // clears the driver hint for the tests that follow.
    EXPECT_FALSE(Audio::Init(true));
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    EXPECT_FALSE(Audio::DeviceOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the sound system is not kept open for nobody";
    Audio::Prewarm();
    EXPECT_TRUE(Audio::Clip("click")->Samples().empty()) << "nothing is made for a driver nobody hears";
    auto* src = Source(R"("clip": "coin", "playOnAwake": false)");
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Seconds(Audio::Clip("coin")->Duration() + 0.05);
    EXPECT_FALSE(src->isPlaying());
    Audio::Shutdown();
}

}  // namespace
