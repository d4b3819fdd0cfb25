/*
 * Saves the Dan level with its permanent bonuses, and takes a new level over from a table row.
 */
#include "meta/eggs/DanLvData.h"

#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/content/Schema.h"

namespace fathom {

void DanNeedConsume::Describe(Schema<DanNeedConsume>& schema) {
  schema.Field("Need_STUFF_TYPE", &DanNeedConsume::Need_STUFF_TYPE);
  schema.Field("Num", &DanNeedConsume::Num);
}

RecordLayout DanLvData::Layout() {
  return {"DanLvData", {{"Lv", &Lv}, {"LvHP", &LvHP}, {"LvSP", &LvSP}, {"LvHPW", &LvHPW}, {"LvEXPF", &LvEXPF}}};
}

bool DanLvData::DanLvUp(const DanLvUpDataUnit* row) {
  if (!row || !GameEnterUIMgr::Instance()) return false;
  // The row's bonuses replace the old ones instead of adding to them: LvHP 0.1 followed by a row
  // with 0.2 gives 0.2.
  Lv = row->Lv;
  LvHP = row->LvHP;
  LvSP = row->LvSP;
  LvHPW = row->LvHPW;
  LvEXPF = row->lvEXPF;
  return true;
}

}  // namespace fathom
