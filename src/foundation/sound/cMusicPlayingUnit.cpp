/*
 * Drives one sound source as a looping music channel. PlayMusic and StopMusic only set up a fade;
 * OnUpdateThisUnit has to run every frame to carry it out, together with any glide of the pitch.
 * Both wait while the start delay is above 0 or the source isn't playing. A faded stop gives up
 * the reservation at once, but the source stays on until the fade has run its length.
 */
#include "foundation/sound/cMusicPlayingUnit.h"

#include "platform/audio/SoundSource.h"

namespace fathom {
namespace {

// The share of the way that is covered in each frame.
constexpr float kFadeInBlend = 0.0135f;
constexpr float kFadeOutBlend = 0.03f;

}  // namespace

cMusicPlayingUnit::cMusicPlayingUnit(SoundSource& source) : source_(&source) {
  source.SetPlaysOnActivation(false);
  source.SetLoops(true);
  source.SetEnabled(false);
}

bool cMusicPlayingUnit::PlayMusic(Ref<SoundClip> clip, float volume, float pitch, bool fade, float fadeLength,
                                  float delay, float startTime) {
  if (!clip) return false;
  reserved_ = true;
  fDelayTimeUse = delay;
  ClearSpeedChange();
  // A fade-out left over from the last stop would otherwise go on and switch the new piece off.
  ClearAllFadeInfo();
  if (fade && fadeLength >= 0) {
    fade_ = {.bUseFadeInCharge = true,
             .fFadeTimeUsingLength = fadeLength,
             .fFadeLerpSpeed = kFadeInBlend,
             .fDstVolume = Clamp01(volume)};
  }

  source_->Stop();
  source_->SetEnabled(true);
  source_->SetClip(clip);
  source_->SetPitch(pitch);
  source_->SetVolume(fade_.IsRunning() ? 0 : volume);
  if (startTime > 0) source_->SetPosition(startTime);
  source_->PlayAfter(delay > 0 ? delay : 0);
  return true;
}

void cMusicPlayingUnit::StopMusic(bool fade, float fadeLength) {
  reserved_ = false;
  // UpdateFade waits while the delay is above 0, so dropping it lets the fade-out begin at once.
  fDelayTimeUse = -1;
  ClearAllFadeInfo();
  if (!fade) return SwitchOff();
  if (fadeLength < 0) return source_->Stop();
  fade_ = {
      .bUseFadeOutCharge = true, .fFadeTimeUsingLength = fadeLength, .fFadeLerpSpeed = kFadeOutBlend, .fDstVolume = 0};
}

void cMusicPlayingUnit::OnUpdateThisUnit(float step) {
  fDelayTimeUse -= step;
  if (fade_.IsRunning() && IsPlaying()) UpdateFade(step);
  if (DoingChangeSpeed() && IsPlaying()) UpdateGlide(step);
}

void cMusicPlayingUnit::UpdateFade(float step) {
  if (fDelayTimeUse > 0) return;
  source_->SetVolume(Lerp(source_->Volume(), fade_.fDstVolume, fade_.fFadeLerpSpeed));
  fade_.fFadeTimeUsingLength -= step;
  if (fade_.fFadeTimeUsingLength >= 0) return;

  // The blend alone stops short of its target. At 60 frames a second, a fade-in of 3.5 seconds
  // takes about 210 steps and still leaves about 6% of the way, 0.9865 to the power of 210.
  source_->SetVolume(fade_.fDstVolume);
  if (fade_.bUseFadeOutCharge) SwitchOff();
  ClearAllFadeInfo();
}

void cMusicPlayingUnit::UpdateGlide(float step) {
  if (glide_.fChangeSpeedLerpSpeed < 0) return ClearSpeedChange();
  if (fDelayTimeUse > 0) return;
  source_->SetPitch(Lerp(source_->Pitch(), glide_.fDstSpeed, glide_.fChangeSpeedLerpSpeed));
  glide_.fChangeSpeedTimeLenUsing -= step;
  if (!DoingChangeSpeed()) ClearSpeedChange();
}

void cMusicPlayingUnit::SwitchOff() {
  source_->Stop();
  source_->SetEnabled(false);
}

void cMusicPlayingUnit::ChangeVolume(float volume) {
  if (!IsPlaying()) return;
  if (fade_.bUseFadeInCharge && fade_.fFadeTimeUsingLength > 0) {
    // A volume set on the source would be blended back towards the old target in the next frame.
    fade_.fDstVolume = volume;
  } else {
    source_->SetVolume(volume);
  }
}

bool cMusicPlayingUnit::AddjustFadingVolume(float volume) {
  if (fade_.bUseFadeInCharge) fade_.fDstVolume = volume;
  return fade_.IsRunning();
}

void cMusicPlayingUnit::ChangeSpeed(float speed, bool fade, float length, float factor) {
  if (!fade) return source_->SetPitch(speed);
  glide_ = {.fChangeSpeedTimeLenUsing = length, .fChangeSpeedLerpSpeed = factor, .fDstSpeed = speed};
}

std::string_view cMusicPlayingUnit::MyClipName() const { return source_->Clip() ? source_->Clip()->Name() : ""; }

bool cMusicPlayingUnit::IsPlaying() const { return source_->IsPlaying(); }

}  // namespace fathom
