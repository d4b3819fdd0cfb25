/*
 * Picks the look that a lobby fish wears at a given level from its list of units, and lets the
 * control found in OnCreated put it on.
 */
#include "meta/collection/UIMainPlayerBase.h"

#include <algorithm>

#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {

FATHOM_REGISTER(UIMainPlayerBase);

void UIMainPlayerBase::Describe(Schema<UIMainPlayerBase>& schema) {
  schema.Field("ID", &UIMainPlayerBase::ID).Names(kCardId);
  schema.Field("PlayerPrefabName", &UIMainPlayerBase::PlayerPrefabName);
  schema.Field("PlayerName", &UIMainPlayerBase::PlayerName);
  schema.Field("AdditionAffixNum", &UIMainPlayerBase::AdditionAffixNum);
  schema.Field("MainRoleModelChangeUnits", &UIMainPlayerBase::MainRoleModelChangeUnits);
  if (!schema.Complete()) return;
  const UIMainPlayerBase& self = schema.Self();
  if (const auto lacking = LacksAvatarSet(self.GetObject(), self.MainRoleModelChangeUnits)) {
    schema.Needs(false, *lacking);
  }
}

void UIMainPlayerBase::OnCreated() { wardrobe_ = GetObject().Find<MainRoleAvataControlBase>(); }

void UIMainPlayerBase::ChangeMyAvata(int level) {
  // A level beyond the number of units is passed over silently: with three units, level 4 changes
  // nothing. A level within that number but without a unit of its own is logged below. Before
  // OnCreated there is no wardrobe, so nothing happens.
  if (std::ssize(MainRoleModelChangeUnits) < level || !wardrobe_) return;
  const auto unit = std::ranges::find(MainRoleModelChangeUnits, level, &MainRoleAvataControlUnit::MainRoleLv);
  if (unit == MainRoleModelChangeUnits.end()) return Log::Error("换装配置错误！！！没有该等级的配置：{}", level);
  wardrobe_->SetAvataByLevelIn(unit->AvataControlListWrapperID, level);
}

}  // namespace fathom
