/*
 * Lists the fields that the two soul records save, and holds the changes to them that need more
 * than an addition. The bonus record may be absent, so copying and raising go through Bonuses(),
 * which creates it on first need.
 */
#include "meta/soul/SoulPowerSaveData.h"

namespace fathom {

RecordLayout SourSystemValue::Layout() { return {"SourSystemValue", {{"LvExp", &LvExp}}}; }

void SourSystemValue::SourSystemValueUp(ATTRIBUTESUP_TYPE type, float value) {
  if (type == ATTRIBUTESUP_TYPE::ATTRIBUTES_EXPUP) LvExp = value;
}

RecordLayout SoulPowerSaveData::Layout() {
  return {"SoulPowerSaveData",
          {{"soulLv", &soulLv},
           {"soulStage", &soulStage},
           {"soulPowerValue", &soulPowerValue},
           {"soulAwardStage", &soulAwardStage},
           {"sourSystemValue", &sourSystemValue}}};
}

std::shared_ptr<SoulPowerSaveData> SoulPowerSaveData::InstanceOnSelf() {
  auto copy = std::make_shared<SoulPowerSaveData>(*this);
  // The plain copy above shares the bonus record through its pointer. Without a copy of its own, a
  // bonus raised in one save would also change the other.
  copy->sourSystemValue = Bonuses().InstanceOnSelf();
  return copy;
}

// Level, stage and taken awards are left alone, so this starts a new record but doesn't reset a
// used one.
void SoulPowerSaveData::InitSoulPowerSaveData(int initSoulValue) {
  sourSystemValue = std::make_shared<SourSystemValue>();
  soulPowerValue = initSoulValue;
}

// Adds the number without looking for a duplicate; ReceiveSoulStageAward checks for one first.
const std::vector<int>& SoulPowerSaveData::RecordSoulStageAward(int stage) {
  soulAwardStage.push_back(stage);
  return soulAwardStage;
}

void SoulPowerSaveData::SourSystemValueUp(ATTRIBUTESUP_TYPE type, float value) {
  Bonuses().SourSystemValueUp(type, value);
}

SourSystemValue& SoulPowerSaveData::Bonuses() {
  if (!sourSystemValue) sourSystemValue = std::make_shared<SourSystemValue>();
  return *sourSystemValue;
}

}  // namespace fathom
