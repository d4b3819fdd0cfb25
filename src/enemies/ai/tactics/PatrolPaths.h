#pragma once

// The authored shapes of a patrol lap. Each one's key names its curve among those that all enemies share.

#include <vector>

#include "movement/curves/PatrolCurves.h"
#include "platform/core/Enum.h"

namespace fathom {

template <class T>
class Schema;

FATHOM_ENUM(E_PATROLLING_PATH_TYPE, E_PATROLLING_PATH_TYPE_None, E_PATROLLING_PATH_TYPE_Elliptical,
            E_PATROLLING_PATH_TYPE_StraightLine, E_PATROLLING_PATH_TYPE_Yoyo, E_PATROLLING_PATH_TYPE_Random,
            E_PATROLLING_PATH_TYPE_8Line, E_PATROLLING_PATH_TYPE_CardioidLine,
            E_PATROLLING_PATH_TYPE_DescartesCardioidLine, E_PATROLLING_PATH_TYPE_FlowerLine);

FATHOM_ENUM(E_PATROLLING_PATH_RANDOM_TYPE, E_PATROLLING_PATH_TYPE_None, E_PATROLLING_PATH_RANDOM_Elliptical,
            E_PATROLLING_PATH_RANDOM_Yoyo);

struct cPathParemeter_Elliptical {
  static void Describe(Schema<cPathParemeter_Elliptical>& schema);
  int GetMyKey() const { return cSingElelliptical::GetMyKey(kAB); }

  Vec2 kAB{0};             // the half axes
  float fStepIn = 0.025f;  // between two points, as a share of the half height
};

/// A curve that is traced by an angle.
struct cPathParemeterBase {
  static void Describe(Schema<cPathParemeterBase>& schema);
  /// In radians.
  float StepIn() const { return fStepIn * 0.017453292f; }

  float fStepIn = 1.0f;  // degrees
};

/// Such a curve with one measure of size.
template <class Curve>
struct SizedPathParemeter : cPathParemeterBase {
  static void Describe(Schema<SizedPathParemeter>& schema) {
    schema.template Base<cPathParemeterBase>();
    schema.Field("fA", &SizedPathParemeter::fA);
  }
  int GetMyKey() const { return Curve::GetMyKey(fA, StepIn()); }

  float fA = 15.0f;
};

using cPathParemeter_8Line = SizedPathParemeter<cSingle8Line>;
using cPathParemeter_CardioidLine = SizedPathParemeter<cSingleCardioidLine>;
using cPathParemeter_DescartesCardioidLine = SizedPathParemeter<cSingleDescartesCardioidLine>;

struct cPathParemeter_FlowerLine : cPathParemeterBase {
  static void Describe(Schema<cPathParemeter_FlowerLine>& schema);
  int GetMyKey() const { return cFlowerLineSingle::GetMyKey(r, n); }

  float r = 15.0f;
  float n = 3.0f;
};

struct cPathParemeter_StraightLine {
  static void Describe(Schema<cPathParemeter_StraightLine>& schema);
  int ID() const { return ToInt(Pos.x * 100000 + Pos.y * 100); }

  Vec2 Pos{0};  // the move
};

struct cPathParemeter_Yoyo {
  static void Describe(Schema<cPathParemeter_Yoyo>& schema);
  int ID() const { return ToInt(Pos.x * 100000 + Pos.y * 100 + static_cast<float>(Loop)); }

  Vec2 Pos{0};  // the move out
  int Loop = 1;
};

struct cPathParemeter_Custom {
  static void Describe(Schema<cPathParemeter_Custom>& schema);

  std::vector<Vec2> Pos;  // the moves
  int Loop = 1;
  int ID = 0;
};

struct cPathParemeter_Random {
  static void Describe(Schema<cPathParemeter_Random>& schema);

  E_PATROLLING_PATH_RANDOM_TYPE tYPE{};
  std::vector<cPathParemeter_Elliptical> cPathParemeter_Ellipticals;
  std::vector<cPathParemeter_Yoyo> cPathParemeter_Yoyos;
};

}  // namespace fathom
