/*
 * Fills a region with spawn areas when its manager box is created. Depots are read off their
 * templates and boxes off the children; then the listed special rows are filled, and last a random
 * share of the boxes. Both kinds go through Fill, which gives the box its depot and clones an area
 * with the depot's table under it. A depot on a box is the sign that it is taken, so the special
 * rows have to come before the common draw. Describe checks the boxes, depots and indices
 * beforehand by the same way of counting.
 */
#include "enemies/spawning/EnemyGenerateManagerBox.h"

#include <algorithm>

#include "enemies/spawning/EnemyGenenteControler.h"
#include "enemies/spawning/EnemyGeneratePattarn.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace fathom {
namespace {

int Count(const auto& list) { return static_cast<int>(list.size()); }

bool HasIndex(const auto& list, int index) { return index >= 0 && index < Count(list); }

bool HasDepot(const Ref<Object>& prefab) { return prefab && prefab->Find<EnemyDepotUnit>(); }

int DepotsAmong(const std::vector<Ref<Object>>& prefabs) {
  return static_cast<int>(std::ranges::count_if(prefabs, HasDepot));
}

/// A box is given a depot's table, so a template in a depot list that has none would give it nothing.
void RefuseTemplatesWithoutADepot(const Schema<EnemyGenerateManagerBox>& schema, std::string_view field,
                                  const std::vector<Ref<Object>>& prefabs) {
  const Node* list = schema.Authored()->Find(field);
  if (!list) return;
  const std::vector<Node>& items = list->Items();
  for (size_t i = 0; i < prefabs.size() && i < items.size(); ++i) {
    if (!HasDepot(prefabs[i])) schema.RefuseAt(items[i], field, "is a template without an EnemyDepotUnit");
  }
}

}  // namespace

FATHOM_REGISTER(EnemyDepotUnit);
FATHOM_REGISTER(EnemyGenerateBoxUnit);
FATHOM_REGISTER(EnemyGenerateManagerBox);

void EnemyDepotUnit::Describe(Schema<EnemyDepotUnit>& schema) {
  schema.Field("EnemyDepotID", &EnemyDepotUnit::EnemyDepotID);
  // Its table is all that a box gets from it.
  schema.Field("kAllEnemyCombinationUnits", &EnemyDepotUnit::kAllEnemyCombinationUnits).NotEmpty();
}

void SpecialEnemyGenerateBoxUnit::Describe(Schema<SpecialEnemyGenerateBoxUnit>& schema) {
  schema.Field("SpecialBoxIndex", &SpecialEnemyGenerateBoxUnit::SpecialBoxIndex);
  schema.Field("EnemyDepotIndex", &SpecialEnemyGenerateBoxUnit::EnemyDepotIndex);
}

void EnemyGenerateManagerBox::Describe(Schema<EnemyGenerateManagerBox>& schema) {
  // At most 1, so that the share does not ask for more boxes than there are.
  schema.Field("EnemyGenerateBoxPer", &EnemyGenerateManagerBox::EnemyGenerateBoxPer).Range(0, 1);
  schema.Field("SpecialGenerateBoxIndexList", &EnemyGenerateManagerBox::SpecialGenerateBoxIndexList);
  schema.Field("SpecialEnemyDepotUnitPrefabs", &EnemyGenerateManagerBox::SpecialEnemyDepotUnitPrefabs);
  schema.Field("CommonEnemyDepotUnitPrefabs", &EnemyGenerateManagerBox::CommonEnemyDepotUnitPrefabs);
  schema.Field("enemyGeneratePattarn", &EnemyGenerateManagerBox::enemyGeneratePattarn);
  NeedBoxesAndAreas(schema);
}

