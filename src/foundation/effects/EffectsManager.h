#pragma once

#include <optional>

#include "foundation/Singleton.h"
#include "foundation/effects/ObjectPoolUnitReturnHelper_Effect.h"
#include "foundation/pools/SimpleGameObjPoolDstDynamicalT.h"

namespace fathom {

class EffectUnitSpeedAnnouncer;

/// Shows pooled particle effects by the name of their template, and takes them back when their life is over or a level
/// is about to load. Lives are seconds of game time. Every creation gives the effect, or none: for an empty or unknown
/// name, a negative life, or while there is no service.
class EffectsManager : public SimpleGameObjPoolDstDynamicalT<ObjectPoolUnitReturnHelper_Effect>,
                       public Singleton<EffectsManager> {
 public:
  using Bridge = ObjectPoolUnitReturnHelper_Effect;

  static constexpr float kUsualLife = 4.0f;

  // The pose is in the world, and no parent is the top of the scene. A zero scale stands for the template's.

  /// With a negative x angle, the effect stays turned as it last was.
  static Ref<Object> CreateEffect(std::string_view name, Ref<Object> parent, Vec3 position, Vec3 scale,
                                  Vec3 eulerAngles, int layer, float life = kUsualLife);
  static Ref<Object> CreateEffect_F(std::string_view name, Ref<Object> parent, Vec3 position, Vec3 scale, Vec3 forward,
                                    int layer, float life = kUsualLife);
  /// The effect's first system gets `ParticleNum` bursts.
  static Ref<Object> CreateEffect_SetParticle(std::string_view name, Ref<Object> parent, Vec3 position, Vec3 scale,
                                              Vec3 eulerAngles, int layer, int ParticleNum = 1,
                                              float life = kUsualLife);

  /// At the parent's own pose, and scaled with it.
  static Ref<Object> CreateEffectUnderParent(std::string_view name, Ref<Object> parent, float life = 2.0f);

  // The short forms. Without a parent, the effect hangs under the app's effect section.
  static Ref<Object> CreateEffect(std::string_view name, Vec3 position, Ref<Object> parent = nullptr);
  static Ref<Object> CreateEffect(std::string_view name, Vec3 position, Vec3 forward, Ref<Object> parent = nullptr);
  static Ref<Object> CreateEffect(std::string_view name, Vec3 position, Vec3 scale, Vec3 forward,
                                  Ref<Object> host = nullptr);
  static Ref<Object> CreateEffect_Scall(Vec3 scale, std::string_view name, Vec3 position, Ref<Object> parent = nullptr);

  // The same, by what they are for.
  static Ref<Object> CreateEffectFor_UIEffect(std::string_view name, Vec3 position, Ref<Object> parent = nullptr);
  static Ref<Object> CreateEffectFor_SceneStuffDeath(std::string_view name, Vec3 position);
  static Ref<Object> CreateEffectFor_PlayBulletHitEffectForBullet(std::string_view name, Vec3 position);
  static Ref<Object> CreateEffectFor_BombEffect(std::string_view name, Vec3 position);
  static Ref<Object> CreateEffectFor_DropPropsItemEffect(std::string_view name, Vec3 position);
  static Ref<Object> CreateEffectFor_EnemyDropItemEffect(std::string_view name, Vec3 position,
                                                         Ref<Object> host = nullptr);
  static Ref<Object> CreateEffectFor_EnemyDropItemEffect(std::string_view name, Vec3 position, int ParticleNum);
  static Ref<Object> CreateEffectFor_EnemyNearAttackEffect(std::string_view name, Vec3 position, Ref<Object> host,
                                                           Vec3 forward);
  static Ref<Object> CreateEffectFor_PlayGunMuzzelEffect(std::string_view name, Ref<Object> host, float life = 3.0f);

  static Vec3 GetRealNeedScallBySrcScall(std::string_view name, Vec3 scale);

  /// The effect's follower, set to the time scale of the moment.
  static Ref<EffectUnitSpeedAnnouncer> HandleAddTimeScaleChangedAnnouncer(Ref<Bridge> bridge);
  static Ref<EffectUnitSpeedAnnouncer> DoAddEffectUnitSpeedAnnouncer(Ref<Bridge> bridge);

  /// Clears each system, and then plays or stops it.
  static void PlayStopAllParticlesSystem(const std::vector<Ref<ParticleSystem>>& systems, bool play);

 private:
  struct Placement {
    Ref<Object> parent;
    Vec3 position;
    Vec3 scale;
    std::optional<Quat> rotation;
    int layer = 0;
  };

  static Ref<Object> Create(std::string_view name, const Placement& placement, float life, int bursts = 0);
  /// A clone whose life has begun, and that is not yet shown.
  static Ref<Bridge> Take(std::string_view name, float life);
  static Ref<Object> Show(Bridge& bridge);

  const NameKind* TemplateNames() const override;
  void OnCreated() override { PublishInstance(); }
  void OnStarted() override;
  void OnCloneSingleObj2Do(Object& clone) override;
  void OnBeforeCallLoadGameLevel();
};

}  // namespace fathom
