// What a bullet meets, and what comes of it: effects, chains and scatter.

#include <algorithm>

#include "app/events/CombatEvents.h"
#include "combat/bullets/BulletsBase.h"
#include "foundation/utilities/UT_Helper.Rays.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace fathom {
namespace {

constexpr float kScatterDelay = 0.1f;

// A missing entry becomes an empty name, which PlayHitEffect skips.
std::string NameAt(const std::vector<std::string>& names, size_t index) {
  return index < names.size() ? names[index] : std::string();
}

}  // namespace

void BulletsBase::InitLayers() {
  InitEffectHashSetContents(targetLayers_, kTargetLayers);
  InitEffectHashSetContents(obstacleLayers_, kObstaclesLayers);
  targetMask_ = UT_Helper::LayerNames(kTargetLayers).mask;
  obstacleMask_ = UT_Helper::LayerNames(kObstaclesLayers).mask;
  InitEffectForPlaying(kTargetLayers, kTargetEffectForLayers, kTargetSoundOnHitForLayers);
  // Runs second, so a layer named in both lists ends up with the effect and sound of the
  // obstacles.
  InitEffectForPlaying(kObstaclesLayers, kTargetEffectForObstaclesLayers, kTargetSoundOnHitForObstaclesLayers);
}

void BulletsBase::InitEffectHashSetContents(LayerSet& set, const std::vector<std::string>& names) {
  set.clear();
  for (const std::string& name : names) {
    // Empty names are passed over silently here, because InitEffectForPlaying warns about them.
    if (!name.empty() && !set.insert(name).second) Log::Warning("_kEffectLayerSrc 效果层重复~！");
  }
}

void BulletsBase::InitEffectForPlaying(const std::vector<std::string>& layers, const std::vector<std::string>& effects,
                                       const std::vector<std::string>& sounds) {
  // Lists of unequal length are reported but still used; the layers left over get empty names.
  if (effects.size() != layers.size() || sounds.size() != layers.size()) {
    Log::Error("子弹目标特效与目标音效数量配置不一致：{}", GetObject().Name());
  }
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].empty()) {
      Log::Warning("目标层存在空~！");
    } else {
      kLayerEffects[layers[i]] = {NameAt(effects, i), NameAt(sounds, i)};
    }
  }
}

float BulletsBase::CurrentCheckDistance(Vec3 current, Vec3 last) const {
  // The reach grows with the distance covered: a step of 2 with a factor of 1.5 probes 3. The
  // minimum keeps a bullet that stands still probing.
  return std::max(Distance(current, last) * fCheckDistanceBy, fMinCheckDistance);
}

Vec3 BulletsBase::GetFlyDir(Vec3 current, Vec3 last) const {
  if (!bStartedMoveAlready) return Vec3(0);
  // A zero step has no direction to normalize, so a fixed one takes its place.
  return IsZero(current - last) ? kVector3ProtectionForStaticBullet : Normalized(current - last);
}

BulletsBase::Probe BulletsBase::ProbeTowards(Vec3 end) const {
  // A bullet that jumps to its goal has no path to follow, so direction and reach are fixed.
  if (bUseDestArrivedAtOnce) return {kVector3ProtectionForStaticBullet, fUseDestArrivedAtOnceDistanceCheck};
  return {GetFlyDir(end, LastFramePos), CurrentCheckDistance(end, LastFramePos)};
}

std::optional<RayHit> BulletsBase::CastAlongStep(Vec3 end, LayerMask layers) const {
  if (layers == LayerMask()) return std::nullopt;
  const auto [direction, length] = ProbeTowards(end);
  // The first ray that meets something wins, even if a later one would find something nearer:
  // ahead, then to the sides, then back from the end of the step.
  if (const auto ahead = Physics::CastRay(LastFramePos, direction, length, layers)) return ahead;
  if (const auto beside = SelectiveDirectionDetection(layers)) return beside;
  return bUseOPSiteCheck ? Physics::CastRay(end, -direction, length, layers) : std::nullopt;
}

std::optional<RayHit> BulletsBase::SelectiveDirectionDetection(LayerMask layers) const {
  if (!bUseVolumeOfCollision) return std::nullopt;
  const Vec3 up = GetObject().Up();
  const Vec3 right = GetObject().Right();
  const Vec4& reach = bUseVolumeOfCollisionDirection;
  // The components stand for up, down, left and right, in that order, and zero turns a side off.
  for (const Probe side : {Probe{up, reach.x}, Probe{-up, reach.y}, Probe{-right, reach.z}, Probe{right, reach.w}}) {
    if (side.length == 0) continue;
    if (const auto hit = Physics::CastRay(LastFramePos, side.direction, side.length, layers)) return hit;
  }
  return std::nullopt;
}

void BulletsBase::HitScenery(const RayHit& hit, bool announce) {
  // Asks for one more than what is left, so that remaining pierce health does not carry the bullet
  // through scenery.
  SubHP(fMyHPRunningTime + 1);
  if (announce) EventManager::Call(E_BulletHitObstacles{this, hit});
  if (!ValidInUpdate()) return;  // a listener has ended it

  PlayHitEffect(FindTargetEffectByRaycastHit(hit), hit.point);
  ActivateMyEffectObject(false);
  if (bIfHideShowAfterHit) OnChargeHideShowAfterHit(false);
}

