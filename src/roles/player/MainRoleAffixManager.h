#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "roles/appearance/MainRoleModelChange.h"

namespace fathom {

FATHOM_ENUM(ADDITIONAFFIX_TYPE, ADDITIONAFFIX_INVALID = -1, ADDITIONAFFIX_UHP, ADDITIONAFFIX_UHPWI, ADDITIONAFFIX_UHeal,
            ADDITIONAFFIX_USPD, ADDITIONAFFIX_USPDM, ADDITIONAFFIX_USP, ADDITIONAFFIX_UReSP, ADDITIONAFFIX_USPW,
            ADDITIONAFFIX_UEXPF, ADDITIONAFFIX_UConiF, ADDITIONAFFIX_UGRT, ADDITIONAFFIX_EXTRAAFFIX, ADDITIONAFFIX_LVUP,
            ADDITIONAFFIX_SGFAP, ADDITIONAFFIX_UAR, ADDITIONAFFIX_STBAP);

/// An affix: a bonus that a card brings into a run.
struct MainRoleAdditionAffixUnit {
  static void Describe(Schema<MainRoleAdditionAffixUnit>& schema);

  std::string AdditionAffixName;
  int AdditionAffixID = 0;
  std::string AdditionAffixDescribe;
  std::string AdditionAffixIconName;
  ADDITIONAFFIX_TYPE AdditionAffixType{};
  int AdditionAffixFunUID = 0;  // a buff, or a value row, as the type has it
  bool ifCanInfluenceMainRoleModel = false;
  int InfluenceMainRoleModelUnitSID = 0;
};

/// The size of an affix that works without a buff.
struct SpecialAdditionAffixFunUnit {
  static void Describe(Schema<SpecialAdditionAffixFunUnit>& schema);

  std::string AdditionAffixFunComent;
  int AdditionAffixFunUID = 0;
  float theValue = 0;
};

/// An affix's place in a list.
struct RecordAdditionAffixData {
  int Index = 0;
  bool bExtra = false;
};

/// The table of affixes. As a run starts, it turns each of the deck's affixes into a buff on the fish, a bonus in the
/// stat formulas, or a higher first rank.
class MainRoleAffixManager : public EventRegeisterWrapMono<MainRoleAffixManager>,
                             public Singleton<MainRoleAffixManager> {
 public:
  static void Describe(Schema<MainRoleAffixManager>& schema);

  /// An unknown id is an error.
  const MainRoleAdditionAffixUnit* GetAnAdditionAffixUnitByID(int id) const;
  const SpecialAdditionAffixFunUnit* GetSpecialAdditionAffixFunUnitByUID(int uid) const;

  void EnableMainRoleAdditionAffixUnit(int id);

  /// How many more affix slots this affix gives.
  int InquireIfExtraAdditionAffixSlot(int id) const;
  /// The rank level at which a run with these affixes starts.
  int InquireIfAddMainRoleLV(const std::vector<int>& ids) const;
  /// None unless one of them changes the fish's look. A later change holds over an earlier one.
  std::optional<MainRoleModelChangeTargetParameter> IfNeedChangeMainRoleModel(const std::vector<int>& ids) const;

 private:
  void OnCreated() override;

  void AdditionAffixFun_Buff(const MainRoleAdditionAffixUnit& affix);
  void AdditionAffixFun_Independent(const MainRoleAdditionAffixUnit& affix);

  bool bUseAdditionAffixFun = false;
  std::vector<MainRoleAdditionAffixUnit> kAllAdditionAffixUnitList;  // the first row with an id holds
  std::vector<SpecialAdditionAffixFunUnit> kSpecialAdditionAffixFunUnitList;
};

}  // namespace fathom
