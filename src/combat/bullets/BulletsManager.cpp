/*
 * Brings bullets into flight and clears them away. CreateSingleBulletsBase takes one by its
 * template's name, places and aims it, registers it through Admit, adds the hit callbacks and
 * starts its life through Launch; a failure at any of these stages gives none. A level load
 * removes all bullets at once, while a request by event does so after its delay.
 */
#include "combat/bullets/BulletsManager.h"

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "app/events/CombatEvents.h"
#include "foundation/ContentNames.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

// Seconds until what can't be used is destroyed.
constexpr float kNoBulletLinger = 2.0f;
constexpr float kRefusedLinger = 0.1f;

}  // namespace

FATHOM_REGISTER(BulletsManager);

const NameKind* BulletsManager::TemplateNames() const { return &kBullet; }

void BulletsManager::Describe(Schema<BulletsManager>& schema) {
  schema.Base<ObjectMaker>();
  schema.Field("kBulletGBFatherSection", &BulletsManager::BulletGBFatherSection);
}

void BulletsManager::OnCreated() {
  ObjectManagerBase::OnCreated();
  IfOnDisable2ClearAllEvents = false;
  AddRegeistID<E_BeforeCallLoadGameLevel>([this] { RemoveAll(true); });
  AddRegeistID([this](const E_RemoveAllUsingBullets& request) { ClearAllUsingBullets(request.fDelay); });
}

void BulletsManager::OnFrameUpdate() {
  const Ref<ClientApp> app = ClientApp::kInstance();
  // Set before the base class runs its frame, so that it holds for this frame and not the next.
  // Outside bullet time, or without an app, it is -1, which no real frame time can be.
  AddjustedTimeDlt = app && app->InBulletTime() ? app->TimeDltByTimeScall() : -1.0f;
  ObjectManagerBase::OnFrameUpdate();
}

Ref<BulletsBase> BulletsManager::CreateSingleBulletsBase(std::string_view name, Vec3 position, Vec3 direction,
                                                         const BulletsBase::Veto& veto) {
  const Ref<BulletsManager> manager = MyInstance();
  const Ref<BulletsBase> bullet = manager ? manager->TakeBullet(name) : nullptr;
  if (!bullet) return nullptr;

  // As the first write of the life, this also sets where the first rays start.
  bullet->SetMyLogicPos(position);
  bullet->FlyDir = direction;
  const float scale = ClientApp::CurrentGameTimeScale();
  bullet->fTimeScall = scale > 0 ? scale : 1;  // the scale of a pause would hold it still for good
  if (!manager->Admit(*bullet)) return nullptr;

  // Set before Launch, so that the veto is shown a finished bullet.
  bullet->ActionPlayHitEffect = EffectsManager::CreateEffectFor_PlayBulletHitEffectForBullet;
  bullet->ActionPlayHitSoundEffect = SoundEffectsManager::PlaySoundEffect_NamePos;
  return manager->Launch(*bullet, veto);
}

Ref<BulletsBase> BulletsManager::TakeBullet(std::string_view name) {
  const Ref<Object> object = CreateObjectByTemplateName(name);
  if (!object) return nullptr;
  object->SetActive(true);
  if (const Ref<BulletsBase> bullet = object->Find<BulletsBase>()) return bullet;
  // Switched off at once, so that the useless object isn't active during the seconds until it is
  // destroyed.
  object->SetActive(false);
  object->Destroy(kNoBulletLinger);
  return nullptr;
}

// After false the bullet is already on its way out, and the caller must not go on using it.
bool BulletsManager::Admit(BulletsBase& bullet) {
  if (AddUsingObject(&bullet)) return true;
  Log::Error("!!BulletsManager空~~");
  bullet.DestroySelf(kRefusedLinger, false, true);
  return false;
}

Ref<BulletsBase> BulletsManager::Launch(BulletsBase& bullet, const BulletsBase::Veto& veto) {
  // Set before the veto is asked, so that it sees a started bullet; the life time counts only from
  // a StartTime above 0.
  bullet.StartTime = Time::Real();
  if (!veto || veto(&bullet)) return &bullet;
  // Removal goes by the id under which the bullet is in use, so Admit has to come before Launch.
  RemoveUsingObject(bullet.MyLocalSID(), true);
  return nullptr;
}

bool BulletsManager::AddUsingObject(Ref<BulletsBase> bullet) {
  if (!ObjectManagerBase::AddUsingObject(bullet)) return false;
  // Only an accepted bullet moves to the new parent.
  if (BulletGBFatherSection) bullet->GetObject().SetParent(BulletGBFatherSection);
  return true;
}

void BulletsManager::ClearAllUsingBullets(float delay) {
  const auto isLive = [](const Ref<BulletsBase>& bullet) { return bullet && bullet->ValidInUpdate(); };
  if (!ClientApp::kInstance() || std::ranges::none_of(kMyUsingObject, isLive)) return;
  // The earlier request is stopped before its handle is overwritten, or both would run. A request
  // for 2 s, followed 1 s later by one for 0.5 s, clears at 1.5 s. Bullets made during the wait go
  // too, because RemoveAll looks only when it runs.
  ClearMyClearUsingSQ();
  kMyClearAllUsingSQ = UT_Helper::SequenceSingleOP(
      this, [this] { RemoveAll(true); }, delay);
}

}  // namespace fathom
