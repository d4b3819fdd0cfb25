/*
 * Checks on creation for a scaler, a Rect and the right match mode, and stops with a log entry at
 * the first that fails. Otherwise it computes a rescaled x that goes into the log alone.
 */
#include "ui/parts/UIUnitAutoAddjustPosBYWH.h"

#include "foundation/PublicConst.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/widgets/Canvas.h"

namespace fathom {
namespace {

constexpr float kMatchesHeightAbove = 0.95f;

}  // namespace

FATHOM_REGISTER(UIUnitAutoAddjustPosBYWH);

void UIUnitAutoAddjustPosBYWH::Describe(Schema<UIUnitAutoAddjustPosBYWH>& schema) {
  schema.Field("kMyRootCanvasScaler", &UIUnitAutoAddjustPosBYWH::kMyRootCanvasScaler);
}

void UIUnitAutoAddjustPosBYWH::OnCreated() {
  if (!kMyRootCanvasScaler) return Log::Error("kMyRootCanvasScaler 为空");
  const Ref<Rect> rect = GetObject().Find<Rect>();
  if (!rect) return Log::Error("UIUnitAutoAddjustPosBYWH ==null:{}", GetObject().Name());
  if (kMyRootCanvasScaler->MatchMode() != ScreenMatch::WidthOrHeight) {
    return Log::Error("MatchWidthOrHeight ==error:{}", GetObject().Name());
  }

  const Vec2 at = rect->AnchoredPosition();
  const bool matchesHeight = kMyRootCanvasScaler->Match() > kMatchesHeightAbove;
  // With the scaler matching height, an x of 200 and a factor of 1.2 give 240. Otherwise x passes
  // through unchanged, as y does in both cases.
  const float x = matchesHeight ? at.x * PublicConst::kInstance()->CurrentHWDivBaseHW() : at.x;
  Log::Error("Src_ Pos:({:.2f}, {:.2f})Current pos:({:.2f}, {:.2f})", at.x, at.y, x, at.y);
}

}  // namespace fathom
