#pragma once

#include "foundation/containers/Tuples.h"
#include "platform/core/Math.h"

namespace fathom {

/// What steers a fish: the player's thumb, or an enemy's AI. The animator states ask only these questions, so the same
/// states serve both. It is found on the role's root.
class InputControlerJSInterfaceBase {
 public:
  /// For `IfXWork` and `IfYWork`: test the stick's own value rather than the argument.
  static constexpr float kReadStick = -100.0f;

  virtual bool IfCouldUseJoySticksCurrentData() const = 0;
  virtual Vec2 GetSrcInput() const = 0;
  // The direction, of length 1 or zero.
  virtual Vec2 GetCurrentJoyInputStandard() const = 0;
  virtual Vec3 GetCurrentJoyInputDirV3NoZNormalized() const = 0;
  /// Whether there is a direction, and that direction in the world.
  virtual Pair<bool, Vec3> GetJoyWorldDir() const = 0;

  // Whether an axis is pushed far enough to count.
  virtual bool IfXWork(float limit) const = 0;
  virtual bool IfYWork(float limit) const = 0;
  virtual bool IfXWorkLeft() const = 0;
  virtual bool IfXWorkRight() const = 0;
  virtual bool IfYWorkDown() const = 0;
  virtual bool IfYWorkUp() const = 0;

  virtual bool IfInRushStatus() const = 0;

  /// Whether the input is blocked, as it is after a hit.
  virtual bool InInvalidStatus() const = 0;
  /// Blocks it for seconds of real time, in place of any earlier block. A length of 0 or less changes nothing.
  virtual void Set2Invalid(float seconds) = 0;
  virtual void ClearInvalid() = 0;

 protected:
  ~InputControlerJSInterfaceBase() = default;
};

}  // namespace fathom
