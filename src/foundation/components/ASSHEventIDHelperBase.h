#pragma once

#include <string>
#include <string_view>

#include "foundation/Singleton.h"
#include "foundation/events/EventRegeisterWrapStateMachineScript.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {

/// The base of a state behaviour `K` that fires its animator's triggers, and that may be the `Instance` of its class.
template <class K>
class ASSHEventIDHelperBase : public EventRegeisterWrapStateMachineScript, public Singleton<K> {
 public:
  static void Describe(Schema<ASSHEventIDHelperBase>& schema) {
    schema.Field("kMyStateName", &ASSHEventIDHelperBase::kMyStateName);
    schema.Field("bSingleton", &ASSHEventIDHelperBase::bSingleton);
  }

  /// The first to be entered becomes the instance.
  void OnAnimStateEnter(Animator& animator, const AnimatorState&) override {
    if (bSingleton && !this->Instance()) {
      this->PublishInstance();
      Log::Warning("{}", NameOfType(typeid(K)));
    }
    animator_ = &animator;
  }

  /// Becomes the instance in place of any other.
  virtual void InitThisStateMachine() {
    if (bSingleton) this->PublishInstance();
  }

  /// A trigger that was still pending fires once.
  void SetTriggerWrap(std::string_view trigger) {
    if (!animator_) return;
    animator_->ResetTrigger(trigger);
    animator_->SetTrigger(trigger);
  }

  /// The animator that last entered the state.
  Ref<Animator> MyAnimator() const { return animator_; }

  std::string kMyStateName;
  bool bSingleton = false;

 protected:
  ASSHEventIDHelperBase() = default;

 private:
  Ref<Animator> animator_;
};

}  // namespace fathom
