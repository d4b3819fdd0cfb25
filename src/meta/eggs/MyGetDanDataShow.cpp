/*
 * Fills and drives the egg panel from one nest, which it keeps as a reference and reads afresh
 * instead of copying its state. A tap on a nest either opens a finished egg at once or shows the
 * panel; being enabled then writes the pictures, texts and buttons, and each frame renews just the
 * time and the price. The buttons hand the real work back to the nest. The speed-up may have to
 * wait for an advert, so it is split into the tap and a later step that takes the result.
 */
#include "meta/eggs/MyGetDanDataShow.h"

#include "app/save/SaveLoadData.h"
#include "app/save/StuffThingData.h"
#include "foundation/utilities/TimeSystemHelper.h"
#include "meta/eggs/DanNewBase.h"
#include "meta/eggs/DanTables.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "sdk/VarunelSDKContents.h"
#include "ui/waiting/UILoadingMask.h"

namespace fathom {

FATHOM_REGISTER(MyGetDanDataShow);

void MyGetDanDataShow::Describe(Schema<MyGetDanDataShow>& schema) {
  schema.Field("Damimage", &MyGetDanDataShow::Damimage);
  schema.Field("DanNameText", &MyGetDanDataShow::DanNameText);
  schema.Field("JinJingNum", &MyGetDanDataShow::JinJingNum);
  schema.Field("CardNum", &MyGetDanDataShow::CardNum);
  schema.Field("PromptlyOpenDanNeedLongJingNumText", &MyGetDanDataShow::PromptlyOpenDanNeedLongJingNumText);
  schema.Field("TimeText", &MyGetDanDataShow::TimeText);
  schema.Field("SDKButton", &MyGetDanDataShow::SDKButton);
  schema.Field("StartHatchButton", &MyGetDanDataShow::StartHatchButton);
  schema.Field("PromptlyOpenDanButton", &MyGetDanDataShow::PromptlyOpenDanButton);
  schema.Field("RankImage", &MyGetDanDataShow::RankImage);
  schema.Operation("OpenOrCloseSelf", &MyGetDanDataShow::OpenOrCloseSelf);
  schema.Operation("StartIncubation", &MyGetDanDataShow::StartIncubation);
  schema.Operation("PromptlyOpenDan", &MyGetDanDataShow::PromptlyOpenDan);
  schema.Operation("OnClickExpediteOpenDan", &MyGetDanDataShow::OnClickExpediteOpenDan);
}

void MyGetDanDataShow::ClickDanOpenSelf(Ref<DanNewBase> slot) {
  // The nest is stored before the panel is switched on, because OnEnabled runs DataRefresh, which
  // reads it.
  danNewBase = slot;
  if (slot && slot->MyResidueTime() <= 0) return slot->OpenDan();
  OpenOrCloseSelf(HasEgg());
}

void MyGetDanDataShow::OpenOrCloseSelf(bool open) {
  PlayLobbySound(open ? SoundEffectDreb::A : SoundEffectDreb::B);
  GetObject().SetActive(open);
}

bool MyGetDanDataShow::Shows(const DanNewBase& slot) const {
  return GetObject().IsActive() && danNewBase.Get() == &slot;
}

bool MyGetDanDataShow::HasEgg() const { return danNewBase && danNewBase->danSaveUnit && danNewBase->danDataUnit; }

void MyGetDanDataShow::DataRefresh() {
  if (!HasEgg()) return OpenOrCloseSelf(false);

  const DanDataUnit& kind = *danNewBase->danDataUnit;
  Damimage->SetSprite(danNewBase->EggPicture().Sprite());
  RankImage->SetSprite(danNewBase->RankImage->Sprite());
  DanNameText->SetText(danNewBase->DanName->GetText());
  JinJingNum->SetText(fmt::format("{}—{}", kind.GoldNum.x, kind.GoldNum.y));
  CardNum->SetText(fmt::format("×{}", kind.CardNum));
  ShowTimeAndPrice();

  const bool started = danNewBase->HasStarted();
  // An egg can be started only while no other is incubating. If another one is under way and this
  // one has not started, all three buttons are hidden and the panel just informs.
  StartHatchButton->GetObject().SetActive(!started && !GameEnterUIMgr::Instance()->ADanIsEgging());
  SDKButton->GetObject().SetActive(started);
  PromptlyOpenDanButton->GetObject().SetActive(started);
}

void MyGetDanDataShow::OnFrameUpdate() {
  if (!HasEgg()) return;
  ShowTimeAndPrice();
  // This is the same threshold at which ClickDanOpenSelf opens the egg directly, so the panel
  // gives way once a tap on the nest would do the opening.
  if (danNewBase->MyResidueTime() <= 0) OpenOrCloseSelf(false);
}

void MyGetDanDataShow::ShowTimeAndPrice() {
  if (danNewBase->HasStarted()) {
    // A started egg shows the nest's own labels, so panel and nest agree. One that has not started
    // shows the full time it needs, and the price of skipping all of it.
    TimeText->SetText(danNewBase->TimeText->GetText());
    PromptlyOpenDanNeedLongJingNumText->SetText(danNewBase->LongJingText->GetText());
  } else {
    const int seconds = danNewBase->danDataUnit->openNeedSec;
    TimeText->SetText(TimeSystemHelper::FormatTimeLen2HMSofChinese(seconds));
    PromptlyOpenDanNeedLongJingNumText->SetText(ToText(DanNewBase::PriceOf(seconds)));
  }
}

void MyGetDanDataShow::StartIncubation() {
  if (!danNewBase) return;
  PlayLobbySound(SoundEffectDreb::A);
  danNewBase->StartIncubation();
  OpenOrCloseSelf(false);
}

void MyGetDanDataShow::PromptlyOpenDan() {
  // If the nest refuses, the panel stays open and keeps its egg.
  if (!danNewBase || !danNewBase->PromptlyOpenDan()) return;
  // Letting go of the nest makes HasEgg and Shows answer false from here on.
  danNewBase = nullptr;
  OpenOrCloseSelf(false);
}

void MyGetDanDataShow::OnClickExpediteOpenDan() {
  const auto save = SaveLoadData::LiveSave();
  if (!danNewBase || !save || !save->stuffSaveData) return;
  PlayLobbySound(SoundEffectDreb::A);

  // The tap is counted first, so that the save of the free speed-up also says that it has been used.
  StuffThingData& stuff = *save->stuffSaveData;
  // Read before the tap is counted, since the old count decides whether this speed-up is free.
  const bool free = stuff.iClickTimesOfADSpeedUpEgging == 0;
  stuff.AddClickTimesOfADSpeedUpEgging();
  if (free) {
    ExpediteOpenDan(true);
    OpenOrCloseSelf(false);
  } else {
    // The mask goes up before the advert is requested. ExpediteOpenDan takes it down first of all,
    // whether or not the reward was earned.
    UILoadingMask::Instance()->OpenMask();
    VarunelSDKContents::AskForRewardAD(this, [this](bool rewarded) { ExpediteOpenDan(rewarded); });
  }
  SaveLoadData::kInstance()->ActivateNextChanceSave(false, true);
}

void MyGetDanDataShow::ExpediteOpenDan(bool rewarded) {
  UILoadingMask::Instance()->CloseMask();
  if (!rewarded) return Log::Error("播放失败");
  // The nest is checked again because it may have been let go while the advert ran. The save and
  // the lobby refresh happen either way.
  if (danNewBase) danNewBase->ExpediteOpenDan();
  DanNewBase::SaveAndRefreshLobby();
}

}  // namespace fathom
