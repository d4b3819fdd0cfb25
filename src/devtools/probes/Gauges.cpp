/*
 * Two gauges that take a fresh reading each frame and leave it in public fields.
 */
#include "devtools/probes/Gauges.h"

#include "foundation/PublicConst.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace fathom {

FATHOM_REGISTER(PB);

void PB::OnStarted() { Player = Scene::FindByTag(PublicConst::cStrTag_MainPlayerRoot); }

void PB::OnFrameUpdate() {
  const Vec3 center = GetObject().Position();
  // The player's x and y are paired with this object's own z, so depth plays no part: a player at
  // z 0 can be inside a box centred on z 5.
  key = !Bounds::Around(center, GetObject().LocalScale()).Contains({Vec2(Player->Position()), center.z});
  if (!key) Log::Info("InPB");
}

FATHOM_REGISTER(printcollidersize);

void printcollidersize::Describe(Schema<printcollidersize>& schema) {
  schema.Field("MyCollider", &printcollidersize::MyCollider);
}

void printcollidersize::OnFrameUpdate() {
  MyColliderSize = MyCollider->Radius();
  MyColliderBOundSize = MyCollider->WorldBounds().Size();
}

}  // namespace fathom
