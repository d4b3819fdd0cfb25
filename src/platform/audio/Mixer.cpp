/*
 * Keeps one track for each cued source and matches it with a device voice while it can be heard.
 * Cue only marks a track; Step then moves the sources along, starts, adjusts or releases voices,
 * and drops the tracks that are over.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/SoundListener.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {

void Mixer::OpenDevice() {
  if (!device_) device_ = SoundDevice::OpenSpeakers();
  if (!device_) Log::Warning("There is no sound device; the game will be silent.");
}

SoundDevice& Mixer::OpenLoopback() {
  if (!device_) device_ = SoundDevice::OpenLoopback();
  if (!device_) throw std::runtime_error("OpenAL has no loopback device");
  return *device_;
}

void Mixer::Cue(SoundSource& source) {
  const auto track = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.source == &source; });
  if (track == tracks_.end()) {
    tracks_.push_back({.source = &source});
    return;
  }
  // Without its voice, the track gets a new one from Step at the source's new position.
  Silence(*track);
  track->justCued = true;
}

void Mixer::Step() {
  const float delta = Time::UnscaledDelta();
  if (device_) device_->Advance(delta);

  const auto isOver = [](const Track& track) { return !track.source || !track.source->IsPlaying(); };
  for (Track& track : tracks_) {
    // Advancing may end the source, so isOver is asked again below, and the voice is released
    // before the track is erased.
    if (!isOver(track)) track.source->Advance(track.justCued ? 0 : delta);
    track.justCued = false;
    if (device_ && !isOver(track) && track.source->IsSounding()) {
      Sound(track);
    } else {
      Silence(track);
    }
  }
  std::erase_if(tracks_, isOver);
}

void Mixer::Sound(Track& track) {
  const SoundSource& source = *track.source;
  const VoiceSettings settings = AsHeard(source);
  if (settings.gain <= 0) {
    // The source's clock runs on, so a later voice starts where the sound would have been.
    Silence(track);
  } else if (track.voice == SoundDevice::kNoVoice) {
    track.voice = device_->Start(*source.Clip(), source.Position(), settings);
  } else {
    device_->Adjust(track.voice, settings);
  }
}

void Mixer::Silence(Track& track) {
  // Only a device hands out voices, so device_ is set here.
  if (track.voice != SoundDevice::kNoVoice) device_->Release(track.voice);
  track.voice = SoundDevice::kNoVoice;
}

VoiceSettings Mixer::AsHeard(const SoundSource& source) const {
  VoiceSettings settings = {.gain = source.Volume(), .pitch = source.Pitch(), .loop = source.Loops()};
  if (!source.IsPositional()) return settings;
  if (listeners_.empty()) return {.gain = 0};

  // Only the last listener counts. With near_ at 1 and an offset of (3, 0, 4), the distance is 5
  // and the side 3 / 6 = 0.5.
  const Vec3 offset = source.GetObject().Position() - listeners_.back()->GetObject().Position();
  const float distance = glm::length(offset);
  settings.gain *= source.CarriedTo(distance);
  // Close by, the sound slides through the middle as the listener passes, where it would jump from ear to ear.
  if (distance > 0) settings.side = offset.x / (distance + source.near_);
  return settings;
}

}  // namespace fathom
