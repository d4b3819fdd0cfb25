/*
 * Registers the shared tuning values with the schema, adds the game's object tags and computes the
 * aspect ratios of the screen and the interface. The tags are added during static initialisation
 * and need no component. The component publishes itself on creation, so code that reads tuning
 * values through the shared instance must run after that. When the load event arrives, it only
 * writes a log line.
 */
#include "foundation/PublicConst.h"

#include "app/events/AppEvents.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/input/Screen.h"
#include "platform/scene/Tags.h"

namespace fathom {
namespace {

constexpr float kPadding = 0.0001f;  // keeps a ratio finite when a size is 0

// Nothing reads this variable; it exists so that its initialiser runs, hence the attribute. The
// tag names are compile-time constants, so they are ready whatever the order of static
// initialisation. A tag constant new to the header has to be listed here as well to be added.
[[maybe_unused]] const bool kTagged =
    Tags::Add({PublicConst::cStrTag_Enemy, PublicConst::cStrTag_MapRoot, PublicConst::cStrTag_MapTagPlayerBornPostion,
               PublicConst::cStrTag_AppSection, PublicConst::cStrTag_UISection, PublicConst::cStrTag_Player,
               PublicConst::cStrTag_MainPlayerRoot, PublicConst::cStrTag_ETPPool, PublicConst::cStrTag_BTBullet,
               PublicConst::cStrTag_CheckerWaterConnectGround, PublicConst::cStrTag_FCRoleWaterAir,
               PublicConst::cStrTag_DestructibleOBS, PublicConst::cStrTag_3DAudioSource});

}  // namespace

FATHOM_REGISTER(PublicConst);

void PublicConst::Describe(Schema<PublicConst>& schema) {
  // The strings are the names by which the schema knows the members, so they are separate from the
  // C++ names: renaming a member doesn't require a change to its string.
  schema.Field("ciGameCurrentVerison", &PublicConst::ciGameCurrentVerison);
  schema.Field("cfBulletTimeBaseDltBy", &PublicConst::cfBulletTimeBaseDltBy);
  schema.Field("cfPostionChangerDltBy", &PublicConst::cfPostionChangerDltBy);
  schema.Field("cfSpeedChangerDltBy", &PublicConst::cfSpeedChangerDltBy);
  schema.Field("cfAnimationChangerDltBy", &PublicConst::cfAnimationChangerDltBy);
  schema.Field("cfSpeedBWhenBulletTimeNearAttack", &PublicConst::cfSpeedBWhenBulletTimeNearAttack);
  schema.Field("cfBulletTimeLen", &PublicConst::cfBulletTimeLen);
  schema.Field("fYOfTheBiggestOfTheWorld", &PublicConst::fYOfTheBiggestOfTheWorld);
  schema.Field("fClickCacheValidTimeLen", &PublicConst::fClickCacheValidTimeLen);
  schema.Field("fClickHoldTimeLenMax", &PublicConst::fClickHoldTimeLenMax);
  schema.Field("fClickHoldTimeLenMin", &PublicConst::fClickHoldTimeLenMin);
  schema.Field("fAbsClickDistanceMax", &PublicConst::fAbsClickDistanceMax);
  schema.Field("kUIWidthHeightBaseSize", &PublicConst::kUIWidthHeightBaseSize);
  schema.Field("cfSlashHoldTimeLenMax", &PublicConst::cfSlashHoldTimeLenMax);
  schema.Field("cfSlashHoldTimeLenMin", &PublicConst::cfSlashHoldTimeLenMin);
  schema.Field("cfSlashAbsDistancePixMin", &PublicConst::cfSlashAbsDistancePixMin);
  schema.Field("cfHoldSlashCountTimeSingleDrag", &PublicConst::cfHoldSlashCountTimeSingleDrag);
  schema.Field("cfSlashAbsDistancePixMinForHoldScreenCheck", &PublicConst::cfSlashAbsDistancePixMinForHoldScreenCheck);
  schema.Field("cfSlashAbsAngleForHoldSlash", &PublicConst::cfSlashAbsAngleForHoldSlash);
  schema.Field("cfMoveXStartLeft", &PublicConst::cfMoveXStartLeft);
  schema.Field("cfMoveXStartRight", &PublicConst::cfMoveXStartRight);
  schema.Field("bJoyUseDynamicalSpeedRule", &PublicConst::bJoyUseDynamicalSpeedRule);
  schema.Field("fJoySpeedControler_B", &PublicConst::fJoySpeedControler_B);
  schema.Field("fJoySpeedControler_A", &PublicConst::fJoySpeedControler_A);
  schema.Field("fJoySpeedControler_C", &PublicConst::fJoySpeedControler_C);
  schema.Field("bUseJoyControlerMask", &PublicConst::bUseJoyControlerMask);
  schema.Field("fUseDynamicJoyWidth", &PublicConst::fUseDynamicJoyWidth);
}

// Whatever type the screen's sizes have, the padding makes this a floating-point division. In
// whole numbers, 1080 by 1920 would come out as 0.
float PublicConst::CurrentScreenWidthDivHeight() { return (Screen::kWidth + kPadding) / Screen::kHeight; }

float PublicConst::CurrentScreenHeightDivWidth() { return (Screen::kHeight + kPadding) / Screen::kWidth; }

float PublicConst::UIWidthDivHeightBase() const {
  // Padding both sizes hardly moves the ratio, as 9 by 16 gives about 0.562503 instead of 0.5625,
  // and two sizes of 0 give 1.
  return (kUIWidthHeightBaseSize.x + kPadding) / (kUIWidthHeightBaseSize.y + kPadding);
}

// The reciprocal of `UIWidthDivHeightBase()`, up to rounding, because both pad the same two sizes:
// 9 by 16 gives about 1.7778 here.
float PublicConst::UIHeightDivWidthBase() const {
  return (kUIWidthHeightBaseSize.y + kPadding) / (kUIWidthHeightBaseSize.x + kPadding);
}

// Replaces both thresholds at run time. The caller keeps left below right, as in the defaults of
// -0.15 and 0.15; the values are neither reordered nor clamped.
void PublicConst::SetMoveXParemeter(float left, float right) {
  cfMoveXStartLeft = left;
  cfMoveXStartRight = right;
}

void PublicConst::OnCreated() { PublishInstance(); }

void PublicConst::OnStarted() { AddRegeistID<E_LoadDataFinished>(&PublicConst::OnGameDataLoaded); }

void PublicConst::OnGameDataLoaded() { Log::Info("OnGameDataLoaded~~摇杆,滑屏参数读取完成"); }

}  // namespace fathom
