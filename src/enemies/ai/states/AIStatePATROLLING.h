#pragma once

#include "enemies/ai/senses/TriggerRetreatChecker.h"
#include "enemies/ai/states/AIStateBase.h"
#include "enemies/ai/tactics/PatrolPaths.h"

namespace fathom {

/// One lap of a curve, and then back to guarding. The enemy doesn't follow positions: it replays the curve's directions
/// on its stick, timed for a standard speed, from wherever it happens to be. So a group keeps its formation.
class AIStatePATROLLING : public AIStateBase {
 public:
  using Path = cPathWraaperUnits::Path;

  static void Describe(Schema<AIStatePATROLLING>& schema);

  static float SGetPatrollingJoyInputLength(float length) { return Clamp01(length); }
  static float SGetPatrollingStandardSpeed(float speed) { return Clamp(speed, 0.001f, 9999.0f); }

  // The shared curve with that key, which is built if it is new. One that can't be built is an error, and gives none.
  static Path SQueryOrCreatePath_Elliptical(int key, float a, float b, float step);
  static Path SQueryOrCreatePath_8Line(int key, float a, float step);
  static Path SQueryOrCreatePath_CardioidLine(int key, float a, float step);
  static Path SQueryOrCreatePath_DescartesCardioidLine(int key, float a, float step);
  static Path SQueryOrCreatePath_FlowerLine(int key, float r, float n, float step);
  static Path SQueryOrCreatePath_Custom(const cPathParemeter_Custom& shape);

  static Path QueryOrCreatePath_Elliptical(const cPathParemeter_Elliptical& shape);
  static Path QueryOrCreatePath_8Line(const cPathParemeter_8Line& shape);
  static Path QueryOrCreatePath_CardioidLine(const cPathParemeter_CardioidLine& shape);
  static Path QueryOrCreatePath_DescartesCardioidLine(const cPathParemeter_DescartesCardioidLine& shape);
  static Path QueryOrCreatePath_FlowerLine(const cPathParemeter_FlowerLine& shape);
  static Path QueryOrCreatePath_StraightLine(const cPathParemeter_StraightLine& shape);
  static Path QueryOrCreatePath_Yoyo(const cPathParemeter_Yoyo& shape);

  static void SSetAutoInputSequenceBycPathWraaperUnitsAndStart(const Path& path, float inputLength, float speed,
                                                               AIControllerBridge& enemy);

  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateExit(Animator& animator, const AnimatorState& state) override;

  virtual float PatrollingJoyInputLength() const { return SGetPatrollingJoyInputLength(fPatrollingJoyInputLength); }
  virtual float PatrollingStandardSpeed() const { return SGetPatrollingStandardSpeed(fPatrollingStandardSpeed); }
  /// Squared. A member this far from home starts its lap even though its group no longer wants to patrol.
  float DistanceForCheckFromBorn2PatrollingPow() const;

  /// The group's path, or else any shared curve of that kind, listed here or not, which becomes the group's.
  Path SQueryOrCreatePath_Random(const cPathParemeter_Random& shapes);
  /// Makes sure that the listed random curves exist. False when there are none.
  bool InitializeAddRandomPathID() const;
  void ClearCurrentUsingPath();

 protected:
  void Act(float delta) override;

  virtual void OnEntered2GeneratePathData();
  virtual void OnLoopPatrolling();
  virtual void SetAutoInputSequenceBycPathWraaperUnitsAndStart();

 private:
  Path ChoosePath();
  bool MayGoOn() const;

  float fPatrollingJoyInputLength = 0.5f;  // only 0 or not matters: the scripted stick has a length of its own
  float fPatrollingStandardSpeed = 4.75f;  // a fish that really swims faster traces a larger curve
  E_PATROLLING_PATH_TYPE kPatrollingType{};
  cPathParemeter_Elliptical kPathEllipticalSet;
  cPathParemeter_StraightLine kPathStraightLineSet;
  cPathParemeter_Yoyo kPathYoyoSet;
  cPathParemeter_8Line kPath8LineSet;
  cPathParemeter_CardioidLine kPathCardioidLineSet;
  cPathParemeter_DescartesCardioidLine kPathDescartesCardioidLineSet;
  cPathParemeter_FlowerLine kPathFlowerLineSet;
  cPathParemeter_Custom kPathCustomSet;  // no type selects it
  cPathParemeter_Random kPathRandomSet;
  cTriggerRetreatChecker kRetreatChecker;
  bool bCouldTriggerRetreat = true;
  float fAllowGroupPatrollingDistanceFromBornCaculatedBy = 2.0f;  // seconds of swimming

  Path kMyNeedUsingPath;
  std::optional<double> fFinishedPatrollingTimeStamp;  // real time, once the lap has started
};

}  // namespace fathom
