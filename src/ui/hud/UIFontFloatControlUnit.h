#pragma once

#include "foundation/events/EventOwners.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "ui/hud/ClearOfTheFish.h"
#include "ui/hud/FontFloatKind.h"

namespace fathom {

class Rect;
class Text;

/// How a floating number makes its entrance.
FATHOM_ENUM(FontFloatDisplayMode, Default, SmallToLarge, LargeToSmall, Shake);

/// One number over a meal. It keeps to the place in the sea where the prey was, drifts up and aside from there, and
/// goes back to its pool when its animation is over.
class UIFontFloatControlUnit : public EventIDDestroierAndRecorder {
 public:
  using DisplayMode = FontFloatDisplayMode;

  static void Describe(Schema<UIFontFloatControlUnit>& schema);

  void EnemyTakeDamageDisPlay(int value, Vec3 worldPoint);
  /// Drifts by one frame.
  void OnUpdate();
  Vec2 GetRenderLocationForTarget() const;

  FONT_FLOAT_KIND kFontFloatKind{};

 private:
  void OnCreated() override { InitIheText(); }
  void OnDisabled() override;

  void InitIheText();
  Vec2 CalculateFinalPos();
  /// Puts it at `wanted`, or near it but clear of the fish and of the numbers shown before it.
  void PlaceAt(Vec2 wanted);
  void DamageTextMove(int value);

  TweenHandle Display();
  TweenHandle DefaultDisplay();
  TweenHandle SmallToLargeDisplay();
  TweenHandle LargeToSmallDisplay();
  TweenHandle ShakeDisplay();
  Object& EnlargedText();

  Ref<Text> theText;
  Vec3 initScale{0};
  float enlarge = 0;
  float duration = 0;
  DisplayMode mode = DisplayMode::Default;
  Ease moveEase = Ease::OutQuad;
  bool random = false;  // whether its first frame is shown off to one side
  float xSpeed = 50;    // pixels a second
  float ySpeed = 100;

  Ref<Rect> rectTransform;
  Vec3 eatenPosition{0};
  Vec2 drift_{0};
  ClearOfTheFish clearance_;
};

}  // namespace fathom
