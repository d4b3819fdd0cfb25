/*
 * Runs a gun: an update advances its timers, fires a volley when one is due, and lets a big
 * brother gun add use-age to its brothers. A volley goes from ShootOnce through ShootFromNextPoint
 * and DoShootABullet to GenerateSingleBullet, which takes a bullet from BulletsManager, fills it
 * in, has it admitted and launches it. ShootOnce and the support logic share TotalShootTimes. The
 * callbacks must be set before a shot, because a bullet is handed them as it is made.
 */
#include "combat/guns/GunBase.h"

#include <limits>

#include "app/ClientApp.h"
#include "app/events/CombatEvents.h"
#include "combat/bullets/BulletsManager.h"
#include "foundation/ContentNames.h"
#include "foundation/PublicConst.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace fathom {

FATHOM_REGISTER(GunBase);

void GunBase::Describe(Schema<GunBase>& schema) {
  using Self = GunBase;
  schema.Base<BaseObject>();
  schema.Field("iGunIniID", &Self::iGunIniID);
  schema.Field("kBulletSrc", &Self::kBulletSrc);
  schema.Field("iUseBulletSrcIndex", &Self::iUseBulletSrcIndex);
  // Bounded only from above: at 0 or less, the loop in ShootOnce makes no bullets, yet the volley
  // still counts and costs use-age.
  schema.Field("iBulletsNumOnce", &Self::iBulletsNumOnce).Range(std::numeric_limits<int>::lowest(), 100);
  schema.Field("differentKey", &Self::differentKey);
  schema.Field("randomKey", &Self::randomKey);
  schema.Field("probabilityRandomKey", &Self::probabilityRandomKey);
  schema.Field("probability", &Self::probability);
  schema.Field("fEveryBulletDelayGenFlyTime", &Self::fEveryBulletDelayGenFlyTime);
  schema.Field("kBaseBulletStartPos", &Self::kBaseBulletStartPos);
  schema.Field("kDstDirCaculatePos", &Self::kDstDirCaculatePos);
  schema.Field("bForbidenShootBulletYDir", &Self::bForbidenShootBulletYDir);

  schema.Field("bAutoShoot", &Self::bAutoShoot);
  schema.Field("fSpeedOfShoot", &Self::fSpeedOfShoot);
  schema.Field("fTimeScale", &Self::fTimeScale);
  schema.Field("sShootOnceTimeDelay", &Self::sShootOnceTimeDelay);
  schema.Field("fUseAge", &Self::fUseAge);
  schema.Field("fUseAgeCastEveryTime", &Self::fUseAgeCastEveryTime);

  schema.Field("kEffectMuzzel", &Self::kEffectMuzzel).Names(kEffect);
  schema.Field("kBulletMuzzelPos", &Self::kBulletMuzzelPos);
  schema.Field("fDelayDeleteMuzzelTime", &Self::fDelayDeleteMuzzelTime);
  schema.Field("fMuzzelIntervalMin", &Self::fMuzzelIntervalMin);
  schema.Field("kShootSoundEffect", &Self::kShootSoundEffect).Names(kSound);
  schema.Field("fShootSoundPlayColdMin", &Self::fShootSoundPlayColdMin);

  schema.Field("eBBGSupportKind", &Self::eBBGSupportKind);
  schema.Field("iTriggeredAfterMyShoottingTimes", &Self::iTriggeredAfterMyShoottingTimes);
  schema.Field("kMyBBGunIniIDLimit", &Self::kMyBBGunIniIDLimit);
  schema.Field("fAddUseageForMyBBGunWhenTriggered", &Self::fAddUseageForMyBBGunWhenTriggered);

  schema.Field("kMyMass", &Self::kMyMass);
  schema.Field("GunRateCRIT", &Self::GunRateCRIT);
  schema.Field("GunRateCRITRate", &Self::GunRateCRITRate);
}

