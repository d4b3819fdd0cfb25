#pragma once

#include "platform/widgets/Widget.h"

namespace fathom {

/// Confines the drawing and the hits of its object and everything below it to its rectangle, whose corners may be
/// round.
class Mask : public Influence {
 public:
  static void Describe(Schema<Mask>& schema);

  void Affect(Surroundings& surroundings) const override;

 private:
  float radius_ = 0;  // of the corners; half the side or more makes a disc
};

}  // namespace fathom
