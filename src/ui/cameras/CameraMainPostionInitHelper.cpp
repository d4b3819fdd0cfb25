/*
 * Places the rig at a set distance from the player, against the forward direction, and turns it to
 * face the player.
 */
#include "ui/cameras/CameraMainPostionInitHelper.h"

#include "platform/content/Schema.h"
#include "platform/render/Camera.h"

namespace fathom {

FATHOM_REGISTER(CameraMainPostionInitHelper);

void CameraMainPostionInitHelper::Describe(Schema<CameraMainPostionInitHelper>& schema) {
  schema.Field("fCameraNormalDistanceFromPlayer", &CameraMainPostionInitHelper::fCameraNormalDistanceFromPlayer);
}

void CameraMainPostionInitHelper::DoInitMyPostionAndRotation(Ref<Object> player) {
  if (!player) return;
  // The position must be set before LookAt, which aims from wherever the rig stands.
  GetObject().SetPosition(player->Position() - kForward * fCameraNormalDistanceFromPlayer);
  GetObject().LookAt(player->Position());
}

void CameraMainPostionInitHelper::OnCreated() { camera_ = GetObject().FindChild("Camera")->Find<Camera>(); }

}  // namespace fathom
