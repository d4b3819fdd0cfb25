/*
 * Opens the level-up window on `E_SoulLvUpTipShow`: the handler looks up the level that the event
 * names and, if there is one, its numbers and unlocks are filled in before the window shows
 * itself.
 */
#include "meta/soul/screens/UISoulLvUpInfomation.h"

#include "app/events/SoulEvents.h"
#include "meta/soul/SoulLogicSystem.h"
#include "meta/soul/screens/SoulLevelUnlocks.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/widgets/Text.h"

namespace fathom {

FATHOM_REGISTER(UISoulLvUpInfomation);

void UISoulLvUpInfomation::Describe(Schema<UISoulLvUpInfomation>& schema) {
  schema.Base<UIWindow>();
  schema.Field("lvText", &UISoulLvUpInfomation::lvText);
  schema.Field("soulValueText", &UISoulLvUpInfomation::soulValueText);
  schema.Field("unlocks", &UISoulLvUpInfomation::unlocks_);
  schema.Operation("OnClickClose", &UISoulLvUpInfomation::OnClickClose);
}

void UISoulLvUpInfomation::OnCreated() {
  UIWindow::OnCreated();
  AddRegeistID([this](const E_SoulLvUpTipShow& event) {
    const SoulPowerLevelUnit* level = SoulLogicSystem::Instance()->FindSoulPowerLevelUnit(event.currentLv);
    if (level) OpenSoulLevelUpPanel(*level);
  });
}

void UISoulLvUpInfomation::OpenSoulLevelUpPanel(const SoulPowerLevelUnit& level) {
  lvText->SetText(std::to_string(level.soulLv));
  soulValueText->SetText(std::to_string(level.soulPowerValue));
  // `Show` returns how much it couldn't display, and the loops log one error for each: 2 cards and
  // 1 prey over give three lines. The window opens all the same.
  const SoulLevelUnlocks::Overflow overflow = unlocks_->Show(level.MySoulPowerLevelUnlockUnit);
  for (int i = 0; i < overflow.cards; ++i) Log::Error("解锁卡牌数量显示超范围");
  for (int i = 0; i < overflow.prey; ++i) Log::Error("解锁吞噬显示超范围");
  OpenSelf();
}

}  // namespace fathom
