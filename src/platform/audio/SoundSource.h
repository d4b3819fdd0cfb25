#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"

namespace fathom {

/// Plays one clip at a time, on real time: a pause of the game doesn't touch it. Hiding or disabling it stops it.
/// A flat source sounds the same everywhere; a positional one fades with its distance from the listener.
class SoundSource : public Component {
 public:
  static void Describe(Schema<SoundSource>& schema);

  /// Plays from `Position`, or from the start if it is playing already. Does nothing without a clip, or while the
  /// source is hidden or disabled.
  void Play() { PlayAfter(0); }
  /// It counts as playing while it waits.
  void PlayAfter(float delay);
  /// Also rewinds.
  void Stop();
  bool IsPlaying() const { return playing_; }

  Ref<SoundClip> Clip() const { return clip_; }
  /// A different clip stops the source.
  void SetClip(Ref<SoundClip> clip);

  /// From 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  /// The speed of play. At 0 the source is silent and holds its place.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch > 0 ? pitch : 0; }

  bool Loops() const { return loop_; }
  void SetLoops(bool loop) { loop_ = loop; }

  /// Seconds into the clip.
  float Position() const { return static_cast<float>(position_); }
  void SetPosition(float seconds);

  void SetPlaysOnActivation(bool plays) { playOnActivation_ = plays; }

  bool IsPositional() const { return positional_; }

 private:
  friend class Mixer;

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

  void Advance(float seconds);
  bool IsSounding() const { return playing_ && delay_ <= 0 && pitch_ > 0; }
  /// The share of the volume that carries this far.
  float CarriedTo(float distance) const;

  Ref<SoundClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnActivation_ = false;
  bool positional_ = false;
  float near_ = 5;  // world units: at full volume within this distance
  float far_ = 30;  // and silent beyond this one

  bool playing_ = false;
  float delay_ = 0;
  double position_ = 0;
};

}  // namespace fathom
