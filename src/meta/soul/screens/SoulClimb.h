#pragma once

#include <optional>
#include <vector>

namespace fathom {

/// The stretch of soul power that the player is on: from one level, over its stages, to the next. At the top it is
/// the last stretch.
struct SoulClimb {
  /// None when the ladder lacks either level.
  static std::optional<SoulClimb> Current();

  /// How far `value` has come between two thresholds, from 0 to 1.
  static float Progress(int value, int from, int to);

  int From() const { return thresholds.front(); }
  int To() const { return thresholds.back(); }
  bool HasStages() const { return thresholds.size() > 2; }

  std::vector<int> thresholds;  // rising, with both ends
};

}  // namespace fathom
