#pragma once

#include <string_view>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/Math.h"

namespace fathom {

/// The values that the whole game shares. The fixed ones are static. The tuning values are authored on the one
/// component in the start scene, and are read through `kInstance()`.
class PublicConst : public EventIDDestroierAndRecorder, public Singleton<PublicConst> {
 public:
  static constexpr int ciFrameRate = 60;
  static constexpr int ciReferenceScreenWidth = 1080;
  static constexpr int ciReferenceScreenHeight = 1920;
  static constexpr int ci100 = 100;
  static constexpr int ci10000 = 10000;

  // The bool parameters of the start-up graph.
  static constexpr std::string_view cStr_PreStartOver = "PreStartOver";
  static constexpr std::string_view cStr_UpdatingOver = "UpdatingOver";

  // The stick.
  static constexpr float cfMoveStartMinXYValueABS = 0.075f;  // the dead zone of an axis
  static constexpr float cfMiddleRunFloat = 0.0f;
  static constexpr float cfLefteRunFloat = -1.0f;
  static constexpr float cfRighteRunFloat = 1.0f;

  // Object names and tags.
  static constexpr std::string_view cStrPoolObjectFatherSectionName = "ObjectPoolsSection";
  static constexpr std::string_view cStrTag_Enemy = "Enemy";
  static constexpr std::string_view cStrTag_MapRoot = "MapRoot";
  static constexpr std::string_view cStrTag_MapTagPlayerBornPostion = "MapTagPlayerBornPostion";
  static constexpr std::string_view cStrTag_AppSection = "AppSection";
  static constexpr std::string_view cStrTag_UISection = "UISection";
  static constexpr std::string_view cStrTag_Player = "Player";
  static constexpr std::string_view cStrTag_MainPlayerRoot = "MainPlayerRoot";
  static constexpr std::string_view cStrTag_ETPPool = "ETPPool";
  static constexpr std::string_view cStrTag_BTBullet = "BTBullet";
  static constexpr std::string_view cStrTag_CheckerWaterConnectGround = "CheckerWaterConnectGround";
  static constexpr std::string_view cStrTag_FCRoleWaterAir = "FCRoleWaterGround";
  static constexpr std::string_view cStrTag_DestructibleOBS = "DestructibleOBS";
  static constexpr std::string_view cStrTag_3DAudioSource = "3DAudioSource";

  // Layers.
  static constexpr std::string_view cStrLayer_Ground = "Ground";
  static constexpr std::string_view cStrLayer_Checker = "Checker";
  static constexpr std::string_view cStrLayer_Obstacles = "Obstacles";
  static constexpr std::string_view cStrLayer_BulletTargets = "BulletTargets";
  static constexpr std::string_view cStrLayer_BulletTargetPlayer = "BulletTargetPlayer";
  static constexpr std::string_view cStrLayer_Default = "Default";
  static constexpr std::string_view cStrLayer_UI = "UI";
  static constexpr std::string_view cStrLayer_Bullet = "Bullet";
  static constexpr std::string_view cStrLayer_Player = "Player";
  static constexpr std::string_view cStrLayer_Enemy = "Enemy";
  static constexpr std::string_view cStrLayer_SpecialCharacter = "SpecialCharacter";
  static constexpr std::string_view cStrLayer_TopShow = "TopShow";
  static constexpr std::string_view cStrLayer_RoleCollider = "RoleCollider";
  static constexpr std::string_view cStrLayer_LeaveWaterCollider = "LeaveWaterCollider";

  static void Describe(Schema<PublicConst>& schema);

  static Vec2 ReferenceResolution() { return {ciReferenceScreenWidth, ciReferenceScreenHeight}; }

  // The aspect of the screen, the one that the interface is laid out for, and the first divided by the second.
  static float CurrentScreenWidthDivHeight();
  static float CurrentScreenHeightDivWidth();
  float UIWidthDivHeightBase() const;
  float UIHeightDivWidthBase() const;
  float CurrentWHDivBaseWH() const { return CurrentScreenWidthDivHeight() / UIWidthDivHeightBase(); }
  float CurrentHWDivBaseHW() const { return CurrentScreenHeightDivWidth() / UIHeightDivWidthBase(); }

  void SetMoveXParemeter(float left, float right);

  int ciGameCurrentVerison = 10;  // of the save record

  // Bullet time: factors, and its length in seconds.
  float cfBulletTimeBaseDltBy = 0.15f;
  float cfPostionChangerDltBy = 0.15f;
  float cfSpeedChangerDltBy = 0.15f;
  float cfAnimationChangerDltBy = 0.15f;
  float cfSpeedBWhenBulletTimeNearAttack = 1.2f;
  float cfBulletTimeLen = 3.0f;

  float fYOfTheBiggestOfTheWorld = 9999.0f;

  // A click, in seconds of real time and screen pixels.
  float fClickCacheValidTimeLen = 1.0f;
  float fClickHoldTimeLenMax = 0.7f;
  float fClickHoldTimeLenMin = 0.015f;
  float fAbsClickDistanceMax = 4.0f;

  Vec2 kUIWidthHeightBaseSize{9.0f, 16.0f};  // the aspect that the interface is laid out for

  // A slash, and one drag of a slash while holding, in the same units.
  float cfSlashHoldTimeLenMax = 0.15f;
  float cfSlashHoldTimeLenMin = 0.035f;
  float cfSlashAbsDistancePixMin = 200.0f;
  float cfHoldSlashCountTimeSingleDrag = 0.2f;
  float cfSlashAbsDistancePixMinForHoldScreenCheck = 150.0f;
  float cfSlashAbsAngleForHoldSlash = 10.0f;  // degrees

  // The stick.
  float cfMoveXStartLeft = -0.15f;
  float cfMoveXStartRight = 0.15f;
  bool bJoyUseDynamicalSpeedRule = true;
  float fJoySpeedControler_B = 24.0f;
  float fJoySpeedControler_A = 0.0f;
  float fJoySpeedControler_C = 2.0f;
  bool bUseJoyControlerMask = false;
  float fUseDynamicJoyWidth = 300.0f;  // of its reaction mask, in pixels

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnGameDataLoaded();
};

}  // namespace fathom
