/*
 * Turns a chosen curve into timed stick inputs and lets the enemy swim one lap of them. Entering
 * the state drops the last path, then fetches the curve from the shared store by its key or
 * generates it there. Act runs the senses first and moves the lap on last. The first patrolling
 * pass hands the steps to the stick and fixes the finish time; later passes wait for that time
 * plus a rest, and then ask to go back to guarding. Curves are shared through PreCaculateLogic,
 * and the members of a group agree on a random one through the group's PathID.
 */
#include "enemies/ai/states/AIStatePATROLLING.h"

#include "enemies/ai/AIControllerBridge.h"
#include "enemies/groups/GroupGBMonoHosterBase.h"
#include "enemies/steering/AutoJoyInputSystem.h"
#include "movement/PreCaculateLogic.h"
#include "movement/speed/SpeedControllerBase.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

using Path = AIStatePATROLLING::Path;
using Wrap = cPathWraaperUnits;

// Counted from the calculated end of the lap, so guarding starts no sooner than this after the
// last step should be over.
constexpr double kRestAfterLap = 0.7;  // real seconds

// The instance is dereferenced at once, so it must exist before a path is asked for.
PreCaculateLogic& Curves() { return *PreCaculateLogic::kInstance(); }

// A failed build is only logged with its key. The empty path still goes back to the caller, who
// has to cope with it.
Path Checked(Path path, std::string_view failure, int key) {
  if (!path) Log::Error("{}{}", failure, key);
  return path;
}

/// The curve that the group has agreed on, or else a drawn one, to which the group then agrees.
template <class Curve>
Shared<Curve> GroupsCurve(SpawnGroup* group, bool mayDraw, Shared<Curve> (PreCaculateLogic::*find)(int) const,
                          Shared<Curve> (PreCaculateLogic::*draw)() const) {
  // A PathID of 0 means that the group has not agreed yet. The first member to draw a curve writes
  // its key below, and those who come later take this branch. They get what the lookup finds and
  // don't draw a replacement if it finds nothing.
  if (group && group->PathID != 0) return (Curves().*find)(group->PathID);
  const Shared<Curve> curve = mayDraw ? (Curves().*draw)() : nullptr;
  if (group && curve) group->PathID = curve->MyKey();
  return curve;
}

/// A shape that content gave, which can't be made into the curve that was chosen: at that field, and why.
struct Unmade {
  // A view and not a copy: fill it from string literals, as WhyNoPath does, or the text may be
  // gone when the refusal is reported.
  std::string_view field;
  std::string why;
};

std::string WhyNoEllipse(const cPathParemeter_Elliptical& shape) {
  // An empty reason means that the ellipse can be built; the callers test for just that.
  if (cSingElelliptical::CanBeBuilt(shape.kAB.x, shape.kAB.y, shape.fStepIn)) return {};
  return fmt::format(
      "{{kAB: [{}, {}], fStepIn: {}}}, which makes no ellipse: its half axes must be above 0, and "
      "fStepIn between 0 and 1 and small enough to leave two points in a quarter",
      shape.kAB.x, shape.kAB.y, shape.fStepIn);
}

