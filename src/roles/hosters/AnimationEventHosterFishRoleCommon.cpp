/*
 * Carries out the events of a model's clips with components of the fish above it. OnCreated looks
 * those components up once, and the handlers check for an absent one before they use it. A bite
 * goes to RoleEatAttackLogic and leaves its outcome in bLastTimeNormalAttackSuccessfullFlag, which
 * the player's subclass reads. A shot asks virtual methods for its target, origin and direction,
 * so a subclass changes the aim without touching the firing.
 */
#include "roles/hosters/AnimationEventHosterFishRoleCommon.h"

#include "combat/bullets/BulletCreaterCommon.h"
#include "enemies/ai/AIControllerBridge.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/hosters/GBOpenCloseAssistant.h"

namespace fathom {
namespace {

constexpr int kSwallowEdible = 0;
constexpr int kSwallowAnything = 1;

}  // namespace

FATHOM_REGISTER(AnimationEventHosterFishRoleCommon);
FATHOM_REGISTER(AnimationEventHosterFishRoleEnemy);

void AnimationEventHosterFishRoleCommon::Describe(Schema<AnimationEventHosterFishRoleCommon>& schema) {
  using Self = AnimationEventHosterFishRoleCommon;
  schema.Field("kBulletBornPosition", &Self::kBulletBornPosition);
  schema.Field("kBulletDir", &Self::kBulletDir);
  // This one only aims the shot at the target. The next makes the bullet follow it, in the
  // subclasses that supply a locked target.
  schema.Field("bBulletLockTargetDir", &Self::bBulletLockTargetDir);
  schema.Field("bBulletLockTarget", &Self::bBulletLockTarget);
  schema.Operation("OnNormalAttackTriggered", &Self::OnNormalAttackTriggered);
  schema.Operation("OnBulletAttackTriggered", &Self::OnBulletAttackTriggered);
  schema.Operation("EF_OpenGB", &Self::EF_OpenGB).Checks(&Self::CheckPartName);
  schema.Operation("EF_CloseGB", &Self::EF_CloseGB).Checks(&Self::CheckPartName);
  schema.Operation("EF_TriggerNAttNextUpdate", &Self::EF_TriggerNAttNextUpdate);
  schema.Operation("EF_AttackAtOnce", &Self::EF_AttackAtOnce);
}

// The steps build on each other and rely on Fail not returning: the last one dereferences the
// assistant that the one before has made sure of. The assistant is looked up afresh, so the check
// doesn't depend on OnCreated having run.
void AnimationEventHosterFishRoleCommon::CheckPartName(const AnimationEventHosterFishRoleCommon& self,
                                                       const Node& name) {
  if (!name.IsText() || name.Text().empty()) name.Fail("expected the name of a part to show or hide");
  const Ref<GBOpenCloseAssistant> assistant = self.GetObject().FindAbove<GBOpenCloseAssistant>();
  if (!assistant) {
    name.Fail(fmt::format("nothing on {} or above has a GBOpenCloseAssistant to show \"{}\"", self.GetObject().Name(),
                          name.Text()));
  }
  if (!assistant->FindTargetByName(name.Text())) {
    name.Fail(
        fmt::format("the GBOpenCloseAssistant of {} has no part \"{}\"", assistant->GetObject().Name(), name.Text()));
  }
}

void AnimationEventHosterFishRoleCommon::OnCreated() {
  MyRoleEatAttackLogic = GetObject().FindAbove<RoleEatAttackLogic>();
  MyBulletCreaterCommon = GetObject().FindAbove<BulletCreaterCommon>();
  MyGBOpenCloseAssistant = GetObject().FindAbove<GBOpenCloseAssistant>();
  MyAnimatorHelper = GetObject().Find<AnimatorHelper>();
}

// Falls back to the model's own object, so callers get a valid object even without a
// RoleEatAttackLogic.
Object& AnimationEventHosterFishRoleCommon::Role() const {
  return MyRoleEatAttackLogic ? MyRoleEatAttackLogic->GetObject() : GetObject();
}

void AnimationEventHosterFishRoleCommon::OnNormalAttackTriggered() {
  // Without a mouth this counts as a miss.
  bLastTimeNormalAttackSuccessfullFlag = MyRoleEatAttackLogic && MyRoleEatAttackLogic->ForceExcuteSingleAttack();
}

void AnimationEventHosterFishRoleCommon::EF_TriggerNAttNextUpdate() {
  if (MyRoleEatAttackLogic) MyRoleEatAttackLogic->Set2TriggerNextAttackTimeStamp();
}

void AnimationEventHosterFishRoleCommon::EF_AttackAtOnce(int mode) {
  if (!MyRoleEatAttackLogic) return;
  // A reference into the mouth, so the assignments below change the mouth's own setting for the
  // forced bite.
  bool& onlyEdible = MyRoleEatAttackLogic->SwallowConsiderLevelConditionWhenForced;
  // Mode 0 sets it to true and mode 1 to false. Another mode bites with the setting as it stands.
  if (mode == kSwallowEdible || mode == kSwallowAnything) onlyEdible = mode == kSwallowEdible;
  bLastTimeNormalAttackSuccessfullFlag = MyRoleEatAttackLogic->ForceExcuteSingleAttack();
  // Must follow the bite. Otherwise the permission of mode 1 to swallow anything would last beyond
  // this event.
  onlyEdible = true;
}

void AnimationEventHosterFishRoleCommon::OnBulletAttackTriggered() {
  if (!MyBulletCreaterCommon) return Log::Error("没有配置 BulletCreaterCommon 组件:{}", Role().Name());
  // Handed over for each shot, also when it is null, and before the bullet is created, so that the
  // target of an earlier shot isn't carried into this one.
  MyBulletCreaterCommon->SetLockedBulletTarget(LockedBulletTarget());
  MyBulletCreaterCommon->CreateSingleBullet(MyBulletBornPosition(), MyBulletDir());
}

Vec3 AnimationEventHosterFishRoleCommon::MyBulletBornPosition() const {
  return (kBulletBornPosition ? *kBulletBornPosition : Role()).Position();
}

// Tries the locked target, then the normal one, then the way kBulletDir faces, and last the
// negative right axis. With the origin at (0, 0, 0) and a target at (3, 4, 0), the direction is
// (0.6, 0.8, 0).
Vec3 AnimationEventHosterFishRoleCommon::MyBulletDir() {
  if (bBulletLockTargetDir) {
    Ref<Object> target = LockedBulletTarget();
    if (!target) target = NormalBulletTarget();
    if (target) return Normalized(target->Position() - MyBulletBornPosition());
  }
  return kBulletDir ? kBulletDir->Forward() : -kRight;
}

void AnimationEventHosterFishRoleCommon::SwitchPart(std::string_view event, std::string_view name, bool open) {
  // The digit in the message tells the two failures apart: 1 is an empty name, 2 a fish without an
  // assistant.
  if (name.empty()) return Log::Error("{} 1{}", event, Role().Name());
  if (!MyGBOpenCloseAssistant) return Log::Error("{} 2{}", event, Role().Name());
  MyGBOpenCloseAssistant->SetTargetOpenClose(name, open);
}

void AnimationEventHosterFishRoleEnemy::OnCreated() {
  AnimationEventHosterFishRoleCommon::OnCreated();
  MyAIControllerBridge = GetObject().FindAbove<AIControllerBridge>();
}

// A target that is switched off counts as none, and the shot then goes where the fish faces.
// MyBulletDir also asks here when nothing is locked, so an enemy can aim at its target with a
// bullet that doesn't follow it.
Ref<Object> AnimationEventHosterFishRoleEnemy::NormalBulletTarget() const {
  const auto target = MyAIControllerBridge ? MyAIControllerBridge->MyWouldAttackTarget : nullptr;
  return target && target->GetObject().IsActive() ? &target->GetObject() : nullptr;
}

}  // namespace fathom
