#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "meta/eggs/DanSaveData.h"
#include "meta/eggs/DanTables.h"

namespace fathom {

struct CardDataUnit;

/// The egg service. A run earns an egg, which incubates on the wall clock and opens into gold and cards. The service
/// holds the tables, and the eggs themselves live in the save. Unless it says otherwise, saving is up to the caller.
class DanLogicSystem : public EventRegeisterWrapMono<DanLogicSystem>, public Singleton<DanLogicSystem> {
 public:
  /// Every card that came out, in the order drawn. None when the egg wasn't opened.
  using Hatch = std::optional<std::vector<const CardDataUnit*>>;

  static constexpr int kSlots = 4;

  static void Describe(Schema<DanLogicSystem>& schema);

  /// Combines each level with each quality. A kind whose id is taken, or too long for an int, is logged and left out.
  void OnInitAllDanUnitDic();
  const DanDataUnit* FindDanDataUnit(int danIniID) const;

  /// The held eggs, in the order of the lobby's slots. Empty until the save is loaded.
  RecordList<DanSaveUnit> AllSaveDans() const;
  std::shared_ptr<DanSaveUnit> FindDanSaveUnit(int sid) const;
  std::shared_ptr<DanSaveUnit> AddDanSaveUnit(int danIniID);
  void DeleteDanSaveUnit(int sid);

  // Awards. Each gives the kind of the egg that was added, or none. Ranks count from 1.
  const DanDataUnit* GetAnDan(int rank);
  const DanDataUnit* AddDanSaveUnitExternal(const DanGetDataUnit& chance, int rank);
  /// Unlike the two above, it adds the egg even when every slot is taken.
  const DanDataUnit* GetAnPointDan(int rank, int quality);

  std::shared_ptr<DanSaveUnit> StartIncubation(int sid);
  bool ExpediteOpenDan(int sid);

  // Openings pay at once, and then bring up the opening screen.

  /// The egg must have been started. Whether its time is up is the caller's concern.
  Hatch OpenDan(int sid);
  Hatch PromptlyOpenDan(int sid);
  /// Opens an egg that the player never held.
  Hatch GetCardWithDan(int danIniID);
  Hatch GetCardWithTimeDan(const DanDataUnit& kind);
  /// Opens the held egg `sid` (if it is held) into a fixed reward, and saves. Each pair is a card's id and its number
  /// of copies.
  Hatch OpenPointRewardDan(int danID, const std::vector<Vec2Int>& cardID_Num, int coinsNum, int sid);

  int PromptlyOpenDanTime = 1800;  // seconds that one speed-up takes off
  std::vector<DanLvUnit> danLvUnits;
  std::vector<DanQualityUnit> danQualityUnits;
  std::vector<DanGetDataUnit> kAllDanGetDataUnits;  // tried in order; what is left of 1 is the chance of no egg

 private:
  void OnCreated() override;
  void OnFrameUpdate() override;

  const DanDataUnit* Award(int rank, QUALITY_TYPE quality);

  std::vector<DanDataUnit> kAllDanUnitList;  // level by level
  std::map<int, size_t> kAllDanUnitDic;      // places in the list, by id
};

}  // namespace fathom
