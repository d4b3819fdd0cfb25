#pragma once

#include <string_view>

#include "platform/core/Ref.h"

namespace fathom {

class SoundClip;
class SoundSource;

/// One channel of music: a looping source that fades in and out and can glide to another speed. Fades and glides last
/// a span of game time, but blend by a fixed share each frame.
class cMusicPlayingUnit {
 public:
  static constexpr float kFadeInLength = 3.5f;
  static constexpr float kFadeOutLength = 2.5f;

  explicit cMusicPlayingUnit(SoundSource& source);

  /// Reserves the channel. False without a clip.
  bool PlayMusic(Ref<SoundClip> clip, float volume, float pitch = 1, bool fade = true, float fadeLength = kFadeInLength,
                 float delay = 0, float startTime = 0);
  /// Ends the reservation, though the channel isn't free until it has faded out.
  void StopMusic(bool fade = true, float fadeLength = kFadeOutLength);

  void OnUpdateThisUnit(float step);

  /// Only while playing. A fade-in takes it as its target.
  void ChangeVolume(float volume);
  /// Whether a fade is in charge of the volume. A fade-in takes this one as its target.
  bool AddjustFadingVolume(float volume);
  void ChangeSpeed(float speed, bool fade = true, float length = 1.5f, float factor = 0.075f);

  void ClearAllFadeInfo() { fade_ = {}; }
  void ClearSpeedChange() { glide_ = {}; }

  Ref<SoundSource> MyAudioSource() const { return source_; }
  std::string_view MyClipName() const;
  /// Reserved, from a play until the next stop.
  bool SelfUsing() const { return reserved_; }
  bool IsPlaying() const;
  bool PlayingOrPrePlaying() const { return reserved_ || IsPlaying(); }
  bool CouldUseAsNew() const { return !PlayingOrPrePlaying(); }
  bool DoingChangeSpeed() const { return glide_.fChangeSpeedTimeLenUsing > 0; }

 private:
  struct Fade {
    bool bUseFadeInCharge = false;
    bool bUseFadeOutCharge = false;
    float fFadeTimeUsingLength = -1;
    float fFadeLerpSpeed = 0;
    float fDstVolume = 1;

    bool IsRunning() const { return bUseFadeInCharge || bUseFadeOutCharge; }
  };

  struct Glide {
    float fChangeSpeedTimeLenUsing = -1;
    float fChangeSpeedLerpSpeed = 1;
    float fDstSpeed = 1;
  };

  void UpdateFade(float step);
  void UpdateGlide(float step);
  void SwitchOff();

  Ref<SoundSource> source_;
  bool reserved_ = false;
  float fDelayTimeUse = -1;  // until the piece sounds
  Fade fade_;
  Glide glide_;
};

}  // namespace fathom
