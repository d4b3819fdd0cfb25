#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace fathom {
class Object;
}

/// The game's toolbox: things that happen later. Delays are seconds under the engine's global time scale. What is
/// pending goes on while its owner is hidden, and ends when the owner dies or the handle is killed.
namespace fathom::UT_Helper {

using Action = std::function<void()>;

/// A delay of 0 or less runs the action before returning, and gives an empty handle.
TweenHandle SequenceSingleOP(Owner owner, Action action, float delay);

/// Waits, plays the tween, and calls back.
TweenHandle SequenceSingleOPAndCallBack(Owner owner, const TweenHandle& tween, float delay, Action callback);

/// The second delay starts when the first is over. An action without a delay runs at once, even if it is the second.
TweenHandle SequenceTwoOP(Owner owner, Action first, float firstDelay, Action second, float secondDelay);

/// Plays two tweens with a gap between them, and then calls back after a delay.
TweenHandle SequenceForScall(Owner owner, const TweenHandle& first, float gap, const TweenHandle& second,
                             float callbackDelay = -1.0f, Action callback = {});

/// Moves the object, which is also the owner, to a point of the world.
TweenHandle TweenMovePostion(Ref<Object> object, Vec3 target, float duration, float delay = -1.0f,
                             Ease ease = Ease::Linear);

}  // namespace fathom::UT_Helper
