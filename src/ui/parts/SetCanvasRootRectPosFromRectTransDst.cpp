/*
 * Converts the target's world position to screen pixels through the interface camera every frame,
 * and writes it with a fixed offset as the widget's anchored position.
 */
#include "ui/parts/SetCanvasRootRectPosFromRectTransDst.h"

#include "platform/content/Schema.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Rect.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {

FATHOM_REGISTER(SetCanvasRootRectPosFromRectTransDst);

void SetCanvasRootRectPosFromRectTransDst::Describe(Schema<SetCanvasRootRectPosFromRectTransDst>& schema) {
  schema.Field("dst", &SetCanvasRootRectPosFromRectTransDst::dst);
  schema.Field("kSectionDltPos", &SetCanvasRootRectPosFromRectTransDst::kSectionDltPos);
}

void SetCanvasRootRectPosFromRectTransDst::OnCreated() { Myine = GetObject().Find<Rect>(); }

void SetCanvasRootRectPosFromRectTransDst::OnLateFrameUpdate() {
  // Without a target, or a Rect of its own, the widget stays where it is.
  if (!dst || !Myine) return;
  const Vec2 onScreen = UIFunctionManager::kInstance()->kUICamera()->WorldToScreen(dst->Position());
  Myine->SetAnchoredPosition(onScreen + kSectionDltPos);
}

}  // namespace fathom
