#pragma once

#include <vector>

#include "meta/cards/QUALITY_TYPE.h"

namespace fathom {

/// How many cards of one quality to draw.
struct ForGetCardUnit {
  QUALITY_TYPE cARDQUALITY_TYPE = QUALITY_TYPE::QUALITY_TYPE_COMMON;
  int Num = 0;
};

/// One card quality's part in one kind of egg.
struct CardAllotUltimately {
  int CardQualityAllot = 0;   // how many different cards the draw may choose among
  int CardQualityWeight = 0;  // out of 1,000,000
};

/// What an egg asks of the card draw.
struct ForGetCardData {
  int Lv = 0;  // only cards unlocked at this level can come up
  std::vector<ForGetCardUnit> getCardUnit;
  std::vector<CardAllotUltimately> cardAllotUltimatelies;  // by quality
};

}  // namespace fathom
