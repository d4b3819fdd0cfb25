#pragma once

#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/OrderedMap.h"
#include "roles/appearance/MainRoleModelChange.h"

namespace fathom {

class CardLogicRunningInfo;

/// The price of one revival.
struct MainRoleResurrectionUnit {
  static void Describe(Schema<MainRoleResurrectionUnit>& schema);

  int ResurrectionTimes = 0;
  int ResurrectionExpend = 0;  // dragon crystals
};

/// Carries the player's choice from the lobby into the run: which fish it is, its card, and the affixes of the deck.
/// It also holds the templates of all playable fish, and the rules of revival.
class MainRoleManager : public EventRegeisterWrapMono<MainRoleManager>, public Singleton<MainRoleManager> {
 public:
  static void Describe(Schema<MainRoleManager>& schema);

  /// Takes the fish and the affixes of the next run from the battle deck. On false there is no fish to play.
  bool SetShouldActivatedMainPlyer();
  Ref<Object> GetShouldActivatedMainPlyerTemplate() const;
  /// It is also the battle card's id.
  int ShouldActivatedMainRoleTemplateID() const { return fishID_; }

  Ref<CardLogicRunningInfo> CurrentMainRoleCardRunningInfo() const { return card_; }
  /// Fixes the card's base values at its present level.
  void SetCurrentMainRoleCardRunningInfo(const Ref<CardLogicRunningInfo>& card);

  const std::vector<int>& MainRoleAdditionAffixIDList() const { return affixIDs_; }
  void SetMainRoleAdditionAffixUnits(std::vector<int> ids) { affixIDs_ = std::move(ids); }
  /// Enables each affix as often as it is listed.
  void OnInitMainRoleAdditionAffixUnits();

  // The price of a revival, by how many have gone before or by its own number. Without a table they are free.
  int GetResurrectionExpendByIndex(int index) const;
  int GetResurrectionExpend(int times) const;

  using ModelChange = std::optional<MainRoleModelChangeTargetParameter>;
  const ModelChange& KMainRoleModelChangeTargetParameter() const { return modelChange_; }
  void SetMainRoleModelChangeTargetParameter(ModelChange change) { modelChange_ = change; }
  const MainRoleModelUnitBase* GetMainRoleModelUnit(int sid) const;

  int iCanResurrectionLimit = 5;              // for each run
  int iResurrectionCountdown = 10;            // seconds to decide
  float ResurrectionedInvincibleTimeLen = 3;  // seconds

 private:
  void OnCreated() override;
  void OnStarted() override;

  void InitMainRolePrifabs();
  void AddAffixes(const std::optional<std::vector<int>>& ids);

  std::vector<MainRoleResurrectionUnit> ResurrectionUnits;
  std::vector<Ref<Object>> AllMainRolePrifabs;
  std::vector<MainRoleModelUnitBase> kMainRoleModelUnitList;

  OrderedMap<int, Ref<Object>> kMainRolePrifabsDic;  // by role id
  int fishID_ = 0;
  Ref<CardLogicRunningInfo> card_;
  std::vector<int> affixIDs_;
  ModelChange modelChange_;
};

}  // namespace fathom
