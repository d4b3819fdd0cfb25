#pragma once

#include <optional>

#include "platform/widgets/PointerEvent.h"
#include "platform/widgets/Widget.h"

namespace fathom {

/// A window on something larger, which follows the finger, coasts on when flung and springs back from beyond its ends,
/// all in real time. The content's parent is the view, and a `Mask` there hides the rest.
/// A `DragListener` on the same object hears the drags too.
class ScrollView : public Widget, public DragListener {
 public:
  static void Describe(Schema<ScrollView>& schema);

  /// By default the first child.
  Rect& GetContent() const;

  /// From 0 with the content's left or bottom end in view, to 1 with the other. Setting one stops the coasting.
  float HorizontalPosition() const { return Position(0); }
  float VerticalPosition() const { return Position(1); }
  void SetHorizontalPosition(float position) { SetPosition(0, position); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }

  void OnGrabbed(const PointerEvent&) override { velocity_ = {}; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  struct Grip {
    int pointer;
    Vec2 offset;    // from the finger to where the content would be if its ends didn't hold it back
    Vec2 lastSeen;  // the content's place a frame ago
  };

  void OnAttached(Keep keep) override;
  void OnLateFrameUpdate() override;

  Rect& View() const { return Rect::Of(*GetContent().GetObject().Parent()); }
  Vec2 Place() const { return GetContent().GetObject().LocalPosition(); }
  void MoveTo(Vec2 place);
  /// The places between which the content covers the view.
  Area Travel() const;
  float Position(int axis) const;
  void SetPosition(int axis, float position);
  void Coast(float step);

  Ref<Rect> content_;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool inertia_ = true;
  std::optional<Grip> grip_;
  Vec2 velocity_;
};

}  // namespace fathom
