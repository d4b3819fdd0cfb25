#pragma once

#include "platform/scene/Component.h"

namespace fathom {

/// All that the first scene holds. It asks for the start scene, and logs how long that took to load.
class OpenAppFirstWaitHelper : public Component {
 private:
  void OnStarted() override;
};

}  // namespace fathom
