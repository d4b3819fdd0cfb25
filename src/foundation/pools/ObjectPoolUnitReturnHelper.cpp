/*
 * Counts down a clone's life and sends the clone back when it runs out. ActivateSelf sets the
 * life, OnUpdate takes the steps off it, and both expiry and InactivateSelf end in ReturnSelf. A
 * registry keyed by SID makes a helper findable from its creation to its destruction.
 */
#include "foundation/pools/ObjectPoolUnitReturnHelper.h"

#include "foundation/containers/SimpleObjectContainer.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"

namespace fathom {
namespace {

constexpr float kShortestLife = 0.001f;

auto& skReturnnerObjectManager() { return Global<SimpleObjectContainer<ObjectPoolUnitReturnHelper>>(); }

}  // namespace

FATHOM_REGISTER(ObjectPoolUnitReturnHelper);

bool ObjectPoolUnitReturnHelper::AddSingleRetunnerObject(Ref<ObjectPoolUnitReturnHelper> helper) {
  return helper && skReturnnerObjectManager().AddObject(helper, helper->MySID());
}

void ObjectPoolUnitReturnHelper::RemoveSingleRetunnerObject(int sid) { skReturnnerObjectManager().RemoveObject(sid); }

Ref<ObjectPoolUnitReturnHelper> ObjectPoolUnitReturnHelper::FindRegistered(int sid) {
  return skReturnnerObjectManager().FindObject(sid);
}

void ObjectPoolUnitReturnHelper::ActivateSelf(float seconds) {
  if (SelfActived()) return Log::Warning("重复调用 ActivateSelf 出错%……&*（U）");
  if (seconds < 0) Log::Warning("ActivateSelf 出错%……&*（U）");
  // A negative life would read as idle in SelfActived, so it becomes a very short one that the
  // countdown can still end.
  life_ = seconds < 0 ? kShortestLife : seconds;
}

bool ObjectPoolUnitReturnHelper::OnUpdate(float step) {
  if (!SelfActived()) return false;
  life_ -= step;
  // A life of 1 with steps of 0.5 stands at 0 after two steps and is still in use; the third makes
  // it -0.5 and returns the clone.
  if (life_ >= 0) return true;
  ReturnSelf();
  return false;
}

void ObjectPoolUnitReturnHelper::InactivateSelf() {
  if (SelfActived()) ReturnSelf();
}

void ObjectPoolUnitReturnHelper::ReturnSelf() {
  // Made idle first, so that a callback in OnBeforeReturn that calls InactivateSelf doesn't start
  // a second return.
  life_ = kIdle;
  OnBeforeReturn();
  OnReturnSelf2Pool();
}

void ObjectPoolUnitReturnHelper::OnBeforeReturn() {
  if (!OnReturn2Pool2DoInAdditionalParemeter) return;
  OnReturn2Pool2DoInAdditionalParemeter(AdditionalParemeterForBortherComponentTimeScaleChangedAnnouncer);
}

void ObjectPoolUnitReturnHelper::OnDestroyed() {
  ObjPoolUnitBridge::OnDestroyed();
  RemoveSingleRetunnerObject(MySID());
}

}  // namespace fathom
