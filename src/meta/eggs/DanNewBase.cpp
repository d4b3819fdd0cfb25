/*
 * Draws one lobby nest and passes what the player does with its egg to the egg service.
 * DataRefresh looks up the egg's kind and sets what stays still; the frame update then rewrites
 * the countdown about once a second from the saved start stamp, so no remaining time is kept here.
 * Starting, opening and paying for an early opening go through DanLogicSystem, then save and
 * refresh the lobby. Speeding up only passes the request on.
 */
#include "meta/eggs/DanNewBase.h"

#include "app/save/SaveLoadData.h"
#include "foundation/ContentNames.h"
#include "foundation/utilities/TimeSystemHelper.h"
#include "meta/collection/CardLooks.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/eggs/MyGetDanDataShow.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/framework/NamedSprite.h"

namespace fathom {
namespace {

constexpr int kSecondsPerCrystal = 600;

constexpr Punch kWobble{.reach = {0, 0, 5}, .swings = 5, .elasticity = 1};
constexpr float kWobbleSeconds = 4;

constexpr std::string_view kEmptyNest = "UI_Img_xuanfukongwei";
constexpr std::string_view kEggsByQuality[] = {"Icon_Dan01",      "Icon_Dan02",      "Icon_Dan03",
                                               "Icon_Dan04",      "Icon_Dan05",      "UI_Img_Daojvdi6",
                                               "UI_Img_Daojvdi7", "UI_Img_Daojvdi8", "UI_Img_Daojvdi9"};

[[maybe_unused]] const bool kNamesNeeded = Names::NeededByCode(kSprite, {std::string(kEmptyNest)}, "the nests show") &&
                                           Names::NeededByCode(kSprite, kEggsByQuality, "the nests show");

void Show(const Component& part, bool shown) { part.GetObject().SetActive(shown); }
void ShowParent(const Component& part, bool shown) { part.GetObject().Parent()->SetActive(shown); }

}  // namespace

FATHOM_REGISTER(DanNewBase);

void DanNewBase::Describe(Schema<DanNewBase>& schema) {
  schema.Field("RankImage", &DanNewBase::RankImage).NotEmpty();
  schema.Field("TimeText", &DanNewBase::TimeText).NotEmpty();
  schema.Field("DanName", &DanNewBase::DanName).NotEmpty();
  schema.Field("LongJingText", &DanNewBase::LongJingText).NotEmpty();
  schema.Field("OpenButton", &DanNewBase::OpenButton);
  schema.Field("DanImageButton", &DanNewBase::DanImageButton).NotEmpty();
  schema.Field("CanOpenDanEffects", &DanNewBase::CanOpenDanEffects);
  schema.Field("detail", &DanNewBase::detail_).NotEmpty();
  schema.Operation("OnClickEgg", &DanNewBase::OnClickEgg);
  schema.Operation("StartIncubation", &DanNewBase::StartIncubation);
  schema.Operation("OpenDan", &DanNewBase::OpenDan);
}

int DanNewBase::PriceOf(std::int64_t seconds) {
  // Rounds up: 600 seconds give 1199 / 600 = 1 crystal, and 601 give 1200 / 600 = 2. Zero seconds
  // or less give 0, which ShowCountdown and PromptlyOpenDan take to mean that there is nothing to
  // pay for.
  return seconds > 0 ? static_cast<int>((seconds + kSecondsPerCrystal - 1) / kSecondsPerCrystal) : 0;
}

void DanNewBase::SaveAndRefreshLobby() {
  SaveLoadData::kInstance()->SaveGameSaveData(false);
  GameEnterUIMgr::Instance()->AllDataRefresh();
}

void DanNewBase::DataRefresh() {
  // A full second is already on the timer, so the next frame writes the countdown of a started egg
  // at once instead of leaving the old text up for a second.
  Timer = 1;
  danDataUnit = danSaveUnit ? DanLogicSystem::Instance()->FindDanDataUnit(danSaveUnit->danIniID) : nullptr;
  if (danDataUnit) return ShowEgg();

  // An egg that the tables lack stays in the save, but there is nothing to show of it.
  EggPicture().SetSprite(SpriteNamed(kEmptyNest));
  ShowParent(*RankImage, false);
}

void DanNewBase::ShowEgg() {
  const auto quality = static_cast<size_t>(danDataUnit->danQuality);
  // A negative quality turns into a huge size_t, so this one test guards both ends of the table.
  // Outside it, the previous picture stays.
  if (quality < std::size(kEggsByQuality)) EggPicture().SetSprite(SpriteNamed(kEggsByQuality[quality]));
  RankImage->SetSprite(SpriteNamed(danDataUnit->danLvIcon));
  DanName->SetText(danDataUnit->DanName);
  ShowParent(*RankImage, true);

  const bool started = HasStarted();
  Show(*DanName, !started);
  Show(*TimeText, started);
  ShowParent(*TimeText, started);
  ShowParent(*LongJingText, started);
  // For a started egg the button is left to ShowCountdown, which works out whether the time is up.
  if (!started) Show(*OpenButton, false);
}

bool DanNewBase::IsInDetail() const { return detail_ && detail_->Shows(*this); }

Image& DanNewBase::EggPicture() const { return *DanImageButton->GetObject().Find<Image>(); }

bool DanNewBase::HasStarted() const { return danSaveUnit && danDataUnit && danSaveUnit->bStartIncubation; }

std::int64_t DanNewBase::MyResidueTime() const {
  // A started egg whose stamp is 0 also gives kNotStarted, so it doesn't count as ready, while
  // SecondsLeft still prices it at its full time.
  return HasStarted() && danSaveUnit->startIncubationTime != 0 ? SecondsLeft() : kNotStarted;
}

std::int64_t DanNewBase::SecondsLeft() const {
  const std::int64_t stamp = danSaveUnit->startIncubationTime;
  if (stamp == 0) return danDataUnit->openNeedSec;
  // With 3600 seconds needed and 1000 gone by, 2600 are left. The result turns negative once the
  // egg is overdue.
  return danDataUnit->openNeedSec -
         TimeSystemHelper::Get2DatesSenconds(stamp, TimeSystemHelper::GetCurrentNowlongTime());
}

int DanNewBase::GetPromptlyOpenDanNeedLongJingNum() {
  return PromptlyOpenDanNeedLongJingNum = danSaveUnit && danDataUnit ? PriceOf(SecondsLeft()) : 0;
}

void DanNewBase::OnFrameUpdate() {
  if (!HasStarted()) {
    // The egg shown before may have left its wobble or its glow running, so both are stopped here.
    SetWobbling(false);
    SetGlowing(false);
    TimeText->SetText("");
    return;
  }
  Timer += Time::Delta();
  if (Timer < 1) return;
  Timer = 0;
  ShowCountdown();
}

void DanNewBase::ShowCountdown() {
  const bool ready = MyResidueTime() <= 0;
  SetWobbling(ready);
  SetGlowing(!ready);
  Show(*OpenButton, ready);
  Show(*TimeText, !ready);
  TimeText->SetText(TimeSystemHelper::FormatTimeLen2HMSofChinese(ready ? 0 : static_cast<double>(SecondsLeft())));

  const int price = GetPromptlyOpenDanNeedLongJingNum();
  ShowParent(*LongJingText, price > 0);
  if (price > 0) LongJingText->SetText(ToText(price));
}

void DanNewBase::SetWobbling(bool wobbling) {
  // The tween's own state tells whether anything changes, so the call made every second doesn't
  // restart a running swing.
  if (wobbling == YYYTweener.IsAlive()) return;
  Object& egg = DanImageButton->GetObject();
  if (wobbling) {
    YYYTweener = Tween::PunchRotation(egg, kWobble, kWobbleSeconds).Eased(Ease::InOutExpo).Loops();
  } else {
    YYYTweener.Kill();
    // Killing the tween can leave the egg tilted in mid-swing, so it is set upright again.
    egg.SetLocalRotation(Quat(1, 0, 0, 0));
  }
}

void DanNewBase::SetGlowing(bool glowing) {
  for (const Ref<ParticleSystem>& effect : CanOpenDanEffects) {
    if (!effect || effect->IsPlaying() == glowing) continue;
    glowing ? effect->Play() : effect->Stop();
  }
}

void DanNewBase::OnClickEgg() { detail_->ClickDanOpenSelf(this); }

void DanNewBase::StartIncubation() {
  if (!danSaveUnit) return;
  DanLogicSystem::Instance()->StartIncubation(danSaveUnit->danSID);
  SaveAndRefreshLobby();
}

void DanNewBase::OpenDan() {
  if (!danSaveUnit) return;
  DanLogicSystem::Instance()->OpenDan(danSaveUnit->danSID);
  SaveAndRefreshLobby();
}

bool DanNewBase::PromptlyOpenDan() {
  const int price = GetPromptlyOpenDanNeedLongJingNum();
  // A ready egg, an empty nest and a kind that the tables lack all price at 0 and stop here, so
  // danSaveUnit is set from here on. An egg that hasn't been started gets through, at the price of
  // its full time.
  if (price <= 0) return false;
  // Paying comes before opening, so a refused payment leaves the egg as it was.
  if (!SaveLoadData::LiveSave()->PlayerLongJingDataChange(-price)) {
    Log::Error("龙晶不足");
    return false;
  }
  DanLogicSystem::Instance()->PromptlyOpenDan(danSaveUnit->danSID);
  SaveAndRefreshLobby();
  return true;
}

bool DanNewBase::ExpediteOpenDan() {
  return danSaveUnit && DanLogicSystem::Instance()->ExpediteOpenDan(danSaveUnit->danSID);
}

}  // namespace fathom
