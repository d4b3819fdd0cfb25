/*
 * Moves the content under a finger, lets it coast and springs it back from beyond its ends. A drag
 * holds a grip that belongs to one pointer and sets the place directly, while the late update
 * measures the velocity. Once the grip is gone, the same update coasts with that velocity. Travel
 * gives the limits that dragging, coasting and the 0 to 1 positions share.
 */
#include "platform/widgets/controls/ScrollView.h"

#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/widgets/Graphic.h"

namespace fathom {

FATHOM_REGISTER(ScrollView);

namespace {

constexpr float kFriction = 2.5f;     // per second
constexpr float kResponse = 25;       // per second: how soon the measured velocity follows the finger's
constexpr float kSpringTime = 0.09f;  // seconds
constexpr float kGive = 300;          // the farthest that a finger can pull the content beyond an end
constexpr float kRestSpeed = 5;
constexpr float kRestGap = 0.1f;

/// How far the content follows a pull beyond an end, and the reverse.
Vec2 Yielded(Vec2 pull) { return pull * kGive / (kGive + glm::abs(pull)); }
// A pull of 300 yields 300 * 300 / 600 = 150, and 150 leads back to 300. The lower bound of 1
// avoids dividing by zero when the content is 300 or more beyond an end.
Vec2 PullFor(Vec2 yielded) { return yielded * kGive / glm::max(kGive - glm::abs(yielded), 1.0f); }

Vec2 Within(const Area& area, Vec2 point) { return glm::clamp(point, area.min, area.max); }

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Field("content", &ScrollView::content_);
  schema.Field("horizontal", &ScrollView::horizontal_);
  schema.Field("vertical", &ScrollView::vertical_);
  schema.Field("inertia", &ScrollView::inertia_);
  if (schema.Authored() && !schema.Self().GetObject().Child(0)) schema.Authored()->Fail("there is nothing to scroll");
}

Rect& ScrollView::GetContent() const { return content_ ? *content_ : Rect::Of(*GetObject().Child(0)); }

void ScrollView::OnAttached(Keep keep) {
  Widget::OnAttached(keep);
  HitArea::Ensure(GetObject());
}

void ScrollView::MoveTo(Vec2 place) {
  Object& content = GetContent().GetObject();
  const Vec3 now = content.LocalPosition();
  // An axis that doesn't scroll keeps its position, whatever the caller worked out for it.
  content.SetLocalPosition({horizontal_ ? place.x : now.x, vertical_ ? place.y : now.y, now.z});
}

Area ScrollView::Travel() const {
  const Area view = View().LocalArea();
  const Rect& content = GetContent();
  // Content that is smaller than the view rests where its pivot says.
  const Vec2 size = glm::max(content.Size() * Vec2(content.GetObject().LocalScale()), view.Size());
  // The place is the content's pivot in the view's space. For a view from -50 to 50 and content
  // 300 long with pivot 0.5, it runs from -100 to 100; at the highest, the content's lower left
  // corner meets the view's.
  const Vec2 highest = view.min + size * content.Pivot();
  return {highest - (size - view.Size()), highest};
}

float ScrollView::Position(int axis) const {
  const Area travel = Travel();
  // Content that fits has no travel, and counts as being at 0 rather than dividing by it.
  return travel.Size()[axis] > 0 ? (travel.max[axis] - Place()[axis]) / travel.Size()[axis] : 0;
}

void ScrollView::SetPosition(int axis, float position) {
  Vec2 place = Place();
  // Position runs against the place, so 0.25 is three quarters up the travel. A NaN fails the
  // comparison and counts as 0.
  place[axis] = Travel().At(Vec2(position > 0 ? 1 - Clamp01(position) : 1))[axis];
  velocity_[axis] = 0;
  MoveTo(place);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // Where the finger was before this movement, so that the first stretch of the drag isn't lost.
  const std::optional<Vec2> finger = View().ScreenToLocal(event.position - event.delta);
  // A second finger can't take over while one holds the content.
  if (grip_ || !finger) return;
  const Vec2 held = Within(Travel(), Place());
  // Undoes the yielding first, so content caught while beyond an end doesn't jump under the
  // finger.
  grip_ = Grip{event.pointer, held + PullFor(Place() - held) - *finger, Place()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> finger = View().ScreenToLocal(event.position);
  if (!grip_ || grip_->pointer != event.pointer || !finger) return;
  const Vec2 wanted = *finger + grip_->offset;
  const Vec2 held = Within(Travel(), wanted);
  MoveTo(held + Yielded(wanted - held));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!grip_ || grip_->pointer != event.pointer) return;
  grip_.reset();
  // Otherwise the measured velocity stays for Coast to use.
  if (!inertia_ || !IsActiveAndEnabled()) velocity_ = {};
}

void ScrollView::OnLateFrameUpdate() {
  const float step = Time::UnscaledDelta();
  // No time has passed, and the velocity below divides by the step.
  if (step <= 0) return;
  if (!grip_) return Coast(step);
  const Vec2 moved = Place() - std::exchange(grip_->lastSeen, Place());
  // Blends over several frames, so one uneven frame doesn't decide the fling: a step of 0.02 s
  // moves it 25 * 0.02 = half way.
  velocity_ = Lerp(velocity_, moved / step, kResponse * step);
}

void ScrollView::Coast(float step) {
  Vec2 place = Place();
  const Vec2 held = Within(Travel(), place);
  for (const int axis : {0, 1}) {
    float& speed = velocity_[axis];
    // Each axis decides for itself, so one can spring back while the other coasts.
    if (std::abs(place[axis] - held[axis]) > kRestGap) {
      place[axis] = SmoothDamp(place[axis], held[axis], speed, kSpringTime, step);
    } else {
      // The exponential makes the slowing independent of the frame rate: two half steps slow it as
      // much as a whole one.
      speed = std::abs(speed) > kRestSpeed ? speed * std::exp(-kFriction * step) : 0;
      place[axis] = held[axis] + speed * step;
    }
  }
  MoveTo(place);
}

}  // namespace fathom
