#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Rect.h"

namespace fathom {

struct Surroundings;

/// A component that is part of the interface, and so has a rectangle.
class Widget : public Component {
 public:
  Rect& GetRect() const;

 protected:
  void OnAttached(Keep) override { GetRect(); }

 private:
  mutable Ref<Rect> rect_;
};

/// A widget that changes how its object and all below it are drawn and hit.
class Influence : public Widget {
 public:
  virtual void Affect(Surroundings& surroundings) const = 0;
};

}  // namespace fathom
