#pragma once

#include "platform/scene/Component.h"

namespace fathom {

/// Keeps its object, a root, alive through every scene load.
class DontDestroySelf : public Component {
 private:
  void OnCreated() override { GetObject().SetPersistent(true); }
};

}  // namespace fathom