/// The curves traced by an angle can always be made, once their step is in bounds, and so can straight moves.
std::optional<Unmade> WhyNoPath(E_PATROLLING_PATH_TYPE type, const cPathParemeter_Elliptical& ellipse,
                                const cPathParemeter_Random& drawn) {
  using enum E_PATROLLING_PATH_RANDOM_TYPE;
  // Only the shape that the chosen type uses is looked at. With the type set to Yoyo, for example,
  // a kPathEllipticalSet with a half axis of 0 passes.
  if (type == E_PATROLLING_PATH_TYPE::E_PATROLLING_PATH_TYPE_Elliptical) {
    if (std::string why = WhyNoEllipse(ellipse); !why.empty()) return Unmade{"kPathEllipticalSet", "is " + why};
    return std::nullopt;
  }
  if (type != E_PATROLLING_PATH_TYPE::E_PATROLLING_PATH_TYPE_Random) return std::nullopt;
  switch (drawn.tYPE) {
    // Patrolling without a type is allowed and gives no path, but a random patrol without a kind
    // of curve would end in an error on each entry, so it is refused here.
    case E_PATROLLING_PATH_TYPE_None: return Unmade{"kPathRandomSet", "has no tYPE of curve to draw"};
    case E_PATROLLING_PATH_RANDOM_Elliptical:
      if (drawn.cPathParemeter_Ellipticals.empty()) {
        return Unmade{"kPathRandomSet", "has no cPathParemeter_Ellipticals to draw from"};
      }
      // One bad ellipse refuses the whole list, because the state builds each listed shape before
      // it draws.
      for (const cPathParemeter_Elliptical& shape : drawn.cPathParemeter_Ellipticals) {
        if (std::string why = WhyNoEllipse(shape); !why.empty()) return Unmade{"kPathRandomSet", "lists " + why};
      }
      return std::nullopt;
    case E_PATROLLING_PATH_RANDOM_Yoyo:
      if (drawn.cPathParemeter_Yoyos.empty())
        return Unmade{"kPathRandomSet", "has no cPathParemeter_Yoyos to draw from"};
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

FATHOM_REGISTER(AIStatePATROLLING);

void AIStatePATROLLING::Describe(Schema<AIStatePATROLLING>& schema) {
  using Self = AIStatePATROLLING;
  schema.Base<AIStateBase>();
  schema.Field("fPatrollingJoyInputLength", &Self::fPatrollingJoyInputLength);
  schema.Field("fPatrollingStandardSpeed", &Self::fPatrollingStandardSpeed);
  schema.Field("kPatrollingType", &Self::kPatrollingType);
  schema.Field("kPathEllipticalSet", &Self::kPathEllipticalSet);
  schema.Field("kPathStraightLineSet", &Self::kPathStraightLineSet);
  schema.Field("kPathYoyoSet", &Self::kPathYoyoSet);
  schema.Field("kPath8LineSet", &Self::kPath8LineSet);
  schema.Field("kPathCardioidLineSet", &Self::kPathCardioidLineSet);
  schema.Field("kPathDescartesCardioidLineSet", &Self::kPathDescartesCardioidLineSet);
  schema.Field("kPathFlowerLineSet", &Self::kPathFlowerLineSet);
  schema.Field("kPathCustomSet", &Self::kPathCustomSet);
  schema.Field("kPathRandomSet", &Self::kPathRandomSet);
  schema.Field("kRetreatChecker", &Self::kRetreatChecker);
  schema.Field("bCouldTriggerRetreat", &Self::bCouldTriggerRetreat);
  schema.Field("fAllowGroupPatrollingDistanceFromBornCaculatedBy",
               &Self::fAllowGroupPatrollingDistanceFromBornCaculatedBy);

  // The map that chooses the curve gives its shape, which must make one: else the enemy would fail to patrol each time.
  const Node* authored = schema.Authored();
  // A node that doesn't name kPatrollingType itself is not checked here, even if it changes a
  // shape.
  if (!authored || !authored->Find("kPatrollingType")) return;
  const Self& self = schema.Self();
  if (const auto unmade = WhyNoPath(self.kPatrollingType, self.kPathEllipticalSet, self.kPathRandomSet)) {
    schema.Refuse({unmade->field}, unmade->why);
  }
}

void AIStatePATROLLING::OnAnimStateEnter(Animator& animator, const AnimatorState& state) {
  AIStateBase::OnAnimStateEnter(animator, state);
  // Clearing has to come first: it drops kMyNeedUsingPath, so after the next call it would throw
  // away the path just chosen.
  ClearCurrentUsingPath();
  OnEntered2GeneratePathData();
}

void AIStatePATROLLING::OnAnimStateExit(Animator& animator, const AnimatorState& state) {
  AIStateBase::OnAnimStateExit(animator, state);
  // Leaving in the middle of a lap must also end the scripted input, or its remaining steps could
  // go on steering in the next state.
  ClearCurrentUsingPath();
}

// The lap.

void AIStatePATROLLING::Act(float delta) {
  OnLoopTriggerFunctionalRetreat(delta);  // a second time: a fish on the move feels for rock twice as often
  OnLoopChargeSearchAttackTarget(Time::Real(), delta);
  if (bCouldTriggerRetreat) OnLoopChargeTriggerRetreat(kRetreatChecker);
  // Permission is asked again in each pass. While it is refused the senses above still run, but
  // the lap neither starts nor ends.
  if (MayGoOn()) OnLoopPatrolling();
}

bool AIStatePATROLLING::MayGoOn() const {
  const SpawnGroup* group = MyBaseGroup();
  // Without a group there is nobody to decide, so the time spent in this state does.
  if (!group) return IfStayEnoughInThisState();
  // A lap that has started is played to its end, even if the group changes its mind meanwhile.
  // Before the start, a member needs either the group's wish or enough distance from home.
  return fFinishedPatrollingTimeStamp || group->ShouldGo2Patrolling() ||
         Enemy().DistanceFromBornPow() > DistanceForCheckFromBorn2PatrollingPow();
}

float AIStatePATROLLING::DistanceForCheckFromBorn2PatrollingPow() const {
  // With the default factor of 2, a fish with a speed of 5 may start on its own beyond 10 units
  // from home. The result is 100, because it is compared with a squared distance.
  const float distance = Enemy().MySpeedControllerBase->MySpeedUse() * fAllowGroupPatrollingDistanceFromBornCaculatedBy;
  return distance * distance;
}

void AIStatePATROLLING::OnLoopPatrolling() {
  // Without a usable path no finish time is set, and this method doesn't lead back to guarding.
  if (!kMyNeedUsingPath || kMyNeedUsingPath->MyInputDuringPath.empty()) return;
  if (!fFinishedPatrollingTimeStamp) {
    // A curve of 19 units at the standard speed of 4.75 takes 4 s, so the enemy may go back to
    // guarding after 4.7 s. The steps are timed with the same speed, which keeps the finish time
    // and the stick sequence together. It is also the mark that the lap has started, so the
    // sequence is handed over just once.
    fFinishedPatrollingTimeStamp = Time::Real() + kMyNeedUsingPath->TotalArcLength() / PatrollingStandardSpeed();
    SetAutoInputSequenceBycPathWraaperUnitsAndStart();
  } else if (Time::Real() > *fFinishedPatrollingTimeStamp + kRestAfterLap && SEnter2Guard(*this)) {
    // Reached only when the change to guarding was granted. If it is refused, the finish time
    // stays and the next pass asks again.
    Enemy().MyAutoJoyInputSystem->ActivatedSelf = false;
  }
}

void AIStatePATROLLING::SetAutoInputSequenceBycPathWraaperUnitsAndStart() {
  SSetAutoInputSequenceBycPathWraaperUnitsAndStart(kMyNeedUsingPath, PatrollingJoyInputLength(),
                                                   PatrollingStandardSpeed(), Enemy());
}

void AIStatePATROLLING::SSetAutoInputSequenceBycPathWraaperUnitsAndStart(const Path& path, float inputLength,
                                                                         float speed, AIControllerBridge& enemy) {
  // Returning here leaves whatever the stick is doing untouched.
  if (!path || path->MyInputDuringPath.empty()) return;
  std::vector<AutoJoyInputSystem::FixedStep> steps;
  steps.reserve(path->MyInputDuringPath.size());
  for (const auto& point : path->MyInputDuringPath) {
    // Each point gives a direction, held for as long as its piece of the arc takes: 0.95 units at
    // a speed of 4.75 last 0.2 s. The speed is a divisor and isn't clamped here, so callers must
    // pass one above 0, such as SGetPatrollingStandardSpeed gives.
    steps.emplace_back(point->StandardValueForJoyInput * inputLength, point->Arclength / speed);
  }
  enemy.MyAutoJoyInputSystem->InitJoyInputUnits(steps, Time::Real(), true);
}

// Puts the state back to before a lap. A finish time left over from the last one would make
// OnLoopPatrolling take the next path for one already under way, and its steps would not be handed
// to the stick.
void AIStatePATROLLING::ClearCurrentUsingPath() {
  kMyNeedUsingPath.reset();
  fFinishedPatrollingTimeStamp.reset();
  Enemy().MyAutoJoyInputSystem->Stop();
}

// The path.

void AIStatePATROLLING::OnEntered2GeneratePathData() {
  if (kPatrollingType == E_PATROLLING_PATH_TYPE::E_PATROLLING_PATH_TYPE_None) return;
  kMyNeedUsingPath = ChoosePath();
  // Straight, yoyo and random paths log nothing when they fail, so for them this is the message
  // that tells of it. For the other kinds it adds the enemy's name to the message with the key.
  if (!kMyNeedUsingPath) Log::Error("OnEntered2GetPathData error:{}", DebugName());
}

Path AIStatePATROLLING::ChoosePath() {
  using enum E_PATROLLING_PATH_TYPE;
  switch (kPatrollingType) {
    case E_PATROLLING_PATH_TYPE_None: break;
    case E_PATROLLING_PATH_TYPE_Elliptical: return QueryOrCreatePath_Elliptical(kPathEllipticalSet);
    case E_PATROLLING_PATH_TYPE_StraightLine: return QueryOrCreatePath_StraightLine(kPathStraightLineSet);
    case E_PATROLLING_PATH_TYPE_Yoyo: return QueryOrCreatePath_Yoyo(kPathYoyoSet);
    case E_PATROLLING_PATH_TYPE_Random: return SQueryOrCreatePath_Random(kPathRandomSet);
    case E_PATROLLING_PATH_TYPE_8Line: return QueryOrCreatePath_8Line(kPath8LineSet);
    case E_PATROLLING_PATH_TYPE_CardioidLine: return QueryOrCreatePath_CardioidLine(kPathCardioidLineSet);
    case E_PATROLLING_PATH_TYPE_DescartesCardioidLine:
      return QueryOrCreatePath_DescartesCardioidLine(kPathDescartesCardioidLineSet);
    case E_PATROLLING_PATH_TYPE_FlowerLine: return QueryOrCreatePath_FlowerLine(kPathFlowerLineSet);
  }
  return std::nullopt;
}

// Works by its side effect: the paths made here are thrown away, but their curves are then in the
// shared store, where a random draw can find them. True means that the list has entries, not that
// each of them could be built.
bool AIStatePATROLLING::InitializeAddRandomPathID() const {
  if (kPatrollingType != E_PATROLLING_PATH_TYPE::E_PATROLLING_PATH_TYPE_Random) return false;
  using enum E_PATROLLING_PATH_RANDOM_TYPE;
  switch (kPathRandomSet.tYPE) {
    case E_PATROLLING_PATH_TYPE_None: break;
    case E_PATROLLING_PATH_RANDOM_Elliptical:
      for (const auto& shape : kPathRandomSet.cPathParemeter_Ellipticals) QueryOrCreatePath_Elliptical(shape);
      return !kPathRandomSet.cPathParemeter_Ellipticals.empty();
    case E_PATROLLING_PATH_RANDOM_Yoyo:
      for (const auto& shape : kPathRandomSet.cPathParemeter_Yoyos) QueryOrCreatePath_Yoyo(shape);
      return !kPathRandomSet.cPathParemeter_Yoyos.empty();
  }
  return false;
}

Path AIStatePATROLLING::SQueryOrCreatePath_Random(const cPathParemeter_Random& shapes) {
  // Builds the shapes of kPathRandomSet and not those of the argument, so the two must be the same
  // set, as they are in ChoosePath. It runs even when the group has already agreed on a curve.
  const bool listed = InitializeAddRandomPathID();
  using enum E_PATROLLING_PATH_RANDOM_TYPE;
  switch (shapes.tYPE) {
    case E_PATROLLING_PATH_TYPE_None: break;
    case E_PATROLLING_PATH_RANDOM_Elliptical:
      // The group's PathID is looked up among the ellipses only, and below among the custom curves
      // only. Members that are to share a curve must therefore have the same tYPE.
      return Wrap::CreateSinglecPathWraaperUnitsBycSingElelliptical(GroupsCurve(
          MyBaseGroup(), listed, &PreCaculateLogic::GetPointedElelliptical, &PreCaculateLogic::GetRandomElelliptical));
    case E_PATROLLING_PATH_RANDOM_Yoyo:
      return Wrap::CreateSinglecPathWraaperUnitsBycSingCustom(GroupsCurve(
          MyBaseGroup(), listed, &PreCaculateLogic::GetPointedCustom, &PreCaculateLogic::GetRandomPointedCustom));
  }
  return std::nullopt;
}

Path AIStatePATROLLING::QueryOrCreatePath_Elliptical(const cPathParemeter_Elliptical& shape) {
  // The ellipse passes its step on as it stands, which is why Describe tests it beforehand. The
  // shapes below get theirs from StepIn().
  return SQueryOrCreatePath_Elliptical(shape.GetMyKey(), shape.kAB.x, shape.kAB.y, shape.fStepIn);
}

Path AIStatePATROLLING::QueryOrCreatePath_8Line(const cPathParemeter_8Line& shape) {
  return SQueryOrCreatePath_8Line(shape.GetMyKey(), shape.fA, shape.StepIn());
}

Path AIStatePATROLLING::QueryOrCreatePath_CardioidLine(const cPathParemeter_CardioidLine& shape) {
  return SQueryOrCreatePath_CardioidLine(shape.GetMyKey(), shape.fA, shape.StepIn());
}

Path AIStatePATROLLING::QueryOrCreatePath_DescartesCardioidLine(const cPathParemeter_DescartesCardioidLine& shape) {
  return SQueryOrCreatePath_DescartesCardioidLine(shape.GetMyKey(), shape.fA, shape.StepIn());
}

Path AIStatePATROLLING::QueryOrCreatePath_FlowerLine(const cPathParemeter_FlowerLine& shape) {
  return SQueryOrCreatePath_FlowerLine(shape.GetMyKey(), shape.r, shape.n, shape.StepIn());
}

Path AIStatePATROLLING::QueryOrCreatePath_StraightLine(const cPathParemeter_StraightLine& shape) {
  // A straight move is a custom path of one entry that is run once, so it shares the store and the
  // keys of the custom curves.
  return SQueryOrCreatePath_Custom({{shape.Pos}, 1, shape.ID()});
}

Path AIStatePATROLLING::QueryOrCreatePath_Yoyo(const cPathParemeter_Yoyo& shape) {
  // The second entry is the opposite of the first: an x of 10 is followed by one of -10. Loop is
  // handed on as the number of repeats.
  return SQueryOrCreatePath_Custom({{shape.Pos, -shape.Pos}, shape.Loop, shape.ID()});
}

Path AIStatePATROLLING::SQueryOrCreatePath_Elliptical(int key, float a, float b, float step) {
  // When the key is known, the stored curve wins and a, b and step are ignored. Shapes that differ
  // must therefore have different keys, or the second one gets the curve of the first. The lookups
  // below work the same way.
  auto curve = Curves().GetPointedElelliptical(key);
  if (!curve) curve = Curves().GenerateSingleElelliptical({a, b}, step, true);
  return Checked(Wrap::CreateSinglecPathWraaperUnitsBycSingElelliptical(curve), "状态机创建曲线错误~！:", key);
}

Path AIStatePATROLLING::SQueryOrCreatePath_8Line(int key, float a, float step) {
  auto curve = Curves().GetSingle8Line(key);
  if (!curve) curve = Curves().GenerateSingle8Line(a, step);
  return Checked(Wrap::CreateSinglecPathWraaperUnitsBycSing8Line(curve), "状态机创建8曲线错误~！:", key);
}

Path AIStatePATROLLING::SQueryOrCreatePath_CardioidLine(int key, float a, float step) {
  auto curve = Curves().GetSingleCardioidLine(key);
  if (!curve) curve = Curves().GenerateSingleCardioidLine(a, step);
  return Checked(Wrap::CreateSinglecPathWraaperUnitsBycSingCardioidLine(curve), "状态机创建桃心曲线错误~！:", key);
}

Path AIStatePATROLLING::SQueryOrCreatePath_DescartesCardioidLine(int key, float a, float step) {
  auto curve = Curves().GetSingleDescartesCardioidLine(key);
  if (!curve) curve = Curves().GenerateSingleDescartesCardioidLine(a, step);
  return Checked(Wrap::CreateSinglecPathWraaperUnitsBySingDescartesCardioidLine(curve),
                 "状态机创建笛卡尔心线错误~！:", key);
}

Path AIStatePATROLLING::SQueryOrCreatePath_FlowerLine(int key, float r, float n, float step) {
  auto curve = Curves().GetSinglecFlowerLineSingle(key);
  if (!curve) curve = Curves().GenerateSingleFlowerLineSingle(r, n, step);
  return Checked(Wrap::CreateSinglecPathWraaperUnitsBycFlowerLineSingle(curve), "状态机创建花瓣曲线错误~！:", key);
}

Path AIStatePATROLLING::SQueryOrCreatePath_Custom(const cPathParemeter_Custom& shape) {
  auto curve = Curves().GetPointedCustom(shape.ID);
  // Here the generator is given the key as well, while the other kinds give it only the shape. The
  // same ID must go to the lookup and to the generator, or the curve would not be found again.
  if (!curve) curve = Curves().GenerateSingleCustom(shape.Pos, shape.Loop, shape.ID);
  return Wrap::CreateSinglecPathWraaperUnitsBycSingCustom(curve);
}

}  // namespace fathom
