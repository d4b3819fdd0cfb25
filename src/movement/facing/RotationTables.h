#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace fathom {

struct cRoleBodyRotationPreCaculationUnit {
  float fEureAngle;  // degrees, from 0 to 90
  Quat kEureRotation;
};

/// The poses of a fish that swims into one quadrant. It rolls as it pitches, so that it passes from left to right
/// through the vertical without ever lying on its back.
class QuadrantPoses {
 public:
  static constexpr float cfEure90 = 90.0f;

  /// The key of an angle: its whole tenths of a degree.
  static int SGetEureByForDic(float angle) { return ToInt(angle * 10); }

  QuadrantPoses() = default;
  /// Starts at the Euler angles `base`, and turns by `sign` x the angle about the body's own axis and about z.
  QuadrantPoses(Vec3 base, float sign, float step);

  /// The entry in the same tenth of a degree, or else the next one up, or else the last. Null outside 0 to 90.
  const cRoleBodyRotationPreCaculationUnit* FindCycleRoleBodyCaculationUnit(float angle) const;
  std::string Listing() const;

 private:
  std::vector<cRoleBodyRotationPreCaculationUnit> entries_;  // by rising angle
  std::unordered_map<int, size_t> indexByKey_;
};

/// The poses of all four quadrants.
struct cCycleRoleBodyRotationPreCaculation {
  /// The step is in degrees. Its sign is ignored, and 0 counts as 1.
  void InitAll4(float step);
  /// `direction` has length 1.
  std::optional<Quat> PoseTowards(Vec2 direction) const;
  void PrintMyAllInfo() const;

  QuadrantPoses LeftUp;
  QuadrantPoses RightUp;  // its angles count from the vertical, and the others' from the horizontal
  QuadrantPoses LeftDown;
  QuadrantPoses RightDown;
};

}  // namespace fathom
