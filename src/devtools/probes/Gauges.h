#pragma once

#include "platform/scene/Component.h"

namespace fathom {

class SphereCollider;

/// Tells whether the player's fish is outside a box, which is as large as this object's local scale.
class PB : public Component {
 public:
  bool key = false;  // true while the fish is outside

 private:
  void OnStarted() override;
  void OnFrameUpdate() override;

  Ref<Object> Player;
};

/// Keeps a sphere's radius and its size in the world side by side, for a debugger to show.
class printcollidersize : public Component {
 public:
  static void Describe(Schema<printcollidersize>& schema);

  float MyColliderSize = 0;
  Vec3 MyColliderBOundSize;

 private:
  void OnFrameUpdate() override;

  Ref<SphereCollider> MyCollider;
};

struct cPariFloat {
  float fVal_0 = 0;
  float fVal_1 = 0;
};

struct cVector4Int {
  int a = 0, b = 0, c = 0, d = 0;
};

}  // namespace fathom
