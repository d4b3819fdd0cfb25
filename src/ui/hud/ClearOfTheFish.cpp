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

Vec2 ClearOfTheFish::Place(const Rect& widget, Vec2 wanted, std::span<const ClearOfTheFish* const> before) {
  const Area local = widget.LocalArea();
  const Vec2 scale(widget.GetObject().LocalScale());
  const auto covers = [&](const Area& other) {
    const Area over{wanted + local.min * scale + Vec2(0, push_), wanted + local.max * scale + Vec2(0, push_)};
    return over.min.x < other.max.x && other.min.x < over.max.x && over.min.y < other.max.y + kGap &&
           other.min.y < over.max.y + kGap;
  };
  // How far it has to go for its box, pushed as it is, to clear `other` on its side.
  const auto clear = [&](const Area& other) {
    const float bottom = wanted.y + local.min.y * scale.y + push_;
    const float top = wanted.y + local.max.y * scale.y + push_;
    push_ +=
        side_ == Side::kAbove ? std::max(0.0f, other.max.y + kGap - bottom) : std::min(0.0f, other.min.y - kGap - top);
  };

  const std::optional<Area> fish = FishOnScreen();
  const auto sideOf = [&](const Area& box) { return box.Center().y >= fish->Center().y ? Side::kAbove : Side::kBelow; };
  if (fish && covers(*fish)) {
    if (side_ == Side::kNone) side_ = sideOf({wanted + local.min * scale, wanted + local.max * scale});
    clear(*fish);
  }
  // A widget that it pushes aside must not land on another on that side, pushed or not.
  const auto onItsSide = [&](const ClearOfTheFish& other) {
    return other.side_ == side_ || (other.side_ == Side::kNone && fish && sideOf(other.placed_) == side_);
  };
  if (side_ != Side::kNone) {
    // Each push moves it past one widget, so as many rounds as there are widgets clear them all.
    for (size_t round = 0; round < before.size(); ++round) {
      bool moved = false;
      for (const ClearOfTheFish* other : before) {
        if (other == this || !onItsSide(*other) || !covers(other->placed_)) continue;
        clear(other->placed_);
        moved = true;
      }
      if (!moved) break;
    }
  }
  const Vec2 at = wanted + Vec2(0, push_);
  placed_ = {at + local.min * scale, at + local.max * scale};
  return at;
}

}  // namespace fathom
