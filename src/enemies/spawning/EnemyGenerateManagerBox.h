#pragma once

#include <vector>

#include "enemies/spawning/EnemyCombinationUnit.h"
#include "platform/scene/Component.h"

namespace fathom {

class EnemyGeneratePattarn;

/// A table of enemy combinations, on a template that is never put into the scene.
class EnemyDepotUnit : public Component {
 public:
  static void Describe(Schema<EnemyDepotUnit>& schema);

  int EnemyDepotID = 0;
  std::vector<EnemyCombinationUnit> kAllEnemyCombinationUnits;
};

/// A place where its parent, the manager box, may build a spawn area.
class EnemyGenerateBoxUnit : public Component {
 public:
  void SetCurrentBoxIndex(int index) { CurrentBoxIndex = index; }
  void OnInitThisBox(bool special, Ref<EnemyDepotUnit> depot) {
    ifSpecialGenerateBox = special;
    EnemyDepot = depot;
  }

  bool ifSpecialGenerateBox = false;
  Ref<EnemyDepotUnit> EnemyDepot;
  int CurrentBoxIndex = -1;  // among all its parent's children
};

/// Which special depot goes into which box.
struct SpecialEnemyGenerateBoxUnit {
  static void Describe(Schema<SpecialEnemyGenerateBoxUnit>& schema);

  int SpecialBoxIndex = 0;  // counting only the children that are boxes
  int EnemyDepotIndex = 0;
};

/// Lays out a region's enemies anew for each run. The special depots always go into their own boxes; then a share of
/// the boxes, drawn at random, get a common depot each. Every box that got a depot gets a spawn area with its table.
class EnemyGenerateManagerBox : public Component {
 public:
  using Boxes = std::vector<Ref<EnemyGenerateBoxUnit>>;
  using Depots = std::vector<Ref<EnemyDepotUnit>>;

  static void Describe(Schema<EnemyGenerateManagerBox>& schema);

  const Depots& SpecialEnemyDepotUnitList() const { return specialDepots_; }
  const Depots& CommonEnemyDepotUnitList() const { return commonDepots_; }
  const Boxes& AllEnemyGenerateBoxUnitList() const { return boxes_; }
  const Boxes& SpecialEnemyGenerateBoxUnitList() const { return specialBoxes_; }
  const Boxes& CommonEnemyGenerateBoxUnitList() const { return commonBoxes_; }

  Ref<EnemyDepotUnit> FindSpecialDepotUnitByIndex(int index) const;
  Ref<EnemyDepotUnit> FindSpecialDepotUnit(int depotID) const;

  float EnemyGenerateBoxPer = 0.3f;  // the share of all boxes, rounded up, that get a common depot
  std::vector<SpecialEnemyGenerateBoxUnit> SpecialGenerateBoxIndexList;
  std::vector<Ref<Object>> SpecialEnemyDepotUnitPrefabs;
  std::vector<Ref<Object>> CommonEnemyDepotUnitPrefabs;
  Ref<Object> enemyGeneratePattarn;  // the areas' template

 private:
  static void NeedBoxesAndAreas(const Schema<EnemyGenerateManagerBox>& schema);

  void OnCreated() override;
  void OnStarted() override { CloseNotUsePos(); }

  void OnInitEnemyDepotUnit();
  Depots DepotsOn(const std::vector<Ref<Object>>& prefabs) const;
  void OnInitGenerateManagerBox();
  void OnInitSpecialEnemyGenerateBox();
  void OnInitCommonEnemyGenerateBox();
  void CloseNotUsePos();

  /// There must be a free one.
  Ref<EnemyGenerateBoxUnit> GetAnRandomGenerateBoxUnit() const;
  Ref<EnemyDepotUnit> GetAnCommonEnemyDepotUnit() const;
  void Fill(EnemyGenerateBoxUnit& box, Ref<EnemyDepotUnit> depot, bool special);
  Ref<EnemyGeneratePattarn> CreateAnEnemyGeneratePattarn(Vec3 position, const std::vector<EnemyCombinationUnit>& table,
                                                         Ref<Object> parent) const;

  Depots specialDepots_;
  Depots commonDepots_;
  Boxes boxes_;
  Boxes specialBoxes_;
  Boxes commonBoxes_;
};

}  // namespace fathom
