#pragma once

// Soul power, its levels and its stages.

namespace fathom {

struct E_SoulLvUp {
  int currentLv = 0;
};

struct E_SoulStageUp {
  int currentStage = 0;
};

struct E_SoulValueChange {
  int SoulValue = 0;
  int AddValue = 0;
};

struct E_SoulLogicIninFinish {};

struct E_SoulStageAwardReceive {};

struct E_SoulValueAddTipsShow {
  int AddValue = 0;
};

struct E_SoulLvUpTipShow {
  int currentLv = 0;
};

}  // namespace fathom
