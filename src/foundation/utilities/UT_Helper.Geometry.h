#pragma once

#include "foundation/containers/Tuples.h"
#include "platform/core/Math.h"

/// The game's toolbox: distances, ranges and clamps.
namespace fathom::UT_Helper {

/// With `in3D` off, the distance seen from above: height is left out.
float ComputeDistance(Vec3 a, Vec3 b, bool in3D = true);

/// The point that lies `distance` away in a direction of any length.
Vec3 CaculateDstVector3(Vec3 source, Vec3 direction, float distance);
Vec3 ComputeDstPostionByDirAndDistanceAndPointedY(Vec3 source, Vec3 direction, float distance, float height);
Vec3 ComputePlaneDirOmitY(Vec3 start, Vec3 end);

/// Degrees, from 0 to 180. A zero vector gives 0.
float GetVector3ARotate2Vector3BEureAngles(Vec3 a, Vec3 b);

/// The roots of a·x² + b·x + c. They are not a number when there are none.
Pair<float, float> GetEquationResult(float a, float b, float c);

// Keeps a value at least `margin` inside its bounds. Where the margins cross, the lower one is tested first.
float GetInRangeFloat(float value, float min, float max, float margin);
int GetInRangeInt(int value, int min, int max, int margin);

// Clamps between two bounds that may come in either order.
float SafeReturnInRangeFloat(float value, float boundA, float boundB);
int SafeReturnInRangeInt(int value, int boundA, int boundB);

/// `range` is (x min, x max, y min, y max). Where bounds cross, the upper one wins.
Vec2 LimitSrcInRange(Vec2 point, Vec4 range);

float GetFloatCeilAndAbs(float value, bool absolute = true);

/// 1 above zero, else -1.
float GetFloatSignValue_1(float value);

Vec2 AbsSingleVector2(Vec2 vector);
Vec3 AbsSingleVector3(Vec3 vector);

// The ends and faces of these ranges count as inside.
bool IfValueInRangeOfVector2(Vec2 range, float value);
bool IfVector2InRange(Vec2 point, Vec2 center, Vec2 halfSize);
bool IfVector3InRange(Vec3 point, Vec3 center, Vec3 halfSize);

/// The box is first scaled about its centre, unless the scale is closer to zero than `safeDelta`.
bool IfVector3InBound(Vec3 point, const Bounds& box, float scale, float safeDelta = 0.001f);

/// Whether the points are strictly less than `distance` apart.
bool IfDstVector3InRangedFromSrc(Vec3 source, Vec3 destination, float distance);

}  // namespace fathom::UT_Helper
