#pragma once

#include "ui/framework/UISystemBase.h"
#include "ui/waiting/TimedProgress.h"

namespace fathom {

/// The second screen of start-up: one more bar, between the title and the lobby.
class UIUpdating : public UISystemBase<UIUpdating> {
 public:
  static void Describe(Schema<UIUpdating>& schema);

  float SliderTimeLen = 1.0f;  // seconds for the bar to fill

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrameUpdate() override { progress_.RefreshPercent(); }

  TimedProgress progress_;
};

}  // namespace fathom
