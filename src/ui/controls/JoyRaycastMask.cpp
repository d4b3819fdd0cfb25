/*
 * Lays the walls round the opening once, at creation, and from then on follows scene loads: a
 * fight scene shows the root and gives the stick its idle position, any other scene hides it. That
 * position is the opening's anchored position plus the idle picture's own.
 */
#include "ui/controls/JoyRaycastMask.h"

#include <utility>

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "movement/input/VariableJoystick.h"
#include "platform/content/Schema.h"
#include "platform/widgets/Image.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {
namespace {

// A child of the opening, and the unit direction from the centre in which it is moved.
struct Wall {
  std::string_view name;
  Vec2 side;
};

constexpr Wall kWalls[] = {{"Up", {0, 1}}, {"Down", {0, -1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};

}  // namespace

FATHOM_REGISTER(JoyRaycastMask);

void JoyRaycastMask::Describe(Schema<JoyRaycastMask>& schema) {
  schema.Base<UIWindow>();
  schema.Field("kSamplePositionYReferendeTrans", &JoyRaycastMask::kSamplePositionYReferendeTrans);
}

void JoyRaycastMask::AddjusstMySizedPos() {
  // All four are looked up before one is moved, so a missing wall leaves the others where they
  // were.
  for (const Wall& wall : kWalls) {
    if (!opening_->FindChild(wall.name)) return;
  }
  const Vec2 halfSize = Rect::Of(*opening_).Size() / 2.0f;
  // For an opening of 800 by 600, Left goes to (-400, 0) and Up to (0, 300).
  for (const Wall& wall : kWalls) Rect::Of(*opening_->FindChild(wall.name)).SetAnchoredPosition(wall.side * halfSize);
}

void JoyRaycastMask::RefreshAddjustedSamplePosition() {
  // The flag is raised even when there is no reference object, so one supplied after the first
  // call is not used.
  if (std::exchange(bRefreshAddjustedSamplePositioned, true) || !kSamplePositionYReferendeTrans) return;
  Rect& place = Rect::Of(*kJoyDefaultPosition);
  const float x = place.AnchoredPosition().x;
  kJoyDefaultPosition->SetParent(kSamplePositionYReferendeTrans);
  place.SetAnchoredPosition({0, 0});
  // The detour relies on SetParent keeping the picture's place on screen: its anchored y is then
  // the reference's height as seen from the opening. The x saved earlier is put back.
  kJoyDefaultPosition->SetParent(opening_);
  place.SetAnchoredPosition({x, place.AnchoredPosition().y});
}

Vec2 JoyRaycastMask::JoyDefaultPositionOnScreen() {
  RefreshAddjustedSamplePosition();
  return Rect::Of(*opening_).AnchoredPosition() + Rect::Of(*kJoyDefaultPosition).AnchoredPosition();
}

void JoyRaycastMask::InitJoySamplePos() {
  const Ref<VariableJoystick> stick = UIFunctionManager::kInstance()->MyJoyStickAsVariableJoystick();
  if (!stick) return;
  stick->SetUseMyJoySample(true);
  stick->SetMyJoySample2ScreenPos(JoyDefaultPositionOnScreen());
  stick->SetSampleStatus(true);
}

void JoyRaycastMask::OnCreated() {
  UIWindow::OnCreated();
  root_ = GetObject().FindChild("Root");
  opening_ = root_->FindChild("TestImage");
  kJoyDefaultPosition = opening_->FindChild("JoyPosition");
  AddjusstMySizedPos();
  // Only the picture is switched off. The object stays active, because the walls are its children.
  opening_->Find<Image>()->SetEnabled(false);
  AddRegeistID(&JoyRaycastMask::OnSceneLoaded);
}

void JoyRaycastMask::OnSceneLoaded(const E_LoadedGameLevelSuccessful& event) {
  const bool inRun = GameSceneManager::IfIndexForGameFight(event.iSceneIndex);
  root_->SetActive(inRun);
  if (inRun) InitJoySamplePos();
}

}  // namespace fathom
