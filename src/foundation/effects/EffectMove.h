#pragma once

#include <string>

#include "combat/drops/DropItemPropType.h"
#include "platform/scene/Component.h"

namespace fathom {

class Camera;

/// A pickup on its way to the interface: it scatters from where it dropped, waits, flies to the coin icon and reports
/// its arrival. It moves on the engine's frame time. Subclasses put the phases together in their own `OnUpdateDo`.
class EffectMove : public Component {
 public:
  static void Describe(Schema<EffectMove>& schema);

 protected:
  /// Finds the icon, and keeps trying until the HUD exists.
  virtual void OnStartDo();
  virtual void OnEnableDo();
  virtual void OnUpdateDo();
  virtual void ArriveCallbackFun();

  /// What it flies to; none while there is no HUD.
  virtual Ref<Object> Icon() const;

  static Ref<Camera> MainCamera();
  static Ref<Camera> UICamera();

  // One frame of a phase. The first two give false, and do nothing, once their phase is over.
  bool Scatter();
  bool Wait();
  /// True on arrival.
  bool FlyTo(Vec3 target);

  /// The point of the plane of play that lies under `EndPos` now.
  Vec3 IconInWorld() const;

  /// Plays the arrival's sound, parks the effect, calls `ArriveCallbackFun` and ends the motion.
  void Arrive();

  // Times are in seconds.
  DROPITEM_PROP_TYPE type = DROPITEM_PROP_TYPE::D_TYPE_DEFFULT;
  float ScatteringTime = 0.5f;
  float ScatteringRange = 1.0f;  // along x and along y
  std::string ScatteringSoundEffect;
  float WaitTime = 0.5f;
  Vec2 WaitTimeRandom{-0.2f, 0.2f};  // the range of what each activation adds to the wait
  float AbsorbTime = 0.5f;
  std::string AbsorbSoundEffect;

  Vec2 EndPos{73.4f, 150.0f};  // the icon, on the screen
  Vec3 StartPos{};             // where the current movement began
  Vec3 PosConversion{};        // and where it leads
  float ScatteringLerpTime = 0;
  float WaitingTime = 0;
  float AbsorbLerpTime = 0;
  bool Open = false;

 private:
  void OnStarted() override { OnStartDo(); }
  void OnEnabled() override { OnEnableDo(); }
  void OnFrameUpdate() override { OnUpdateDo(); }

  void Advance(float& progress, float duration);

  float wait_ = 0;  // of this activation
};

}  // namespace fathom
