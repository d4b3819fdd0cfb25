#pragma once

#include <functional>

#include "movement/input/StickGestures.h"
#include "platform/core/Enum.h"
#include "platform/widgets/PointerEvent.h"
#include "platform/widgets/Widget.h"

namespace fathom {

class Canvas;

FATHOM_ENUM(AxisOptions, Both, Horizontal, Vertical);

/// The on-screen stick that steers the player's fish. It turns a finger into a deflection, measured in radii of its
/// base, and reports presses, releases, clicks and slashes.
class Joystick : public Widget, public PressListener, public DragListener {
 public:
  /// The stick outlives the run, so a callback holds its fish by a `Ref`.
  using Callback = std::function<void(Vec2)>;

  static void Describe(Schema<Joystick>& schema);

  // An axis that snaps reads -1, 0 or 1.
  float Horizontal() const;
  float Vertical() const;
  Vec2 Direction() const { return {Horizontal(), Vertical()}; }
  Vec2 DirectionNormalized() const { return Normalized(Direction()); }
  float HorizontalNormalized() const { return Horizontal() / handleRange; }
  float VerticalNormalized() const { return Vertical() / handleRange; }
  float XJoyValue() const { return Horizontal(); }
  float YJoyValue() const { return Vertical(); }
  float XJoyValueNormalized() const { return HorizontalNormalized(); }
  float YJoyValueNormalized() const { return VerticalNormalized(); }
  /// 0 at rest and 1 at the rim.
  float InputedRPer() const { return Length(Direction()) / handleRange; }
  bool IsDragging() const { return bDragging; }

  virtual Vec2 CurrentJoyCenterPosOnScreen() const { return BaseRect().AnchoredPosition(); }
  Area BackGroundScreenRect() const;
  Rect& BaseRect() const { return GetRect(); }

  float HandleRange() const { return handleRange; }
  void SetHandleRange(float range) { handleRange = std::abs(range); }
  float DeadZone() const { return deadZone; }
  void SetDeadZone(float zone) { deadZone = std::abs(zone); }

  void SetBackGround2ScreenPos(Vec2 screenPos);
  /// A screen point as an anchored position of the base; zero when it can't be converted.
  Vec2 ScreenPointToAnchoredPosition(Vec2 screenPos) const;

  /// The warm-up: full left for 0.2 s, which end even if the stick is hidden meanwhile.
  void Init2DoOnDrag();
  virtual void ClearJoyInputBeforeSet2Disable() { Center(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) final;
  void OnPointerUp(const PointerEvent& event) override;

  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;

  Callback kStartPressOnCallBack;  // with the input
  Callback kReleaseCallBack;       // with the direction just before the release
  Callback kClickCallBack;         // with the screen position
  Callback kFunSlash;              // with the travel in pixels

 protected:
  void OnAttached(Keep keep) override;
  void OnStarted() override;

  /// Applies the dead zone and the rim to the input.
  virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);

  Ref<Rect> background;  // the base

 private:
  Ref<Canvas> EnclosingCanvas() const;
  Vec2 Radius() const { return background->Size() / 2.0f; }
  void Deflect(Vec2 deflection);
  void Init2DoOnDragStep2() { Center(); }
  void Center();
  float Snap(float value, AxisOptions axis) const;

  float handleRange = 1.0f;  // the knob's travel, in radii
  float deadZone = 0.0f;     // radii
  Ref<Rect> handle;          // the knob, a child of the base
  Ref<Canvas> canvas;

  Vec2 input{0};
  bool bDragging = false;
  StickGestures gestures_;
};

/// A stick whose base stays where it was placed.
class FixedJoystick : public Joystick {};

}  // namespace fathom
