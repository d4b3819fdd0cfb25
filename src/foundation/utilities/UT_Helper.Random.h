#pragma once

#include "platform/core/Math.h"

/// The game's toolbox: draws from the shared generator. Both ends of a range are possible.
namespace fathom::UT_Helper {

/// Rolls a chance that is given in ten-thousandths.
bool IfPerOK(float chance);

float GetRandomValueInVector2Range(Vec2 range);

/// The mean of that many draws. Fewer than two give the middle of the range, cut to a whole number.
float GetInRangeValAVEByTimes(Vec2Int range, int times);

// A point in the box between two corners, with one draw for each axis. The integer forms cut towards zero.
Vec2 SGetRangedRandomVector2(Vec2 start, Vec2 end);
Vec3 SGetRangedRandomVector3(Vec3 start, Vec3 end);
Vec2Int SGetRangedRandomVector2Int(Vec2Int start, Vec2Int end);
Vec3Int SGetRangedRandomVector3Int(Vec3Int start, Vec3Int end);

}  // namespace fathom::UT_Helper
