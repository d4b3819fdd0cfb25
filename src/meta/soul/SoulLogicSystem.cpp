/*
 * Keeps the player's place on the level and stage ladders in step with the worth of the cards, and
 * pays the stage awards. Queries read the live save afresh; only the next level is cached, as a
 * pointer into the level table, so it must be set again whenever the level or that table changes.
 * RefrshSoulPowerValue measures the gain and hands it to SoulPowerValueUp, which moves the level,
 * then the stages, and raises the events. Awards are a separate step: reaching a stage only makes
 * its award wait until ReceiveSoulStageAward is called for it.
 */
#include "meta/soul/SoulLogicSystem.h"

#include <limits>

#include "app/events/AppEvents.h"
#include "app/events/SoulEvents.h"
#include "app/save/SaveLoadData.h"
#include "foundation/ContentNames.h"
#include "foundation/containers/Rows.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/eggs/DanLogicSystem.h"
#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(SoulLogicSystem);

void SoulLogicSystem::Describe(Schema<SoulLogicSystem>& schema) {
  schema.Field("kAllSoulPowerLevelUnits", &SoulLogicSystem::kAllSoulPowerLevelUnits).NotEmpty();
  schema.Field("kAllSoulPowerStageUnits", &SoulLogicSystem::kAllSoulPowerStageUnits);
  schema.Field("soulAddEffectName", &SoulLogicSystem::soulAddEffectName).Names(kEffect);
}

void SoulLogicSystem::OnCreated() {
  PublishInstance();
  AddRegeistID<E_LoadDataFinished>(&SoulLogicSystem::OnLoadDataFinished);
}

void SoulLogicSystem::OnLoadDataFinished() {
  if (!MySoulPowerSaveData()) return;
  // The cached next level depends on the loaded level, so it is set before listeners hear that the
  // soul system is ready.
  SetNextSoulPowerLevelUnit();
  EventManager::Call(E_SoulLogicIninFinish{});
}

std::shared_ptr<SoulPowerSaveData> SoulLogicSystem::MySoulPowerSaveData() {
  const auto save = SaveLoadData::LiveSave();
  return save ? save->soulPowerSaveData : nullptr;
}

std::shared_ptr<SourSystemValue> SoulLogicSystem::MySourSystemValues() const {
  const auto progress = MySoulPowerSaveData();
  return progress ? progress->sourSystemValue : nullptr;
}

int SoulLogicSystem::CurrentSoulPowerValue() const {
  const auto progress = MySoulPowerSaveData();
  return progress ? progress->soulPowerValue : 0;
}

int SoulLogicSystem::MySoulLv() const {
  const auto progress = MySoulPowerSaveData();
  return progress ? progress->soulLv : 0;
}

int SoulLogicSystem::MySoulStage() const {
  const auto progress = MySoulPowerSaveData();
  return progress ? progress->soulStage : 0;
}

const SoulPowerLevelUnit* SoulLogicSystem::LastLevel() const {
  return kAllSoulPowerLevelUnits.empty() ? nullptr : &kAllSoulPowerLevelUnits.back();
}

int SoulLogicSystem::MaxSoulValue() const { return LastLevel() ? LastLevel()->soulPowerValue : 0; }

// The saved level counts from 0, so it serves directly as the row index: 0 is the row of the level
// that the player sees as 1.
const SoulPowerLevelUnit* SoulLogicSystem::CurrentSoulPowerLevelUnit() const {
  return RowAtOrLast(kAllSoulPowerLevelUnits, MySoulLv());
}

const SoulPowerLevelUnit* SoulLogicSystem::GetValidNextLevelUnit() const {
  return IfMaxSoulLv() ? LastLevel() : nextLevel_;
}

const SoulPowerLevelUnit* SoulLogicSystem::FindSoulPowerLevelUnit(int lv) const {
  return FindRow(kAllSoulPowerLevelUnits, &SoulPowerLevelUnit::soulLv, lv);
}

