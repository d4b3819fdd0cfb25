/*
 * Prepares the swimming poses and patrol curves at start, and hands out shared ones afterwards.
 * OnStarted turns the preset fields into a pose table and lists of curves, one list for each kind.
 * Lookups by key search those lists, and the Generate methods can add to them. A list keeps the
 * order in which its curves were stored, which decides the winner when two share a key.
 */
#include "movement/PreCaculateLogic.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace fathom {
namespace {

constexpr float kSmallestPreset = 0.0001f;
// The turning tables are made whole at start, one entry for each step.
constexpr double kMostTurningSteps = 10'000;

float PresetSize(float size) { return std::max(std::abs(size), kSmallestPreset); }
// 2 degrees become about 0.035. 90 would be 1.57 and is cut to 1, which still leaves seven points
// in a turn.
float PresetStep(float degrees) { return Clamp(std::abs(degrees * kRadiansPerDegree), kSmallestPreset, 1.0f); }

template <class Curve>
Shared<Curve> FindByKey(const std::vector<Shared<Curve>>& cache, int key) {
  // The projection goes through each pointer, so a cache must not hold null. Store sees to that.
  const auto found = std::ranges::find(cache, key, &Curve::MyKey);
  return found == cache.end() ? nullptr : *found;
}

template <class Curve>
Shared<Curve> PickAtRandom(const std::vector<Shared<Curve>>& cache) {
  return cache.empty() ? nullptr : Random::Pick(cache);
}

template <class Curve>
Shared<Curve> Store(std::vector<Shared<Curve>>& cache, Shared<Curve> curve) {
  // A failed build is passed on as null but not kept. Keys aren't compared here, so a second curve
  // with the same key goes in too.
  if (curve) cache.push_back(curve);
  return curve;
}

template <class Curve>
Shared<Curve> FindOrBuild(std::vector<Shared<Curve>>& cache, int key, auto... parameters) {
  const Shared<Curve> found = FindByKey(cache, key);
  // A build that fails leaves nothing in the cache, so the next request tries it again.
  return found ? found : Store(cache, Curve::Build(parameters...));
}

}  // namespace

FATHOM_REGISTER(PreCaculateLogic);

void PreCaculateLogic::Describe(Schema<PreCaculateLogic>& schema) {
  schema.Field("bIfPrintRoleBodyRotationPreCaculation", &PreCaculateLogic::bIfPrintRoleBodyRotationPreCaculation);
  schema.Field("fCycleRoleRotationDltEure", &PreCaculateLogic::fCycleRoleRotationDltEure);
  schema.Field("fMinRotationForTrigger", &PreCaculateLogic::fMinRotationForTrigger);
  schema.Field("kEllipticalPreSetInfo", &PreCaculateLogic::kEllipticalPreSetInfo).NotEmpty();
  schema.Field("k8LinesIniSets", &PreCaculateLogic::k8LinesIniSets);
  schema.Field("kCardioidLinesIniSets", &PreCaculateLogic::kCardioidLinesIniSets);
  schema.Field("kDescartesCardioidLinesIniSets", &PreCaculateLogic::kDescartesCardioidLinesIniSets);
  schema.Field("kFlowerLinesIniSets", &PreCaculateLogic::kFlowerLinesIniSets);

  const Node* authored = schema.Authored();
  if (!authored) return;
  const PreCaculateLogic& self = schema.Self();
  // A step of 0 stands for 1, but a fine one would fill each quarter's table.
  const float turn = std::abs(self.fCycleRoleRotationDltEure);
  // For a quarter of 90 degrees, 0.005 makes 18,000 steps and is refused, while 1 makes 90. The
  // first test keeps 0 out of the division.
  if (turn > 0 && 90 / turn > kMostTurningSteps) {
    schema.Refuse({"fCycleRoleRotationDltEure"}, fmt::format("is {}, which makes more than {} steps",
                                                             self.fCycleRoleRotationDltEure, kMostTurningSteps));
  }
  // An ellipse that can't be drawn is said when they are made; a vast or finely stepped one would be too long.
  const std::vector<Vec3>& ellipses = self.kEllipticalPreSetInfo;
  const Node* listed = authored->Find("kEllipticalPreSetInfo");
  for (size_t i = 0; i < ellipses.size(); ++i) {
    if (!cSingElelliptical::HasTooManySteps(ellipses[i].x, ellipses[i].y, ellipses[i].z)) continue;
    const std::string why = fmt::format("has an ellipse of more than {} steps", cSingElelliptical::kMostSteps);
    if (listed && listed->IsList() && i < listed->Items().size()) {
      schema.RefuseAt(listed->Items()[i], "kEllipticalPreSetInfo", why);
    } else {
      schema.Refuse({"kEllipticalPreSetInfo"}, why);
    }
  }
}

std::optional<Quat> PreCaculateLogic::GetRotationByInputXY(float x, float y) const {
  // The limit is on the larger axis, not on the length: at 0.1, an input of (0.09, 0.09) gives
  // none though it is 0.127 long. The test for zero still matters when the limit is 0, as a zero
  // vector has no direction to normalize.
  if ((x == 0 && y == 0) || std::max(std::abs(x), std::abs(y)) < fMinRotationForTrigger) return std::nullopt;
  return kAllCycleRoleBodyRotationPreCaculation.PoseTowards(Normalized(Vec2(x, y)));
}

