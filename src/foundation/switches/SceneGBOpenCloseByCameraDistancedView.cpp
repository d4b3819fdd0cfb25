/*
 * Collects the objects with a tag once, then tests them against a box around the main camera at
 * each interval. Without anchors, each object is judged by its own position. With anchors, one
 * answer holds for all of them, and their own positions don't count.
 */
#include "foundation/switches/SceneGBOpenCloseByCameraDistancedView.h"

#include <algorithm>

#include "foundation/utilities/UT_Helper.Geometry.h"
#include "foundation/utilities/UT_Helper.Objects.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace fathom {

FATHOM_REGISTER(SceneGBOpenCloseByCameraDistancedView);

void SceneGBOpenCloseByCameraDistancedView::Describe(Schema<SceneGBOpenCloseByCameraDistancedView>& schema) {
  using Self = SceneGBOpenCloseByCameraDistancedView;
  schema.Field("kLimitDistanceProtection", &Self::kLimitDistanceProtection);
  schema.Field("fLoopInterval", &Self::fLoopInterval);
  schema.Field("kTagDst", &Self::kTagDst);
  schema.Field("bUseThisFunction", &Self::bUseThisFunction);
  schema.Field("kPointedPosition", &Self::kPointedPosition);
}

void SceneGBOpenCloseByCameraDistancedView::InitAllGBs() {
  // Emptied first, so that a repeated call doesn't list the objects twice, and an empty tag leaves
  // nothing to control.
  kAllGBs.clear();
  if (kTagDst.empty()) return;
  const int count = UT_Helper::FindAllTagGBInChildren(&GetObject(), kTagDst, kAllGBs);
  Log::Warning("一共{}个可以控制开关的场景对象~！", count);
}

void SceneGBOpenCloseByCameraDistancedView::OnLateFrameUpdate() {
  if (!bUseThisFunction || !pass_.Elapsed(fLoopInterval)) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;

  // Dropping the depth makes the box flat: with a camera at x = 100 and a half width of 48, it
  // spans x from 52 to 148.
  const Vec2 center(camera->GetObject().Position());
  const auto inBox = [&](const Ref<Object>& object) {
    return object && UT_Helper::IfVector2InRange(Vec2(object->Position()), center, Vec2(kLimitDistanceProtection));
  };
  const bool anchorInBox = std::ranges::any_of(kPointedPosition, inBox);
  for (const Ref<Object>& object : kAllGBs) {
    // Anchors that are gone count as outside but still fill the list, so if all are gone, the
    // objects are hidden.
    const bool shown = kPointedPosition.empty() ? inBox(object) : anchorInBox;
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
  }
}

}  // namespace fathom
