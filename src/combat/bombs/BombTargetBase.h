#pragma once

#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

class cBombRunningVisualObj;

/// Something that explosions can reach, and that torpedoes notice, for as long as it is enabled.
class BombTargetBase : public EventRegeisterWrapMono<BombTargetBase> {
 public:
  static void Describe(Schema<BombTargetBase>& schema);

  int MyLocalSID() const { return GetObject().Id(); }
  virtual float TriggerBombRForGet() const { return TriggerBombR; }
  bool IsWithin(float radius, Vec3 center) const {
    return LengthSquared(GetObject().Position() - center) <= radius * radius;
  }

  /// Reacts if the explosion lists this target.
  void OnBombed2SelfEvent(const cBombRunningVisualObj& bomb);
  /// A plain target swells to twice its size.
  virtual void OnGetBomb(const cBombRunningVisualObj& bomb);

  int BombTargetId = 8008;  // an explosion hurts the ids that its row lists
  bool CanBeBomb = true;
  bool CanTriggerBomb = true;
  float TriggerBombR = 0.5f;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Knows every bomb target, and passes each explosion on to those that it hit.
class BombTargetManager : public EventRegeisterWrapMono<BombTargetManager> {
 public:
  using List = std::vector<Ref<BombTargetBase>>;

  /// In the order they were enabled.
  static const List& AllBombTargetBases();
  /// The targets in reach that can be hit. The next announcement goes to this list, so its caller may narrow it.
  static List& FindDistancedAliveBombTarget(Vec3 position, float radius);

  void CallSpecificBombTarget(const cBombRunningVisualObj& bomb);

 private:
  void OnEnabled() override;
};

}  // namespace fathom
