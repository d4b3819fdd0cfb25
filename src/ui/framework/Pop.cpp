/*
 * Shows and hides an object by tweening its scale, using its active flag to tell whether there is
 * anything to do.
 */
#include "ui/framework/Pop.h"

#include "platform/tween/Tween.h"

namespace fathom {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void PopIn(Object& object, bool animate, float delay) {
  if (object.IsActiveSelf()) return;
  object.SetActive(true);
  if (!animate) return;
  // Shrunk before the tween starts, so it is not seen at full size during the delay.
  object.SetLocalScale(Vec3(0));
  Tween::Scale(object, 1.0f, kPopSeconds).Delay(delay);
}

void PopOut(Object& object, bool animate) {
  if (!object.IsActiveSelf()) return;
  if (!animate) return object.SetActive(false);
  Tween::Scale(object, 0.0f, kPopSeconds).OnComplete(&object, [&object] {
    object.SetActive(false);
    object.SetLocalScale(Vec3(1));  // it may next be shown without popping
  });
}

}  // namespace fathom
