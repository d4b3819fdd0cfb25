/*
 * Starts the prototype in two steps: creation publishes the instance and sets the frame rate, then
 * start makes the walker and hangs the camera on it.
 */
#include "devtools/pathfinding/PathFindingIni.h"

#include "foundation/PublicConst.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace fathom {

FATHOM_REGISTER(PathFindingIni);

void PathFindingIni::Describe(Schema<PathFindingIni>& schema) {
  schema.Field("EndPosition", &PathFindingIni::EndPosition);
  schema.Field("StartPosition", &PathFindingIni::StartPosition);
  schema.Field("PathFinder", &PathFindingIni::PathFinder);
  schema.Field("MyCamera", &PathFindingIni::MyCamera);
  schema.Field("fCameraHeight", &PathFindingIni::fCameraHeight);
}

void PathFindingIni::OnCreated() {
  PublishInstance();
  Time::SetTargetFrameRate(PublicConst::ciFrameRate);
}

void PathFindingIni::OnStarted() {
  const Ref<Object> walker = PathFinder->Clone();
  walker->SetPosition(StartPosition.at(Random::Int(0, std::ssize(StartPosition)))->Position());
  // The copy is switched on only after it stands at its start point.
  walker->SetActive(true);

  Object& camera = MyCamera->GetObject();
  // With the default height of 24, the camera sits 24 units along `kUp` from the walker. It is
  // parented last, after being placed and aimed, and goes with the walker from then on.
  camera.SetPosition(walker->Position() + kUp * fCameraHeight);
  camera.LookAt(walker->Position());
  camera.SetParent(walker);
}

}  // namespace fathom
