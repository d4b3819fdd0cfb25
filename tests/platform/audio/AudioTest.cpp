/*
 * Checks sound sources in two ways. Tests on the Audio fixture run without a device and judge by
 * position, playing state and elapsed time. Those on Loopback open a recording device and measure
 * level, pitch and smoothness of what it puts out, stepping the stage and recording a frame's
 * worth of sound in turn. Most play a synthetic tone of known level and frequency, from which the
 * expected values follow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundListener.h"
#include "platform/audio/SoundSource.h"
#include "platform/content/Content.h"
#include "platform/core/Time.h"
#include "support/Stage.h"

namespace fathom {
namespace {

constexpr float kToneHertz = 400;
constexpr float kToneLevel = 0.5f;
constexpr float kTwoFrames = 2 * Stage::kFrame;

/// One second of a steady tone, the same in every channel.
std::unique_ptr<SoundClip> MakeTone(int channels) {
  // 32000 / 400 gives 80 samples per wave, and a whole number of waves fits the second, so a loop
  // joins without a jump.
  constexpr int kRate = 32000;
  std::vector<int16_t> samples;
  for (int i = 0; i < kRate; ++i) {
    const double wave = std::sin(2 * std::numbers::pi * kToneHertz * i / kRate);
    // Samples of one moment lie side by side, one for each channel.
    samples.insert(samples.end(), channels, static_cast<int16_t>(wave * kToneLevel * INT16_MAX));
  }
  return std::make_unique<SoundClip>(std::move(samples), channels, kRate);
}

class Audio : public testing::Test {
 protected:
  SoundSource& Source(const std::string& fields = "{}") {
    SoundSource& source = *stage.Spawn("components: {SoundSource: " + fields + "}")->Find<SoundSource>();
    source.SetClip(tone.get());
    return source;
  }

  Stage stage;
  std::unique_ptr<SoundClip> tone = MakeTone(1);
};

/// A WAV file of 16-bit mono at 8000 a second, whose data chunk holds `samples` and claims `claimed` bytes.
std::string Wav(size_t samples, uint32_t claimed) {
  // WAV numbers are stored with the lowest byte first, whatever the machine's own order.
  const auto u32 = [](uint32_t value) {
    return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                       static_cast<char>(value >> 24)};
  };
  // Two 16-bit fields share each of the outer numbers, the first of them in the low half.
  const std::string format = u32(0x10001) + u32(8000) + u32(16000) + u32(0x100002);  // PCM, 1 channel, 16 bits
  const std::string chunks = "fmt " + u32(16) + format + "data" + u32(claimed) + std::string(2 * samples, '\0');
  return "RIFF" + u32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

TEST_F(Audio, ASoundFileIsTakenOnlyWholeAndOfASaneLength) {
  // 8000 samples at 8000 a second last 1 second. The boast is close to the 32-bit limit, where
  // adding an offset in 32 bits would wrap round to a small number. The headless file ends after
  // 40 bytes, right behind the word "data" and before its size.
  const std::tuple<const char*, std::string, const char*> files[] = {
      {"whole", Wav(8000, 16000), nullptr},
      {"cut", Wav(8000, 16000).substr(0, 9000), "sounds/cut.wav: it is cut short: a chunk claims 16000 bytes, and"},
      {"boast", Wav(100, 0xfffffff0), "sounds/boast.wav: it is cut short: a chunk claims 4294967280 bytes"},
      {"headless", Wav(100, 200).substr(0, 40), "sounds/headless.wav: it holds no sound"},
      {"noise", std::string(100, 'x'), "sounds/noise.wav: it is not a WAV file"},
  };
  for (const auto& [name, bytes, complaint] : files) {
    const std::string path = std::string("sounds/") + name;
    Content::Provide(path + ".wav", bytes);
    if (complaint) {
      EXPECT_THAT([&] { LoadAsset<SoundClip>(path); },
                  testing::ThrowsMessage<ContentError>(testing::StartsWith(complaint)));
    } else {
      EXPECT_FLOAT_EQ(LoadAsset<SoundClip>(path)->Length(), 1);
    }
  }
}

TEST_F(Audio, WithoutADeviceAClipLastsItsDelayPlusItsLengthOverItsPitch) {
  // Game time stands still, yet clips must end: sound runs on real time, which is also what is
  // measured here.
  Time::SetScale(0);
  const struct {
    float pitch, delay, start, lasts;
  } cases[] = {{1, 0, 0, 1}, {2, 0, 0, 0.5f}, {0.5f, 0, 0.75f, 0.5f}, {2, 1, 0, 1.5f}};
  // From 0.75 at half pitch the remaining 0.25 lasts 0.5 seconds. With a delay of 1 at double
  // pitch it is 1 + 0.5, so pitch doesn't shorten the delay.
  for (const auto& c : cases) {
    SoundSource& source = Source();
    source.SetPitch(c.pitch);
    source.SetPosition(c.start);
    source.PlayAfter(c.delay);
    const double began = Time::Real();

    ASSERT_TRUE(stage.AdvanceUntil([&] { return !source.IsPlaying(); }));

    // The end is noticed only at a frame, hence one frame added and two of slack.
    EXPECT_NEAR(Time::Real() - began, c.lasts + Stage::kFrame, kTwoFrames);
    EXPECT_EQ(source.Position(), 0);
  }
}

TEST_F(Audio, ALoopWrapsUntilItIsLetGoAndPlayingAgainRestarts) {
  SoundSource& source = Source("{loop: true}");
  source.Play();
  stage.Advance(2.5s);
  EXPECT_NEAR(source.Position(), 0.5f, kTwoFrames);

  // Restarting at 0 makes the sound last a full second more. Going on from 0.5 would end it before
  // the check at 0.9.
  source.Play();
  source.SetLoops(false);
  stage.Advance(0.9s);
  EXPECT_TRUE(source.IsPlaying());
  stage.Advance(0.2s);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ASourcePlaysOnlyWhileShownAndEnabled) {
  const Ref<Object> vent =
      stage.Spawn("components: {SoundSource: {clip: sounds/bubbles_loop, playOnActivation: true}}");
  SoundSource& source = *vent->Find<SoundSource>();
  EXPECT_TRUE(source.IsPlaying());

  vent->SetActive(false);
  // Playing while hidden has no effect.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());

  vent->SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ClipsLoadByNameAndABrokenFileIsAContentError) {
  const Ref<SoundClip> clip = LoadAsset<SoundClip>("sounds/alchemy_start");
  EXPECT_EQ(clip->Name(), "alchemy_start");
  EXPECT_FLOAT_EQ(clip->Length(), 4);
  EXPECT_EQ(LoadAsset<SoundClip>("sounds/music_alchemy")->Channels(), 2);

  Content::Provide("sounds/torn.wav", "RIFF, but no more");
  EXPECT_THROW(LoadAsset<SoundClip>("sounds/torn"), ContentError);
}

class Loopback : public Audio {
 protected:
  struct Heard {
    float left = 0;  // peak levels
    float right = 0;
    float hertz = 0;
    float largestJump = 0;
  };

  Heard Listen(int frames) {
    Heard heard;
    for (int i = 0; i < frames; ++i) {
      stage.Step();
      // Takes as many samples as one frame lasts, which keeps recorded and simulated time
      // together.
      for (const auto [left, right] : device.Record(std::lround(SoundDevice::kLoopbackRate * Stage::kFrame))) {
        heard.left = std::max(heard.left, std::abs(left));
        heard.right = std::max(heard.right, std::abs(right));
        heard.largestJump = std::max(heard.largestJump, std::abs(left - last));
        // Each wave crosses zero upwards once. Over 30 frames, half a second, 200 crossings of 2
        // Hz each add up to 400.
        if (last < 0 && left >= 0) heard.hertz += 1 / (frames * Stage::kFrame);
        last = left;
      }
    }
    return heard;
  }

  /// Half a second, once any change has settled.
  Heard Listen() {
    // Its result is dropped, but it still moves `last` on, so the next call compares with the
    // sample just before it.
    Listen(3);
    return Listen(30);
  }

  SoundDevice& device = Global<Mixer>().OpenLoopback();
  // Kept between calls, so a jump at the seam of two recordings counts as well.
  float last = 0;
};

TEST_F(Loopback, AClipIsHeardAtItsVolumeAndPitch) {
  const auto stereo = MakeTone(2);
  SoundSource& source = Source("{loop: true}");
  // A stereo and a mono clip of the same tone must come out equally loud.
  for (SoundClip* clip : {stereo.get(), tone.get()}) {
    source.SetClip(clip);
    source.Play();
    for (const auto& [volume, pitch] : {std::pair(1.0f, 1.0f), {0.25f, 1.0f}, {0.5f, 1.5f}, {0.5f, 0.5f}}) {
      source.SetVolume(volume);
      source.SetPitch(pitch);

      const Heard heard = Listen();

      EXPECT_NEAR(heard.left, kToneLevel * volume, 0.01f);
      EXPECT_NEAR(heard.right, heard.left, 0.001f);
      EXPECT_NEAR(heard.hertz, kToneHertz * pitch, 3);
    }
  }
}

TEST_F(Loopback, ADelayAndAPitchOfZeroAreSilentAndHoldThePlace) {
  SoundSource& source = Source();
  source.PlayAfter(0.6f);
  // This listens for 33 frames, 0.55 seconds, which is just short of the delay. The next 15 frames
  // reach past 0.6.
  EXPECT_EQ(Listen().left, 0);
  EXPECT_GT(Listen(15).left, 0.3f);

  source.SetPitch(0);
  const float place = source.Position();
  // Together longer than the whole clip, so a place that crept on would show.
  for (int i = 0; i < 3; ++i) EXPECT_LT(Listen().left, 0.001f);
  EXPECT_EQ(source.Position(), place);

  source.SetPitch(1);
  EXPECT_GT(Listen().left, 0.3f);
}

TEST_F(Loopback, ADestroyedSourceFallsSilentWithoutAClick) {
  // 415 Hz over the 33 frames heard before the cut makes 228.25 waves, a quarter past a zero
  // crossing. A hard stop there would jump by nearly the full level.
  SoundSource& source = Source("{loop: true, pitch: 1.0375}");  // the cut falls near a crest
  source.Play();
  const float smooth = Listen().largestJump;

  source.GetObject().Destroy();

  // The steepest step of the undisturbed tone is the measure: a fade stays near it, a click far
  // exceeds it.
  EXPECT_LT(Listen(15).largestJump, 1.5f * smooth);
  EXPECT_LT(Listen().left, 0.001f);
}

TEST_F(Loopback, VoicesAreFreedHoweverManySoundsHavePlayed) {
  SoundSource& source = Source();
  // The clip lasts a second but is restarted every frame, so no voice gets to end by itself.
  // Voices that weren't given back would pile up by the hundred.
  for (int i = 0; i < 600; ++i) {
    source.Play();
    Listen(1);
  }
  EXPECT_GT(Listen().left, 0.3f);
}

TEST_F(Loopback, APositionalSoundFadesWithDistanceAndNeedsAListener) {
  // Far from the origin, so distance has to be measured from the listener. It is also turned
  // round, yet a sound at greater x is expected on the right: its rotation doesn't count.
  const Ref<Object> ear =
      stage.Spawn("{position: [100, 0, 0], rotation: [0, 180, 0], components: {SoundListener: {}}}");
  SoundSource& source = Source("{loop: true, positional: true, near: 4, far: 20}");
  source.Play();
  const auto heardFrom = [&](Vec3 offset) {
    source.GetObject().SetPosition(ear->Position() + offset);
    return Listen();
  };

  const float full = heardFrom({0, 3, 0}).left;
  EXPECT_GT(full, 0.3f);
  // 12 is halfway from near to far. A straight fade would leave a half; the expected quarter is
  // its square.
  EXPECT_NEAR(heardFrom({0, 12, 0}).left, full / 4, 0.01f);
  EXPECT_LT(heardFrom({0, 21, 0}).left, 0.001f);
  const Heard onTheRight = heardFrom({8, 0, 0});
  EXPECT_GT(onTheRight.right, 2 * onTheRight.left);

  ear->Find<SoundListener>()->SetEnabled(false);
  EXPECT_LT(Listen().right, 0.001f);
  // Without a listener the source is silent but goes on playing.
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace fathom
