#include "meta/eggs/DanLvData.h"

#include "meta/lobby/GameEnterUIMgr.h"

namespace fathom {

RecordLayout DanLvData::Layout() {
  return {"DanLvData", {{"Lv", &Lv}, {"LvHP", &LvHP}, {"LvSP", &LvSP}, {"LvHPW", &LvHPW}, {"LvEXPF", &LvEXPF}}};
}

bool DanLvData::DanLvUp(const DanLvUpDataUnit* row) {
  if (!row || !GameEnterUIMgr::Instance()) return false;
  Lv = row->Lv;
  LvHP = row->LvHP;
  LvSP = row->LvSP;
  LvHPW = row->LvHPW;
  LvEXPF = row->lvEXPF;
  return true;
}

}  // namespace fathom
