/*
 * Plays back the rewards of an opened egg step by step. AddData turns the drawn cards and the gold
 * into a list of rewards and brings the screen up; being enabled starts a timer that calls
 * StartShow. The first step cracks the egg and shuts out taps until the background has faded in,
 * and the later ones move Index through the rewards, the summary and the way out. Being disabled
 * stops the pending step and the count animation, so a new opening can begin in the middle of an
 * old one.
 */
#include "meta/eggs/OpenDanInterface.h"

#include <algorithm>

#include "foundation/ContentNames.h"
#include "foundation/effects/EffectsManager.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/collection/CardLooks.h"
#include "meta/collection/UICardDataShow.h"
#include "meta/eggs/DanBase.h"
#include "meta/eggs/DanTables.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/soul/SoulLogicSystem.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/framework/NamedSprite.h"

namespace fathom {
namespace {

constexpr float kPulseScale = 1.3f;

// Seconds.
constexpr float kWaitBeforeCrack = 1;
// Used as the delay of the fade in Crack. The first reward therefore turns up 1 + 0.75 + 0.02 =
// 1.77 seconds after the screen is enabled.
constexpr float kWaitBeforeBurst = 0.75f;
constexpr float kBurstTime = 0.02f;
constexpr float kPulseTime = 0.25f;  // each way
constexpr float kEffectDelay = 0.02f;
constexpr float kCountUpTime = 0.5f;
constexpr float kTileInterval = 0.3f;

struct Fanfare {
  SoundEffectDreb sound;
  // Views a string literal, so the delayed call in ShowQuality can hold a copy of the view after
  // the function has returned.
  std::string_view effect;
};

/// By quality, from gold's -1 upwards.
constexpr Fanfare kFanfares[] = {
    {SoundEffectDreb::E, "FX_OpenCard_Level01"},  {SoundEffectDreb::E0, "FX_OpenCard_Level01"},
    {SoundEffectDreb::E1, "FX_OpenCard_Level02"}, {SoundEffectDreb::E2, "FX_OpenCard_Level03"},
    {SoundEffectDreb::E3, "FX_OpenCard_Level04"}, {SoundEffectDreb::E4, "FX_OpenCard_Level05"},
    {SoundEffectDreb::E5, "FX_OpenCard_Level05"}, {SoundEffectDreb::E6, "FX_OpenCard_Level05"},
    {SoundEffectDreb::E6, "FX_OpenCard_Level05"}, {SoundEffectDreb::E6, "FX_OpenCard_Level05"},
};

// A reward of gold, and how a resource rather than a card is framed.
constexpr std::string_view kGoldIcon = "UI_Img_jinjing";
constexpr std::string_view kResourceFrame = "UI_Img_daojvkuang1";
constexpr std::string_view kResourceMark = "UI_Mark_ziyuan";
constexpr std::string_view kResourceGround = "UI_Img_daojvdi1";

std::vector<std::string> FanfareEffects() {
  std::vector<std::string> effects;
  for (const Fanfare& fanfare : kFanfares) effects.emplace_back(fanfare.effect);
  return effects;
}

// The constant exists for the calls that initialise it, which register the names that appear only
// in this code. Its value is not read, hence the attribute.
[[maybe_unused]] const bool kNamesNeeded =
    Names::NeededByCode(
        kSprite,
        {std::string(kGoldIcon), std::string(kResourceFrame), std::string(kResourceMark), std::string(kResourceGround)},
        "the opened egg shows") &&
    Names::NeededByCode(kEffect, FanfareEffects(), "the opened egg shows");

std::string Times(int count) { return fmt::format("×{}", count); }

// The quality is left at its default, the resource type. That is how ShowProgress knows to hide
// the level and the copies, and ShowQuality to use the resource frame.
OpenDanUnit GoldReward(int gold) { return {.Num = gold, .Name = "金晶", .IconSprite = SpriteNamed(kGoldIcon)}; }

// Num is what this egg gave, while NumAndLvUpNeedNum starts with all the copies now held. The card
// must be known to CardLogicSystem, since its running info is dereferenced here.
OpenDanUnit CardReward(const CardDataUnit& card, int copies) {
  const CardLogicSystem& cards = *CardLogicSystem::kInstance();
  const CardLogicRunningInfo& owned = *cards.FindCardLogicRunningInfo(card.cardIniID);
  return {.Num = copies,
          .Name = card.cardName,
          .IconSprite = SpriteNamed(card.cardIconName),
          .uALITY_TYPE = card.cardQualityType,
          .Lv = owned.CurrentCardLv(),
          .atMaxLv = owned.CardMaxLv(),
          .NumAndLvUpNeedNum = {owned.CardNum(), cards.GetCardLevelUpConsume(card.cardIniID).x}};
}

}  // namespace

FATHOM_REGISTER(OpenDanInterface);

void OpenDanInterface::Describe(Schema<OpenDanInterface>& schema) {
  schema.Field("TTTButton", &OpenDanInterface::TTTButton);
  schema.Field("BGImage", &OpenDanInterface::BGImage);
  schema.Field("CardBGImage", &OpenDanInterface::CardBGImage);
  schema.Field("IconImage", &OpenDanInterface::IconImage);
  schema.Field("Name", &OpenDanInterface::Name);
  schema.Field("Num", &OpenDanInterface::Num);
  schema.Field("DanName", &OpenDanInterface::DanName);
  schema.Field("CardTypeNumText", &OpenDanInterface::CardTypeNumText);
  schema.Field("LevelImage", &OpenDanInterface::LevelImage);
  schema.Field("QualityImage", &OpenDanInterface::QualityImage);
  schema.Field("CardsBG", &OpenDanInterface::CardsBG);
  schema.Field("MyHaveNumAndLv", &OpenDanInterface::MyHaveNumAndLv);
  schema.Field("slider", &OpenDanInterface::slider);
  schema.Field("NumText", &OpenDanInterface::NumText);
  schema.Field("LevelText", &OpenDanInterface::LevelText);
  schema.Operation("StartShow", &OpenDanInterface::StartShow);
  schema.Operation("SetUIIndex", &OpenDanInterface::SetUIIndex);
}

void OpenDanInterface::OnCreated() {
  // Returning here also keeps the screen from hiding itself just after AddData has brought it up.
  if (kInstance() == this) return;  // an opening came before the lobby was first shown
  Introduce();
  GetObject().SetActive(false);
}

void OpenDanInterface::Introduce() {
  PublishInstance();
  // Hidden objects have to be included: ChooseModel keeps all models but those of the chosen
  // quality switched off, and the screen itself may be hidden during the search.
  danBases = GetObject().FindAllBelow<DanBase>(Hidden::kInclude);
  uICardDataShows = CardsBG->FindAllBelow<UICardDataShow>(Hidden::kInclude);
}

void OpenDanInterface::OnEnabled() {
  // The button stays dead until the fade in Crack completes, so the timer alone takes the first
  // step.
  TTTButton->SetInteractable(false);
  nextStep_ = After(kWaitBeforeCrack, [this] { StartShow(); });
}

void OpenDanInterface::OnDisabled() {
  nextStep_.Kill();
  StopCounting();
  // Killing the fade can keep its completion from running, and that is where Key is normally
  // cleared. Left set, it would make StartShow ignore the next opening.
  Key = false;
}

void OpenDanInterface::AddData(const std::vector<const CardDataUnit*>& cards, const DanDataUnit& kind, int gold) {
  if (kInstance() != this) Introduce();
  // Hiding matters for the new opening too: OnEnabled, which starts the timer, runs on the change
  // from hidden to shown.
  GetObject().SetActive(false);  // ends an opening that is still on show

  Index = 0;
  BGImage->SetAlpha(0);
  CardBGImage->GetObject().SetActive(false);
  DanName->SetText(kind.DanName);

  Tally(cards);
  // Needs the finished tally, as it gives one tile to each different card.
  GetCardData();
  openDanUnits.clear();
  if (gold > 0) openDanUnits.push_back(GoldReward(gold));
  for (const CardData& row : tally_) openDanUnits.push_back(CardReward(*row.card, row.Num));
  // With neither gold nor cards there is nothing to step through, so the lobby goes to the return
  // tab without showing the egg.
  if (openDanUnits.empty()) return Leave();

  CardTypeNumText->SetText(ToText(openDanUnits.size()));
  CardTypeNumText->GetObject().Parent()->SetActive(true);
  GameEnterUIMgr::Instance()->OpenOneUI(GameEnterUIMgr::kEggOpeningTab);
  GameEnterUIMgr::Instance()->TOP->SetActive(false);
  ChooseModel(kind.danQuality);
}

// If no model has this quality, all are switched off and MyUseDanBase stays null, which Crack
// allows for. If several have it, all of them show and the last is kept.
void OpenDanInterface::ChooseModel(QUALITY_TYPE quality) {
  MyUseDanBase = nullptr;
  for (const Ref<DanBase>& model : danBases) {
    const bool chosen = model->danQualityType == quality;
    if (chosen) MyUseDanBase = model;
    model->GetObject().SetActive(chosen);
    model->ChangeRendererMaterials(chosen);
  }
}

// Merges repeats by comparing the card pointers, so the same card must come as the same object.
// Cards A, B, A become A with 2 copies and B with 1.
void OpenDanInterface::Tally(const std::vector<const CardDataUnit*>& cards) {
  tally_.clear();
  for (const CardDataUnit* card : cards) {
    const auto row = std::ranges::find(tally_, card, &CardData::card);
    if (row != tally_.end()) {
      ++row->Num;
    } else {
      tally_.push_back({card, 1});
    }
  }
}

// Clears every tile first, so that none keeps a card from an earlier opening. With more cards than
// tiles all stay empty, and ShowSummary tests the same limit before it fills them; the rewards are
// still shown one by one.
void OpenDanInterface::GetCardData() {
  for (const Ref<UICardDataShow>& tile : uICardDataShows) {
    tile->CardRunningInfo = nullptr;
    tile->DataRenewal(0, 0, false);
  }
  if (tally_.size() > uICardDataShows.size()) return Log::Error("卡牌数量超限制");
  for (size_t i = 0; i < tally_.size(); ++i) {
    uICardDataShows[i]->CardRunningInfo =
        CardLogicSystem::kInstance()->FindCardLogicRunningInfo(tally_[i].card->cardIniID);
  }
}

void OpenDanInterface::StartShow() {
  // Index is still 0 while the egg cracks, so without this test a second call would start the
  // crack again.
  if (Key) return;
  Index == 0 ? Crack() : JumpCard();
}

void OpenDanInterface::Crack() {
  if (MyUseDanBase) MyUseDanBase->OnClickReincarnation();
  Key = true;
  // Kept in nextStep_ so that OnDisabled can stop it. The completion unlocks taps and then shows
  // the first reward without waiting for one.
  nextStep_ = Tween::Property(*BGImage, &FadeGroup::Alpha, &FadeGroup::SetAlpha, 1, kBurstTime)
                  .Delay(kWaitBeforeBurst)
                  .OnComplete(this, [this] {
                    Key = false;
                    TTTButton->SetInteractable(true);
                    JumpCard();
                  });
}

// With gold and two cards there are 3 rewards. Index 0, 1 and 2 show them while the counter reads
// 2, 1 and 0, Index 3 shows the summary, and Index 4 leaves.
void OpenDanInterface::JumpCard() {
  const int rewards = static_cast<int>(openDanUnits.size());
  if (Index > rewards || rewards == 0) return Leave();
  if (Index == rewards) {
    ShowSummary();
  } else {
    DataChange(openDanUnits[Index], true);
    CardTypeNumText->SetText(ToText(rewards - Index - 1));
  }
  ++Index;
}

void OpenDanInterface::DataChange(const OpenDanUnit& reward, bool animated) {
  ShowProgress(reward);
  // A count still running for the previous reward would otherwise go on writing its numbers over
  // this one.
  StopCounting();
  // An animated number stays blank during the pulse, and CountUp fills it in afterwards.
  Num->SetText(animated ? "" : Times(reward.Num));
  if (animated) CountUp(reward.Num);

  ShowQuality(reward.uALITY_TYPE, animated);
  IconImage->SetSprite(reward.IconSprite);
  Name->SetText(reward.Name);
  CardBGImage->GetObject().SetActive(true);
}

void OpenDanInterface::ShowProgress(const OpenDanUnit& reward) {
  const bool isCard = reward.uALITY_TYPE != QUALITY_TYPE::QUALITY_TYPE_RESOURCE;
  MyHaveNumAndLv->SetActive(isCard);
  if (!isCard) return;

  const int held = reward.NumAndLvUpNeedNum.x;
  const int needed = reward.NumAndLvUpNeedNum.y;
  LevelText->SetText(ToText(reward.Lv));
  // At the top level there is no next level to collect for, so the text and a full bar replace the
  // fraction.
  NumText->SetText(reward.atMaxLv ? "Max" : fmt::format("{}/{}", held, needed));
  slider->SetValue(reward.atMaxLv ? 1 : ShareOfCopies(held, needed));
}

void OpenDanInterface::ShowQuality(QUALITY_TYPE quality, bool withEffect) {
  const int grade = static_cast<int>(quality);
  if (quality == QUALITY_TYPE::QUALITY_TYPE_RESOURCE) {
    LevelImage->SetSprite(SpriteNamed(kResourceFrame));
    QualityImage->SetSprite(SpriteNamed(kResourceMark));
    CardBGImage->SetSprite(SpriteNamed(kResourceGround));
  } else {
    UICardDataShow::ChangePJPicture(*LevelImage, grade);
    UICardDataShow::ChangeWordPJPicture(*QualityImage, grade);
    UICardDataShow::ChangeBGPJPicture(*CardBGImage, grade);
  }

  // The lowest grade, -1, maps to row 0. Anything lower wraps to a huge unsigned value, so the one
  // comparison below rejects both ends. With ten rows, grades -1 to 8 have a fanfare, and others
  // get neither sound nor effect.
  const auto row = static_cast<size_t>(grade + 1);
  if (row >= std::size(kFanfares)) return;
  PlayLobbySound(kFanfares[row].sound);
  if (!withEffect) return;
  After(kEffectDelay, [this, effect = kFanfares[row].effect] {
    EffectsManager::CreateEffectFor_UIEffect(effect, CardBGImage->GetObject().Position());
  });
}

// The count starts when the pulse has ended: 0.25 seconds out, 0.25 back, then 0.5 of counting, so
// the final number stands after about one second.
void OpenDanInterface::CountUp(int count) {
  const auto show = [this](float value) { Num->SetText(Times(ToInt(value))); };
  CardScaleTweener =
      Tween::Scale(CardBGImage->GetObject(), kPulseScale, kPulseTime).Yoyo(2).OnComplete(this, [=, this] {
        NumTweener = Tween::Number(this, 0, static_cast<float>(count), kCountUpTime, show);
      });
}

void OpenDanInterface::StopCounting() {
  CardScaleTweener.Kill();
  NumTweener.Kill();
  // A pulse killed halfway would leave the card enlarged.
  CardBGImage->GetObject().SetLocalScale(Vec3(1));
}

void OpenDanInterface::ShowSummary() {
  // The large card goes back to the first reward, this time with its number at once and no effect.
  DataChange(openDanUnits.front(), false);
  if (tally_.size() > uICardDataShows.size()) return;
  for (size_t i = 0; i < tally_.size(); ++i) {
    // The tiles start one after another: the first at 0 seconds, the second at 0.3, the third at
    // 0.6.
    uICardDataShows[i]->DataRenewal(kTileInterval * static_cast<float>(i), tally_[i].Num, false);
  }
}

// Undoes the switch made in AddData: it opens the tab in UIIndex and brings back the top bar
// hidden there. Tiles may still be turning at this point, so their tweens are stopped first.
void OpenDanInterface::Leave() {
  for (const Ref<UICardDataShow>& tile : uICardDataShows) tile->CardRotateTweener.Kill();
  GameEnterUIMgr& lobby = *GameEnterUIMgr::Instance();
  lobby.OpenOneUI(UIIndex);
  lobby.TOP->SetActive(true);
  SoulLogicSystem::Instance()->RefrshSoulPowerValue();
  lobby.RefreshTop();
}

}  // namespace fathom
