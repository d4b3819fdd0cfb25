/*
 * Turns curves into lists of points, each with a stick direction and a distance, so that a path
 * can be followed as a run of inputs. Trace samples formula curves over one full turn, an ellipse
 * is one quarter mirrored into four, and a custom path comes from a list of moves. Wrap then gives
 * them all the same form, which points into the curve and shares its ownership.
 */
#include "movement/curves/PatrolCurves.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

using std::cos;
using std::sin;

constexpr float kFullTurn = 6.2831855f;

template <class Point>
Vec2 WayToNext(const std::vector<Point>& points, size_t index) {
  // The last point leads back to the first, which closes the curve: of 4 points, index 3 gives
  // point 0 minus point 3.
  return points[(index + 1) % points.size()].Point - points[index].Point;
}

/// Gives `curve` its points, one for each step of t through a full turn.
template <class Curve>
Shared<Curve> Trace(Curve curve, auto pointAt) {
  // Written this way round, the test also catches NaN. A step of 0 would never end the loop below.
  if (!(curve.StepValue > 0)) {
    Log::Error("a patrol curve needs a step above 0, not {}", curve.StepValue);
    return nullptr;
  }
  std::vector<ParametricPoint>& points = curve.AllPoints;
  for (float t = 0; t <= kFullTurn; t += curve.StepValue) points.push_back({{.Point = pointAt(t)}, t});
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 way = WayToNext(points, i);
    points[i].Arclength = Length(way);
    points[i].StandardValueForJoyInput = Normalized(way);
  }
  return std::make_shared<Curve>(std::move(curve));
}

using EllipsePoints = std::vector<cSinglePointOnEllipticalInfo>;

/// From the bottom vertex towards the left one, in even steps of y.
EllipsePoints LowerLeftQuarter(float a, float b, float step) {
  EllipsePoints quarter;
  // With a = 4, b = 2 and a step of 1 this gives (0, -2) and (-3.46, -1). The left vertex is left
  // out, as y stays below 0.
  for (float y = -b; y < 0; y += step) quarter.push_back({{.Point = {-std::sqrt(a * a * (1 - y * y / (b * b))), y}}});
  for (size_t i = 0; i < quarter.size(); ++i) quarter[i].StandardValueForJoyInput = Normalized(WayToNext(quarter, i));
  quarter.front().StandardValueForJoyInput = {-1, 0};
  // The way worked out for the last point leads back to the start of the quarter, so straight up
  // replaces it.
  quarter.back().StandardValueForJoyInput = {0, 1};
  return quarter;
}

/// A quarter that is mirrored in one axis only would run against the rest, so it is walked backwards.
void AppendMirrored(EllipsePoints& path, EllipsePoints quarter, Vec2 mirror) {
  // Mirroring one axis flips the sense of travel, and mirroring both restores it. For (1, -1) the
  // bottom's direction (-1, 0) becomes (1, 0), rightwards at the top.
  const float sense = mirror.x * mirror.y;
  if (sense < 0) std::ranges::reverse(quarter);
  for (cSinglePointOnEllipticalInfo& point : quarter) {
    point.Point *= mirror;
    point.StandardValueForJoyInput *= mirror * sense;
    path.push_back(point);
  }
}

template <class Curve, class Points>
cPathWraaperUnits::Path Wrap(const Shared<Curve>& curve, Points Curve::*points) {
  if (!curve) return std::nullopt;
  cPathWraaperUnits path;
  path.MyInputDuringPath.reserve((*curve.*points).size());
  // Each entry points at one point but shares ownership of the whole curve, so the path keeps it
  // alive. The loop variable must stay a reference, and the curve's list must not be resized
  // afterwards.
  for (const cPointArcJoyInputForPath& point : *curve.*points) path.MyInputDuringPath.emplace_back(curve, &point);
  return path;
}

}  // namespace

std::string cSinglePointOnEllipticalInfo::OutPutInfo() const {
  return fmt::format("ArcLen:{} Point:({:.1f}, {:.1f}) JoyInput:({:.1f}, {:.1f})", Arclength, Point.x, Point.y,
                     StandardValueForJoyInput.x, StandardValueForJoyInput.y);
}

// The ratio isn't in the key, so ellipses with the same axes share one.
int cSingElelliptical::GetMyKey(float a, float b) {
  // The key of a huge ellipse wraps round.
  return static_cast<int>(ToInt(b * ciBy) + int64_t{ToInt(a * ciBy)} * ciBy);
}

