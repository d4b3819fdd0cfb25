/*
 * Runs the panel that gives gold for watching an advert. `OpenPanel` stores the save record and
 * the reward row that the later steps rely on. `AdsClick` asks for the advert, and its result
 * decides whether the advert or the claim object shows. `GetRewardClick` then pays out, saves,
 * refreshes the lobby and closes the panel.
 */
#include "meta/adverts/AdsReward.h"

#include "app/events/InterfaceEvents.h"
#include "app/save/SaveLoadData.h"
#include "meta/adverts/AdvaseRawardSave.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Toggle.h"
#include "sdk/VarunelSDKContents.h"
#include "ui/waiting/UILoadingMask.h"

namespace fathom {

FATHOM_REGISTER(AdsReward);

void AdsRewardInitData::Describe(Schema<AdsRewardInitData>& schema) {
  schema.Field("Index", &AdsRewardInitData::Index);
  schema.Field("RewardNum", &AdsRewardInitData::RewardNum);
  schema.Field("CDTime", &AdsRewardInitData::CDTime);
}

void AdsReward::Describe(Schema<AdsReward>& schema) {
  schema.Field("AdsRewardUnit", &AdsReward::AdsRewardUnit);
  schema.Field("MaxRewardTime", &AdsReward::MaxRewardTime);
  schema.Field("ResetSaveDataTime", &AdsReward::ResetSaveDataTime);
  schema.Field("panelObj", &AdsReward::panelObj);
  schema.Field("TimeText", &AdsReward::TimeText);
  schema.Field("RewardNum", &AdsReward::RewardNum);
  schema.Field("AutoPlayToggle", &AdsReward::AutoPlayToggle);
  schema.Field("AdsObj", &AdsReward::AdsObj);
  schema.Field("RewardObj", &AdsReward::RewardObj);
  // Operations listed here can be called by name, so renaming one breaks whatever calls it by its
  // old name.
  schema.Operation("ClosePanel", &AdsReward::ClosePanel);
  schema.Operation("AdsClick", &AdsReward::AdsClick);
  schema.Operation("GetRewardClick", &AdsReward::GetRewardClick);
  schema.Operation("OnValueChange", &AdsReward::OnValueChange);
}

void AdsReward::OnCreated() {
  PublishInstance();
  // `Hide` rather than `ClosePanel`, so that no sound plays on creation.
  Hide();
}

void AdsReward::OpenPanel(std::shared_ptr<AdvaseRawardSave> record, const AdsRewardInitData& row) {
  // The record is shared, so changes made here reach its other holders, while the row is copied.
  adSavedData = std::move(record);
  adInitData = row;
  // With a maximum of 5 and 2 already received, the text shows 3.
  TimeText->SetText(fmt::format("当日剩余次数：{}次", MaxRewardTime - adSavedData->reciveTotalTimes));
  RewardNum->SetText(fmt::format("X{}", row.RewardNum));

  // The flag is inverted: 0 means that the advert plays as soon as the panel opens.
  const bool playsAtOnce = adSavedData->AutoPlay == 0;
  AutoPlayToggle->SetOn(playsAtOnce);
  if (playsAtOnce) AdsClick();
  panelObj->SetActive(true);
}

void AdsReward::ClosePanel() {
  Hide();
  PlayLobbySound(SoundEffectDreb::B);
}

void AdsReward::Hide() {
  ResetObj();
  panelObj->SetActive(false);
}

void AdsReward::ShowClaim(bool claim) {
  AdsObj->SetActive(!claim);
  RewardObj->SetActive(claim);
}

void AdsReward::AdsClick() {
  PlayLobbySound(SoundEffectDreb::A);
  // `AdsResultInvoke` takes the mask down again, so the callback has to come on failure as well as
  // on success.
  UILoadingMask::Instance()->OpenMask();
  VarunelSDKContents::AskForRewardAD(this, [this](bool rewarded) { AdsResultInvoke(rewarded); });
}

void AdsReward::AdsResultInvoke(bool rewarded) {
  UILoadingMask::Instance()->CloseMask();
  ShowClaim(rewarded);
  if (!rewarded) EventManager::Call(E_SimpleTips{"广告观看失败"});
}

void AdsReward::GetRewardClick() {
  if (CheckNull()) return Log::Error("看广告得奖励数据为空");
  PlayLobbySound(SoundEffectDreb::A);
  // The gold and the record both change before the save, so that one save holds the payout
  // together with its use.
  SaveLoadData::LiveSave()->PlayerGoldsDataChange(adInitData->RewardNum);
  adSavedData->GetRewardSuccess();
  SaveLoadData::kInstance()->SaveGameSaveData(false);

  GameEnterUIMgr::Instance()->JinJingEffMove();
  // Comes after `GetRewardSuccess`, so the lobby refreshes from the updated record.
  GameEnterUIMgr::Instance()->RefreshAds();
  ClosePanel();
}

void AdsReward::OnValueChange() {
  if (CheckNull()) return Log::Error("看广告得奖励数据为空");
  // Changes just the record, with the same inversion as in `OpenPanel`. Nothing is saved here.
  adSavedData->AutoPlay = AutoPlayToggle->IsOn() ? 0 : 1;
}

}  // namespace fathom
