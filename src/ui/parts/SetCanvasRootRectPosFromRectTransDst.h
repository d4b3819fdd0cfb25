#pragma once

#include "foundation/events/EventOwners.h"
#include "platform/core/Math.h"

namespace fathom {

class Rect;

/// Keeps its widget over another one, which may be on another canvas. Its own anchor must be the screen's bottom left.
class SetCanvasRootRectPosFromRectTransDst : public EventRegeisterWrapMono<SetCanvasRootRectPosFromRectTransDst> {
 public:
  static void Describe(Schema<SetCanvasRootRectPosFromRectTransDst>& schema);

 private:
  void OnCreated() override;
  void OnLateFrameUpdate() override;

  Ref<Object> dst;
  Vec2 kSectionDltPos{0.0f};  // pixels

  Ref<Rect> Myine;
};

}  // namespace fathom