// Searches by the number the player sees. A saved level of 0 is shown as 1, so the row with soulLv
// 2 is sought; at the top nothing is added, and the search is for the current level itself.
void SoulLogicSystem::SetNextSoulPowerLevelUnit() {
  nextLevel_ = FindSoulPowerLevelUnit(CurrentSoulLv() + (IfMaxSoulLv() ? 0 : 1));
}

std::optional<SoulLogicSystem::Stages> SoulLogicSystem::GetNextLvAllStageUnit() const {
  const SoulPowerLevelUnit* next = GetValidNextLevelUnit();
  if (!next || next->SoulStageDistributed.x == 0) return std::nullopt;
  Stages stages;
  // Stage numbers start at 1 and rows at 0, so stages 4 to 6 are read from rows 3 to 5. Numbers
  // beyond the stage table are skipped, so the list can be shorter than the authored range.
  for (int number = next->SoulStageDistributed.x; number <= next->SoulStageDistributed.y; ++number) {
    if (const auto* stage = RowAt(kAllSoulPowerStageUnits, number - 1)) stages.push_back(stage);
  }
  return stages;
}

int SoulLogicSystem::GetCurrentSoulLvAllStageNum() const {
  const SoulPowerLevelUnit* next = nextLevel_ ? nextLevel_ : LastLevel();
  return next ? next->StageNum() : 0;
}

// The number of stages reached is also the index of the next one: with 3 reached, row 3 holds
// stage 4. Once all are reached there is no such row, and the result is null.
const SoulPowerStageUnit* SoulLogicSystem::CurrentSoulPowerStageUnit() const {
  return RowAt(kAllSoulPowerStageUnits, MySoulStage());
}

const SoulPowerStageUnit* SoulLogicSystem::FindSoulPowerStageUnit(int stage) const {
  return FindRow(kAllSoulPowerStageUnits, &SoulPowerStageUnit::soulStage, stage);
}

const SoulPowerStageUnit* SoulLogicSystem::FindSoulPowerStageByStageValue(int value) const {
  return FindRow(kAllSoulPowerStageUnits, &SoulPowerStageUnit::soulPowerValue, value);
}

// Walks up from the first stage not yet reached and stops at the first that costs more than
// `value`, so the thresholds must rise along the table. With 2 stages reached and the next at 300,
// 400 and 500, a value of 450 gives 2. The end of the table also stops the walk.
int SoulLogicSystem::CountSoulStageUpNum(int value) const {
  for (int count = 0;; ++count) {
    const SoulPowerStageUnit* stage = RowAt(kAllSoulPowerStageUnits, SaturatingAdd(MySoulStage(), count));
    if (!stage || stage->soulPowerValue > value) return count;
  }
}

// Subtracts instead of checking each stage: 5 reached and 3 recorded gives 2. This holds only
// while each taken stage is recorded once and was reached before it was taken.
int SoulLogicSystem::GetUnclaimedSoulStageAwardNum() const {
  const auto progress = MySoulPowerSaveData();
  return progress ? SaturatingSub(progress->soulStage, static_cast<int>(progress->soulAwardStage.size())) : 0;
}

const SoulPowerStageUnit* SoulLogicSystem::GetUnclaimedFristSoulStageAward() const {
  const std::optional<Stages> waiting = GetUnclaimedSoulStageAwardList();
  return waiting && !waiting->empty() ? waiting->front() : nullptr;
}

std::optional<SoulLogicSystem::Stages> SoulLogicSystem::GetUnclaimedSoulStageAwardList() const {
  if (kAllSoulPowerStageUnits.empty()) return std::nullopt;
  Stages waiting;
  // The second bound matters when the save counts more stages than the table has. If every award
  // is taken the list is empty, whereas a missing stage table gives none at all.
  for (int i = 0; i < MySoulStage() && i < std::ssize(kAllSoulPowerStageUnits); ++i) {
    const SoulPowerStageUnit& stage = kAllSoulPowerStageUnits[i];
    if (!stage.SoulStageAwardReceived()) waiting.push_back(&stage);
  }
  return waiting;
}

