/*
 * Looks the stick up afresh for each question, so a stick that appears late or goes away needs no
 * upkeep here. Only the callbacks are set once, in OnStarted, so the stick must exist by then for
 * its clicks and slashes to reach the bus.
 */
#include "movement/input/InputControlerJoySticks.h"

#include "app/events/ControlEvents.h"
#include "foundation/PublicConst.h"
#include "movement/input/Joystick.h"
#include "platform/content/Schema.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {

FATHOM_REGISTER(InputControlerJoySticks);

Ref<Joystick> InputControlerJoySticks::Stick() {
  const Ref<UIFunctionManager> services = UIFunctionManager::kInstance();
  return services ? services->kMyJoyStick() : nullptr;
}

bool InputControlerJoySticks::IfJoySticksActivated() const {
  const Ref<Joystick> stick = Stick();
  return stick && stick->GetObject().IsActiveSelf();
}

void InputControlerJoySticks::SetJoyStickEnable(bool enable) {
  if (const Ref<Joystick> stick = Stick()) stick->GetObject().SetActive(enable);
}

bool InputControlerJoySticks::IfCouldUseJoySticksCurrentData() const {
  return IfXWork(kReadStick) || IfYWork(kReadStick);
}

bool InputControlerJoySticks::IfCouldUseJoySticksCurrentDataBeforeRelease(Vec2 direction) const {
  return IfXWork(direction.x) || IfYWork(direction.y);
}

Vec2 InputControlerJoySticks::GetJoySrcInput() const {
  const Ref<Joystick> stick = Stick();
  return stick ? stick->Direction() : Vec2();
}

bool InputControlerJoySticks::Counts(float limit, float stickValue) const {
  // The limit is either kReadStick or the value to test. A value from a stick lies between -1 and
  // 1, so anything below -99 means kReadStick: -100 tests the stick, while -0.3 tests 0.3 against
  // the minimum.
  const float value = limit < kReadStick + 1 ? stickValue : limit;
  return IfJoySticksActivated() && std::abs(value) >= PublicConst::cfMoveStartMinXYValueABS;
}

void InputControlerJoySticks::OnStarted() {
  const Ref<Joystick> stick = Stick();
  if (!stick) return;
  // The stick keeps these callbacks and may call them after this controller is gone, hence the
  // check of self.
  stick->kClickCallBack = [self = Ref(this)](Vec2 screenPos) {
    if (self) self->OnJoyClicked(screenPos);
  };
  stick->kFunSlash = [self = Ref(this)](Vec2 travel) {
    if (self) self->OnJoySlashed(travel);
  };
}

void InputControlerJoySticks::OnJoyClicked(Vec2 screenPos) { EventManager::Call(E_JoyClicked{screenPos}); }
void InputControlerJoySticks::OnJoySlashed(Vec2 travel) { EventManager::Call(E_JoySlashScreen{travel}); }

}  // namespace fathom
