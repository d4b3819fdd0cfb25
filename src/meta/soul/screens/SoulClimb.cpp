/*
 * Gathers the soul power thresholds from one level over its stages to the next, and measures how
 * far a value has come between two of them.
 */
#include "meta/soul/screens/SoulClimb.h"

#include "meta/soul/SoulLogicSystem.h"

namespace fathom {

std::optional<SoulClimb> SoulClimb::Current() {
  const SoulLogicSystem& soul = *SoulLogicSystem::Instance();
  const SoulPowerLevelUnit* next = soul.GetValidNextLevelUnit();
  const SoulPowerLevelUnit* previous = next ? soul.FindSoulPowerLevelUnit(next->soulLv - 1) : nullptr;
  if (!previous) return std::nullopt;

  SoulClimb climb{{previous->soulPowerValue}};
  if (const auto stages = soul.GetNextLvAllStageUnit()) {
    for (const SoulPowerStageUnit* stage : *stages) climb.thresholds.push_back(stage->soulPowerValue);
  }
  climb.thresholds.push_back(next->soulPowerValue);
  return climb;
}

// The two checks keep the result within 0 and 1 and also catch equal thresholds, which would
// divide by zero. A value of 150 between 100 and 300 gives 0.25.
float SoulClimb::Progress(int value, int from, int to) {
  if (value >= to) return 1;
  if (value <= from) return 0;
  return static_cast<float>(value - from) / static_cast<float>(to - from);
}

}  // namespace fathom
