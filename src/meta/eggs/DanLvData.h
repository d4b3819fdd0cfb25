#pragma once

#include <vector>

#include "app/save/cSaveDataBase.h"
#include "platform/core/Enum.h"

namespace fathom {

template <class T>
class Schema;

/// What something is paid in. JinJing is gold.
FATHOM_ENUM(OpenDan_STUFF_TYPE, Default, JinJing, LongJing);

struct DanNeedConsume {
  static void Describe(Schema<DanNeedConsume>& schema);

  OpenDan_STUFF_TYPE Need_STUFF_TYPE = OpenDan_STUFF_TYPE::Default;
  int Num = 0;
};

/// The bonuses of one Dan level, and its price.
struct DanLvUpDataUnit {
  int Lv = 0;
  float LvHP = 0;
  float LvSP = 0;
  float LvHPW = 0;
  float lvEXPF = 0;
  std::vector<DanNeedConsume> danLvUpConsumes;
};

/// The permanent bonuses that the fish's stat formulas add, as fractions.
class DanLvData : public cSaveDataBase {
 public:
  RecordLayout Layout() override;
  std::shared_ptr<DanLvData> InstanceOnSelf() const { return std::make_shared<DanLvData>(*this); }

  void InitDanLvData() { *this = {}; }

  /// Takes over the row's level and bonuses. False without a row, and while there is no lobby.
  bool DanLvUp(const DanLvUpDataUnit* row);

  int Lv = 0;
  float LvHP = 0;
  float LvSP = 0;
  float LvHPW = 0;   // slows the HP drain
  float LvEXPF = 0;  // raises the experience from a meal
};

}  // namespace fathom
