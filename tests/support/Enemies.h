#pragma once

#include <string_view>

#include "enemies/state/EnemySceneRunningTimeInfo.h"

namespace fathom {

class EnemyGeneratePattarn;

// For tests on the shipped level, once a run has started. Kinds go by their template's name, such as "Shark".

/// In the shallows, clear of rock and of the surface.
inline constexpr Vec3 kOpenWater{1060, 992, 0};

/// Sends every enemy back to the pool, and keeps the level's areas from filling again.
void EmptyTheSea();

/// Makes an area at that point and fills it once, with a row of `count` enemies that form one group.
Ref<EnemyGeneratePattarn> SpawnSchool(std::string_view kind, int count, Vec3 at);

/// One enemy that is never gold, born that far from the player's fish. It comes from an area of its own, so eating it
/// counts as usual.
Ref<EnemySceneRunningTimeInfo> SpawnBesideFish(std::string_view kind, Vec2 offset = {3, 0});

}  // namespace fathom
