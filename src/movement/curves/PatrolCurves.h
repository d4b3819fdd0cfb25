#pragma once

// The closed curves along which enemies patrol. The AI doesn't follow their positions: it replays them as stick inputs,
// each held for a stretch of distance. A curve never changes once it is built, and all who patrol it share it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace fathom {

template <class T>
using Shared = std::shared_ptr<const T>;

struct cPointArcJoyInputForPath {
  float Arclength = 0.0f;            // straight to the next point; the first follows the last
  Vec2 Point{0};                     // from the curve's centre
  Vec2 StandardValueForJoyInput{0};  // the direction to hold on the way
};

struct cSinglePointOnEllipticalInfo : cPointArcJoyInputForPath {
  float EllipticalArclength() const { return Arclength; }
  Vec2 EllipticalPoint() const { return Point; }
  std::string OutPutInfo() const;
};

/// A point of a figure eight, a heart, a cardioid or a rose.
struct ParametricPoint : cPointArcJoyInputForPath {
  float Current_t = 0.0f;
};

/// An ellipse with the half axes A along x and B along y. It runs from the bottom by the left to the top, and back.
struct cSingElelliptical {
  static constexpr int ciBy = 1000;
  /// A quarter's points are all made when the ellipse is built, so content may ask for no more.
  static constexpr int kMostSteps = 10'000;

  static int GetMyKey(float a, float b);
  static int GetMyKey(Vec2 axes) { return GetMyKey(axes.x, axes.y); }
  int MyKey() const { return GetMyKey(A, B); }

  /// Whether those axes and that ratio make an ellipse: the axes above 0, and the ratio between 0 and 1.
  static bool CanBeDrawn(float a, float b, float ratio) { return ratio > 0 && ratio < 1 && a > 0 && b > 0; }
  /// How far apart in y its points lie.
  static float StepFor(float b, float ratio) { return ratio * b + 0.001f; }
  /// How many points a quarter of it has, about.
  static double StepsInAQuarter(float b, float ratio) { return b / StepFor(b, ratio); }
  /// Whether it can be drawn with at least two points in a quarter, which the build needs.
  static bool CanBeBuilt(float a, float b, float ratio) {
    return CanBeDrawn(a, b, ratio) && -b + StepFor(b, ratio) < 0;
  }
  /// Whether it can be drawn, but with more than `kMostSteps` points in a quarter.
  static bool HasTooManySteps(float a, float b, float ratio) {
    return CanBeDrawn(a, b, ratio) && StepsInAQuarter(b, ratio) > kMostSteps;
  }

  /// Its points lie `ratio` x B apart in y. None unless it can be drawn.
  static Shared<cSingElelliptical> Build(float a, float b, float ratio);

  float StepValue;  // in y
  float A;
  float B;
  std::vector<cSinglePointOnEllipticalInfo> Elelliptical;
};

// The steps of these four are radians. A step of 0 or less is an error, and builds none.

/// A figure eight, 2a wide.
struct cSingle8Line {
  static int GetMyKey(float a, float step) { return ToInt(a * 8585 + step * 50 + 999); }
  int MyKey() const { return GetMyKey(A, StepValue); }
  static Shared<cSingle8Line> Build(float a, float step);

  float A;
  float StepValue;
  std::vector<ParametricPoint> AllPoints;
};

/// A heart, 32a wide.
struct cSingleCardioidLine {
  static int GetMyKey(float a, float step) { return ToInt(a * 8586 + step * 50 + 999); }
  int MyKey() const { return GetMyKey(A, StepValue); }
  static Shared<cSingleCardioidLine> Build(float a, float step);

  float A;
  float StepValue;
  std::vector<ParametricPoint> AllPoints;
};

/// A cardioid, about 5a wide.
struct cSingleDescartesCardioidLine {
  static int GetMyKey(float a, float step) { return ToInt(a * 3586 + step * 30 + 699); }
  int MyKey() const { return GetMyKey(A, StepValue); }
  static Shared<cSingleDescartesCardioidLine> Build(float a, float step);

  float A;
  float StepValue;
  std::vector<ParametricPoint> AllPoints;
};

/// A rose whose petals are r long: n of them when n is odd, and twice as many when it is even.
struct cFlowerLineSingle {
  static int GetMyKey(float r, float n) { return ToInt(r * 10 + n * 10240 + 1699); }
  int MyKey() const { return GetMyKey(r, n); }
  static Shared<cFlowerLineSingle> Build(float r, float n, float step);

  float r;
  float n;
  float StepValue;
  std::vector<ParametricPoint> AllPoints;
};

/// A path of straight moves, which are repeated a number of times.
struct PointCustom {
  int MyKey() const { return ID; }
  static Shared<PointCustom> Build(const std::vector<Vec2>& moves, int loops, int id);

  std::vector<cPointArcJoyInputForPath> Elelliptical;
  int ID;
};

/// One lap of a curve of any kind, as the AI plays it. It shares the curve's points, and keeps them alive.
class cPathWraaperUnits {
 public:
  using Path = std::optional<cPathWraaperUnits>;

  // Each gives none for none.
  static Path CreateSinglecPathWraaperUnitsBycSingElelliptical(const Shared<cSingElelliptical>& curve);
  static Path CreateSinglecPathWraaperUnitsBycSingCustom(const Shared<PointCustom>& curve);
  static Path CreateSinglecPathWraaperUnitsBycSing8Line(const Shared<cSingle8Line>& curve);
  static Path CreateSinglecPathWraaperUnitsBycSingCardioidLine(const Shared<cSingleCardioidLine>& curve);
  static Path CreateSinglecPathWraaperUnitsBySingDescartesCardioidLine(
      const Shared<cSingleDescartesCardioidLine>& curve);
  static Path CreateSinglecPathWraaperUnitsBycFlowerLineSingle(const Shared<cFlowerLineSingle>& curve);

  float TotalArcLength() const;

  std::vector<Shared<cPointArcJoyInputForPath>> MyInputDuringPath;
};

}  // namespace fathom
