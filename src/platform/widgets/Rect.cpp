/*
 * Lays a rectangle out against its parent's from anchors, a pivot, an extra size and an anchored
 * position. Content gives a short form, which Describe has resolved into those working values; the
 * setters change them and end in Place, which works out the size, moves the object and goes on to
 * the child rectangles if the local area changed. Other code may move the object directly, so at_
 * and placedAt_ are kept as a pair, and any later movement counts towards the anchored position.
 */
#include "platform/widgets/Rect.h"

#include "platform/content/Schema.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"

namespace fathom {

FATHOM_REGISTER(Rect);

namespace {

/// Content needs a few screens at most, and a rectangle billions of pixels across is drawn cut off.
constexpr float kWidest = 100'000;  // pixels

/// `Anchor` runs through these four spans along x within each of the four along y.
Vec4 AnchorsOf(Anchor anchor) {
  // Each entry is a minimum and a maximum fraction, so the order of the enum matters. TopEdge is
  // 11: 11 % 4 = 3 spans x from 0 to 1, and 11 / 4 = 2 holds y at 1.
  constexpr Vec2 kSpans[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}};
  const Vec2 x = kSpans[static_cast<int>(anchor) % 4];
  const Vec2 y = kSpans[static_cast<int>(anchor) / 4];
  return {x[0], y[0], x[1], y[1]};
}

// Null both for an object on no canvas and for a canvas without a camera; the conversions below
// then take world units as pixels.
const Camera* CameraOver(const Object& object) {
  const Ref<Canvas> canvas = Canvas::RootOf(object);
  return canvas ? canvas->GetCamera().Get() : nullptr;
}

}  // namespace

void Rect::Describe(Schema<Rect>& schema) {
  schema.Field("anchor", &Rect::anchor_);
  schema.Field("anchors", &Rect::authoredAnchors_);
  schema.Field("pivot", &Rect::authoredPivot_);
  schema.Field("at", &Rect::authoredAt_);
  schema.Field("size", &Rect::authoredSize_);
  schema.Field("margin", &Rect::margin_);
  const std::optional<Vec2>& size = schema.Self().authoredSize_;
  // The range test is negated so that a NaN, which fails every comparison, is refused too.
  if (schema.Authored() && size && !(glm::abs(size->x) <= kWidest && glm::abs(size->y) <= kWidest)) {
    schema.Refuse({"size"}, fmt::format("is [{}, {}], outside {} to {}", size->x, size->y, -kWidest, kWidest));
  }
  if (schema.Authored()) schema.Self().TakeAuthoredForm();

  for (const auto member :
       {&Rect::anchorMin_, &Rect::anchorMax_, &Rect::pivot_, &Rect::extraSize_, &Rect::at_, &Rect::placedAt_}) {
    schema.Carried(member);
  }
}

void Rect::TakeAuthoredForm() {
  // A position or a size without an anchor means a box at the centre; with neither, the rectangle
  // fills its parent, even if margins are given.
  const Anchor preset = anchor_.value_or(authoredAt_ || authoredSize_ ? Anchor::Center : Anchor::Fill);
  const Vec4 anchors = authoredAnchors_.value_or(AnchorsOf(preset));
  anchorMin_ = {anchors[0], anchors[1]};
  anchorMax_ = {anchors[2], anchors[3]};
  // With a preset the pivot sits in the middle of the anchors, so TopLeft gets (0, 1) and hangs by
  // its own top left corner.
  pivot_ = authoredPivot_.value_or(authoredAnchors_ ? Vec2(0.5f) : (anchorMin_ + anchorMax_) / 2.0f);

  // 1 on an axis where the anchors are apart and 0 where they meet, so margins shrink only a
  // stretched axis and leave a fixed size alone.
  const Vec2 stretches = glm::sign(anchorMax_ - anchorMin_);
  extraSize_ = authoredSize_.value_or(Vec2()) - margin_.Total() * stretches;
  // The pivot weighs the two margins: at 0.5, margins of 10 and 30 shift it by 5 - 15 = -10; at 0
  // only the first counts.
  at_ = authoredAt_.value_or(Vec2()) + margin_.min * (1.0f - pivot_) - margin_.max * pivot_;
}

Rect& Rect::Of(Object& object) { return *object.FindOrAdd<Rect>(); }

