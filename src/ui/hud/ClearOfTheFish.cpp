#include "ui/hud/ClearOfTheFish.h"

#include <glm/common.hpp>

#include "app/ClientApp.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/Rect.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"

namespace fathom {
namespace {

constexpr float kGap = 8;  // pixels between the widget and the fish

}  // namespace

std::optional<Area> FishOnScreen() {
  const Ref<MainRoleSceneRunningTimeInfo> fish = MainRoleSceneRunningTimeInfo::MainRoleInfo();
  const Ref<ClientApp> app = ClientApp::kInstance();
  if (!fish || !app || !app->kSceneMainCamera) return std::nullopt;

  std::optional<Area> box;
  for (const Ref<MeshRenderer>& renderer : fish->GetObject().FindAllBelow<MeshRenderer>()) {
    if (!renderer->IsActiveAndEnabled() || !renderer->GetMesh()) continue;
    const Bounds& bounds = renderer->GetMesh()->LocalBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z);
      const Vec2 point(app->kSceneMainCamera->WorldToScreen(renderer->GetObject().ToWorld(local)));
      box = box ? Area{glm::min(box->min, point), glm::max(box->max, point)} : Area{point, point};
    }
  }
  return box;
}

Vec2 ClearOfTheFish(const Rect& widget, Vec2 wanted) {
  const std::optional<Area> fish = FishOnScreen();
  if (!fish) return wanted;
  const Area local = widget.LocalArea();
  const Vec2 scale(widget.GetObject().LocalScale());
  const Area over{wanted + local.min * scale, wanted + local.max * scale};
  const bool overlaps =
      over.min.x < fish->max.x && fish->min.x < over.max.x && over.min.y < fish->max.y && fish->min.y < over.max.y;
  if (!overlaps) return wanted;
  if (over.Center().y >= fish->Center().y) return {wanted.x, wanted.y + fish->max.y + kGap - over.min.y};
  return {wanted.x, wanted.y - (over.max.y - fish->min.y + kGap)};
}

}  // namespace fathom