// The target search and the launch veto are not set here. A gun without these four still fires,
// since PlayShot skips what is unset.
void GunBase::SetActionAndFunForGun(GunBase& gun) {
  gun.ActionPlayMuzzel = EffectsManager::CreateEffectFor_PlayGunMuzzelEffect;
  gun.ActionPlayShootSound = SoundEffectsManager::PlaySoundEffect_NamePos;
  gun.ActionGiven2Bullets = EffectsManager::CreateEffectFor_PlayBulletHitEffectForBullet;
  gun.ActionGiven2BulletsForHitSoundPlaying = SoundEffectsManager::PlaySoundEffect_NamePos;
}

void GunBase::OnCreated() {
  WeaponBase::OnCreated();
  RefreshMyBBGunIniIDHSet();
}

// The hook runs before the flag changes, so inside it Paused() still gives the old state. It also
// runs when the state stays the same.
void GunBase::SetPaused(bool paused) {
  OnSetPause(paused);
  bPaused = paused;
}

std::vector<Ref<Object>> GunBase::AllGunMuzzelsGB() const {
  return kBulletMuzzelPos ? kBulletMuzzelPos->Children() : std::vector<Ref<Object>>();
}

// The cap keeps a very large top-up finite; without it the sum could become infinity, and no shot
// would lower it again.
void GunBase::AddjustMyUseAge(float delta) { fUseAge = std::min(fUseAge + delta, std::numeric_limits<float>::max()); }

void GunBase::OnFrameUpdate() {
  // The rest after an aim lock is measured in real time, so fTimeScale doesn't shorten it. A
  // direct call of OnUpdateCall skips this wait.
  if (Time::Real() - sLastAimLockTime >= sShootOnceTimeDelay) OnUpdateCall(Time::Delta());
}

void GunBase::OnUpdateCall(float frameTime) {
  if (bPaused) return;
  // This countdown goes on while the gun is disabled, but not while bPaused is set. The timers
  // below stand still in all these cases, so a blocked gun gains no waiting time.
  TempPauseTimeLen -= fTimeScale * frameTime;
  if (TempPauseTimeLen > 0 || Disabled || !ValidInUpdate()) return;

  // A negative scale stops these timers instead of running them backwards. At scale 2, a frame of
  // 0.02 s counts as 0.04, so an interval of 1 passes in half a second of frame time.
  const float step = std::max(fTimeScale, 0.0f) * frameTime;
  fShootSoundColdTime -= step;
  fLastTimePlayMuzzelTimeCounter -= step;
  fLastTimeShootWaited += step;
  if (bAutoShoot) ShootOnce();
  // Comes after the shot, so a volley fired just above can give its support in the same update.
  // Volleys fired by hand count too, as this doesn't depend on bAutoShoot.
  OnLoopBBGunFunction();
}

// ShootOnce relies on this before it indexes: there must be a start point to take turns with, an
// aim point for each, and a valid first template.
bool GunBase::IsSetUp() const {
  return !kBaseBulletStartPos.empty() && kDstDirCaculatePos.size() == kBaseBulletStartPos.size() &&
         iUseBulletSrcIndex >= 0 && iUseBulletSrcIndex < std::ssize(kBulletSrc);
}

