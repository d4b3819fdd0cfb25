/*
 * Runs one floating number from its first placement until it returns to the pool.
 * `EnemyTakeDamageDisPlay` places it and starts the animation for its mode; `OnUpdate` then moves
 * it each frame, and the end of the animation hands it back to `UIFontHeadFloatManger`. Since
 * units are reused, `OnDisabled` clears what one showing leaves behind.
 */
#include "ui/hud/UIFontFloatControlUnit.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Text.h"
#include "ui/hud/ScreenPoint.h"
#include "ui/hud/UIFontHeadFloatManger.h"

namespace fathom {
namespace {

constexpr int kScatter = 10;  // world units to either side

}  // namespace

FATHOM_REGISTER(UIFontFloatControlUnit);

void UIFontFloatControlUnit::Describe(Schema<UIFontFloatControlUnit>& schema) {
  schema.Field("kFontFloatKind", &UIFontFloatControlUnit::kFontFloatKind);
  schema.Field("theText", &UIFontFloatControlUnit::theText).NotEmpty();  // it shows the number
  schema.Field("initScale", &UIFontFloatControlUnit::initScale);
  schema.Field("enlarge", &UIFontFloatControlUnit::enlarge);
  schema.Field("duration", &UIFontFloatControlUnit::duration);
  schema.Field("mode", &UIFontFloatControlUnit::mode);
  schema.Field("moveEase", &UIFontFloatControlUnit::moveEase);
  schema.Field("random", &UIFontFloatControlUnit::random);
  schema.Field("xSpeed", &UIFontFloatControlUnit::xSpeed);
  schema.Field("ySpeed", &UIFontFloatControlUnit::ySpeed);
}

void UIFontFloatControlUnit::EnemyTakeDamageDisPlay(int value, Vec3 worldPoint) {
  // Saved before the scatter, so the sideways shift affects only the first placement; `OnUpdate`
  // works from the true point.
  eatenPosition = worldPoint;
  if (random) worldPoint.x += static_cast<float>(Random::Int(-kScatter, kScatter));
  clearance_.Forget();
  PlaceAt(ScreenPointOf(worldPoint));
  DamageTextMove(value);
}

void UIFontFloatControlUnit::OnUpdate() { PlaceAt(CalculateFinalPos()); }

// Only units ahead of this one in `InFlight` count as earlier, so the loop stops at itself. Two
// numbers therefore never push each other back and forth.
void UIFontFloatControlUnit::PlaceAt(Vec2 wanted) {
  std::vector<const ClearOfTheFish*> before;
  if (const auto manager = UIFontHeadFloatManger::kInstance()) {
    for (const UIFontHeadFloatManger::Unit& unit : manager->InFlight()) {
      if (unit == this) break;
      before.push_back(&unit->clearance_);
    }
  }
  rectTransform->SetAnchoredPosition(clearance_.Place(*rectTransform, wanted, before));
}

Vec2 UIFontFloatControlUnit::GetRenderLocationForTarget() const { return ScreenPointOf(eatenPosition); }

void UIFontFloatControlUnit::OnDisabled() {
  drift_ = Vec2(0);
  clearance_.Forget();
  xSpeed = std::abs(xSpeed);
  if (!theText) return;
  // `EnlargedText` adds to the current scale, so without this reset the text would grow with each
  // reuse.
  theText->GetObject().SetLocalScale(Vec3(1));
  theText->SetText("");
}

// `rectTransform` is set only when there is a text, and `PlaceAt` relies on it.
void UIFontFloatControlUnit::InitIheText() {
  if (!theText) return Log::Error("伤害字体初始化失败");
  rectTransform = &Rect::Of(GetObject());
}

// The drift adds up in screen pixels: at the default speeds, a frame of 0.02 seconds adds 1 across
// and 2 up. The sea point is projected anew each time, so the number stays with its place when the
// camera moves.
Vec2 UIFontFloatControlUnit::CalculateFinalPos() {
  drift_ += Vec2(xSpeed, ySpeed) * Time::Delta();
  return GetRenderLocationForTarget() + drift_;
}

void UIFontFloatControlUnit::DamageTextMove(int value) {
  theText->SetText(ToText(value));
  // Completion is what returns the unit to the pool, so every display mode must give back a tween
  // that ends.
  Display().OnComplete(this, [this] { UIFontHeadFloatManger::kInstance()->RecoveryFontFloat(kFontFloatKind, this); });
}

TweenHandle UIFontFloatControlUnit::Display() {
  switch (mode) {
    case DisplayMode::SmallToLarge: return SmallToLargeDisplay();
    case DisplayMode::LargeToSmall: return LargeToSmallDisplay();
    case DisplayMode::Shake: return ShakeDisplay();
    case DisplayMode::Default: break;
  }
  return DefaultDisplay();
}

// Nothing is animated; the wait only delays completion by `duration`.
TweenHandle UIFontFloatControlUnit::DefaultDisplay() { return Tween::Sequence(this).Wait(duration); }

TweenHandle UIFontFloatControlUnit::SmallToLargeDisplay() {
  // The amount is relative: from scale 1, with `initScale` 0.5 and `enlarge` 2, the text grows to
  // 2.
  return Tween::Scale(theText->GetObject(), initScale * enlarge, duration).Relative().Eased(moveEase);
}

// The text jumps to the larger size and shrinks to `initScale` itself: with `initScale` 1 and
// `enlarge` 0.5, from 1.5 to 1.
TweenHandle UIFontFloatControlUnit::LargeToSmallDisplay() { return Tween::Scale(EnlargedText(), initScale, duration); }

TweenHandle UIFontFloatControlUnit::ShakeDisplay() { return Tween::ShakePosition(EnlargedText(), Shake{}, duration); }

Object& UIFontFloatControlUnit::EnlargedText() {
  Object& text = theText->GetObject();
  text.SetLocalScale(text.LocalScale() + initScale * enlarge);
  return text;
}

}  // namespace fathom
