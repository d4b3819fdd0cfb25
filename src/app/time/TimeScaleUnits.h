#pragma once

namespace fathom {

/// One request to change the speed of game time. It runs out on real time, which neither pause nor the scale slows.
class cSystemTimeScaleUnitBase {
 public:
  cSystemTimeScaleUnitBase(float per, float duration);

  int GetMySID() const { return sid_; }
  bool NeedDelete() const;
  void DeleteSelf();

  float Per;
  float Duration;    // seconds; 0 or less has run out
  double StartTime;  // real time

 private:
  int sid_;
};

/// A factor, whose sign doesn't count.
class cSystemTimeScaleByUnit : public cSystemTimeScaleUnitBase {
 public:
  using cSystemTimeScaleUnitBase::cSystemTimeScaleUnitBase;
};

/// An addend to the base scale of 1.
class cSystemTimeScaleAddSubUnit : public cSystemTimeScaleUnitBase {
 public:
  using cSystemTimeScaleUnitBase::cSystemTimeScaleUnitBase;
};

}  // namespace fathom