bool GunBase::ShootOnce(bool ignoreInterval, bool ignoreUseAge) {
  if (!ignoreInterval && fLastTimeShootWaited < fSpeedOfShoot) return false;
  // Something must be left after the cost is paid: at a cost of 1, a gun with 2 fires and a gun
  // with exactly 1 doesn't. With ignoreUseAge the cost is still taken below, so the use-age can
  // fall under zero.
  if (!ignoreUseAge && fUseAge - fUseAgeCastEveryTime <= 0) return false;
  if (!IsSetUp()) return false;

  // In order, the index stops at the last template: 3 templates and 5 bullets from index 0 give 0,
  // 1, 2, 2, 2. The next volley starts again at iUseBulletSrcIndex.
  const bool inOrder = differentKey && !randomKey && !probabilityRandomKey;
  int index = iUseBulletSrcIndex;
  for (int k = 0; k < iBulletsNumOnce; ++k) {
    if (differentKey && randomKey) index = DrawTemplate(index);
    // Bullets of one volley are all made now and differ only in their delay: a gap of 0.1 gives 0,
    // 0.1, 0.2 and so on.
    ShootFromNextPoint(static_cast<float>(k) * fEveryBulletDelayGenFlyTime, kBulletSrc[index]);
    if (inOrder && index + 1 < std::ssize(kBulletSrc)) ++index;
  }

  EventManager::Call(E_GunShoot{this});
  fLastTimeShootWaited = 0;
  ++TotalShootTimes;
  fUseAge -= fUseAgeCastEveryTime;
  return true;
}

int GunBase::DrawTemplate(int current) const {
  // A new template is drawn only if the roll is below probability, so at 0 the current one stays.
  // Current means the one last used in this volley, and a new draw may pick it again.
  if (probabilityRandomKey && probability <= static_cast<float>(Random::Int(0, PublicConst::ci100 + 1))) return current;
  return Random::Int(0, static_cast<int>(kBulletSrc.size()));
}

void GunBase::ShootFromNextPoint(float delay, Ref<Object> source) {
  // The counter runs on between volleys: with 3 points and 2 bullets at once, the first volley
  // uses points 0 and 1, the next 2 and 0.
  const size_t point = iUseCounter++ % kBaseBulletStartPos.size();
  const Ref<Object>& start = kBaseBulletStartPos[point];
  Vec3 aim = kDstDirCaculatePos[point]->Position() - start->Position();
  // Flattened before it is normalized, so the direction keeps its full length in the plane.
  if (bForbidenShootBulletYDir) aim.y = 0;
  DoShootABullet(delay, source, start, Normalized(aim), 1);
}

Ref<BulletsBase> GunBase::DoShootABullet(float delay, Ref<Object> source, Ref<Object> start, Vec3 direction,
                                         float timeScale) {
  // The template serves only through its name, by which the manager finds the bullet. An empty
  // slot yields no bullet, but has already used its turn at a start point.
  return source ? GenerateSingleBullet(delay, source->Name(), start, direction, timeScale) : nullptr;
}

Ref<BulletsBase> GunBase::GenerateSingleBullet(float delay, std::string_view name, Ref<Object> start, Vec3 direction,
                                               float timeScale) {
  if (name.empty()) return nullptr;
  const Ref<BulletsManager> manager = BulletsManager::MyInstance();
  if (!manager) {
    Log::Error("!!BulletsManager空~~");
    return nullptr;
  }
  const Ref<BulletsBase> bullet = manager->TakeBullet(name);
  if (!bullet) return nullptr;

  // Without a start object the bullet stays where it is. Position, direction and delay are filled
  // in before the target search and Admit, as both are given the bullet.
  bullet->SetMyLogicPos((start ? *start : bullet->GetObject()).Position());
  bullet->MyRealStartPosFromTransform = start;
  bullet->FlyDir = direction;
  bullet->StartMoveTimeCauseOfDelayMove = std::max(delay, 0.0f);
  bullet->fTimeScall = timeScale;
  if (bullet->automaticAcquisitionLockTarget && FunctionSearchChainEnemy) {
    bullet->LockTarget = FunctionSearchChainEnemy(*bullet, bullet->ObstaclesLayersHSET(),
                                                  bullet->automaticAcquisitionLockTargetRange, false);
  }
  // A refused bullet ends here, before any flash or sound.
  if (!manager->Admit(*bullet)) return nullptr;

  bullet->SIDGun = MyLocalSID();
  PlayShot();
  HandCallbacksTo(*bullet);
  // Launch comes last, when the bullet has its gun's SID and callbacks. The flash and sound have
  // been played by then, whatever Launch returns.
  return manager->Launch(*bullet, Func2TellUserTriggeredSingleBullet);
}

