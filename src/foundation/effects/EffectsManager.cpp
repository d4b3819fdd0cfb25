/*
 * Turns a template name and a pose into a running pooled effect. The short forms and the named
 * ones fill in parent, scale, rotation and layer and end in `Create`, except for the muzzle
 * effect, which goes through `CreateEffectUnderParent`. Both of those take a clone with `Take`,
 * pose it while it is still hidden, and reveal it with `Show`. All of them reach the pool through
 * the single instance, and give null when there is none. Before a level loads, the effects in use
 * go back to the pool.
 */
#include "foundation/effects/EffectsManager.h"

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "app/time/EffectUnitSpeedAnnouncer.h"
#include "foundation/ContentNames.h"
#include "foundation/PublicConst.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Layers.h"

namespace fathom {
namespace {

// Not the same as a zero scale: this one is applied as it is and overrides the template's own.
constexpr Vec3 kFullSize{1};
constexpr Vec3 kUnturned{0};

int DefaultLayer() { return Layers::Index(PublicConst::cStrLayer_Default); }

// Without an app the parent stays null, which puts the effect at the top of the scene. The long
// forms don't come through here, so a null parent means the top of the scene there too.
Ref<Object> OrEffectSection(Ref<Object> parent) {
  const Ref<ClientApp> app = ClientApp::kInstance();
  return parent || !app ? parent : app->kEffectSection();
}

// Only the sign of x decides. (-1, 0, 0) gives no rotation, while (0, -90, 0) is applied in full,
// so a negative tilt about x can't be asked for in this way.
std::optional<Quat> RotationFrom(Vec3 eulerAngles) {
  return eulerAngles.x >= 0 ? std::optional(FromEuler(eulerAngles)) : std::nullopt;
}

}  // namespace

FATHOM_REGISTER(EffectsManager);

Ref<Object> EffectsManager::CreateEffect(std::string_view name, Ref<Object> parent, Vec3 position, Vec3 scale,
                                         Vec3 eulerAngles, int layer, float life) {
  return Create(name, {parent, position, scale, RotationFrom(eulerAngles), layer}, life);
}

Ref<Object> EffectsManager::CreateEffect_F(std::string_view name, Ref<Object> parent, Vec3 position, Vec3 scale,
                                           Vec3 forward, int layer, float life) {
  // A direction always gives a rotation, so this form never keeps the turn of an earlier use.
  return Create(name, {parent, position, scale, LookRotation(forward), layer}, life);
}

Ref<Object> EffectsManager::CreateEffect_SetParticle(std::string_view name, Ref<Object> parent, Vec3 position,
                                                     Vec3 scale, Vec3 eulerAngles, int layer, int ParticleNum,
                                                     float life) {
  return Create(name, {parent, position, scale, RotationFrom(eulerAngles), layer}, life, ParticleNum);
}

Ref<Object> EffectsManager::CreateEffectUnderParent(std::string_view name, Ref<Object> parent, float life) {
  // A missing parent or name is refused silently, while a negative life is logged. Both checks
  // come before `Take`, so that no clone leaves the pool for a call that fails.
  if (!parent || name.empty()) return nullptr;
  if (life < 0) {
    Log::Error("创建{}失败……%^RTF*&（U", name);
    return nullptr;
  }
  const Ref<Bridge> bridge = Take(name, life);
  if (!bridge) return nullptr;

  Object& effect = bridge->GetObject();
  // Parent first, local pose second: the effect sits at the parent's origin and follows it.
  // `Create` goes the other way round, because its pose is given in the world.
  effect.SetParent(parent, Keep::kLocalPose);
  // `Take` has succeeded by now, so the instance exists.
  effect.SetLocalScale(kInstance()->FindTemplateSrcLocalScall(name));
  effect.SetLocalPosition(Vec3(0));
  effect.SetLocalRotation(FromEuler(kUnturned));
  return Show(*bridge);
}

Ref<Object> EffectsManager::CreateEffect(std::string_view name, Vec3 position, Ref<Object> parent) {
  return CreateEffect_Scall(kFullSize, name, position, parent);
}

// Two vectors are position and direction; with three, the middle one is the scale.
Ref<Object> EffectsManager::CreateEffect(std::string_view name, Vec3 position, Vec3 forward, Ref<Object> parent) {
  return CreateEffect(name, position, kFullSize, forward, parent);
}

Ref<Object> EffectsManager::CreateEffect(std::string_view name, Vec3 position, Vec3 scale, Vec3 forward,
                                         Ref<Object> host) {
  return CreateEffect_F(name, OrEffectSection(host), position, scale, forward, DefaultLayer());
}

Ref<Object> EffectsManager::CreateEffect_Scall(Vec3 scale, std::string_view name, Vec3 position, Ref<Object> parent) {
  // `kUnturned` has an x of 0, not a negative one, so the effect is turned back to zero angles
  // instead of keeping its last rotation.
  return CreateEffect(name, OrEffectSection(parent), position, scale, kUnturned, DefaultLayer());
}

Ref<Object> EffectsManager::CreateEffectFor_UIEffect(std::string_view name, Vec3 position, Ref<Object> parent) {
  const int layer = Layers::Index(PublicConst::cStrLayer_UI);
  return CreateEffect(name, OrEffectSection(parent), position, kFullSize, kUnturned, layer);
}

Ref<Object> EffectsManager::CreateEffectFor_SceneStuffDeath(std::string_view name, Vec3 position) {
  return CreateEffect(name, position);
}

Ref<Object> EffectsManager::CreateEffectFor_PlayBulletHitEffectForBullet(std::string_view name, Vec3 position) {
  return CreateEffect(name, position);
}

Ref<Object> EffectsManager::CreateEffectFor_BombEffect(std::string_view name, Vec3 position) {
  return CreateEffect(name, position);
}

Ref<Object> EffectsManager::CreateEffectFor_DropPropsItemEffect(std::string_view name, Vec3 position) {
  return CreateEffect(name, position);
}

Ref<Object> EffectsManager::CreateEffectFor_EnemyDropItemEffect(std::string_view name, Vec3 position,
                                                                Ref<Object> host) {
  return CreateEffect(name, position, host);
}

Ref<Object> EffectsManager::CreateEffectFor_EnemyDropItemEffect(std::string_view name, Vec3 position, int ParticleNum) {
  // The short forms have no burst count, so this one fills in their defaults itself.
  return CreateEffect_SetParticle(name, OrEffectSection(nullptr), position, kFullSize, kUnturned, DefaultLayer(),
                                  ParticleNum);
}

Ref<Object> EffectsManager::CreateEffectFor_EnemyNearAttackEffect(std::string_view name, Vec3 position,
                                                                  Ref<Object> host, Vec3 forward) {
  return CreateEffect(name, position, forward, host);
}

// Without a host nothing is created, whereas the other named forms fall back to the effect
// section.
Ref<Object> EffectsManager::CreateEffectFor_PlayGunMuzzelEffect(std::string_view name, Ref<Object> host, float life) {
  return CreateEffectUnderParent(name, host, life);
}

// Only a scale that is zero on all three axes is replaced; (0, 1, 1) is used as given. Without an
// instance the zero scale comes back unchanged.
Vec3 EffectsManager::GetRealNeedScallBySrcScall(std::string_view name, Vec3 scale) {
  return scale == Vec3(0) && kInstance() ? kInstance()->FindTemplateSrcLocalScall(name) : scale;
}

Ref<EffectUnitSpeedAnnouncer> EffectsManager::HandleAddTimeScaleChangedAnnouncer(Ref<Bridge> bridge) {
  const Ref<EffectUnitSpeedAnnouncer> follower = DoAddEffectUnitSpeedAnnouncer(bridge);
  StartFollowing(follower);
  return follower;
}

Ref<EffectUnitSpeedAnnouncer> EffectsManager::DoAddEffectUnitSpeedAnnouncer(Ref<Bridge> bridge) {
  return FollowerOf<EffectUnitSpeedAnnouncer>(bridge);
}

void EffectsManager::PlayStopAllParticlesSystem(const std::vector<Ref<ParticleSystem>>& systems, bool play) {
  for (const Ref<ParticleSystem>& system : systems) {
    if (!system) continue;
    // Clearing first removes the particles still in the air, so a replay starts empty and a stop
    // leaves nothing behind.
    system->Clear();
    play ? system->Play() : system->Stop();
  }
}

// The scale has to be set before `Show`, since components such as `EffectFitsView` change it when
// they are enabled. Setting it anew for each use also keeps their factor from building up: with
// the camera at z = -32 that factor is 2 each time, not 2 and then 4.
Ref<Object> EffectsManager::Create(std::string_view name, const Placement& placement, float life, int bursts) {
  if (life < 0) {
    Log::Error("创建{}失败……*&（U", name);
    return nullptr;
  }
  const Ref<Bridge> bridge = Take(name, life);
  if (!bridge) return nullptr;
  // The default of 0 bursts changes nothing.
  bridge->SetAppointParticleNum(bursts, 0);

  Object& effect = bridge->GetObject();
  effect.SetLayer(placement.layer);
  effect.SetLocalScale(GetRealNeedScallBySrcScall(name, placement.scale));
  effect.SetPosition(placement.position);
  if (placement.rotation) effect.SetRotation(*placement.rotation);
  effect.SetParent(placement.parent);
  return Show(*bridge);
}

// Starts the clone's life before it is posed or shown, so whoever calls this must go on to `Show`.
Ref<EffectsManager::Bridge> EffectsManager::Take(std::string_view name, float life) {
  const Ref<EffectsManager> manager = kInstance();
  const Ref<Bridge> bridge = manager ? manager->PopBridge(name) : nullptr;
  if (!bridge) return nullptr;
  bridge->ActivateSelf(life);
  manager->OnSuccessfullyTriggered(bridge);
  return bridge;
}

Ref<Object> EffectsManager::Show(Bridge& bridge) {
  // The follower gets the current time scale before activation, whose hook plays the particle
  // systems.
  HandleAddTimeScaleChangedAnnouncer(&bridge);
  bridge.GetObject().SetActive(true);
  if (bridge.InPool()) bridge.OnReborn();  // under a hidden parent no hook has run, but its life must still end
  return &bridge.GetObject();
}

const NameKind* EffectsManager::TemplateNames() const { return &kEffect; }

void EffectsManager::OnStarted() {
  AddRegeistID<E_BeforeCallLoadGameLevel>(&EffectsManager::OnBeforeCallLoadGameLevel);
  // The name is set before the base starts, so that it is already in place there.
  ObjPoolName = "EffectsObjectPool";
  TimedPool::OnStarted();
}

// Runs the follower step once at cloning; `Show` repeats it for each use and then starts the
// following.
void EffectsManager::OnCloneSingleObj2Do(Object& clone) { DoAddEffectUnitSpeedAnnouncer(clone.Find<Bridge>()); }

void EffectsManager::OnBeforeCallLoadGameLevel() { ReturnAllInUse("EFFECT UNIT 不应该存在空的~"); }

}  // namespace fathom