// Returns true when a new target was hit. `stop` tells whether its tag halts the bullet, and stays
// false if a listener ended the bullet first.
bool BulletsBase::OnHitCheck(float /*step*/, bool& stop, bool announce) {
  stop = false;
  const std::optional<RayHit> hit = CastAlongStep(MyLogicPos(), targetMask_);
  if (!hit) return false;
  const Object& target = hit->collider->GetObject();
  // Consecutive hits on one target count once, even with empty steps between them. Only the latest
  // is remembered: for A, A, B, A the first A, B and the last A count.
  if (std::exchange(LastHitCheckTargetSID, target.Id()) == target.Id()) return false;

  SubHP(fCastSelfHPOnce);
  if (announce) EventManager::Call(E_BulletHitTarget{this, target.Id()});
  if (!ValidInUpdate()) return true;  // a listener has ended it

  PlayHitEffect(FindTargetEffectByRaycastHit(*hit), hit->point);
  ActivateMyEffectObject(false);
  stop = std::ranges::find(kStopTheBulletTags, target.Tag()) != kStopTheBulletTags.end();
  // A target that stops the bullet sets off neither a chain nor a scatter.
  if (!stop) {
    ChainToNextEnemy();
    if (bUseCanisterShot) StartCanisterShot();
  }
  // Pierce health that is left overrides both reasons to hide, so the bullet stays visible.
  if ((bIfHideShowAfterHit || stop) && !HasPierceHP()) OnChargeHideShowAfterHit(false);
  return true;
}

BulletsBase::Presentation BulletsBase::FindTargetEffectByRaycastHit(const RayHit& hit) const {
  const auto found = kLayerEffects.find(Layers::Name(hit.collider->GetObject().Layer()));
  return found == kLayerEffects.end() ? Presentation() : found->second;
}

void BulletsBase::PlayHitEffect(const Presentation& presentation, Vec3 position) const {
  const auto& [effect, sound] = presentation;
  if (ActionPlayHitEffect && !effect.empty()) ActionPlayHitEffect(effect, position);
  if (ActionPlayHitSoundEffect && !sound.empty()) ActionPlayHitSoundEffect(sound, position);
}

void BulletsBase::ChainToNextEnemy() {
  if (!bUseChainMode || automaticAcquisitionLockTarget || !FunctionSearchChainEnemy) return;
  // Only a jump that finds an enemy raises the count, so a limit of 3 allows three changes of
  // course and a failed search costs nothing.
  if (iCurrentChainAttackNumber >= iMaxChianNum) return;
  const Ref<Object> next = FunctionSearchChainEnemy(*this, obstacleLayers_, fChainAttackDistanceSerachDistance, true);
  if (!next) return;

  constexpr Vec3 kFlatten{1, 0, 1};
  // Dropping the height keeps the flight level after the jump.
  FlyDir = Normalized(next->Position() - MyLogicPos()) * kFlatten;
  GetObject().LookAt(next->Position() * kFlatten);
  ++iCurrentChainAttackNumber;
}

void BulletsBase::StartCanisterShot() {
  // The sign of the setting does not matter: both 30 and -30 scatter between -30 and 30 degrees.
  const auto spread = static_cast<float>(std::abs(CanisterShotNumScatteringAngle));
  for (int i = 0; i < CanisterShotNum; ++i) {
    // The copied status carries the shooter's signature, so hits by the scattered bullets count
    // for the same fish.
    if (const Ref<BulletsBase> bullet = Scatter(Random::Float(-spread, spread))) bullet->StatusInfo = StatusInfo;
  }
}

void BulletsBase::Sweep() {
  if (!bDuringTheCampaignUseCanisterShot || timer <= DuringTheCampaignCanisterShot) return;
  timer = 0;
  const auto edge = static_cast<float>(DuringTheCampaignCanisterShotNumScatteringAngle);
  float& angle = CanisterShotTheCurrentAngle;
  // With an edge of 30 and a step of 20 the angles run -30, -10, 10, 30 and back to -30. The edge
  // is tested before the step is added, so a step of 25 goes -30, -5, 20, 45 before it turns back.
  angle = angle < edge ? angle + static_cast<float>(DuringTheCampaignCanisterShotNumScatteringAngleInterval) : -edge;
  Scatter(angle);
}

Ref<BulletsBase> BulletsBase::Scatter(float degrees) {
  if (!FuncGenerateAnotherBullet) return nullptr;
  const Vec3 direction = AboutAxis(degrees, kUp) * Normalized(FlyDir);
  const Ref<BulletsBase> bullet =
      FuncGenerateAnotherBullet(kScatterDelay, CanisterShotType, &GetObject(), direction, 1);
  // Keeps the list down to bullets that have yet to start from here, the only ones
  // LeaveScatterBehind has to care for.
  std::erase_if(scattered_, [this](const Ref<BulletsBase>& earlier) { return !IsWaitingToStartFromMe(earlier); });
  if (bullet) scattered_.push_back(bullet);
  return bullet;
}

bool BulletsBase::IsWaitingToStartFromMe(const Ref<BulletsBase>& bullet) const {
  // A bullet that has already started, or has since been given another starting object, no longer
  // depends on this one and must not be moved.
  return bullet && bullet->MyRealStartPosFromTransform == &GetObject() && !bullet->CouldStartMoveCauseOfDelayMoveKey;
}

// By the time they start, this object will be in its pool, or flying somewhere else.
void BulletsBase::LeaveScatterBehind() {
  for (const Ref<BulletsBase>& bullet : scattered_) {
    if (!IsWaitingToStartFromMe(bullet)) continue;
    // With no object to start from, TakeOff leaves the position alone, so the bullet starts from
    // the place set on the next line.
    bullet->MyRealStartPosFromTransform = nullptr;
    bullet->SetMyLogicPos(MyLogicPos());
  }
  scattered_.clear();
}

}  // namespace fathom
