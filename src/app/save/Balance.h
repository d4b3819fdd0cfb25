#pragma once

#include <algorithm>
#include <cstdint>

namespace fathom {

inline constexpr int kMaxCurrency = 1'000'000'000;

/// The rule for whatever the player can spend: an overdraft is refused, and a gain beyond the cap is cut to it.
inline bool ChangeBalance(int& balance, int change, int cap) {
  const std::int64_t sum = std::int64_t{balance} + change;
  if (sum < 0) return false;
  balance = static_cast<int>(std::min<std::int64_t>(sum, cap));
  return true;
}

}  // namespace fathom
