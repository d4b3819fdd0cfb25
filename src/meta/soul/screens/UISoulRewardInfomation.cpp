/*
 * Runs the reward popup through its two pages. Opening it fills the first page from a stage and
 * remembers that stage and its first award. The continue button then has the logic system pay,
 * turns to the second page or closes, and tells the track, the event's listeners and the lobby's
 * top bar to catch up. A further click closes the popup, and being disabled puts the pages back
 * for the next stage.
 */
#include "meta/soul/screens/UISoulRewardInfomation.h"

#include <utility>

#include "app/events/SoulEvents.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/soul/SoulLogicSystem.h"
#include "meta/soul/screens/SoulAwardPreview.h"
#include "meta/soul/screens/UISoulSystem.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/framework/StringTableManager.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {
namespace {

constexpr int kSoulPowerNeededString = 1007;

[[maybe_unused]] const bool kTextsNeeded =
    StringTableManager::NeededByCode({kSoulPowerNeededString}, "the soul rewards say");

}  // namespace

FATHOM_REGISTER(UISoulRewardInfomation);

void UISoulRewardInfomation::Describe(Schema<UISoulRewardInfomation>& schema) {
  // Each is followed as the popup opens, turns a page or closes.
  schema.Field("FristBG", &UISoulRewardInfomation::FristBG).NotEmpty();
  schema.Field("soulValueText", &UISoulRewardInfomation::soulValueText).NotEmpty();
  schema.Field("preview", &UISoulRewardInfomation::preview_).NotEmpty();
  schema.Field("systemUnLockBG", &UISoulRewardInfomation::systemUnLockBG).NotEmpty();
  schema.Field("systemUnLockText", &UISoulRewardInfomation::systemUnLockText).NotEmpty();
  schema.Field("valueBg", &UISoulRewardInfomation::valueBg).NotEmpty();
  schema.Field("valueUpText", &UISoulRewardInfomation::valueUpText).NotEmpty();
  schema.Field("secondBG", &UISoulRewardInfomation::secondBG).NotEmpty();
  schema.Field("cradObj", &UISoulRewardInfomation::cradObj).NotEmpty();
  schema.Field("awardCard", &UISoulRewardInfomation::awardCard_).NotEmpty();
  schema.Field("AwardcardQuality", &UISoulRewardInfomation::AwardcardQuality).NotEmpty();
  schema.Field("AwardCardName", &UISoulRewardInfomation::AwardCardName).NotEmpty();
  schema.Field("AwardCardNum", &UISoulRewardInfomation::AwardCardNum).NotEmpty();
  schema.Field("CoinObj", &UISoulRewardInfomation::CoinObj).NotEmpty();
  schema.Field("jingjinNum", &UISoulRewardInfomation::jingjinNum).NotEmpty();
  schema.Operation("OnClickContine", &UISoulRewardInfomation::OnClickContine);
  schema.Operation("OnClickClose", &UISoulRewardInfomation::OnClickClose);
}

void UISoulRewardInfomation::OnDisabled() {
  // Both the close button and a closing track end up here, so the next opening starts on the first
  // page with no card or coins left over from the last award.
  for (const Ref<Object>& part : {systemUnLockBG, valueBg, secondBG, cradObj, CoinObj}) part->SetActive(false);
  FristBG->SetActive(true);
}

void UISoulRewardInfomation::OpenUISoulRewardPanel(const SoulPowerStageUnit* stage) {
  if (!stage) return;
  soulPowerStageUnit = stage;
  soulValueText->SetText(
      fmt::format("{}{}", StringTableManager::SGetStringBySID(kSoulPowerNeededString), stage->soulPowerValue));
  systemUnLockBG->SetActive(stage->unlockFunType != SOULSTAGE_LVUP_UNLLOCKFUN_TYPE::UNLLOCKFUN_NULL);
  systemUnLockText->SetText(stage->unlockFunDescribe);
  valueBg->SetActive(stage->attributesUpType != ATTRIBUTESUP_TYPE::ATTRIBUTES_NULL);
  valueUpText->SetText(stage->AttributesUpDescribe);

  // The award is remembered before the preview is tried. If the preview fails, the popup isn't
  // activated, though its texts already belong to the new stage.
  CurrentAward = stage->GetFristsoulStageAward();
  if (!preview_->Show(CurrentAward)) return;
  FristBG->SetActive(true);
  GetObject().SetActive(true);
}

void UISoulRewardInfomation::OnClickContine() {
  // The award is cleared before anything is paid, so a second click finds none and closes the
  // popup instead of claiming the stage again.
  const SoulStageAwardUnit* award = std::exchange(CurrentAward, nullptr);
  if (!award) return OnClickClose();

  // Paying comes first, because the refreshes and the event below make their readers look up what
  // is still unclaimed.
  SoulLogicSystem::Instance()->ReceiveSoulStageAward(soulPowerStageUnit);
  award->soulAwardType == SOULSTAGEAWARD_TYPE::AWARD_DAN ? OnClickClose() : ShowReceived(*award);
  UISoulSystem::Instance()->RefreshSoulPanel();
  EventManager::Call(E_SoulStageAwardReceive{});
  GameEnterUIMgr::Instance()->RefreshTop();
}

void UISoulRewardInfomation::ShowReceived(const SoulStageAwardUnit& award) {
  FristBG->SetActive(false);
  secondBG->SetActive(true);
  // Any award that isn't a card is shown as an amount beside the coin picture: an `awardNum` of 50
  // reads "x50". `OnClickContine` has already kept eggs away from here.
  if (award.soulAwardType == SOULSTAGEAWARD_TYPE::AWARD_CARD) return ShowReceivedCard(award);
  jingjinNum->SetText(fmt::format("x{}", award.awardNum));
  CoinObj->SetActive(true);
}

void UISoulRewardInfomation::ShowReceivedCard(const SoulStageAwardUnit& award) {
  // If the card can't be shown, its part of the page stays hidden.
  if (!awardCard_->Show(&award)) return;
  const CardDataUnit& card = *CardLogicSystem::kInstance()->GetCardDataUnit(award.awardUID);
  AwardcardQuality->SetSprite(UIFunctionManager::kInstance()->GetQualityIcon(static_cast<int>(card.cardQualityType)));
  AwardCardName->SetText(card.cardName);
  AwardCardNum->SetText(std::to_string(award.awardNum));
  cradObj->SetActive(true);
}

}  // namespace fathom
