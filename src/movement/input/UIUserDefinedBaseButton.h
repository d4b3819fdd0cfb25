#pragma once

#include "platform/widgets/controls/Button.h"

namespace fathom {

/// A button that can be asked whether it is held down, as the rush button is.
class UIUserDefinedBaseButton : public Button {
 public:
  bool DownFlag() const { return bDownFlag; }
  void SetDownFlag(bool down) { bDownFlag = down; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnEnabled() override { bDownFlag = false; }

  bool bDownFlag = false;
};

}  // namespace fathom
