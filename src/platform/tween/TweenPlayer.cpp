/*
 * Makes one tween from fields that content fills in. The first `Play` builds it, and later calls
 * resume or restart that same tween, so a changed field has no effect while it lives.
 */
#include "platform/tween/TweenPlayer.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(TweenPlayer);

void TweenPlayer::Describe(Schema<TweenPlayer>& schema) {
  schema.Field("kind", &TweenPlayer::kind_);
  schema.Field("to", &TweenPlayer::to_);
  schema.Field("seconds", &TweenPlayer::seconds_);
  schema.Field("delay", &TweenPlayer::delay_);
  schema.Field("ease", &TweenPlayer::ease_);
  schema.Field("passes", &TweenPlayer::passes_);
  // Even 0 gives one swing, as the offsets are made for at least one.
  schema.Field("swings", &TweenPlayer::swings_).Range(0, 1000);
  schema.Field("yoyo", &TweenPlayer::yoyo_);
  schema.Field("relative", &TweenPlayer::relative_);
  schema.Field("realTime", &TweenPlayer::realTime_);
  schema.Field("playOnStart", &TweenPlayer::playOnStart_);
  schema.Operation("Play", &TweenPlayer::Play);
  schema.Operation("Pause", &TweenPlayer::Pause);
}

void TweenPlayer::OnStarted() {
  if (playOnStart_ && !pausedByHand_) Play();
}

void TweenPlayer::Play() {
  // Has to come before the alive check: a kept tween is still alive after completing and would be
  // resumed instead of restarted.
  if (tween_.IsComplete()) return tween_.Restart();
  if (tween_.IsAlive()) return tween_.Resume();
  // `Keep` makes the restart possible. A new relative tween would take the moved pose as its
  // start: with a `to` of 20, the first would end at 20 and the next at 40.
  tween_ = MakeTween().Eased(ease_).Delay(delay_).Relative(relative_).RealTime(realTime_).Keep().OwnedBy(this);
  yoyo_ ? tween_.Yoyo(passes_) : tween_.Loops(passes_);
}

void TweenPlayer::Pause() {
  pausedByHand_ = true;
  tween_.Pause();
}

TweenHandle TweenPlayer::MakeTween() const {
  Object& object = GetObject();
  switch (kind_) {
    case TweenKind::Move: return Tween::MoveLocal(object, to_, seconds_);
    case TweenKind::Rotate: return Tween::RotateLocal(object, to_, seconds_);
    case TweenKind::Scale: return Tween::Scale(object, to_, seconds_);
    // The braces set the first two members; the others, such as `elasticity`, keep their defaults.
    case TweenKind::PunchPosition: return Tween::PunchPosition(object, {to_, swings_}, seconds_);
    case TweenKind::PunchRotation: return Tween::PunchRotation(object, {to_, swings_}, seconds_);
    case TweenKind::PunchScale: return Tween::PunchScale(object, {to_, swings_}, seconds_);
    case TweenKind::ShakePosition: return Tween::ShakePosition(object, {to_, swings_}, seconds_);
    case TweenKind::ShakeRotation: return Tween::ShakeRotation(object, {to_, swings_}, seconds_);
  }
  return {};
}

}  // namespace fathom
