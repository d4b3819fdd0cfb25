#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace fathom {

FATHOM_ENUM(TweenKind, Move, Rotate, Scale, PunchPosition, PunchRotation, PunchScale, ShakePosition, ShakeRotation);

/// Plays one authored tween on its object's local pose: a bobbing pointer, a turning halo, a pulsing badge.
///
///     TweenPlayer: {kind: Move, to: [0, 20, 0], relative: true, seconds: 0.5, passes: -1, yoyo: true}
class TweenPlayer : public Component {
 public:
  static void Describe(Schema<TweenPlayer>& schema);

  /// Goes on from where it was paused. A tween that has completed starts over.
  void Play();
  /// Before the component has started, this also keeps it from playing by itself.
  void Pause();
  bool IsPlaying() const { return tween_.IsRunning(); }

 private:
  void OnStarted() override;
  TweenHandle MakeTween() const;

  TweenKind kind_ = TweenKind::Move;
  Vec3 to_;  // a punch's reach, a shake's strength
  float seconds_ = 1.0f;
  float delay_ = 0.0f;
  Ease ease_ = Ease::OutQuad;
  int passes_ = 1;   // -1: endless
  int swings_ = 10;  // of a punch or a shake
  bool yoyo_ = false;
  bool relative_ = false;
  bool realTime_ = false;
  bool playOnStart_ = true;

  bool pausedByHand_ = false;
  TweenHandle tween_;
};

}  // namespace fathom
