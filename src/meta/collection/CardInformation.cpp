/*
 * Shows the details of one card and handles its level-up and use buttons. UpdateData is the way
 * in: it stores the card, its tile and its level row, then refreshes each section from them. The
 * other methods, those of the level-up panel included, read this stored state, so they need
 * UpdateData to have run first. A successful level-up passes through the card service, then
 * UpdateData again for the new level, and last the panel that shows the gains.
 */
#include "meta/collection/CardInformation.h"

#include <algorithm>

#include "app/events/InterfaceEvents.h"
#include "foundation/ContentNames.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/collection/AttributeItems.h"
#include "meta/collection/CardLooks.h"
#include "meta/collection/UICardDataShow.h"
#include "meta/lobby/SoundEffectDreb.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"
#include "ui/framework/NamedSprite.h"

namespace fathom {
namespace {

/// By quality; the badges beside them are authored.
constexpr std::string_view kFramesByQuality[] = {"Card_Frame_iron", "Card_Frame_bronze", "Card_Frame_silver",
                                                 "Card_Frame_gold", "Card_Frame_gold"};

// Exists for its initialiser, which hands over the frame names at start-up because they stand in
// code and not in content. Nothing reads the value.
[[maybe_unused]] const bool kNamesNeeded = Names::NeededByCode(kSprite, kFramesByQuality, "the card details show");

}  // namespace

FATHOM_REGISTER(CardInformation);

void CardInformation::Describe(Schema<CardInformation>& schema) {
  schema.Field("toggleOne", &CardInformation::toggleOne);
  schema.Field("Common", &CardInformation::Common).Names(kSprite);
  schema.Field("High", &CardInformation::High).Names(kSprite);
  // A sprite name, unlike Rare further down, which is the image that shows the chosen badge. The
  // two differ only in case.
  schema.Field("rare", &CardInformation::rare).Names(kSprite);
  schema.Field("Epic", &CardInformation::Epic).Names(kSprite);
  schema.Field("Legend", &CardInformation::Legend).Names(kSprite);
  schema.Field("CardBG", &CardInformation::CardBG);
  schema.Field("CardFrame", &CardInformation::CardFrame);
  schema.Field("CardIcon", &CardInformation::CardIcon);
  schema.Field("Rare", &CardInformation::Rare);
  schema.Field("Lv", &CardInformation::Lv);
  schema.Field("CardName", &CardInformation::CardName);
  schema.Field("GhostPower", &CardInformation::GhostPower);
  schema.Field("ExpNum", &CardInformation::ExpNum);
  schema.Field("ExpSlider", &CardInformation::ExpSlider);
  schema.Field("UpObj", &CardInformation::UpObj);
  schema.Field("UpEff", &CardInformation::UpEff);
  schema.Field("Hp", &CardInformation::Hp);
  schema.Field("Energy", &CardInformation::Energy);
  schema.Field("Atk", &CardInformation::Atk);
  schema.Field("Defense", &CardInformation::Defense);
  schema.Field("Characteristic", &CardInformation::Characteristic);
  schema.Field("GhostAttributeItems", &CardInformation::GhostAttributeItems);
  schema.Field("LevelUpBtn", &CardInformation::LevelUpBtn);
  schema.Field("UseBtn", &CardInformation::UseBtn);
  schema.Field("CostNum", &CardInformation::CostNum);
  schema.Field("InfoPanel", &CardInformation::InfoPanel);
  schema.Field("CostIcon", &CardInformation::CostIcon);
  schema.Field("SkillPanel", &CardInformation::SkillPanel);
  schema.Field("SkillName", &CardInformation::SkillName);
  schema.Field("SkillDes", &CardInformation::SkillDes);
  schema.Field("CoolingTime", &CardInformation::CoolingTime);

  schema.Field("LevelUpPanel", &CardInformation::LevelUpPanel);
  schema.Field("IconBG", &CardInformation::IconBG);
  schema.Field("Icon", &CardInformation::Icon);
  schema.Field("IconFrame", &CardInformation::IconFrame);
  schema.Field("LevelUP", &CardInformation::LevelUP);
  schema.Field("Name", &CardInformation::Name);
  schema.Field("Exp", &CardInformation::Exp);
  // The content key differs from the member's name. Authored data goes by the string, so renaming
  // the member is harmless but changing the key is not.
  schema.Field("Slider", &CardInformation::resultSlider_);
  schema.Field("UpLevelObj", &CardInformation::UpLevelObj);
  schema.Field("UpLevelEff", &CardInformation::UpLevelEff);
  schema.Field("HpObj", &CardInformation::HpObj);
  schema.Field("HpUP", &CardInformation::HpUP);
  schema.Field("EnergyObj", &CardInformation::EnergyObj);
  schema.Field("EnergyUp", &CardInformation::EnergyUp);
  schema.Field("AtkObj", &CardInformation::AtkObj);
  schema.Field("AtkUP", &CardInformation::AtkUP);
  schema.Field("DefenseObj", &CardInformation::DefenseObj);
  schema.Field("DefenseUp", &CardInformation::DefenseUp);
  schema.Field("GhostpObj", &CardInformation::GhostpObj);
  schema.Field("GhostPowerUp", &CardInformation::GhostPowerUp);
  schema.Field("CharacteristicObj", &CardInformation::CharacteristicObj);
  schema.Field("CharacteristicDes", &CardInformation::CharacteristicDes);
  schema.Field("GhostAttributeObj", &CardInformation::GhostAttributeObj);
  schema.Field("GhostAttributeDes", &CardInformation::GhostAttributeDes);
  schema.Field("Delay", &CardInformation::Delay);

  schema.Operation("LevelUpClick", &CardInformation::LevelUpClick);
  schema.Operation("UseClick", &CardInformation::UseClick);
  schema.Operation("CloseLevelUpPanelClick", &CardInformation::CloseLevelUpPanelClick);
  schema.Operation("ClosePanel", &CardInformation::ClosePanel);
}

void CardInformation::OnCreated() {
  // Has to be taken before UpdateLevelEff first runs, as that clears the fill's material. The bar
  // in the level-up panel borrows this same material when it is ready.
  ExpDefaultMaterial = ExpSlider->FillImage()->GetMaterial();
  InitData();
}

void CardInformation::OnStarted() { LevelUpPanel->SetActive(false); }

void CardInformation::OpenPanel() {
  GetObject().SetActive(true);
  // Whichever toggle was on when the panel closed, it opens with this one on.
  if (!toggleOne->IsOn()) toggleOne->SetOn(true);
}

// Using a card and leaving the level-up panel both end here, so they share its sound.
void CardInformation::ClosePanel() {
  PlayLobbySound(SoundEffectDreb::B);
  GetObject().SetActive(false);
}

// The tile may be none, in which case the use button stays hidden. With cardMain false, neither
// button is offered and the cost text is left alone.
void CardInformation::UpdateData(Ref<CardLogicRunningInfo> card, Ref<UICardDataShow> tile, bool cardMain) {
  if (!card) return Log::Error("传入卡牌信息为空");
  if (!GetObject().IsActiveSelf()) OpenPanel();  // first, since that may be what creates it

  uICardDataShow = tile;
  // Set before the level row is fetched, because LevelRow takes the quality from CardInfo.
  CardInfo = card;
  // The row of the present level holds the price of the next one. It may be null, so each section
  // that reads it checks first.
  CardLevelUPData = LevelRow(card->CurrentCardLv());
  // Comes before anything that draws a face, since it is what chooses the frame name.
  UpdateBaseInfo();
  UpdateStats();
  UpdateAffixes();
  UpdateLevelUpCost(cardMain);
  UpdateLevelEff(*ExpSlider, *ExpNum, *UpObj, *UpEff);
}

const CardLevelUPDataUnit* CardInformation::LevelRow(int lv) const {
  return CardLogicSystem::kInstance()->GetCardLevelUPDataUnitByLvAndType(lv, CardInfo->CurrentCardType());
}

void CardInformation::UpdateBaseInfo() {
  // In the order of QUALITY_TYPE, because the quality is the index.
  const std::string_view badges[] = {Common, High, rare, Epic, Legend};
  const int quality = static_cast<int>(CardInfo->CurrentCardType());
  // QUALITY_TYPE_RESOURCE is -1 and would index before the array. An unknown quality takes the
  // first frame, and the rest of the panel is still filled.
  const bool known = quality >= 0 && quality < std::ssize(badges);
  if (!known) Log::Info("暂无此稀有度");
  frameStr = kFramesByQuality[known ? quality : 0];
  Rare->SetSprite(SpriteNamed(known ? badges[quality] : ""));
  ShowFace(CardBG, *CardIcon, *CardFrame);

  Lv->SetText(std::to_string(CardInfo->CurrentCardLv()));
  CardName->SetText(CardInfo->MyCardUnitData->cardName);
  if (CardLevelUPData) GhostPower->SetText(std::to_string(CardLevelUPData->SoulPowerValue));
}

void CardInformation::ShowFace(const Ref<Image>& ground, Image& portrait, Image& frame) const {
  // Legend shares the epic background, so 4 becomes 3 here. The frame isn't affected: it goes by
  // frameStr, where both qualities already have the same name.
  const auto quality = std::min(CardInfo->CurrentCardType(), QUALITY_TYPE::QUALITY_TYPE_EPIC);
  // The background may be none, while the portrait and the frame are passed by reference and must
  // exist.
  if (ground) UICardDataShow::ChangeBGPJPicture(*ground, static_cast<int>(quality));
  portrait.SetSprite(SpriteNamed(CardInfo->MyCardUnitData->cardIconName));
  frame.SetSprite(SpriteNamed(frameStr));
}

void CardInformation::UpdateStats() {
  // A card that isn't owned has no save data, so its stats are shown as they would be at its first
  // level.
  const int lv = CardInfo->MyCardSaveData ? CardInfo->CurrentCardLv() : CardInfo->GetCardInitLv();
  const auto* now = CardInfo->FindCardTargetRoleValueUnit(lv);
  // With a highest level of 10, level 9 is compared with 10, and level 10 with itself, which shows
  // no gain. When the present level has no values, next is null too, so the one check below covers
  // both.
  const auto* next = now ? CardInfo->FindCardTargetRoleValueUnit(std::min(lv + 1, CardInfo->GetCardMaxLv())) : nullptr;
  if (!next) return Log::Error("单位属性数据为空");

  const auto show = [&](BaseAttributeItem& line, float CardTargetRoleValueUnit::*stat) {
    // The fractions go before the subtraction, so the gain agrees with the whole numbers on
    // screen: 10.9 to 11.1 reads as 10 and +1.
    line.UpdateData(static_cast<int>(now->*stat), static_cast<int>(next->*stat));
  };
  show(*Hp, &CardTargetRoleValueUnit::HPValue);
  show(*Energy, &CardTargetRoleValueUnit::SPValue);
  show(*Atk, &CardTargetRoleValueUnit::AttackValue);
  show(*Defense, &CardTargetRoleValueUnit::DEFValue);
}

void CardInformation::UpdateAffixes() {
  // No list is treated as an empty one.
  const std::vector<int> unlockedMain = CardInfo->GetUnlockedMainAffixs().value_or(std::vector<int>());
  std::string lines;
  int number = 0;
  for (const CardAttributesUnit& affix : CardInfo->AllMainAffixs()) {
    const std::string lock = IsUnlocked(affix, unlockedMain) ? "" : fmt::format("(等级{}解锁)", affix.affixUnLockLv);
    // Numbers start at 1 and count locked affixes too, so an affix keeps its number when it
    // unlocks. A third one that needs level 5 reads "3.(等级5解锁)" and then its text.
    lines += fmt::format("{}.{}{}\n", ++number, lock, affix.affixDescribe);
  }
  Characteristic->SetText(std::move(lines));

  const std::vector<int> unlocked = CardInfo->GetUnlockedAssociateAffixs().value_or(std::vector<int>());
  const std::vector<CardAttributesUnit>& affixes = CardInfo->AllAssociateAffixs();
  // Runs over the lines and not the affixes, so lines left from a card with more affixes are
  // hidden. With 4 lines and 2 affixes, the last 2 go. Affixes beyond the number of lines aren't
  // shown.
  for (size_t i = 0; i < GhostAttributeItems.size(); ++i) {
    i < affixes.size() ? GhostAttributeItems[i]->UpdateData(affixes[i], unlocked) : GhostAttributeItems[i]->SetEnable();
  }
}

void CardInformation::UpdateLevelUpCost(bool cardMain) {
  if (cardMain && CardLevelUPData) CostNum->SetText(std::to_string(CardLevelUPData->LvUpCoinsConsume));
  const bool offers = cardMain && CardInfo->MyCardSaveData;
  // Offered only for an owned card whose tile lies outside the set; a higher index means that the
  // card already has a place in it.
  UseBtn->GetObject().SetActive(offers && uICardDataShow && uICardDataShow->MyIndex <= UICardDataShow::kOutsideTheSet);
  // CardLvUP leaves the highest level to the screens, so hiding the button is what stops a card
  // there. Missing copies or gold don't hide it; the click answers those with a tip.
  LevelUpBtn->GetObject().SetActive(offers && !CardInfo->CardMaxLv());
}

void CardInformation::UpdateLevelEff(Slider& bar, Text& count, Object& notReadySign, Object& readySign) {
  // Cleared before the check for a row, so the bar doesn't keep the ready look of the card shown
  // before.
  bar.FillImage()->SetMaterial(nullptr);
  if (!CardLevelUPData) return Log::Error("暂无卡牌数据");

  const int held = CardInfo->CardNum();
  const int needed = CardLevelUPData->LvUpCardConsume;
  bar.SetValue(ShareOfCopies(held, needed));
  count.SetText(fmt::format("{}/{}", held, needed));

  // Asks the card service instead of comparing the two counts, because a card at its highest level
  // may hold enough copies and still not be ready. Gold plays no part, so the ready sign can be on
  // while a click fails.
  const bool ready = CardLogicSystem::kInstance()->CanLevelUp(CardInfo->MyCardUnitData->cardIniID);
  if (ready) bar.FillImage()->SetMaterial(ExpDefaultMaterial);
  notReadySign.SetActive(!ready);
  readySign.SetActive(ready);
}

void CardInformation::LevelUpClick() {
  PlayLobbySound(SoundEffectDreb::A);
  const CardLevelUPDataUnit* cost = CardLevelUPData;
  const int id = CardInfo->MyCardUnitData->cardIniID;
  // Pays from the stored row, the same one that the cost on screen came from. On failure nothing
  // has been taken, so the panel needs no refresh.
  if (!cost || !CardLogicSystem::kInstance()->CardLvUP(id, cost->LvUpCardConsume, cost->LvUpCoinsConsume)) {
    return EventManager::Call(E_SimpleTips{"材料不足"});
  }
  // CardLevelUPData still holds the old level's row until this call, and the level-up panel reads
  // it, so the order matters. Passing true keeps the buttons on offer, as a click can only come
  // from a panel that showed them.
  UpdateData(CardInfo, uICardDataShow, true);
  UpdateAndShowLevelUp();
}

void CardInformation::UseClick() {
  // The panel closes whether or not there is a tile to use.
  if (uICardDataShow) uICardDataShow->Use();
  ClosePanel();
}

}  // namespace fathom
