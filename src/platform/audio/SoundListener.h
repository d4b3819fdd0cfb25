#pragma once

#include "platform/scene/Component.h"

namespace fathom {

/// Where positional sounds are heard from. The one enabled last counts; with none they are silent, while flat sounds
/// play on. Left and right are the world's, as on the screen, whichever way the listener faces.
class SoundListener : public Component {
 public:
  static void Describe(Schema<SoundListener>&) {}

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace fathom
