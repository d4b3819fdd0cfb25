#pragma once

#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

/// Every record of one kind that is posted while this lives.
template <class E>
class Heard : public std::vector<E>, private EventRegeisterWrapNonMono {
 public:
  Heard() {
    AddRegeistID([this](const E& event) { this->push_back(event); });
  }
};

}  // namespace fathom
