#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace fathom {

class Collider;
class RoleEatAttackLogic;
class ValueLogicOfEnemy;

/// The explosion that an object makes.
struct cEnemiesBomberIniUnit {
  static void Describe(Schema<cEnemiesBomberIniUnit>& schema);

  int iBombIniID = -1;  // its row of the bomb table
  Vec3 kBombDltPostion{0};
  float fBombHurtNum = 2;
  float BombDelay = -1;
  std::vector<int> kTargetBombIDs;  // no rule reads it
};

/// An object of the level that can explode, and that looks around at short intervals for a reason to.
class BombObjectBase : public Component {
 public:
  static void Describe(Schema<BombObjectBase>& schema);

  void OnSlefBomb();

 protected:
  void OnFrameUpdate() override;
  virtual void UpdateDetection() {}

 private:
  cEnemiesBomberIniUnit kEnemyBomberIniUnit;
  float UpdateDetectionTimeInterval = 0.05f;
  float timer = 0;
};

/// A mine or a torpedo. It drifts to and fro, and goes off when a fish comes near. The player's fish can outgrow it:
/// above the torpedo's rank it sets nothing off, and swallows it for experience.
class BombObjectTorpedoBase : public BombObjectBase {
 public:
  static void Describe(Schema<BombObjectTorpedoBase>& schema);

  /// Its rank and its worth. Having none is an error.
  Ref<ValueLogicOfEnemy> valueLogicOfEnemyForGet() const;
  /// The player's.
  Ref<RoleEatAttackLogic> roleEatAttackLogicForGet();

  /// Stopping puts it back where the drift began.
  void DoDriftTween(bool play);
  bool IfColliderContainAtleastOneOfMyAttackedPosition(Ref<Collider> collider, float scale) const;

  bool IsDeath = false;  // exploded or swallowed
  Vec3 MyInitLocalScall{1};

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrameUpdate() override;
  void UpdateDetection() override;

  bool IsOutgrown() const;
  void Spend();

  void BeEatOnEnable();
  void OnLoopChargeBeSwallowing();
  bool TryStartSwallow();
  void ShrinkIntoMouth();
  void SetChewing(float kind, float blendTime);

  float CanTriggerBombR = 2;
  float CanTriggerBombLv = 2;
  Ref<ValueLogicOfEnemy> valueLogicOfEnemy;
  Ref<RoleEatAttackLogic> roleEatAttackLogic;

  // The drift.
  bool UseTween = true;
  Vec3 Dir = kUp;
  float distance = 10;
  float time = 5;  // seconds each way
  Ease ease = Ease::InOutCubic;
  Vec2 delay{0, 5};  // the least and the most seconds before it begins
  Vec3 startPos{0};
  TweenHandle tweener;

  // Being swallowed.
  float fBeSwallowedTimeDuration = 0.5f;
  float fBeSwallowingChangePosLerpTime = 0.5f;
  bool bBeSwallowingChangeSizeUseSLERP = true;
  bool bBeSwallowingChangePosUseSLERP = true;
  float fZoomMin2BeSwallowedSize = 0.01f;
  bool bBeSwallowing = false;
  Ref<Object> kGo2MouthDeepTargetTrans;
  Vec3 StartPos{0};  // where the swallow began
  float lerpTime = 0;
  float Timer = 0;
};

/// The parent of a level's torpedoes. Now and then it wakes those near the player's fish, and puts the rest to sleep.
class BombObjectTorpedoManager : public Component {
 public:
  static void Describe(Schema<BombObjectTorpedoManager>& schema);

  /// The player's; none until the fish is born.
  static Ref<RoleEatAttackLogic> roleEatAttackLogicForGet();

 private:
  void OnEnabled() override;
  void OnDestroyed() override;
  void OnFrameUpdate() override;

  Vec2 Range{25, 25};  // half the size of the box around the fish
  float TimeLen = 1;
  float Timer = 0;
  std::vector<Ref<BombObjectTorpedoBase>> bombObjectTorpedoBases;
};

}  // namespace fathom
