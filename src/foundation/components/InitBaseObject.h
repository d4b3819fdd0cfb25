#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

/// The base of components that set something up once, and then keep it so at the end of every frame.
class InitBaseObject : public EventIDDestroierAndRecorder {
 protected:
  virtual void OnDoCreated() {}
  virtual void OnLateUpdate() {}

 private:
  void OnCreated() final { OnDoCreated(); }
  void OnLateFrameUpdate() final { OnLateUpdate(); }
};

}  // namespace fathom
