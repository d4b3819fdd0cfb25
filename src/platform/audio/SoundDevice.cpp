/*
 * Plays clips through OpenAL, one source to a voice, on the speakers or into memory through a
 * loopback device. Start sets a voice up, Adjust changes it while it plays, and Release only mutes
 * it: the source is deleted by a later Advance, which has to be called regularly. The calls act on
 * OpenAL's current context, which Connection sets up and takes down.
 */
#include "platform/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundClip.h"
#include "platform/core/Hush.h"

namespace fathom {
namespace {
constexpr float kFadeSeconds = 0.1f;  // OpenAL eases a change of gain over one block of output, well within this
constexpr float kWidestAngle = 0.5f;  // radians: about where OpenAL puts the two speakers
// OpenAL gives each speaker 0.596 of a mono clip in the middle. This makes it as loud as the same clip in stereo.
constexpr float kMonoBoost = 1 / 0.596f;
}  // namespace

struct SoundDevice::Connection {
  /// Takes the device over; null when there is none or it can't be used.
  static std::unique_ptr<Connection> To(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // The limiter keeps many sounds at once from clipping.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    // Made before the context, so that a failure below closes the device through the destructor.
    auto connection = std::make_unique<Connection>();
    connection->device = device;
    connection->context = alcCreateContext(device, attributes.data());
    if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
    // Distance must not change the gain: a voice's position only gives its direction.
    alDistanceModel(AL_NONE);
    return connection;
  }

  ~Connection() {
    // A context can't be destroyed while it is current, nor a device closed while it still has
    // one.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
  const Hush hush;
  auto connection = Connection::To(alcOpenDevice(nullptr), {});
  return std::unique_ptr<SoundDevice>(connection ? new SoundDevice(std::move(connection)) : nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
  auto connection = Connection::To(
      alcLoopbackOpenDeviceSOFT(nullptr),
      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
  return std::unique_ptr<SoundDevice>(connection ? new SoundDevice(std::move(connection)) : nullptr);
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

SoundDevice::~SoundDevice() {
  // Sources go first, since a buffer in use can't be deleted. The context is still there, as
  // connection_ is destroyed after this body.
  for (const auto& [voice, boost] : boosts_) alDeleteSources(1, &voice);
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

SoundDevice::Voice SoundDevice::Start(const SoundClip& clip, float position, const VoiceSettings& settings) {
  Voice voice = kNoVoice;
  alGenSources(1, &voice);
  if (voice == kNoVoice) return kNoVoice;
  boosts_[voice] = clip.Channels() == 1 ? kMonoBoost : 1;
  // OpenAL caps a gain at AL_MAX_GAIN, 1 by default, which would undo the mono boost of about
  // 1.68.
  alSourcef(voice, AL_MAX_GAIN, boosts_[voice]);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(voice, AL_SEC_OFFSET, position);
  Adjust(voice, settings);
  alSourcePlay(voice);
  return voice;
}

void SoundDevice::Adjust(Voice voice, const VoiceSettings& settings) {
  const float angle = settings.side * kWidestAngle;
  alSourcef(voice, AL_GAIN, settings.gain * boosts_.at(voice));
  alSourcef(voice, AL_PITCH, settings.pitch);
  // The listener is at the origin and looks along -z. A side of 0 is straight ahead; a side of 1
  // turns by 0.5 radians, to about (0.48, 0, -0.88).
  alSource3f(voice, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
  alSourcei(voice, AL_LOOPING, settings.loop);
}

void SoundDevice::Release(Voice voice) {
  // The source lives on for now, and Adjust would make it heard again.
  alSourcef(voice, AL_GAIN, 0);
  fading_.push_back({voice, kFadeSeconds});
}

void SoundDevice::Advance(float seconds) {
  // With steps of 0.016 seconds, a voice is freed on the seventh one after its release.
  for (Fading& fading : fading_) {
    fading.secondsLeft -= seconds;
    if (fading.secondsLeft > 0) continue;
    alDeleteSources(1, &fading.voice);
    boosts_.erase(fading.voice);
  }
  std::erase_if(fading_, [](const Fading& fading) { return fading.secondsLeft <= 0; });
}

std::vector<SoundDevice::Frame> SoundDevice::Record(int frames) {
  // A Frame is two floats, to match the stereo float format that OpenLoopback asks for.
  std::vector<Frame> output(frames);
  alcRenderSamplesSOFT(connection_->device, output.data(), frames);
  return output;
}

unsigned SoundDevice::BufferOf(const SoundClip& clip) {
  // A clip is uploaded for its first voice only. alBufferData copies the samples, and the buffer
  // stays until the device goes.
  const auto [entry, isNew] = buffers_.try_emplace(clip.Id());
  if (isNew) {
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.Samples().data(),
                 static_cast<ALsizei>(clip.Samples().size_bytes()), clip.Rate());
  }
  return entry->second;
}

}  // namespace fathom
