#pragma once

#include <string>
#include <vector>

#include "meta/cards/ForGetCardData.h"
#include "platform/core/Math.h"

// The authored rows of the egg tables, and the kinds of egg that are made from them.
namespace fathom {

template <class T>
class Schema;

/// One card quality's part in the eggs of one level.
struct CardAllot {
  static void Describe(Schema<CardAllot>& schema);

  int CardQualityAllot = 0;          // how many different cards the draw may choose among
  float CardQualityProbability = 0;  // of each draw, as a fraction
};

/// What an egg's quality multiplies a `CardAllot` by.
struct CardAllotMultiplyingPower {
  static void Describe(Schema<CardAllotMultiplyingPower>& schema);

  float CardQualityAllotMultiplyingPower = 0;
  float CardQualityProbabilityMultiplyingPower = 0;
};

/// What the eggs of one level hold before their quality is counted in.
struct DanLvUnit {
  static void Describe(Schema<DanLvUnit>& schema);

  std::string danLvName = "练气";
  int danLvID = 0;  // the first digits of a kind's id
  std::string danLvIcon;
  int CardNum = 0;
  Vec2Int GoldNum{0, 0};              // from x up to, but without, y
  std::vector<CardAllot> cardAllots;  // by card quality
  int CanOpenCardLv = 0;              // the rank that earns it, and the highest unlock level of its cards
};

/// One quality of egg. Its place in the table is the quality.
struct DanQualityUnit {
  static void Describe(Schema<DanQualityUnit>& schema);

  std::string danQualityName = "琼光蛋";
  int danQualityID = 0;  // the last digits of a kind's id
  std::string danQualityIcon;
  float CardNumMultiplyingPowers = 0;
  float GoldNumMultiplyingPowers = 0;
  std::vector<CardAllotMultiplyingPower> cardAllotMultiplyingPowers;  // by card quality
  int openNeedSec = 0;
};

/// The chance that a run earns an egg of one quality.
struct DanGetDataUnit {
  static void Describe(Schema<DanGetDataUnit>& schema);

  QUALITY_TYPE qualityType = QUALITY_TYPE::QUALITY_TYPE_COMMON;
  float danGetPro = 0;
};

/// A kind of egg: one level in one quality. The save knows it only by `danIniID`.
struct DanDataUnit {
  static constexpr int kTotalWeight = 1'000'000;

  std::string DanName;
  int DanLv = 0;
  QUALITY_TYPE danQuality = QUALITY_TYPE::QUALITY_TYPE_COMMON;
  std::string danLvIcon;
  std::string danQualityIcon;
  int openNeedSec = 0;
  int danIniID = 0;
  int CardNum = 0;                                         // draws
  Vec2Int GoldNum{0, 0};                                   // from x up to, but without, y
  std::vector<CardAllotUltimately> cardAllotUltimatelies;  // by card quality; the weights add up to `kTotalWeight`
};

}  // namespace fathom
