#pragma once

#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

class RolePhyHelper;

/// One glide: a velocity that dies away.
struct cInertiaUnit {
  bool IfNeedDelete() const { return fDuration <= 0; }
  void ResetData(Vec3 speed, float duration, float lerp);
  void OnUpdate(float delta);

  int iSID = 0;
  Vec3 kSpeedUse{0};        // at the start
  float fDuration = 0.0f;   // seconds of frame time left
  float fLerpSpeed = 0.0f;  // the fraction that is lost in each frame, however long
  Vec3 CurrentSpeed{0};
};

/// Lets a fish glide on when it stops swimming. It offers the sum of its glides to the mixer.
class SpeedInertiaControllerBase : public EventRegeisterWrapMono<SpeedInertiaControllerBase> {
 public:
  static void Describe(Schema<SpeedInertiaControllerBase>& schema);

  /// Starts the glide with the caller's id, or starts it again.
  void ActivateInertiaController(int sid, Vec3 speed, float duration, float lerp);
  /// Starts a glide under a fresh id, and gives that.
  int ActivateInertiaController(Vec3 speed, float duration, float lerp);
  void InactivateInertiaController(int sid) { RemoveInertiaUnit(sid); }

  // A unit is good until the next frame or the next change: keep its id.
  cInertiaUnit* FindInertiaUnit(int sid);
  cInertiaUnit& AddInertiaUnit(int sid, Vec3 speed, float duration, float lerp);
  void RemoveInertiaUnit(int sid);
  void ClearAllInertiaUnits() { kMyInertiaUnits.clear(); }
  int GenerateSID();

  Vec3 AllInertiaUnitsSpeedSum() const;
  Vec3 GetMyInertiaSpeed() const { return AllInertiaUnitsSpeedSum(); }
  Ref<RolePhyHelper> MyPhyHelper() const { return mixer_; }

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrameUpdate() override;
  void OnLoopAllInertiaUnits(float delta);

  float fFinnalInertiaBy = 1.0f;

  Ref<RolePhyHelper> mixer_;
  int iInertiaSpeed = 0;
  std::vector<cInertiaUnit> kMyInertiaUnits;
};

}  // namespace fathom
