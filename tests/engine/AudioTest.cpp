/*
 * Checks sound on two levels: the voices that sources start, in the world's time, and the samples
 * that a real device object writes out. The first tests read play state, voice counts and gain,
 * without a device. The last one records to a file and needs real time to pass. The constant clip
 * makes a gain directly visible as a sample value.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Voice.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

/// Full level from its first sample to its last: any start or stop that is not faded shows as a jump.
AudioClip Level(float seconds) {
    const auto count = static_cast<size_t>(seconds * SoundClip::SampleRate);
    return std::make_shared<SoundClip>(SoundClip{"Level", seconds, [count] { return std::vector<float>(count, 1); }});
}

class Sound : public testing::Test {
protected:
    Sound() { source->clip = Level(1); }

    test::TestWorld world;
    Ref<AudioSource> source = Spawn("Speaker")->Add<AudioSource>();
};

TEST_F(Sound, PlaysForItsLengthNotCountingThePause) {
    source->Play();
    world.Wait(0.5);
    Audio::SetPaused(true);
    world.Wait(5);
    Audio::SetPaused(false);
    // 0.95 s of the 1 s clip has been heard by now, and 1.05 s after the next wait. The 5 s of
    // pause must not count.
    world.Wait(0.45);
    EXPECT_TRUE(source->IsPlaying());
    world.Wait(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, ALoopOutlastsItsShotsAndEndsWithHiding) {
    source->loop = true;
    source->Play();
    source->PlayOneShot(Level(0.2f));
    // Play on a source that already plays adds no voice: the two are the loop and the shot.
    source->Play();
    EXPECT_EQ(Audio::Voices().size(), 2u);
    world.Wait(5);
    EXPECT_EQ(Audio::Voices().size(), 1u);

    source->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, FollowsItsGroupsVolume) {
    source->group = {"Effects"};
    source->PlayOneShot(Level(1), 0.5f);
    Audio::SetMixerParameter("Music", -80);
    Audio::SetMixerParameter("Effects", -20);
    // -20 dB is a factor of 0.1, times the shot's 0.5. The Music group must have no part in it,
    // and -80 means exact silence, not just a very small gain.
    EXPECT_FLOAT_EQ(Audio::Voices()[0]->Gain(), 0.05f);
    Audio::SetMixerParameter("Effects", -80);
    EXPECT_EQ(Audio::Voices()[0]->Gain(), 0);
}

TEST_F(Sound, ReachesTheDeviceWithoutClicksOrClipping) {
    const test::TempFolder folder;
    const std::string tape = folder.Path() / "tape";
    // SDL reads these when the device opens, so they must be set first. Its disk driver writes the
    // samples to the file instead of playing them.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
    AudioDevice device;
    ASSERT_TRUE(device.IsOpen());

    std::vector<float> heard;
    // Updates the device and rereads the whole recording until its last sample is at the level, so
    // heard also holds everything played before.
    const auto settlesAt = [&](float level) {
        return test::AwaitInRealTime([&] {
            device.Update(false);
            heard.resize(std::filesystem::file_size(tape) / sizeof(float));
            std::ifstream(tape).read(reinterpret_cast<char*>(heard.data()), std::ssize(heard) * 4);
            return !heard.empty() && std::abs(heard.back() - level) < 0.001f;
        });
    };
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    EXPECT_TRUE(settlesAt(0.5f));
    Audio::SetPaused(true);
    EXPECT_TRUE(settlesAt(0));
    Audio::SetPaused(false);
    source->volume = 1;
    // The loop and the shot are both at full level and would add up to 2, so the output has to be
    // limited to 1.
    source->PlayOneShot(Level(60));
    EXPECT_TRUE(settlesAt(1));
    // The shot lasts 60 s, so silence has to come from Stop ending it along with the loop.
    source->Stop();
    EXPECT_TRUE(settlesAt(0));

    EXPECT_LE(std::ranges::max(heard), 1);
    // Going from 0 to 0.5 in one sample would be a jump of 0.5. A fade takes steps of 0.01 at
    // most.
    EXPECT_EQ(std::ranges::adjacent_find(heard, [](float a, float b) { return std::abs(a - b) > 0.01f; }), heard.end());
}

}  // namespace
}  // namespace engine