/// The manager box finds its boxes among its children, its depots on their templates and its areas' component on
/// their template, so a slip there would leave a region without enemies.
void EnemyGenerateManagerBox::NeedBoxesAndAreas(const Schema<EnemyGenerateManagerBox>& schema) {
  const EnemyGenerateManagerBox& self = schema.Self();
  if (schema.Authored()) {
    if (schema.Authored()->Find("enemyGeneratePattarn") && self.enemyGeneratePattarn &&
        !self.enemyGeneratePattarn->Find<EnemyGeneratePattarn>()) {
      schema.Refuse({"enemyGeneratePattarn"}, "is a template without an EnemyGeneratePattarn");
    }
    RefuseTemplatesWithoutADepot(schema, "SpecialEnemyDepotUnitPrefabs", self.SpecialEnemyDepotUnitPrefabs);
    RefuseTemplatesWithoutADepot(schema, "CommonEnemyDepotUnitPrefabs", self.CommonEnemyDepotUnitPrefabs);
  }
  if (!schema.Complete()) return;
  const std::vector<Ref<Object>> children = self.GetObject().Children();
  const int boxes = static_cast<int>(std::ranges::count_if(
      children, [](const Ref<Object>& child) { return static_cast<bool>(child->Find<EnemyGenerateBoxUnit>()); }));
  schema.Needs(boxes > 0, "a child with an EnemyGenerateBoxUnit");
  // Templates without a depot are not counted. DepotsOn leaves them out as well, so an index that
  // passes here fits the list built at run time.
  const int specialDepots = DepotsAmong(self.SpecialEnemyDepotUnitPrefabs);
  schema.Needs(specialDepots + DepotsAmong(self.CommonEnemyDepotUnitPrefabs) > 0, "an enemy depot");
  for (const SpecialEnemyGenerateBoxUnit& row : self.SpecialGenerateBoxIndexList) {
    // With 4 boxes the rows may name 0 to 3. Other children do not count, just as boxes_ holds
    // boxes alone.
    schema.Needs(row.SpecialBoxIndex >= 0 && row.SpecialBoxIndex < boxes,
                 fmt::format("a box {} for a special depot, and it has {}", row.SpecialBoxIndex, boxes));
    schema.Needs(row.EnemyDepotIndex >= 0 && row.EnemyDepotIndex < specialDepots,
                 fmt::format("a special depot {} for box {}, and it has {}", row.EnemyDepotIndex, row.SpecialBoxIndex,
                             specialDepots));
  }
}

void EnemyGenerateManagerBox::OnCreated() {
  // Switched off, the manager builds no lists and no areas.
  if (!EnemyGenenteControler::KInstance()->bUseEnemyGenerateManagerBox) return GetObject().SetActive(false);
  // The order matters: filling needs the depots and the boxes, and the common draw must see which
  // boxes the special rows took.
  OnInitEnemyDepotUnit();
  OnInitGenerateManagerBox();
  OnInitSpecialEnemyGenerateBox();
  OnInitCommonEnemyGenerateBox();
}

void EnemyGenerateManagerBox::OnInitEnemyDepotUnit() {
  specialDepots_ = DepotsOn(SpecialEnemyDepotUnitPrefabs);
  commonDepots_ = DepotsOn(CommonEnemyDepotUnitPrefabs);
  if (specialDepots_.empty() && commonDepots_.empty()) {
    Log::Error("数据初始化错误！！没有敌人库的配置数据{}", GetObject().Name());
  }
}

// Entries that give no depot are dropped and later ones move up: from A, null, B come A and B,
// with B at index 1. A null is logged, a template without a depot is not.
EnemyGenerateManagerBox::Depots EnemyGenerateManagerBox::DepotsOn(const std::vector<Ref<Object>>& prefabs) const {
  Depots depots;
  for (const Ref<Object>& prefab : prefabs) {
    if (!prefab) {
      Log::Error("EnemyDepotUnit 配置错误！！！{}", GetObject().Name());
    } else if (const auto depot = prefab->Find<EnemyDepotUnit>()) {
      depots.push_back(depot);
    }
  }
  return depots;
}

void EnemyGenerateManagerBox::OnInitGenerateManagerBox() {
  const Object& self = GetObject();
  if (self.ChildCount() == 0) return Log::Error("生成管理框初始化错误！！！{}", self.Name());
  for (int i = 0; i < self.ChildCount(); ++i) {
    const auto box = self.Child(i)->Find<EnemyGenerateBoxUnit>();
    if (!box) continue;
    // This index counts all children, while the place in boxes_ counts boxes only. With a box, a
    // rock and a box, the second box has index 2 here and place 1 there, and special rows go by
    // the place.
    box->SetCurrentBoxIndex(i);
    boxes_.push_back(box);
  }
  if (boxes_.empty()) Log::Error("生成管理框初始化错误~~~~~");
}

void EnemyGenerateManagerBox::OnInitSpecialEnemyGenerateBox() {
  if (specialDepots_.empty()) return;
  for (const auto& [boxIndex, depotIndex] : SpecialGenerateBoxIndexList) {
    const Ref<EnemyDepotUnit> depot = FindSpecialDepotUnitByIndex(depotIndex);
    if (!depot) {
      Log::Error("没有找到特殊敌人库：{}  {}", depotIndex, GetObject().Name());
    } else if (!HasIndex(boxes_, boxIndex)) {
      Log::Error("没有找到特殊敌人生成点：{}  {}", boxIndex, GetObject().Name());
    } else {
      Fill(*boxes_[boxIndex], depot, true);
    }
  }
}

