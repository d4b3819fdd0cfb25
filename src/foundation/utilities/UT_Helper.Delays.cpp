#include "foundation/utilities/UT_Helper.Delays.h"

#include <utility>

#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"

namespace fathom::UT_Helper {
namespace {

SequenceHandle WaitIfPositive(const SequenceHandle& sequence, float delay) {
  return delay > 0.0f ? sequence.Wait(delay) : sequence;
}

void RunNowOrAppend(const SequenceHandle& sequence, Action action, float delay) {
  if (!action) return;
  if (delay <= 0.0f) return action();
  sequence.Wait(delay).Call(std::move(action));
}

}  // namespace

TweenHandle SequenceSingleOP(Owner owner, Action action, float delay) {
  if (!action) return {};
  if (delay > 0.0f) return Tween::After(owner, delay, std::move(action));
  action();
  return {};
}

TweenHandle SequenceSingleOPAndCallBack(Owner owner, const TweenHandle& tween, float delay, Action callback) {
  const SequenceHandle sequence = WaitIfPositive(Tween::Sequence(owner), delay).Then(tween);
  return callback ? sequence.Call(std::move(callback)) : sequence;
}

TweenHandle SequenceTwoOP(Owner owner, Action first, float firstDelay, Action second, float secondDelay) {
  if (!first && !second) return {};
  const SequenceHandle sequence = Tween::Sequence(owner);
  RunNowOrAppend(sequence, std::move(first), firstDelay);
  RunNowOrAppend(sequence, std::move(second), secondDelay);
  return sequence;
}

TweenHandle SequenceForScall(Owner owner, const TweenHandle& first, float gap, const TweenHandle& second,
                             float callbackDelay, Action callback) {
  const SequenceHandle sequence = WaitIfPositive(Tween::Sequence(owner).Then(first), gap).Then(second);
  return callback ? WaitIfPositive(sequence, callbackDelay).Call(std::move(callback)) : sequence;
}

TweenHandle TweenMovePostion(Ref<Object> object, Vec3 target, float duration, float delay, Ease ease) {
  if (!object) return {};
  return WaitIfPositive(Tween::Sequence(object), delay).Then(Tween::Move(*object, target, duration).Eased(ease));
}

}  // namespace fathom::UT_Helper
