/*
 * Places the marker, centres the chart on it and scales the window open and shut. Centring and
 * dragging both end in one clamp, so neither can scroll past the chart's edges. Enabling the
 * window sets the marker first, because centring reads its position. Growing and shrinking each
 * have their own tween handle: the pause is requested at the end of the first, and the resume
 * before the second starts and again on disabling.
 */
#include "ui/map/UIGuidingMap.h"

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/RoleEvents.h"
#include "foundation/utilities/UT_Helper.Geometry.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/PointerEvent.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "ui/framework/NamedSprite.h"

namespace fathom {
namespace {

constexpr float kLeastRatio = 0.0001f;

// Seconds of game time.
constexpr float kGrowTime = 0.15f;
constexpr float kGrownToPause = 0.01f;
constexpr float kSwellTime = 0.05f;
constexpr float kSwellHold = 0.03f;
constexpr float kShrinkTime = 0.125f;

constexpr float kSwell = 1.1f;  // its scale just before it shrinks away

}  // namespace

FATHOM_REGISTER(UIGuidingMap);

void UIGuidingMap::Describe(Schema<UIGuidingMap>& schema) {
  schema.Base<UIWindow>();
  schema.Field("bUseScallMax2Open", &UIGuidingMap::bUseScallMax2Open);
  schema.Field("bPauseGameWhenOnEnable", &UIGuidingMap::bPauseGameWhenOnEnable);
  schema.Field("fRatioMeter2Pix", &UIGuidingMap::fRatioMeter2Pix);
  schema.Field("kStartPosOfWorld", &UIGuidingMap::kStartPosOfWorld);
  schema.Field("kMapWHOfUI", &UIGuidingMap::kMapWHOfUI);
  schema.Field("bUseScallMin2Close", &UIGuidingMap::bUseScallMin2Close);
  schema.Operation("OnDragMapTotal", &UIGuidingMap::OnDragMapTotal);
  schema.Operation("OnClosePanDown", &UIGuidingMap::OnClosePanDown);
}

Vec3 UIGuidingMap::PosFromRealWorldCaculated() const {
  const Ref<RoleEatAttackLogic> fish = RoleEatAttackLogic::sMainRoleEatAttackLogic();
  return fish ? fish->MyLogicPostion() - kStartPosOfWorld : Vec3(0);
}

Vec2 UIGuidingMap::GetUIPosFromRealPosCaculated(Vec2 world) const {
  // The ratio is units per pixel, hence the division: at 4, a fish 400 units from the origin
  // stands about 100 pixels out. Its sign is ignored, and the small addend keeps a ratio of zero
  // from dividing by zero.
  return world / (std::abs(fRatioMeter2Pix) + kLeastRatio);
}

float UIGuidingMap::MapMaskWindowSizeW() const { return kGuidingRoot->Width(); }
float UIGuidingMap::MapMaskWindowSizeH() const { return kGuidingRoot->Height(); }

Vec4 UIGuidingMap::MapSectionUIRange() const {
  // A chart 3000 wide in a window 1000 wide overhangs by 2000, so x may run from -2000 to 0. A
  // chart smaller than its window has no overhang and stays pinned at 0.
  const Vec2 overhang = glm::max(kMapWHOfUI - kGuidingRoot->Size(), 0.0f);
  return {-overhang.x, 0, -overhang.y, 0};
}

void UIGuidingMap::RefreshPlayerPosOnMap() {
  if (!RoleEatAttackLogic::sMainRoleEatAttackLogic()) return;
  kPlayer->SetAnchoredPosition(GetUIPosFromRealPosCaculated(Vec2(PosFromRealWorldCaculated())));
}

void UIGuidingMap::RefreshMapSectionPosOfUI() {
  // In a window 1000 wide, a marker at x 700 asks for an offset of -200, which brings it to 500. A
  // marker at 100 asks for +400, which the clamp cuts to 0.
  Refrsh2SetMapSectionPosUIDetail(kGuidingRoot->Size() / 2.0f - kPlayer->AnchoredPosition());
}

void UIGuidingMap::Refrsh2SetMapSectionPosUIDetail(Vec2 offset) {
  kMapRoot->SetAnchoredPosition(UT_Helper::LimitSrcInRange(offset, MapSectionUIRange()));
}

void UIGuidingMap::OnDragMapTotal(const PointerEvent& drag) {
  Refrsh2SetMapSectionPosUIDetail(kMapRoot->AnchoredPosition() + drag.delta);
}

void UIGuidingMap::OnClosePanDown() {
  // The player's death calls this too, so it can arrive while the window is closed.
  if (!SelfActived()) return;
  if (!bUseScallMin2Close) return CloseSelf();
  if (closing_.IsRunning()) return;

  // Otherwise a close during the growth would be followed by the pause that the opening still has
  // pending.
  opening_.Kill();
  // The shrink runs on game time, so the game has to be resumed before it.
  AskForPause(false);
  closing_ = Tween::Sequence(this)
                 .Then(Tween::Scale(*kRoot, kSwell, kSwellTime))
                 .Wait(kSwellHold)
                 .Then(Tween::Scale(*kRoot, 0, kShrinkTime))
                 .Call([this] { CloseSelf(); });
}

void UIGuidingMap::OnCreated() {
  bSingletonThis = true;
  UIWindow::OnCreated();
  kRoot = GetObject().FindChild("Root");
  if (!kRoot) return Log::Error("UILoading ROOT ERROR~!");
  kGuidingRoot = kRoot->FindChild("GuidingRoot")->Find<Rect>();
  kMapRoot = kRoot->FindChild("GuidingRoot/MapRoot")->Find<Rect>();
  kPlayer = kRoot->FindChild("GuidingRoot/MapRoot/Player")->Find<Rect>();
  kPlayerImage = kPlayer->GetObject().Find<Image>();

  AddRegeistID([this](const E_BeforeCallLoadGameLevel& load) {
    // Loading another fight level does not close the chart here.
    if (!GameSceneManager::IfIndexForGameFight(load.iTargetSceneIndex)) CloseSelf();
  });
  AddRegeistID<E_MainPlayerEnterDeath>(&UIGuidingMap::OnClosePanDown);
  AddRegeistID([this](const E_MainRoleHeadICON& head) { SetNamedSprite(*kPlayerImage, head.kSpriteName); });
}

void UIGuidingMap::OnEnabled() {
  UIWindow::OnEnabled();
  RefreshPlayerPosOnMap();
  RefreshMapSectionPosOfUI();

  // A shrink leaves the scale at 0, so it is set even when the window opens without growing.
  kRoot->SetLocalScale(Vec3(bUseScallMax2Open ? 0.0f : 1.0f));
  if (!bUseScallMax2Open) return AskForPause(true);
  const auto pause = [this] { AskForPause(true); };
  opening_ = Tween::Sequence(this).Then(Tween::Scale(*kRoot, 1, kGrowTime)).Wait(kGrownToPause).Call(pause);
}

void UIGuidingMap::OnDisabled() {
  UIWindow::OnDisabled();
  // A tween left running could pause the game after the window has gone.
  opening_.Kill();
  closing_.Kill();
  AskForPause(false);
}

void UIGuidingMap::AskForPause(bool pause) const {
  if (bPauseGameWhenOnEnable) EventManager::Call(E_GamePauseResume{pause});
}

}  // namespace fathom