void EnemyGenerateManagerBox::OnInitCommonEnemyGenerateBox() {
  if (commonDepots_.empty()) return;
  const int freeBoxes = Count(boxes_) - Count(specialBoxes_);
  if (freeBoxes <= 0) return Log::Warning("特殊敌人把坑位占完了！！！");
  // In float, 0.3 of 10 is 3. In double it would be a little more, and round up to 4.
  const int wanted = CeilToInt(EnemyGenerateBoxPer * static_cast<float>(boxes_.size()));
  // The share is of all boxes, not of the free ones. With 10 boxes, 8 of them special, a share of
  // 0.3 wants 3 and finds 2: the shortage is logged and both free ones are filled.
  if (freeBoxes < wanted) Log::Error("普通生成点数量不足，配置数量大于普通生成点数量{}", GetObject().Name());
  for (int i = 0; i < std::min(wanted, freeBoxes); ++i) {
    // The loop stops at the number of free boxes and each turn takes one, so the pick has at least
    // one to choose from.
    const Ref<EnemyGenerateBoxUnit> box = GetAnRandomGenerateBoxUnit();
    Fill(*box, GetAnCommonEnemyDepotUnit(), false);
  }
}

Ref<EnemyGenerateBoxUnit> EnemyGenerateManagerBox::GetAnRandomGenerateBoxUnit() const {
  Boxes free = boxes_;
  // Free means without a depot. Fill sets it, so no later draw returns the same box.
  std::erase_if(free, [](const auto& box) { return static_cast<bool>(box->EnemyDepot); });
  return Random::Pick(free);
}

// Depots are not used up: two boxes may draw the same one.
Ref<EnemyDepotUnit> EnemyGenerateManagerBox::GetAnCommonEnemyDepotUnit() const { return Random::Pick(commonDepots_); }

Ref<EnemyDepotUnit> EnemyGenerateManagerBox::FindSpecialDepotUnitByIndex(int index) const {
  if (HasIndex(specialDepots_, index)) return specialDepots_[index];
  Log::Error("特殊敌人索引序号错误！！！");
  return nullptr;
}

// Goes by the authored EnemyDepotID rather than by place. The first match wins, and null without a
// log entry means that there is none.
Ref<EnemyDepotUnit> EnemyGenerateManagerBox::FindSpecialDepotUnit(int depotID) const {
  for (const Ref<EnemyDepotUnit>& depot : specialDepots_) {
    if (depot->EnemyDepotID == depotID) return depot;
  }
  return nullptr;
}

void EnemyGenerateManagerBox::Fill(EnemyGenerateBoxUnit& box, Ref<EnemyDepotUnit> depot, bool special) {
  box.OnInitThisBox(special, depot);
  (special ? specialBoxes_ : commonBoxes_).push_back(&box);
  // The box becomes the area's parent, which also keeps CloseNotUsePos from switching the box off.
  CreateAnEnemyGeneratePattarn(box.GetObject().Position(), depot->kAllEnemyCombinationUnits, &box.GetObject());
}

Ref<EnemyGeneratePattarn> EnemyGenerateManagerBox::CreateAnEnemyGeneratePattarn(
    Vec3 position, const std::vector<EnemyCombinationUnit>& table, Ref<Object> parent) const {
  if (!enemyGeneratePattarn) {
    Log::Error("没有生成器。。。。{}", GetObject().Name());
    return nullptr;
  }
  const Ref<Object> copy = enemyGeneratePattarn->Clone(parent);
  const auto area = copy->Find<EnemyGeneratePattarn>();
  if (!area) {
    Log::Error("没有找到生成器脚本{}  {}", GetObject().Name(), copy->Name());
    return nullptr;
  }
  copy->SetPosition(position);
  // The area gets a copy of the rows, so a change to its table leaves the depot's own untouched.
  area->kAllEnemyCombinationUnits = table;
  return area;
}

void EnemyGenerateManagerBox::CloseNotUsePos() {
  for (const Ref<Object>& child : GetObject().Children()) {
    // A box that got an area has it as a child, so this must run after the filling. The test goes
    // by children alone and also switches off an empty child that is not a box.
    if (child->ChildCount() == 0) child->SetActive(false);
  }
}

}  // namespace fathom
