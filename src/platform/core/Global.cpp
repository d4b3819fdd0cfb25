#include "platform/core/Global.h"

#include <vector>

namespace fathom {
namespace {
std::vector<void (*)()> releases;
}

void detail::OnResetGlobals(void (*release)()) { releases.push_back(release); }

void ResetGlobals() {
  // A holder's destructor may bring another holder back, so the list can grow meanwhile.
  while (!releases.empty()) {
    const auto release = releases.back();
    releases.pop_back();
    release();
  }
}

}  // namespace fathom