void Rect::OnAttached(Keep keep) {
  // An object that only groups widgets passes its parent's rectangle down.
  if (const Ref<Object> parent = GetObject().Parent(); parent && parent->FindAbove<Rect>()) Of(*parent);

  // The reverse of Place: solves for the offsets that reproduce the present position and size
  // under the new parent. A width of 160 over anchors 200 apart becomes an extra width of -40.
  if (keep == Keep::kWorldPose) {
    const Area anchors = AnchorArea();
    placedAt_ = GetObject().LocalPosition();
    at_ = placedAt_ - anchors.At(pivot_);
    extraSize_ = size_ - anchors.Size();
  }
  Place();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Place();
}

void Rect::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Place();
}

void Rect::SetAnchoredPosition(Vec2 position) {
  at_ = position;
  // Clears the drift, which Place would otherwise add to the new position.
  placedAt_ = GetObject().LocalPosition();
  Place();
}

// Only the difference from the anchors' span is stored, so a stretched rectangle still grows and
// shrinks with its parent afterwards.
void Rect::SetSize(Vec2 size) { SetExtraSize(size - AnchorArea().Size()); }
void Rect::SetWidth(float width) { SetExtraSize({width - AnchorArea().Size().x, extraSize_.y}); }
void Rect::SetHeight(float height) { SetExtraSize({extraSize_.x, height - AnchorArea().Size().y}); }

void Rect::SetExtraSize(Vec2 extra) {
  extraSize_ = extra;
  Place();
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets of 10 and -10 give an extra size of -20 and, at pivot 0.5, a position of 10 - 10 = 0.
  // The size is set directly because the next call places the rectangle.
  extraSize_ = max - min;
  SetAnchoredPosition(min + extraSize_ * pivot_);
}

// In the parent's local space, as the child's local position is. Only the direct parent is asked,
// which is why OnAttached gives a grouping object a rectangle first.
Area Rect::AnchorArea() const {
  const Ref<Object> parent = GetObject().Parent();
  const Ref<Rect> above = parent ? parent->Find<Rect>() : nullptr;
  const Area area = above ? above->LocalArea() : Area();
  return {area.At(anchorMin_), area.At(anchorMax_)};
}

void Rect::Place() {
  Object& object = GetObject();
  const Area anchors = AnchorArea();
  // Must come before placedAt_ changes, as the drift is measured from it. If the object was placed
  // at 50 and has been moved to 60, at_ grows by 10 here and the position below comes out as 60
  // again.
  at_ = AnchoredPosition();
  placedAt_ = anchors.At(pivot_) + at_;
  size_ = anchors.Size() + extraSize_;
  object.SetLocalPosition({placedAt_, object.LocalPosition().z});

  // Children are laid out in local space, so a mere move carries them along; only a new size or
  // pivot needs them placed again.
  if (std::exchange(childrenPlacedIn_, LocalArea()) == LocalArea()) return;
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (const Ref<Rect> child = object.Child(i)->Find<Rect>()) child->Place();
  }
}

std::optional<Vec2> Rect::ScreenToLocal(Vec2 screen, const Camera* camera) const {
  constexpr double kEdgeOn = 1e-12;
  const Ray ray = camera ? camera->RayThrough(screen) : Ray{Vec3(screen, 0), kForward};
  const WorldPose& pose = GetObject().World();

  // Cramer's rule for x * axes[0] + y * axes[1] = offset + t * direction.
  const glm::dvec3 offset = glm::dvec3(ray.origin) - pose.position;
  // The triple product with the ray's direction; the unknown t drops out of it, which leaves x and
  // y to solve for.
  const auto volume = [&](const glm::dvec3& a, const glm::dvec3& b) {
    return glm::dot(glm::cross(a, b), glm::dvec3(ray.direction));
  };
  const double whole = volume(pose.axes[0], pose.axes[1]);
  // Zero when the ray runs along the plane or an axis has no length, when the divisions below have
  // no answer.
  if (std::abs(whole) < kEdgeOn) return std::nullopt;
  return Vec2(volume(offset, pose.axes[1]) / whole, volume(pose.axes[0], offset) / whole);
}

std::optional<Vec2> Rect::ScreenToLocal(Vec2 screen) const { return ScreenToLocal(screen, CameraOver(GetObject())); }

Vec2 Rect::LocalToScreen(Vec2 local) const {
  const Vec3 world = GetObject().ToWorld({local, 0});
  const Camera* camera = CameraOver(GetObject());
  return camera ? camera->WorldToScreen(world) : world;
}

}  // namespace fathom