Shared<cSingElelliptical> PreCaculateLogic::GetPointedElelliptical(int key) const {
  return FindByKey(kAllDicElelliptical, key);
}

Shared<cSingle8Line> PreCaculateLogic::GetSingle8Line(int key) const { return FindByKey(kAll8Lines, key); }

Shared<cSingleCardioidLine> PreCaculateLogic::GetSingleCardioidLine(int key) const {
  return FindByKey(kAllCardioidLines, key);
}

Shared<cSingleDescartesCardioidLine> PreCaculateLogic::GetSingleDescartesCardioidLine(int key) const {
  return FindByKey(kAllDescartesCardioidLines, key);
}

Shared<cFlowerLineSingle> PreCaculateLogic::GetSinglecFlowerLineSingle(int key) const {
  return FindByKey(kAllFlowerLines, key);
}

Shared<PointCustom> PreCaculateLogic::GetPointedCustom(int id) const { return FindByKey(kAllPointCustom, id); }
Shared<cSingElelliptical> PreCaculateLogic::GetRandomElelliptical() const { return PickAtRandom(kAllDicElelliptical); }
Shared<PointCustom> PreCaculateLogic::GetRandomPointedCustom() const { return PickAtRandom(kAllPointCustom); }

Shared<cSingle8Line> PreCaculateLogic::GenerateSingle8Line(float a, float step) {
  // Unlike a preset's step, this one isn't clamped: a curve that has to be built with 0 or less
  // comes back null.
  return FindOrBuild(kAll8Lines, cSingle8Line::GetMyKey(a, step), a, step);
}

Shared<cSingleCardioidLine> PreCaculateLogic::GenerateSingleCardioidLine(float a, float step) {
  return FindOrBuild(kAllCardioidLines, cSingleCardioidLine::GetMyKey(a, step), a, step);
}

Shared<cSingleDescartesCardioidLine> PreCaculateLogic::GenerateSingleDescartesCardioidLine(float a, float step) {
  return FindOrBuild(kAllDescartesCardioidLines, cSingleDescartesCardioidLine::GetMyKey(a, step), a, step);
}

Shared<cFlowerLineSingle> PreCaculateLogic::GenerateSingleFlowerLineSingle(float r, float n, float step) {
  // The key leaves out the step, so once a flower with this r and n is kept, asking with another
  // step returns the kept one.
  return FindOrBuild(kAllFlowerLines, cFlowerLineSingle::GetMyKey(r, n), r, n, step);
}

Shared<cSingElelliptical> PreCaculateLogic::GenerateSingleElelliptical(Vec3 preset) {
  return cSingElelliptical::Build(preset.x, preset.y, preset.z);
}

Shared<cSingElelliptical> PreCaculateLogic::GenerateSingleElelliptical(Vec2 axes, float ratio, bool keep) {
  const Shared<cSingElelliptical> ellipse = GenerateSingleElelliptical({axes, ratio});
  // Nothing looks for an equal ellipse first, so each kept copy adds to its chance in
  // GetRandomElelliptical.
  return keep ? Store(kAllDicElelliptical, ellipse) : ellipse;
}

Shared<PointCustom> PreCaculateLogic::GenerateSingleCustom(const std::vector<Vec2>& moves, int loops, int id) {
  // An id used twice keeps both paths, but GetPointedCustom gives the first.
  return Store(kAllPointCustom, PointCustom::Build(moves, loops, id));
}

void PreCaculateLogic::OnStarted() {
  kAllCycleRoleBodyRotationPreCaculation.InitAll4(fCycleRoleRotationDltEure);
  if (bIfPrintRoleBodyRotationPreCaculation) kAllCycleRoleBodyRotationPreCaculation.PrintMyAllInfo();
  InitAllElelliptical();
  InitParametricCurves();
}

void PreCaculateLogic::InitAllElelliptical() {
  // Ellipses kept before the start are dropped from the list here, though whoever holds one still
  // shares it. The other lists aren't cleared.
  kAllDicElelliptical.clear();
  if (kEllipticalPreSetInfo.empty()) return Log::Error("InitAllElelliptical 1");
  for (size_t i = 0; i < kEllipticalPreSetInfo.size(); ++i) {
    const Shared<cSingElelliptical> ellipse = GenerateSingleElelliptical(kEllipticalPreSetInfo[i]);
    // A preset that can't be built is passed over, so positions in the list need not match those
    // in the presets.
    if (!Store(kAllDicElelliptical, ellipse)) Log::Error("InitAllElelliptical 2:{}", i);
  }
  Log::Warning("InitAllElelliptical FINISHED:{}", kAllDicElelliptical.size());
}

void PreCaculateLogic::InitParametricCurves() {
  // These go through FindOrBuild, so presets of one kind with equal keys end as one curve.
  for (const Vec2 set : k8LinesIniSets) GenerateSingle8Line(PresetSize(set.x), PresetStep(set.y));
  for (const Vec2 set : kCardioidLinesIniSets) GenerateSingleCardioidLine(PresetSize(set.x), PresetStep(set.y));
  for (const Vec2 set : kDescartesCardioidLinesIniSets) {
    GenerateSingleDescartesCardioidLine(PresetSize(set.x), PresetStep(set.y));
  }
  for (const Vec3 set : kFlowerLinesIniSets) {
    GenerateSingleFlowerLineSingle(std::abs(set.x), std::abs(set.y), PresetStep(set.z));
  }
}

}  // namespace fathom
