#pragma once

#include <vector>

#include "foundation/events/EventOwners.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

class BoxCollider;
class MeshRenderer;
class ParticleSystem;
class SpeedDetGeneraterTargetBase;

/// A speed zone: a place where the water pushes every fish that carries a zone agent. The plain zone pushes outwards.
class SpeedDetGeneraterBase : public EventRegeisterWrapMono<SpeedDetGeneraterBase> {
 public:
  static void Describe(Schema<SpeedDetGeneraterBase>& schema);

  /// Every zone that exists, by the SID of its object.
  static const OrderedMap<int, Ref<SpeedDetGeneraterBase>>& AllSDG();

  int MyGBSID() const { return GetObject().Id(); }
  Vec3 MyPosition() const { return GetObject().Position(); }

  // The coarse box around the zone's position.
  Vec2 BasicalRangeX() const { return BasicalRange(0); }
  Vec2 BasicalRangeY() const { return BasicalRange(1); }
  Vec2 BasicalRangeZ() const { return BasicalRange(2); }
  bool IfTargetInMyBasicalRange(Vec3 point, bool omitZ) const;

  virtual bool IfTargetInMyRange(Vec3 point, bool omitZ) const { return IfTargetInMyBasicalRange(point, omitZ); }
  /// The push, which is zero outside the coarse box.
  Vec3 CaculateSpeedForAgent(const SpeedDetGeneraterTargetBase& agent, bool omitZ) const;

  bool bSwitch = true;

 protected:
  void OnCreated() override;

  virtual void InitBasicalRange() {}
  virtual Vec3 GetMyShouldUseDir(Vec3 point, bool omitZ) const;
  /// At that distance from the zone's position.
  virtual float Strength(float distance) const;

  Vec3 kBasicalRange{1, 1, 1};    // half the coarse box
  Vec3 kSpeeder_abc{0, 0, 4.5f};  // the coefficients of the strength

 private:
  void OnStarted() override { InitBasicalRange(); }
  void OnDestroyed() override;

  Vec2 BasicalRange(int axis) const;
};

/// A current. It starts at the zone's position and runs along its right axis, in a box collider on a child whose scale
/// is the current's size. What counts is the upright box around that collider, so a slanted current reaches wider.
class SpeedDetGenerater_Box : public SpeedDetGeneraterBase {
 public:
  bool IfTargetInMyRange(Vec3 point, bool omitZ) const override;

  Ref<BoxCollider> MyCollider() const { return collider_; }
  Ref<MeshRenderer> MyMeshRenderer() const { return renderer_; }

 private:
  void OnCreated() override;

  void InitBasicalRange() override;
  Vec3 GetMyShouldUseDir(Vec3 point, bool omitZ) const override;

  Ref<BoxCollider> collider_;
  Ref<MeshRenderer> renderer_;
};

/// A vent: a current that rests, gives warning, and erupts, over and over.
class SpeedDetGenerater_Spring : public SpeedDetGenerater_Box {
 public:
  static void Describe(Schema<SpeedDetGenerater_Spring>& schema);

  bool IsErupting() const { return bActivate; }

  // The particles of the eruption, and those of its warning. The clock sets both again in each frame.
  void OpenSpringAllParticleSystem(bool open);
  void OpenBeforeTheEruptionParticleSystem(bool open);

 private:
  void OnFrameUpdate() override;

  float Strength(float distance) const override;
  /// Advances the clock, and says whether the spring erupts.
  bool bOpenClockFuc();

  bool UseClock = true;  // without it, the spring never rests
  // Seconds of frame time.
  float PreheatTimeLen = 1.0f;
  float OpenTimeLen = 5.0f;
  float CloseTimeLen = 3.0f;
  std::vector<Ref<ParticleSystem>> SpringAllParticleSystem;
  std::vector<Ref<ParticleSystem>> BeforeTheEruptionParticleSystem;

  float Clock = 0.0f;
  bool bActivate = false;
};

}  // namespace fathom
