// The panel that follows a level-up.

#include <algorithm>

#include "meta/cards/CardLogicRunningInfo.h"
#include "meta/collection/CardInformation.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/soul/SoulLogicSystem.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Text.h"

namespace fathom {
namespace {

// The first number is the old value: 120 and 135 give 120 followed by a coloured +15. Without
// growth the plain value is returned.
std::string AttributeStringFormat(int current, int next) {
  if (next <= current) return std::to_string(current);
  return fmt::format("{} <color=#54E5B0>+{}</color> ", current, next - current);
}

}  // namespace

// Hides the stat lines only; ListNewAffix hides each affix line itself.
void CardInformation::InitData() {
  jumpOver = false;
  for (const Ref<Object>& line : {HpObj, EnergyObj, AtkObj, DefenseObj, GhostpObj}) line->SetActive(false);
}

// Relies on UpdateData having run since the level changed: the level row and the frame name used
// here are the ones it stored.
void CardInformation::UpdateAndShowLevelUp() {
  showList.clear();
  InitData();
  ShowFace(IconBG, *Icon, *IconFrame);
  LevelUP->SetText(std::to_string(CardInfo->CurrentCardLv()));
  Name->SetText(CardInfo->MyCardUnitData->cardName);
  UpdateLevelEff(*resultSlider_, *Exp, *UpLevelObj, *UpLevelEff);

  ListGrownValues();
  ListNewAffix(CharacteristicObj, *CharacteristicDes, CardInfo->AllMainAffixs());
  ListNewAffix(GhostAttributeObj, *GhostAttributeDes, CardInfo->AllAssociateAffixs());
  // Must follow all the listing calls, because the reveal is built from the lines that showList
  // holds at this moment.
  SetShow();
  LevelUpPanel->SetActive(true);
  PlayLobbySound(SoundEffectDreb::L);
}

void CardInformation::ListGrownValues() {
  const int now = CardInfo->CurrentCardLv();
  // A card at its first level is compared with itself, so nothing counts as grown. At level 5,
  // with a first level of 1, the comparison is with level 4.
  const int before = std::max(CardInfo->GetCardInitLv(), now - 1);
  const CardTargeRoleDateUnit& stats = CardInfo->MyCardUnitData->cardTargetRoleDataUnit;
  const auto list = [&](const Ref<Object>& line, Text& text, float (CardTargeRoleDateUnit::*statAt)(int) const) {
    // Both values lose their fraction before they are compared, so a rise from 10.2 to 10.9 isn't
    // listed.
    ListGrowth(line, text, static_cast<int>((stats.*statAt)(before)), static_cast<int>((stats.*statAt)(now)));
  };
  list(HpObj, *HpUP, &CardTargeRoleDateUnit::GetHPValue);
  list(EnergyObj, *EnergyUp, &CardTargeRoleDateUnit::GetSPValue);
  list(AtkObj, *AtkUP, &CardTargeRoleDateUnit::GetAttactValue);
  list(DefenseObj, *DefenseUp, &CardTargeRoleDateUnit::GetDEFValue);

  const CardLevelUPDataUnit* rowBefore = LevelRow(before);
  if (!rowBefore || !CardLevelUPData) return Log::Error("暂无卡牌升级数据");
  ListGrowth(GhostpObj, *GhostPowerUp, rowBefore->SoulPowerValue, CardLevelUPData->SoulPowerValue);
}

void CardInformation::ListGrowth(const Ref<Object>& line, Text& text, int before, int now) {
  // The text is set in either case; being in showList is what gets the line shown.
  text.SetText(AttributeStringFormat(before, now));
  if (now > before) showList.push_back(line);
}

void CardInformation::ListNewAffix(const Ref<Object>& line, Text& text,
                                   const std::vector<CardAttributesUnit>& affixes) {
  line->SetActive(false);
  // Looks for the exact level, since affixes from earlier levels aren't news. Of several that
  // unlock together, the first is shown.
  const auto unlocked = std::ranges::find(affixes, CardInfo->CurrentCardLv(), &CardAttributesUnit::affixUnLockLv);
  if (unlocked == affixes.end()) return;
  text.SetText(unlocked->affixDescribe);
  showList.push_back(line);
}

void CardInformation::SetShow() {
  // With a Delay of 0.2 and three lines, they appear at 0.4, 0.6 and 0.8 seconds, and jumpOver is
  // set at 1.0.
  const SequenceHandle reveal = Tween::Sequence(this).Wait(Delay);
  for (const Ref<Object>& line : showList) {
    // The line is captured by value, as the call comes long after this loop has ended.
    reveal.Wait(Delay).Call([line] {
      PlayLobbySound(SoundEffectDreb::M);
      line->SetActive(true);
    });
  }
  settlementSequence = reveal.Wait(Delay).Call([this] { jumpOver = true; });
}

void CardInformation::CloseLevelUpPanelClick() {
  // A click during the reveal only completes it, and the next one closes the panel. The sequence
  // is killed first so that its remaining steps don't play their sounds over lines already shown.
  if (!jumpOver) {
    jumpOver = true;
    settlementSequence.Kill();
    for (const Ref<Object>& line : showList) line->SetActive(true);
    return;
  }
  LevelUpPanel->SetActive(false);
  // Resets jumpOver and hides the stat lines, ready for the next level-up.
  InitData();
  ClosePanel();
  SoulLogicSystem::kInstance()->RefrshSoulPowerValue();
  GameEnterUIMgr::Instance()->AllDataRefresh();
}

}  // namespace fathom
