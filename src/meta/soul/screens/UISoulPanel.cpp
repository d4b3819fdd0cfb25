/*
 * Keeps the strip's level, bar and waiting award in step with `SoulLogicSystem`. A finished init
 * or a level-up refreshes everything, while the other events refresh the parts they touch. Each
 * refresh reads the current values from the logic system, so the handlers make no use of what an
 * event carries. A change of level lays out the bars and gives each its range of soul power; after
 * that, a gain just fills them within those ranges.
 */
#include "meta/soul/screens/UISoulPanel.h"

#include "app/events/SoulEvents.h"
#include "foundation/ContentNames.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/soul/SoulLogicSystem.h"
#include "meta/soul/screens/HiddenItems.h"
#include "meta/soul/screens/SoulAwardPreview.h"
#include "meta/soul/screens/SoulClimb.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/framework/StringTableManager.h"

namespace fathom {
namespace {

constexpr int kSoulLevelString = 1006;

[[maybe_unused]] const bool kTextsNeeded = StringTableManager::NeededByCode({kSoulLevelString}, "the soul panel says");

}  // namespace

FATHOM_REGISTER(UISoulPanelBar);
FATHOM_REGISTER(UISoulPanel);

void UISoulPanelBar::Describe(Schema<UISoulPanelBar>& schema) {
  schema.Field("BlackBar", &UISoulPanelBar::BlackBar);
  schema.Field("ItemFilling", &UISoulPanelBar::ItemFilling);
}

// Sets the range that `Refresh` measures against but leaves the fill alone, so a `Refresh` has to
// follow.
void UISoulPanelBar::Show(int from, int to, float width, bool separated) {
  MinValue = from;
  MaxValue = to;
  Rect::Of(GetObject()).SetWidth(width);
  BlackBar->SetActive(separated);
  GetObject().SetActive(true);
}

void UISoulPanelBar::Refresh(int soulPower) {
  ItemFilling->SetFill(SoulClimb::Progress(soulPower, MinValue, MaxValue));
}

void UISoulPanel::Describe(Schema<UISoulPanel>& schema) {
  schema.Field("awardNumText", &UISoulPanel::awardNumText);
  schema.Field("lvText", &UISoulPanel::lvText);
  schema.Field("AwardBg", &UISoulPanel::AwardBg);
  schema.Field("preview", &UISoulPanel::preview_);
  schema.Field("soulBarItems", &UISoulPanel::soulBarItems);
  schema.Field("openSoulUIPanenlSoundEffect", &UISoulPanel::openSoulUIPanenlSoundEffect).Names(kSound);
  schema.Operation("OpenSoulPanel", &UISoulPanel::OpenSoulPanel);
}

void UISoulPanel::OnCreated() {
  IfOnDisable2ClearAllEvents = false;
  AddRegeistID<E_SoulLogicIninFinish>(&UISoulPanel::RefreshAll);
  AddRegeistID<E_SoulLvUp>(&UISoulPanel::RefreshAll);
  AddRegeistID([this](const E_SoulStageUp&) {
    RefreshAward();
    RefreshBar();
  });
  AddRegeistID<E_SoulValueChange>(&UISoulPanel::RefreshBar);
  AddRegeistID<E_SoulStageAwardReceive>(&UISoulPanel::RefreshAward);
  // The stages that come with a level are counted after `E_SoulLvUp`, and have no event of their own.
  AddRegeistID<E_SoulLvUpTipShow>(&UISoulPanel::RefreshAward);

  AwardBg->SetActive(false);
  kAllUISoulPanelBars = HiddenItems<UISoulPanelBar>(*soulBarItems);
  barTotalLenth = Rect::Of(*soulBarItems).Width();
}

void UISoulPanel::OpenSoulPanel() {
  GameEnterUIMgr::Instance()->OpenOneUI(GameEnterUIMgr::kSoulTrackTab);
  SoundEffectsManager::PlayInterfaceSound(openSoulUIPanenlSoundEffect, GetObject().Position());
}

void UISoulPanel::RefreshAll() {
  // This comes before `RefreshBar`, which fills the bars by the ranges that the new layout has
  // set.
  ChangeSoulLv();
  RefreshAward();
  RefreshBar();
}

void UISoulPanel::ChangeSoulLv() {
  const int level = SoulLogicSystem::Instance()->CurrentSoulLv();
  lvText->SetText(fmt::format("{}{}", StringTableManager::SGetStringBySID(kSoulLevelString), level));
  GameEnterUIMgr::Instance()->ChangeSoulModel(level);
  LayOutBars();
}

void UISoulPanel::LayOutBars() {
  // All are hidden first, since the new level may need fewer bars than the last one. At the top
  // level, or without stages, none comes back.
  for (const auto& bar : kAllUISoulPanelBars) bar->GetObject().SetActive(false);
  const std::optional<SoulClimb> climb = SoulClimb::Current();
  if (!climb || !climb->HasStages() || SoulLogicSystem::Instance()->IfMaxSoulLv()) return;

  const std::vector<int>& thresholds = climb->thresholds;
  // Two neighbouring thresholds bound one bar, and the bars share the width equally, whatever
  // range they cover. Thresholds 100, 200 and 400 on a strip 600 wide give two bars of 300, for
  // 100 and 200 soul power; the last has no separator.
  const size_t count = thresholds.size() - 1;
  const float width = barTotalLenth / static_cast<float>(count);
  for (size_t i = 0; i < std::min(count, kAllUISoulPanelBars.size()); ++i) {
    kAllUISoulPanelBars[i]->Show(thresholds[i], thresholds[i + 1], width, i + 1 < count);
  }
}

void UISoulPanel::RefreshBar() {
  for (const auto& bar : kAllUISoulPanelBars) bar->Refresh(SoulLogicSystem::Instance()->CurrentSoulPowerValue());
}

void UISoulPanel::RefreshAward() {
  const SoulLogicSystem& soul = *SoulLogicSystem::Instance();
  const int waiting = soul.GetUnclaimedSoulStageAwardNum();
  AwardBg->SetActive(waiting > 0);
  // The number and the preview keep their old content while nothing waits.
  if (waiting <= 0) return;
  awardNumText->SetText(std::to_string(waiting));
  if (const auto* stage = soul.GetUnclaimedFristSoulStageAward()) preview_->Show(stage->GetFristsoulStageAward());
}

}  // namespace fathom
