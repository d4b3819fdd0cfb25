#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "meta/soul/SoulLadders.h"
#include "platform/core/Saturating.h"

namespace fathom {

/// The soul service. Soul power is what the player's cards are worth together, and it climbs two ladders: levels, which
/// raise the highest rank of a run, and the stages between them, which pay awards. All progress lives in the save;
/// until that is loaded the queries give 0 or none, and changes do nothing.
class SoulLogicSystem : public EventRegeisterWrapMono<SoulLogicSystem>, public Singleton<SoulLogicSystem> {
 public:
  using Stages = std::vector<const SoulPowerStageUnit*>;

  static void Describe(Schema<SoulLogicSystem>& schema);

  static std::shared_ptr<SoulPowerSaveData> MySoulPowerSaveData();
  std::shared_ptr<SourSystemValue> MySourSystemValues() const;
  int CurrentSoulPowerValue() const;

  // Levels. `MySoulLv` counts from 0, and the player sees `CurrentSoulLv`.
  int MySoulLv() const;
  int CurrentSoulLv() const { return SaturatingAdd(MySoulLv(), 1); }
  bool IfMaxSoulLv() const { return CurrentSoulLv() >= std::ssize(kAllSoulPowerLevelUnits); }
  int MaxSoulValue() const;
  const SoulPowerLevelUnit* CurrentSoulPowerLevelUnit() const;
  const SoulPowerLevelUnit* NextSoulPowerLevelUnit() const { return nextLevel_; }
  /// The next level, or at the top the last.
  const SoulPowerLevelUnit* GetValidNextLevelUnit() const;
  const SoulPowerLevelUnit* FindSoulPowerLevelUnit(int lv) const;
  /// The stages on the way to that level; none when it has none.
  std::optional<Stages> GetNextLvAllStageUnit() const;
  int GetCurrentSoulLvAllStageNum() const;

  // Stages. `MySoulStage` is how many have been reached, and the current one is the next to reach.
  int MySoulStage() const;
  bool MaxSoulStage() const { return MySoulStage() >= std::ssize(kAllSoulPowerStageUnits); }
  int CurrentSoulStage() const { return SaturatingAdd(MySoulStage(), MaxSoulStage() ? 0 : 1); }
  const SoulPowerStageUnit* CurrentSoulPowerStageUnit() const;
  const SoulPowerStageUnit* FindSoulPowerStageUnit(int stage) const;
  const SoulPowerStageUnit* FindSoulPowerStageByStageValue(int value) const;
  /// How many more stages that much soul power reaches.
  int CountSoulStageUpNum(int value) const;

  // Awards that have been reached and not yet taken.
  int GetUnclaimedSoulStageAwardNum() const;
  bool HaveUnclaimedSoulStageAward() const { return GetUnclaimedSoulStageAwardNum() > 0; }
  const SoulPowerStageUnit* GetUnclaimedFristSoulStageAward() const;
  std::optional<Stages> GetUnclaimedSoulStageAwardList() const;

  /// Brings soul power up to what the cards are worth, and saves. Tells whether it rose; it never falls.
  bool RefrshSoulPowerValue();
  /// Climbs any number of stages but one level at most, and gives the new total.
  int SoulPowerValueUp(int gain);
  /// Pays once. Whether the stage has been reached is the caller's concern.
  void ReceiveSoulStageAward(const SoulPowerStageUnit* stage);
  void UnLockFun(SOULSTAGE_LVUP_UNLLOCKFUN_TYPE type);
  void SetNextSoulPowerLevelUnit();

  std::vector<SoulPowerLevelUnit> kAllSoulPowerLevelUnits;
  std::vector<SoulPowerStageUnit> kAllSoulPowerStageUnits;
  std::string soulAddEffectName = "FX_DropGhost";

 private:
  void OnCreated() override;
  void OnLoadDataFinished();

  const SoulPowerLevelUnit* LastLevel() const;
  static void Pay(const SoulStageAwardUnit& award);

  const SoulPowerLevelUnit* nextLevel_ = nullptr;
};

}  // namespace fathom