// Called for each admitted bullet, but the timers move only in OnUpdateCall. With positive
// intervals, a volley of five therefore gives one flash and one sound.
void GunBase::PlayShot() {
  if (ActionPlayMuzzel && kBulletMuzzelPos && !kEffectMuzzel.empty() && fLastTimePlayMuzzelTimeCounter < 0) {
    ActionPlayMuzzel(kEffectMuzzel, kBulletMuzzelPos, fDelayDeleteMuzzelTime);
    fLastTimePlayMuzzelTimeCounter = fMuzzelIntervalMin;
  }
  if (ActionPlayShootSound && !kShootSoundEffect.empty() && !InShootSoundCold()) {
    ActionPlayShootSound(kShootSoundEffect, GetObject().Position());
    fShootSoundColdTime = fShootSoundPlayColdMin;
  }
}

void GunBase::HandCallbacksTo(BulletsBase& bullet) {
  bullet.ActionPlayHitEffect = ActionGiven2Bullets;
  bullet.ActionPlayHitSoundEffect = ActionGiven2BulletsForHitSoundPlaying;
  bullet.FunctionSearchChainEnemy = FunctionSearchChainEnemy;
  // Lets a bullet make further bullets through this gun. They get the same callbacks, but cost no
  // use-age and don't count in TotalShootTimes.
  bullet.FuncGenerateAnotherBullet = [gun = Ref(this)](auto... order) {
    return gun ? gun->GenerateSingleBullet(order...) : nullptr;  // a bullet may outlive its gun
  };
}

void GunBase::SetMyBortherGuns(std::vector<Ref<GunBase>> guns, bool reset) {
  // After a reset, a total that already stands at a multiple, such as 6 with a step of 3, gives
  // support again at the next update.
  if (reset) ClearTriggeredPar_E_BBGUN_S_addUseAgeBySelfShootingTimes();
  MyBrotherGuns = std::move(guns);
}

void GunBase::RefreshMyBBGunIniIDHSet() {
  MyBBGunIniIDHSet.clear();
  for (const int kind : kMyBBGunIniIDLimit) {
    // A duplicate ends the loop, so later kinds are left out: 4, 7, 4, 9 leaves only 4 and 7 in
    // the set.
    if (MyBBGunIniIDHSet.insert(kind).second) continue;
    return ClientApp::EditorStopPlaying(fmt::format("RefreshMyBBGunIniIDHSet:{}", iGunIniID));
  }
}

void GunBase::OnLoopBBGunFunction() {
  using enum E_BBGUN_SUPPORT_OTHER_GUN_KIND;
  if (!IAmBigBrother || MyBrotherGuns.empty()) return;
  if (eBBGSupportKind == E_BBGUN_S_addUseAgeBySelfShootingTimes) OnE_BBGUN_S_addUseAgeBySelfShootingTimes();
}

void GunBase::OnE_BBGUN_S_addUseAgeBySelfShootingTimes() {
  // A step below 1 must leave here, or the remainder below could divide by zero.
  if (iTriggeredAfterMyShoottingTimes < 1 || fAddUseageForMyBBGunWhenTriggered <= 0) return;
  // The total stays the same over many updates, so without this check a gun resting at 3 shots
  // would give again at each one. It also blocks support at 0 shots, since both counts start at 0.
  if (TotalShootTimes == CurrentTriggeredAfterShootingTimes) return;
  if (TotalShootTimes % iTriggeredAfterMyShoottingTimes != 0) return;

  CurrentTriggeredAfterShootingTimes = TotalShootTimes;
  for (const Ref<GunBase>& brother : MyBrotherGuns) {
    if (brother && MyBBGunIniIDHSet.contains(brother->iGunIniID)) {
      brother->AddjustMyUseAge(fAddUseageForMyBBGunWhenTriggered);
    }
  }
}

}  // namespace fathom
