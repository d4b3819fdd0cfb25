/*
 * Keeps the state of one playing clip: whether it plays, how long it still waits and how far it
 * has got. Playing and seeking call the Mixer's Cue, while Stop only resets the state. Advance
 * moves the clock on and ends or wraps the clip.
 */
#include "platform/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"

namespace fathom {

FATHOM_REGISTER(SoundSource);

void SoundSource::Describe(Schema<SoundSource>& schema) {
  schema.Field("clip", &SoundSource::clip_);
  schema.Field("volume", &SoundSource::volume_);
  schema.Field("pitch", &SoundSource::pitch_);
  schema.Field("loop", &SoundSource::loop_);
  schema.Field("playOnActivation", &SoundSource::playOnActivation_);
  schema.Field("positional", &SoundSource::positional_);
  schema.Field("near", &SoundSource::near_);
  schema.Field("far", &SoundSource::far_);
  schema.Operation("Play", &SoundSource::Play);
  schema.Operation("Stop", &SoundSource::Stop);
}

void SoundSource::PlayAfter(float delay) {
  if (!clip_ || !IsActiveAndEnabled()) return;
  if (playing_) position_ = 0;
  playing_ = true;
  delay_ = delay > 0 ? delay : 0;
  Global<Mixer>().Cue(*this);
}

void SoundSource::Stop() {
  playing_ = false;
  position_ = 0;
}

void SoundSource::SetClip(Ref<SoundClip> clip) {
  if (playing_ && clip != clip_) Stop();
  clip_ = clip;
}

void SoundSource::SetVolume(float volume) { volume_ = volume > 0 ? std::min(volume, 1.0f) : 0; }

void SoundSource::SetPosition(float seconds) {
  position_ = seconds > 0 ? seconds : 0;
  if (playing_) Global<Mixer>().Cue(*this);
}

void SoundSource::OnEnabled() {
  if (playOnActivation_) Play();
}

void SoundSource::Advance(float seconds) {
  // The wait uses up its part of the step first: with 0.03 seconds of delay and a step of 0.05,
  // the clip moves on by 0.02.
  const float waited = std::min(delay_, seconds);
  delay_ -= waited;
  position_ += (seconds - waited) * std::max(pitch_, 0.0f);
  if (position_ < clip_->Length()) return;
  if (loop_) {
    // Keeps the overshoot, so a loop stays in time: 2.03 in a clip of 2 seconds becomes 0.03.
    position_ = std::fmod(position_, clip_->Length());
  } else {
    Stop();
  }
}

float SoundSource::CarriedTo(float distance) const {
  if (distance <= near_) return 1;
  if (distance >= far_) return 0;
  // Never divides by 0, since the tests above leave only near_ < far_. Halfway, at 17.5 between 5
  // and 30, the share is 0.5 and the result 0.25.
  const float share = (far_ - distance) / (far_ - near_);
  return share * share;
}

}  // namespace fathom
