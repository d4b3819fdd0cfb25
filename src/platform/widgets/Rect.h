#pragma once

#include <optional>

#include "platform/core/Area.h"
#include "platform/core/Enum.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Insets.h"

namespace fathom {

class Camera;

/// Where a rectangle holds on to its parent: at one of nine points, or stretched along an edge, a middle line or all of
/// it.
FATHOM_ENUM(Anchor, BottomLeft, Bottom, BottomRight, BottomEdge, Left, Center, Right, Across, TopLeft, Top, TopRight,
            TopEdge, LeftEdge, Upright, RightEdge, Fill);

/// A widget's rectangle, laid out against its parent's. The object's origin is the pivot, and the object's position and
/// the anchored position are two views of one place: moving either moves the other, also while the object is hidden.
class Rect : public Component {
 public:
  static void Describe(Schema<Rect>& schema);

  /// The object's rectangle. An object that has none gets one that fills its parent.
  static Rect& Of(Object& object);

  /// Anchors are fractions of the parent's rectangle, and the pivot a fraction of this one.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return at_ + Drift(); }
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size() const { return size_; }
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);

  /// How much larger the rectangle is than the span of its anchors. With the anchors together, that is its size.
  Vec2 ExtraSize() const { return extraSize_; }
  void SetExtraSize(Vec2 extra);

  /// From the lower left anchor to that corner, and from the upper right anchor to that one.
  Vec2 OffsetMin() const { return AnchoredPosition() - ExtraSize() * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + ExtraSize(); }
  void SetOffsets(Vec2 min, Vec2 max);

  /// In the object's own space.
  Area LocalArea() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }

  /// Where a screen point falls on the rectangle's plane; none if that is seen edge on or shrunk to nothing. Without a
  /// camera, as on an overlay canvas, world units are screen pixels.
  std::optional<Vec2> ScreenToLocal(Vec2 screen, const Camera* camera) const;

  /// These look through the camera of the canvas that the rectangle is on.
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
  Vec2 LocalToScreen(Vec2 local) const;
  Vec2 ScreenCenter() const { return LocalToScreen(LocalArea().Center()); }

 private:
  void OnAttached(Keep keep) override;

  void TakeAuthoredForm();
  Area AnchorArea() const;
  Vec2 Drift() const { return Vec2(GetObject().LocalPosition()) - placedAt_; }
  void Place();

  // The short form that content gives.
  std::optional<Anchor> anchor_;
  std::optional<Vec4> authoredAnchors_;
  std::optional<Vec2> authoredPivot_;
  std::optional<Vec2> authoredAt_;
  std::optional<Vec2> authoredSize_;
  Insets margin_;

  Vec2 anchorMin_{0};
  Vec2 anchorMax_{1};
  Vec2 pivot_{0.5f};
  Vec2 extraSize_;
  Vec2 at_;        // the anchored position when the rectangle was last placed...
  Vec2 placedAt_;  // ...and the local position then; whoever has moved the object since has moved both
  Vec2 size_;
  Area childrenPlacedIn_;
};

}  // namespace fathom
