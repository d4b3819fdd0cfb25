/*
 * Carries the player's growth through a run. A level load clears the state and the fish's arrival
 * starts the counting; from then on gains pass through AddExp, which feeds the cultivation total
 * and the rank's bar. A full bar either locks growth for a tribulation or raises the rank, and a
 * rank-up leads through two delays to alchemy time, which a timer or a tribulation ends. rank_
 * counts from 0, and the rank and alchemy rows are kept as pointers into the tables, so they have
 * to be chosen again when it changes.
 */
#include "roles/growth/RoleLevelManager.h"

#include <algorithm>

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/CombatEvents.h"
#include "app/events/DropEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/RoleEvents.h"
#include "foundation/ContentNames.h"
#include "foundation/containers/Rows.h"
#include "foundation/sound/PostSound.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "meta/soul/SoulLogicSystem.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "roles/stats/ValueLogicSystem.h"

namespace fathom {
namespace {

bool InGameScene() {
  const auto scenes = GameSceneManager::kInstance();
  return scenes && scenes->CurrentInGameScene();
}

/// Never below zero, and it stops at the largest int.
int Moved(int value, int delta) { return ToInt(std::max(0.0, static_cast<double>(value) + delta)); }

}  // namespace

FATHOM_REGISTER(RoleLevelManager);

void RoleLevelManager::Describe(Schema<RoleLevelManager>& schema) {
  schema.Field("RankUnitList", &RoleLevelManager::RankUnitList).NotEmpty();
  schema.Field("rankBreakThroghFailCutExpPro", &RoleLevelManager::rankBreakThroghFailCutExpPro);
  schema.Field("rankUpDuration", &RoleLevelManager::rankUpDuration);
  schema.Field("EXPGearUnitList", &RoleLevelManager::EXPGearUnitList);
  schema.Field("RankAddInAlchemyTime", &RoleLevelManager::RankAddInAlchemyTime);
  schema.Field("RankUpFinishToOpenAlchemyTimeDelay", &RoleLevelManager::RankUpFinishToOpenAlchemyTimeDelay);
  schema.Field("AliveTimeUnit", &RoleLevelManager::AliveTimeUnit);
  schema.Field("NewAliveTimeMaxPer", &RoleLevelManager::NewAliveTimeMaxPer);
  schema.Field("AlchemyTimeGearUnitList", &RoleLevelManager::AlchemyTimeGearUnitList);
  schema.Field("rankUpSoundEffectName", &RoleLevelManager::rankUpSoundEffectName).Names(kSound);
  schema.Field("AlchemyTimeStartSoundEffect", &RoleLevelManager::AlchemyTimeStartSoundEffect).Names(kSound);
  schema.Field("AlchemyTimeStartSoundEffectDuration", &RoleLevelManager::AlchemyTimeStartSoundEffectDuration);
  schema.Field("AlchemyTimeFinishSoundEffect", &RoleLevelManager::AlchemyTimeFinishSoundEffect).Names(kSound);
  schema.Field("AlchemyTimeBGMSoundEffect", &RoleLevelManager::AlchemyTimeBGMSoundEffect).Names(kSound);
}

void RoleLevelManager::OnCreated() {
  PublishInstance();
  AddRegeistID(&RoleLevelManager::OnEnemiesEaten);
  // Handlers that take no event have to name its type here, since it cannot be deduced from them.
  AddRegeistID<E_LoadedGameLevelSuccessful>(&RoleLevelManager::OnLoadedGameLevelSuccessful);
  AddRegeistID<E_MainRoleFishLoadFinish>(&RoleLevelManager::OnMainRoleFishLoadFinish);
  AddRegeistID(&RoleLevelManager::OnGrenentePattarnEnemiesBeEatenUp);
  AddRegeistID(&RoleLevelManager::OnMainRoleFishReLiveOrDeath);
  AddRegeistID(&RoleLevelManager::OnBombSwallowed);
  AddRegeistID([this](const E_AddExpForMainFishInGame& reward) { AddExp(reward.Exp); });
}

void RoleLevelManager::OnLoadedGameLevelSuccessful() {
  // Comes first, so that a rank-up or alchemy time still waiting from the last level cannot go off
  // in this one.
  Tween::KillOwnedBy(*this);
  StopAlchemTimeBgm();
  alchemyTime_ = false;
  ifInTheGame = false;
  // Outside a game scene the last run's rank, exp and cultivation are left as they were.
  if (!InGameScene()) return;

  rank_ = 0;
  exp_ = 0;
  cultivation_ = 0;
  locked_ = false;
  gearLevel_ = 1;
  combo_ = 0;
  remainBatterRefreshTimeLen = -1;
  rankRow_ = nullptr;
  gearRow_ = nullptr;
  alchemyRow_ = nullptr;
}

// The rows are chosen only now because ChangeInitLV may have moved the starting rank since the
// load. ifInTheGame comes last, so no frame counts time before the rows are there.
void RoleLevelManager::OnMainRoleFishLoadFinish() {
  ChooseRankRow();
  SetGear(1);
  sinceLastMeal_ = 0;
  ChooseAlchemyRow();
  ifInTheGame = true;
}

// The soul level can only lower the cap: one that allows rank 12 with 9 rows gives 9. Without a
// soul level the table alone decides.
int RoleLevelManager::MainRoleCanUpMaxLv() const {
  const int rows = static_cast<int>(RankUnitList.size());
  const auto soul = SoulLogicSystem::Instance();
  const SoulPowerLevelUnit* level = soul ? soul->CurrentSoulPowerLevelUnit() : nullptr;
  return level ? std::min(level->MySoulPowerLevelUnlockUnit.mainRoleMaxRank, rows) : rows;
}

int RoleLevelManager::RankMaxValue() const {
  return RankUnitList.empty() ? RankMinValue() : std::max(RankMinValue(), RankUnitList.back().RankLV);
}

const RankUnit* RoleLevelManager::GetRankUnitByLv(int level) const {
  return FindRow(RankUnitList, &RankUnit::RankLV, level);
}

const RankUnit* RoleLevelManager::GetInitValidRankUnit() const { return rankRow_ ? rankRow_ : RowAt(RankUnitList, 0); }

void RoleLevelManager::ChangeInitLV(int delta) {
  // Stops at the first rank: from 1, a change of -3 gives 0.
  rank_ = Moved(rank_, delta);
  ChooseRankRow();
}

void RoleLevelManager::ChooseRankRow() {
  // The cap counts from 1 like RankLV, so its row is found by level. Below the cap rank_ is the
  // index itself: 2 gives the third row, whose level is 3.
  rankRow_ = IfRankMax() ? GetRankUnitByLv(MainRoleCanUpMaxLv()) : RowAt(RankUnitList, rank_);
}

void RoleLevelManager::ChooseAlchemyRow() {
  alchemyRow_ = RowAtOrLast(AlchemyTimeGearUnitList, rank_);
  // Play goes on without a row, and EndAlchemyTime then counts its exp as 0.
  if (!alchemyRow_) Log::Warning("炼金配置错误！！！");
}

void RoleLevelManager::AddExp(int amount) {
  // While a tribulation is pending the whole gain is dropped, cultivation included.
  if (locked_) return;
  ChangeRepair(amount);
  // The highest rank's bar stays where it is, but a meal still feeds what grows with eating, such as a skill's power.
  if (IfRankMax()) return EventManager::Call(E_MainRoleAddedExpAnnounced{amount});
  ChangeCurrentExp(amount);
  if (exp_ < CurrentRankUPExp()) return;

  // What overshoots the bar is not carried over. At 90 of 100, a gain of 30 fills the bar and the
  // next rank starts from 0, while cultivation has kept all 30. Before a tribulation, this makes a
  // later loss count from exactly a full bar.
  exp_ = CurrentRankUPExp();
  if (rankRow_ && rankRow_->Catastrophe) return BeginTribulation();
  RankUP();
}

void RoleLevelManager::ChangeRepair(int amount) {
  // Losses come through here as negative amounts, and the total stops at 0. Listeners still get
  // the full amount asked for.
  cultivation_ = std::max<std::int64_t>(0, cultivation_ + amount);
  EventManager::Call(E_MainRoleGetRepair{amount, cultivation_});
}

void RoleLevelManager::ChangeCurrentExp(int amount) {
  exp_ = Moved(exp_, amount);
  // The small addition keeps the division defined for a rank whose bar is 0.
  const float bar = static_cast<float>(CurrentRankUPExp()) + 0.00001f;
  EventManager::Call(E_MainRoleGetExp{exp_, static_cast<float>(exp_) / bar});
  EventManager::Call(E_MainRoleAddedExpAnnounced{amount});
}

void RoleLevelManager::OnMainRoleFishReLiveOrDeath(const E_MainRoleFishReLiveOrDeath& answer) {
  if (!answer.ReLiveOrDeath || RankUnitList.empty()) return;
  const auto lossOf = [this](int bar) { return -ToInt(static_cast<float>(bar) * rankBreakThroghFailCutExpPro); };
  // At the cap, a share of the cap's own bar: the table's last would take all that a lower cap lets a run collect.
  if (IfRankMax()) return ChangeRepair(lossOf((rankRow_ ? *rankRow_ : RankUnitList.back()).RankUPExp));

  // With a bar of 1000 and a share of 0.2, a full bar falls to 800 and cultivation loses 200. The
  // loss does not go through AddExp, which would drop it while growth is locked.
  const int loss = lossOf(CurrentRankUPExp());
  ChangeCurrentExp(loss);
  ChangeRepair(loss);
  // The bar now stands lower, and filling it again brings the tribulation back.
  locked_ = false;
}

void RoleLevelManager::BeginTribulation() {
  locked_ = true;
  EventManager::Call(E_MainRoleLevelUPLimit{rank_, rank_});
  Log::Warning("需要渡劫了！！");
  // Runs after the lock is set, and ends the phase early instead of waiting for its timer.
  if (alchemyTime_) EndAlchemyTime();
}

void RoleLevelManager::RankUP() {
  // The rank moves at once and only the finish waits, so a meal during the rank-up already fills
  // the new bar. Both rows are chosen before the event, which hands the new rank row to its
  // listeners.
  ++rank_;
  exp_ = 0;
  ChooseRankRow();
  ChooseAlchemyRow();
  EventManager::Call(E_MainRoleRankUP{rank_, rankRow_});
  Log::Warning("境界提升了！！");
  UT_Helper::SequenceSingleOP(
      this, [this] { FinishRankUp(); }, rankUpDuration);
  PlaySoundEffect(rankUpSoundEffectName);
}

void RoleLevelManager::FinishRankUp() {
  // The player may have left the game scene during the delay.
  if (!InGameScene()) return;
  EventManager::Call(E_MainRoleRankUPFinish{});
  if (IfRankMax()) EventManager::Call(E_MainRoleRankUpToMax{rank_});
  UT_Helper::SequenceSingleOP(
      this, [this] { OpenAlchemyTime(); }, RankUpFinishToOpenAlchemyTimeDelay);
}

void RoleLevelManager::OpenAlchemyTime() {
  // A phase that is still running is taken over by this one.
  AlchemyTimeQuence.Kill();
  musicCue_.Kill();

  alchemyTime_ = true;
  const float duration = ValueLogicSystem::KInstance()->GRT();
  EventManager::Call(E_OpenAlchemyTime{CurrentLogicRankLV(), duration});
  PlayAlchemTimeBgm(AlchemyTimeStartSoundEffect);
  // The opening sound plays first and the phase's music replaces it after the authored time.
  musicCue_ = UT_Helper::SequenceSingleOP(
      this, [this] { PlayAlchemTimeBgm(AlchemyTimeBGMSoundEffect); }, AlchemyTimeStartSoundEffectDuration);
  Log::Warning("开启炼金时间");
  AlchemyTimeQuence = UT_Helper::SequenceSingleOP(
      this, [this] { EndAlchemyTime(); }, duration);
}

void RoleLevelManager::EndAlchemyTime() {
  // A tribulation can end the phase before its timer does. The timer would then end it a second
  // time, and the cue could start the music after the phase is over.
  AlchemyTimeQuence.Kill();
  musicCue_.Kill();
  alchemyTime_ = false;

  const auto fish = MainRoleSceneRunningTimeInfo::MainRoleInfo();
  // Time alive earns a share of the rank's exp, up to a limit. With 90 seconds alive, a unit of
  // 300 and a limit of 0.5, the share is 0.3, and of 1000 exp that makes 300. Without a fish it is
  // 0.
  const float share = std::min(NewAliveTimeMaxPer, (fish ? fish->kMyAliveTimeLen : 0) / AliveTimeUnit);
  const float whole = alchemyRow_ ? static_cast<float>(alchemyRow_->AlchemyTimeEnterEXP) : 0;
  const int accumulateEXP = ToInt(share * whole);
  // Sends the share and not the exp. The small addition makes it 0, not an undefined division,
  // when there is no row.
  EventManager::Call(E_EndAlchemyTime{static_cast<float>(accumulateEXP) / (whole + 0.0001f)});

  PlaySoundEffect(AlchemyTimeFinishSoundEffect);
  StopAlchemTimeBgm();
  Log::Warning("结束炼金时间");
}

void RoleLevelManager::PlaySoundEffect(const std::string& name) { PostSound(name); }

void RoleLevelManager::PlayAlchemTimeBgm(const std::string& name) {
  // The old sound has to stop before its handle is overwritten, or nothing could stop it later. An
  // empty name therefore leaves silence.
  StopAlchemTimeBgm();
  if (name.empty()) return;
  AlchemTimeSoundAudioSource = SoundEffectsManager::SPlaySoundEffect_NamePosLoop(name, GetObject().Position());
}

void RoleLevelManager::StopAlchemTimeBgm() { SoundEffectsManager::SStopPlaySoundEffect(AlchemTimeSoundAudioSource); }

}  // namespace fathom
