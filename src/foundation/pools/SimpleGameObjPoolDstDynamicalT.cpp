/*
 * Counts down the lives of pooled clones in use. An announced clone is listed once, each frame's
 * pass hands it a scaled time step, and it drops off the list when it is destroyed, goes inactive
 * or is taken back in bulk. The static functions start and stop the time-scale follower that a
 * clone may carry.
 */
#include "foundation/pools/SimpleGameObjPoolDstDynamicalT.h"

#include <algorithm>
#include <utility>

#include "app/ClientApp.h"
#include "app/time/TimeScaleChangeAnnouncerBase.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {

void TimedPool::Describe(Schema<TimedPool>& schema) {
  schema.Base<AuthoredPool>();
  schema.Field("ObjPoolName", &TimedPool::ObjPoolName);
}

void TimedPool::OnBeforeObjectReturn2Pool2Do(Ref<Component> companion) {
  const auto follower = companion.As<TimeScaleChangeAnnouncerBase>();
  if (!follower) return;
  follower->OnBeforeReturn2Pool();
  if (follower->Regeisted()) follower->RegeistOrRemoveBulletTimeTriggered(false);
}

void TimedPool::StartFollowing(Ref<TimeScaleChangeAnnouncerBase> follower) {
  if (!follower) return;
  follower->SetDirectlyStartSpeedPer(ClientApp::CurrentGameTimeScale());
  follower->RegeistOrRemoveBulletTimeTriggered(true);
}

void TimedPool::OnSuccessfullyTriggered(Ref<ObjectPoolUnitReturnHelper> helper) {
  // A clone that went back and out again since the last pass is still listed.
  if (helper && std::ranges::find(MyUsingEffects, helper) == MyUsingEffects.end()) MyUsingEffects.push_back(helper);
}

void TimedPool::OnStarted() {
  if (SetUpUnder(ObjPoolName)) {
    Log::Info("EffectsManager 创建对象池成功:{}", ObjPoolName);
  } else {
    Log::Error("EffectsManager 创建对象池失败~！！{}", ObjPoolName);
  }
}

void TimedPool::OnUpdateAllUsingHelper() {
  // A frame of 0.02 s at a time scale of 0.5 gives each helper a step of 0.01.
  const float step = Time::Delta() * ClientApp::CurrentGameTimeScale();
  // Growth of the list can move its storage, so the loop goes by index and copies each Ref. The
  // size is read anew each turn, so a clone added during the pass gets this step too.
  for (size_t i = 0; i < MyUsingEffects.size(); ++i) {  // a clone's disable hooks may ask for another
    if (const Ref<ObjectPoolUnitReturnHelper> helper = MyUsingEffects[i]) helper->OnUpdate(step);
  }
  // Erasing waits until the loop is done, so that no index shifts under it.
  std::erase_if(MyUsingEffects, [](const auto& helper) { return !helper || !helper->SelfActived(); });
}

void TimedPool::ReturnAllInUse(std::string_view goneWarning,
                               const std::function<bool(const ObjectPoolUnitReturnHelper&)>& keep) {
  // The member is emptied before the first return. Helpers that are kept, or announced by a hook
  // meanwhile, go into the fresh list, which this loop doesn't walk.
  for (const Ref<ObjectPoolUnitReturnHelper>& helper : std::exchange(MyUsingEffects, {})) {
    if (!helper) {
      Log::Warning("{}", goneWarning);
    } else if (keep && keep(*helper)) {
      MyUsingEffects.push_back(helper);
    } else {
      helper->ForceReturnSelfRightNow();
    }
  }
}

}  // namespace fathom
