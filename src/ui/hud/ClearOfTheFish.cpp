/*
 * Measures the fish as a box on the screen and moves a widget vertically until it clears that box
 * and the widgets placed earlier on the same side. Side and push are kept between calls, so each
 * frame starts from the last push. The resulting box is stored for widgets placed later to test
 * against.
 */
#include "ui/hud/ClearOfTheFish.h"

#include <algorithm>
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

// The box encloses the projected corners of each active mesh, so it can be larger than the visible
// outline. It is also empty when no mesh is active.
std::optional<Area> FishOnScreen() {
  const Ref<MainRoleSceneRunningTimeInfo> fish = MainRoleSceneRunningTimeInfo::MainRoleInfo();
  const Ref<ClientApp> app = ClientApp::kInstance();
  if (!fish || !app || !app->kSceneMainCamera) return std::nullopt;

  std::optional<Area> box;
  for (const Ref<MeshRenderer>& renderer : fish->GetObject().FindAllBelow<MeshRenderer>()) {
    if (!renderer->IsActiveAndEnabled() || !renderer->GetMesh()) continue;
    const Bounds& bounds = renderer->GetMesh()->LocalBounds();
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of `corner` picks one axis: 5 is binary 101, which takes the largest x, the
      // smallest y and the largest z.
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
  const auto box = [&] {
    const Vec2 at = wanted + Vec2(0, push_);
    return Area{at + local.min * scale, at + local.max * scale};
  };
  // The gap counts only vertically. The comparisons are strict, so a widget exactly `kGap` away no
  // longer covers, and one `passOver` is enough for each box.
  const auto covers = [&](const Area& other) {
    const Area over = box();
    return over.min.x < other.max.x && other.min.x < over.max.x && over.min.y < other.max.y + kGap &&
           other.min.y < over.max.y + kGap;
  };
  // The push only grows away from the fish. Above a box that ends at 100, a widget whose bottom is
  // at 90 rises by 18, to 108.
  const auto passOver = [&](const Area& other) {
    const Area over = box();
    push_ += side_ == Side::kAbove ? std::max(0.0f, other.max.y + kGap - over.min.y)
                                   : std::min(0.0f, other.min.y - kGap - over.max.y);
  };

  const std::optional<Area> fish = FishOnScreen();
  // This reads `fish` unchecked, so callers test it first.
  const auto sideOf = [&](const Area& area) {
    return area.Center().y >= fish->Center().y ? Side::kAbove : Side::kBelow;
  };
  if (fish && covers(*fish)) {
    // The side is chosen once and holds until `Forget`, even if the widget later drifts past the
    // middle of the fish.
    if (side_ == Side::kNone) side_ = sideOf(box());
    passOver(*fish);
  }
  // Where it pushes the widget, it must not land on another on that side, pushed or not.
  const auto onItsSide = [&](const ClearOfTheFish& other) {
    return other.side_ == side_ || (other.side_ == Side::kNone && fish && sideOf(other.placed_) == side_);
  };
  if (side_ != Side::kNone) {
    // Each round passes at least one of them, so that many rounds pass them all.
    for (size_t round = 0; round < before.size(); ++round) {
      bool moved = false;
      for (const ClearOfTheFish* other : before) {
        if (other == this || !onItsSide(*other) || !covers(other->placed_)) continue;
        passOver(other->placed_);
        moved = true;
      }
      if (!moved) break;
    }
  }
  // Stored even when nothing was pushed, because later widgets avoid unpushed ones too.
  placed_ = box();
  return wanted + Vec2(0, push_);
}

}  // namespace fathom