Shared<cSingElelliptical> cSingElelliptical::Build(float a, float b, float ratio) {
  if (!CanBeDrawn(a, b, ratio)) return nullptr;
  const double began = Time::Real();
  const float step = StepFor(b, ratio);
  const EllipsePoints quarter = LowerLeftQuarter(a, b, step);
  if (quarter.size() < 2) {
    Log::Error("<2!!");
    return nullptr;
  }

  EllipsePoints path;
  // The order runs from the bottom by the left, top and right, so each quarter carries on from the
  // last. The top and bottom vertices come up twice, with a leg of 0 between the two.
  for (const Vec2 mirror : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) AppendMirrored(path, quarter, mirror);
  for (size_t i = 0; i < path.size(); ++i) path[i].Arclength = Length(WayToNext(path, i));
  Log::Warning("创建椭圆耗费时长:{}", static_cast<float>(Time::Real() - began));
  return std::make_shared<cSingElelliptical>(cSingElelliptical{step, a, b, std::move(path)});
}

Shared<cSingle8Line> cSingle8Line::Build(float a, float step) {
  return Trace(cSingle8Line{a, step, {}},
               [a](float t) { return a * Vec2(cos(t), sin(t) * cos(t)) / (1 + sin(t) * sin(t)); });
}

Shared<cSingleCardioidLine> cSingleCardioidLine::Build(float a, float step) {
  return Trace(cSingleCardioidLine{a, step, {}}, [a](float t) {
    return a * Vec2(16 * sin(t) * sin(t) * sin(t), 13 * cos(t) - 5 * cos(2 * t) - 2 * cos(3 * t) - cos(4 * t));
  });
}

Shared<cSingleDescartesCardioidLine> cSingleDescartesCardioidLine::Build(float a, float step) {
  return Trace(cSingleDescartesCardioidLine{a, step, {}},
               [a](float t) { return 2 * a * Vec2(sin(t) - sin(2 * t) / 2, cos(t) - cos(2 * t) / 2); });
}

Shared<cFlowerLineSingle> cFlowerLineSingle::Build(float r, float n, float step) {
  // Petals reach r from the origin: n = 3 gives three, each traced twice, and n = 2 gives four.
  return Trace(cFlowerLineSingle{r, n, step, {}}, [r, n](float t) { return r * sin(n * t) * Vec2(cos(t), sin(t)); });
}

Shared<PointCustom> PointCustom::Build(const std::vector<Vec2>& moves, int loops, int id) {
  PointCustom path{{}, id};
  for (int loop = 0; loop < loops; ++loop) {
    // Point holds the move itself here, not a position. Three moves and two loops make six
    // entries, and no loops make an empty path, not null.
    for (const Vec2 move : moves) path.Elelliptical.push_back({Length(move), move, Normalized(move)});
  }
  return std::make_shared<PointCustom>(std::move(path));
}

cPathWraaperUnits::Path cPathWraaperUnits::CreateSinglecPathWraaperUnitsBycSingElelliptical(
    const Shared<cSingElelliptical>& curve) {
  return Wrap(curve, &cSingElelliptical::Elelliptical);
}

cPathWraaperUnits::Path cPathWraaperUnits::CreateSinglecPathWraaperUnitsBycSingCustom(
    const Shared<PointCustom>& curve) {
  return Wrap(curve, &PointCustom::Elelliptical);
}

cPathWraaperUnits::Path cPathWraaperUnits::CreateSinglecPathWraaperUnitsBycSing8Line(
    const Shared<cSingle8Line>& curve) {
  return Wrap(curve, &cSingle8Line::AllPoints);
}

cPathWraaperUnits::Path cPathWraaperUnits::CreateSinglecPathWraaperUnitsBycSingCardioidLine(
    const Shared<cSingleCardioidLine>& curve) {
  return Wrap(curve, &cSingleCardioidLine::AllPoints);
}

cPathWraaperUnits::Path cPathWraaperUnits::CreateSinglecPathWraaperUnitsBySingDescartesCardioidLine(
    const Shared<cSingleDescartesCardioidLine>& curve) {
  return Wrap(curve, &cSingleDescartesCardioidLine::AllPoints);
}

cPathWraaperUnits::Path cPathWraaperUnits::CreateSinglecPathWraaperUnitsBycFlowerLineSingle(
    const Shared<cFlowerLineSingle>& curve) {
  return Wrap(curve, &cFlowerLineSingle::AllPoints);
}

float cPathWraaperUnits::TotalArcLength() const {
  float total = 0;
  // Closed curves have their closing leg in this sum, and a custom path has all its loops.
  for (const auto& point : MyInputDuringPath) total += point->Arclength;
  return total;
}

}  // namespace fathom
