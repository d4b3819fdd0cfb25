#pragma once

#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "movement/curves/PatrolCurves.h"
#include "movement/facing/RotationTables.h"

namespace fathom {

/// What is worked out once for all fish: the pose for each swimming direction, and the curves that enemies patrol.
/// The poses and the preset curves are there from its start, and other curves are kept once they have been asked for.
class PreCaculateLogic : public EventRegeisterWrapMono<PreCaculateLogic>, public Singleton<PreCaculateLogic> {
 public:
  static void Describe(Schema<PreCaculateLogic>& schema);

  /// The pose for a stick input. None when both axes are too slight.
  std::optional<Quat> GetRotationByInputXY(float x, float y) const;
  // The same, with no rotation in place of none.
  Quat GetUpRotation(float x, float y) const { return GetRotationByInputXY(x, y).value_or(Quat()); }
  Quat GetDownRotation(float x, float y) const { return GetUpRotation(x, y); }
  Quat GetLeftRotation(float x, float y) const { return GetUpRotation(x, y); }
  Quat GetRightRotation(float x, float y) const { return GetUpRotation(x, y); }

  // The first kept curve with that key or id, if there is one.
  Shared<cSingElelliptical> GetPointedElelliptical(int key) const;
  Shared<cSingle8Line> GetSingle8Line(int key) const;
  Shared<cSingleCardioidLine> GetSingleCardioidLine(int key) const;
  Shared<cSingleDescartesCardioidLine> GetSingleDescartesCardioidLine(int key) const;
  Shared<cFlowerLineSingle> GetSinglecFlowerLineSingle(int key) const;
  Shared<PointCustom> GetPointedCustom(int id) const;
  Shared<cSingElelliptical> GetRandomElelliptical() const;
  Shared<PointCustom> GetRandomPointedCustom() const;

  // The kept curve with the key of these arguments, or else a new one, which is kept. Steps are radians.
  Shared<cSingle8Line> GenerateSingle8Line(float a, float step);
  Shared<cSingleCardioidLine> GenerateSingleCardioidLine(float a, float step);
  Shared<cSingleDescartesCardioidLine> GenerateSingleDescartesCardioidLine(float a, float step);
  Shared<cFlowerLineSingle> GenerateSingleFlowerLineSingle(float r, float n, float step);

  // These always build anew.
  /// From (A, B, ratio). It isn't kept.
  static Shared<cSingElelliptical> GenerateSingleElelliptical(Vec3 preset);
  Shared<cSingElelliptical> GenerateSingleElelliptical(Vec2 axes, float ratio, bool keep);
  Shared<PointCustom> GenerateSingleCustom(const std::vector<Vec2>& moves, int loops, int id);

 private:
  void OnCreated() override { PublishInstance(); }
  void OnStarted() override;

  void InitAllElelliptical();
  void InitParametricCurves();

  bool bIfPrintRoleBodyRotationPreCaculation = false;
  float fCycleRoleRotationDltEure = 1.0f;  // degrees between two poses
  float fMinRotationForTrigger = 0.1f;

  // The presets. Their steps are degrees.
  std::vector<Vec3> kEllipticalPreSetInfo;           // A, B, ratio
  std::vector<Vec2> k8LinesIniSets;                  // a, step
  std::vector<Vec2> kCardioidLinesIniSets;           // a, step
  std::vector<Vec2> kDescartesCardioidLinesIniSets;  // a, step
  std::vector<Vec3> kFlowerLinesIniSets;             // r, n, step

  cCycleRoleBodyRotationPreCaculation kAllCycleRoleBodyRotationPreCaculation;
  std::vector<Shared<cSingElelliptical>> kAllDicElelliptical;
  std::vector<Shared<cSingle8Line>> kAll8Lines;
  std::vector<Shared<cSingleCardioidLine>> kAllCardioidLines;
  std::vector<Shared<cSingleDescartesCardioidLine>> kAllDescartesCardioidLines;
  std::vector<Shared<cFlowerLineSingle>> kAllFlowerLines;
  std::vector<Shared<PointCustom>> kAllPointCustom;
};

}  // namespace fathom