bool SoulLogicSystem::RefrshSoulPowerValue() {
  const auto progress = MySoulPowerSaveData();
  if (!progress) return false;
  const int total = CardLogicSystem::kInstance()->CurrentTotolSoulPower();
  // Saved power of 420 against cards worth 500 gives a gain of 80. If the cards are now worth
  // less, the gain is negative and the saved value stays as it is.
  const int gain = SaturatingSub(total, progress->soulPowerValue);
  // A damaged save may hold a value so far below the total that the gap doesn't fit; it ends at the total all the same.
  if (gain == std::numeric_limits<int>::max()) progress->soulPowerValue = total - gain;
  if (gain > 0) SoulPowerValueUp(gain);
  // Runs even when nothing was gained, so each call with a loaded save ends in a save.
  SaveLoadData::kInstance()->SaveGameSaveData(false);
  return gain > 0;
}

int SoulLogicSystem::SoulPowerValueUp(int gain) {
  const auto progress = MySoulPowerSaveData();
  if (!progress) return 0;
  const int total = progress->SoulPowerValueUp(gain);

  // At the top level neither ladder moves any more; only the value grows and is announced.
  if (!IfMaxSoulLv()) {
    // Tested once, not in a loop: a total beyond two level thresholds still gains one level, and
    // the other waits for a later call.
    const bool levelGained = nextLevel_ && total >= nextLevel_->soulPowerValue;
    if (levelGained) {
      // The level must rise before the next one is looked up, and both are done before the event,
      // so listeners can read the new level together with its successor.
      progress->SoulLvUp(1);
      SetNextSoulPowerLevelUnit();
      EventManager::Call(E_SoulLvUp{CurrentSoulLv()});
    }
    const int stagesGained = CountSoulStageUpNum(total);
    progress->SoulStageUp(stagesGained);
    // The stages have to be added before this return, as a jump in power can pass stages and a
    // level together. After a level gain, E_SoulLvUp is the only event raised here.
    if (levelGained) return total;
    // The event carries the stage now being climbed to, not the one just reached: with 3 stages
    // reached it says 4, unless 3 is the last.
    if (stagesGained > 0) EventManager::Call(E_SoulStageUp{CurrentSoulStage()});
  }
  EventManager::Call(E_SoulValueChange{total, gain});
  return total;
}

void SoulLogicSystem::ReceiveSoulStageAward(const SoulPowerStageUnit* stage) {
  const auto progress = MySoulPowerSaveData();
  if (!progress || !stage || stage->SoulStageAwardReceived()) return;
  // Recorded before anything is paid, so a repeated call for this stage stops at the check above.
  progress->RecordSoulStageAward(stage->soulStage);
  progress->SourSystemValueUp(stage->attributesUpType, stage->AttributesUpValue);
  UnLockFun(stage->unlockFunType);
  for (const SoulStageAwardUnit& award : stage->soulStageAwardUnits) Pay(award);
}

void SoulLogicSystem::UnLockFun(SOULSTAGE_LVUP_UNLLOCKFUN_TYPE type) {
  if (type != SOULSTAGE_LVUP_UNLLOCKFUN_TYPE::UNLLOCKFUN_ADDCARDBIT) return;
  CardLogicSystem::kInstance()->AddUnlockedAssistCardBitNum();
}

// Needs a live save, which ReceiveSoulStageAward has checked by then. An egg award ignores
// awardNum and gives one egg; gold ignores awardUID.
void SoulLogicSystem::Pay(const SoulStageAwardUnit& award) {
  switch (award.soulAwardType) {
    case SOULSTAGEAWARD_TYPE::AWARD_JINJING: SaveLoadData::LiveSave()->PlayerGoldsDataChange(award.awardNum); break;
    case SOULSTAGEAWARD_TYPE::AWARD_DAN: DanLogicSystem::Instance()->GetCardWithDan(award.awardUID); break;
    case SOULSTAGEAWARD_TYPE::AWARD_CARD: CardLogicSystem::kInstance()->AddCard(award.awardUID, award.awardNum); break;
  }
}

}  // namespace fathom
