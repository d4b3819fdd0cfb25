#include "enemies/ai/tactics/PatrolPaths.h"

#include <fmt/core.h>

#include <limits>

#include "platform/content/Schema.h"

namespace fathom {
namespace {

// A path's points are made when an enemy first patrols it, in the middle of a level.
constexpr double kMostPoints = 100'000;  // a loop count of 0 or less makes an empty path
constexpr int kMostYoyoLoops = 50'000;   // two points a loop
// A curve traced by an angle has a point for each step of a full turn, so a step of 0 or less would never end.
constexpr float kFinestTurnStep = 360.0f / kMostPoints;  // degrees

}  // namespace

void cPathParemeter_Elliptical::Describe(Schema<cPathParemeter_Elliptical>& schema) {
  schema.Field("kAB", &cPathParemeter_Elliptical::kAB);
  schema.Field("fStepIn", &cPathParemeter_Elliptical::fStepIn);

  // An ellipse that can't be drawn is said when it is made; a vast or finely stepped one would never end.
  const auto& self = schema.Self();
  const bool stepWritten = schema.Authored() && schema.Authored()->Find("fStepIn");
  if (stepWritten && !(self.fStepIn > 0 && self.fStepIn < 1)) {
    schema.Refuse({"fStepIn"}, fmt::format("is {}, and an ellipse's points lie a share of its half axis apart, between "
                                           "0 and 1",
                                           self.fStepIn));
  }
  if (schema.Authored() && cSingElelliptical::HasTooManySteps(self.kAB.x, self.kAB.y, self.fStepIn)) {
    schema.Refuse({"fStepIn"}, fmt::format("is {}, which makes an ellipse of more than {} steps", self.fStepIn,
                                           cSingElelliptical::kMostSteps));
  }
}

void cPathParemeterBase::Describe(Schema<cPathParemeterBase>& schema) {
  schema.Field("fStepIn", &cPathParemeterBase::fStepIn);

  const float step = schema.Self().fStepIn;
  if (schema.Authored() && schema.Authored()->Find("fStepIn") && !(step >= kFinestTurnStep)) {
    schema.Refuse({"fStepIn"}, fmt::format("is {} degrees, less than the {} that make {} points in a turn", step,
                                           kFinestTurnStep, kMostPoints));
  }
}

void cPathParemeter_FlowerLine::Describe(Schema<cPathParemeter_FlowerLine>& schema) {
  schema.Base<cPathParemeterBase>();
  schema.Field("r", &cPathParemeter_FlowerLine::r);
  schema.Field("n", &cPathParemeter_FlowerLine::n);
}

void cPathParemeter_StraightLine::Describe(Schema<cPathParemeter_StraightLine>& schema) {
  schema.Field("Pos", &cPathParemeter_StraightLine::Pos);
}

void cPathParemeter_Yoyo::Describe(Schema<cPathParemeter_Yoyo>& schema) {
  schema.Field("Pos", &cPathParemeter_Yoyo::Pos);
  schema.Field("Loop", &cPathParemeter_Yoyo::Loop).Range(std::numeric_limits<int>::lowest(), kMostYoyoLoops);
}

void cPathParemeter_Custom::Describe(Schema<cPathParemeter_Custom>& schema) {
  schema.Field("Pos", &cPathParemeter_Custom::Pos);
  schema.Field("Loop", &cPathParemeter_Custom::Loop);
  schema.Field("ID", &cPathParemeter_Custom::ID);

  const auto& self = schema.Self();
  if (schema.Authored() && static_cast<double>(self.Loop) * static_cast<double>(self.Pos.size()) > kMostPoints) {
    schema.Refuse({"Loop"}, fmt::format("is {}, which makes more than {} points", self.Loop, kMostPoints));
  }
}

void cPathParemeter_Random::Describe(Schema<cPathParemeter_Random>& schema) {
  schema.Field("tYPE", &cPathParemeter_Random::tYPE);
  schema.Field("cPathParemeter_Ellipticals", &cPathParemeter_Random::cPathParemeter_Ellipticals);
  schema.Field("cPathParemeter_Yoyos", &cPathParemeter_Random::cPathParemeter_Yoyos);
}

}  // namespace fathom
