/*
 * Fills the level's marker points with treasure boxes once the player's fish has loaded, then
 * hands the finished list to the manager. Fixed rows go first and random boxes share what is left.
 * Both draw on kAllPos, which loses a point whenever a box is placed, so a point index means
 * something only at the moment it is used.
 */
#include "combat/treasure/TreasureBoxCreate.h"

#include <algorithm>

#include "app/events/MainRoleEvents.h"
#include "combat/treasure/TreasureBoxManager.h"
#include "combat/treasure/TreasureBoxObjectBase.h"
#include "foundation/utilities/WeightedPick.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "roles/stats/ValueLogicSystem.h"

namespace fathom {

FATHOM_REGISTER(TreasureBoxCreate);

void FixPosBoxUnit::Describe(Schema<FixPosBoxUnit>& schema) {
  schema.Field("Posindex", &FixPosBoxUnit::Posindex);
  schema.Field("BoxIndex", &FixPosBoxUnit::BoxIndex);
}

void RangeBoxUnit::Describe(Schema<RangeBoxUnit>& schema) {
  schema.Field("BoxIndex", &RangeBoxUnit::BoxIndex);
  schema.Field("Weights", &RangeBoxUnit::Weights);
}

void TreasureBoxCreate::Describe(Schema<TreasureBoxCreate>& schema) {
  schema.Field("rangeBoxCreatePer", &TreasureBoxCreate::rangeBoxCreatePer);
  schema.Field("fixPosBoxUnits", &TreasureBoxCreate::fixPosBoxUnits);
  schema.Field("rangePosBoxUnits", &TreasureBoxCreate::rangePosBoxUnits);
  schema.Field("treasureBoxPrifabs", &TreasureBoxCreate::treasureBoxPrifabs);
}

void TreasureBoxCreate::OnCreated() {
  kAllPos = GetObject().Children();
  if (kAllPos.empty()) Log::Error("没有足够的位置生成宝箱！！！{}", GetObject().Name());
  for (const Ref<Object>& point : kAllPos) point->SetActive(false);
  AddRegeistID<E_MainRoleFishLoadFinish>(&TreasureBoxCreate::OnMainRoleFishLoadFinish);
}

void TreasureBoxCreate::OnMainRoleFishLoadFinish() {
  StartCteateBox();
  if (const auto manager = TreasureBoxManager::Instance()) manager->AddBoxInBoxManager(AllTreasureBoxs);
}

// The bonus is added, not multiplied: 0.1 with a bonus of 0.05 gives 0.15. Without a stats system
// the base share stands alone.
float TreasureBoxCreate::FinalRangeBoxCreatePer() const {
  const Ref<ValueLogicSystem> stats = ValueLogicSystem::KInstance();
  return rangeBoxCreatePer + (stats ? stats->STBAP : 0.0f);
}

// The random count is worked out before the fixed boxes take their points, so it is a share of all
// that were free at the start. It rounds up: a tenth of 3 points still gives one box.
void TreasureBoxCreate::StartCteateBox() {
  // In single precision a tenth of 20 is exactly 2. In double it would be a shade more, and round up to 3.
  rangeBoxNum = CeilToInt(FinalRangeBoxCreatePer() * static_cast<float>(FreePointCount()));
  AllTreasureBoxs.clear();
  CreateFixBox();
  CreateRangeBox();
}

// Rows run in order against a shrinking list. With points A, B and C, two rows that both say
// Posindex 0 fill A and then B.
void TreasureBoxCreate::CreateFixBox() {
  if (kAllPos.empty()) return;
  for (const FixPosBoxUnit& row : fixPosBoxUnits) CreateABox(row.BoxIndex, row.Posindex);
}

void TreasureBoxCreate::CreateRangeBox() {
  // Fixed boxes may have left fewer points than the share asks for. Each pass uses up at most one,
  // so after this cap there is still a point to draw every time.
  rangeBoxNum = std::min(rangeBoxNum, FreePointCount());
  if (TotalWeight(rangePosBoxUnits, &RangeBoxUnit::Weights) == 0) return;
  for (int i = 0; i < rangeBoxNum; ++i) {
    const int pointIndex = Random::Int(0, FreePointCount());
    const RangeBoxUnit* row = PickByWeight(rangePosBoxUnits, &RangeBoxUnit::Weights);
    CreateABox(row ? row->BoxIndex : 0, pointIndex);
  }
}

// Both lookups come before any change, so a bad index, or a template without a box component,
// leaves the point free and the list as it was.
void TreasureBoxCreate::CreateABox(int boxIndex, int pointIndex) {
  const Ref<Object> kind = FindTreasureBox(boxIndex);
  const Ref<Object> point = FindBoxPos(pointIndex);
  if (!kind || !point || !kind->Find<TreasureBoxObjectBase>()) return;

  AllTreasureBoxs.push_back(kind->CloneAt(point->Position(), point->Rotation(), point)->Find<TreasureBoxObjectBase>());
  point->SetActive(true);
  std::erase(kAllPos, point);
}

Ref<Object> TreasureBoxCreate::FindTreasureBox(int index) const {
  if (index >= 0 && index < std::ssize(treasureBoxPrifabs)) return treasureBoxPrifabs[index];
  Log::Error("查找宝箱错误！！！没有对应index的宝箱{} {}", GetObject().Name(), index);
  return nullptr;
}

Ref<Object> TreasureBoxCreate::FindBoxPos(int index) const {
  if (index >= 0 && index < FreePointCount()) return kAllPos[index];
  Log::Error("没有对应index的位置{}", GetObject().Name());
  return nullptr;
}

}  // namespace fathom
