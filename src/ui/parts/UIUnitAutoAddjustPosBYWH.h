#pragma once

#include "platform/scene/Component.h"

namespace fathom {

class CanvasScaler;

/// A layout probe. It logs where its widget would have to move for the screen's shape, and moves nothing.
class UIUnitAutoAddjustPosBYWH : public Component {
 public:
  static void Describe(Schema<UIUnitAutoAddjustPosBYWH>& schema);

 private:
  void OnCreated() override;

  Ref<CanvasScaler> kMyRootCanvasScaler;
};

}  // namespace fathom
