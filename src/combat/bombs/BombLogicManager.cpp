/*
 * Turns explosion requests from the event bus into queued objects and runs them down in game time.
 * A requested id is looked up in the table, and its row goes into the queue with the position,
 * source and delay. Once the delay falls below 0, the explosion records the SIDs of the targets in
 * reach and starts its effects. The manager then takes it off the queue and announces it, so that
 * the targets can react.
 */
#include "combat/bombs/BombLogicManager.h"

#include <algorithm>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/CombatEvents.h"
#include "app/events/InterfaceEvents.h"
#include "combat/bombs/BombTargetBase.h"
#include "foundation/ContentNames.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {
namespace {

constexpr float kAtOnce = -1;

void ReportTableMistake(std::string_view message) {
  Log::Error("{}", message);
  ClientApp::EditorStopPlaying({});
}

}  // namespace

FATHOM_REGISTER(BombLogicManager);

void cBombIniInfo::Describe(Schema<cBombIniInfo>& schema) {
  schema.Field("iBombIniID", &cBombIniInfo::iBombIniID).Defines(kBombId);
  schema.Field("fBombR", &cBombIniInfo::fBombR);
  schema.Field("kBombTargetsIDs", &cBombIniInfo::kBombTargetsIDs);
  schema.Field("kBombEffect", &cBombIniInfo::kBombEffect).Names(kEffect);
  schema.Field("kBombSoundEffect", &cBombIniInfo::kBombSoundEffect).Names(kSound);
  schema.Field("emCameraShakeKind", &cBombIniInfo::emCameraShakeKind)
      .Names(kCameraShake, CAMERA_SHAKE_TYPE::SHAKE_NONE);
  schema.Field("emPhoneShakeKind", &cBombIniInfo::emPhoneShakeKind);
}

// The set serves to spot repeats here, while Hurts reads the list itself. With ids 3, 3 and 0, the
// second 3 and the 0 are reported, and the set ends up holding just 3.
void cBombIniInfo::ResetMyTargetsLayersAndTags() {
  SetTargetsLayers.clear();
  for (const int id : kBombTargetsIDs) {
    if (id < 1) {
      ReportTableMistake(fmt::format("%^&*():{}", iBombIniID));
    } else if (!SetTargetsLayers.insert(id).second) {
      ReportTableMistake(fmt::format("1%^&*():{}", iBombIniID));
    }
  }
}

bool cBombIniInfo::Hurts(int targetID) const {
  // The lower limit keeps an id of 0 or -1 from matching even if the row lists that number.
  return targetID >= 1 && std::ranges::find(kBombTargetsIDs, targetID) != kBombTargetsIDs.end();
}

cBombRunningVisualObj::cBombRunningVisualObj(cBombIniInfo row, Vec3 position, std::any source, float delay,
                                             bool exploded)
    : BombIni(std::move(row)),
      MyPostion(position),
      SrcBombBindInfo(std::move(source)),
      fDelayTimeLen(delay),
      BombedAlready(exploded) {}

bool cBombRunningVisualObj::OnUpdateSelf(float step) {
  // The delay has to fall below 0, not just reach it. With 0.03 and steps of 0.02 it goes to 0.01,
  // then to -0.01, and explodes on the second call. A delay of -1 explodes on the first.
  fDelayTimeLen -= step;
  if (fDelayTimeLen < 0) ExcuteBombIMME();
  return BombedAlready;
}

// The exchange lets OnBombSelf run once, however often this is called. After a call from outside,
// the next OnUpdateSelf returns true, and that is when the manager removes and announces the
// explosion.
void cBombRunningVisualObj::ExcuteBombIMME() {
  if (fDelayTimeLen >= 0) fDelayTimeLen = kAtOnce;
  if (!std::exchange(BombedAlready, true)) OnBombSelf();
}

void cBombRunningVisualObj::OnBombSelf() {
  const Ref<BombLogicManager> manager = BombLogicManager::Instance();
  if (!manager) return;
  // Besides filling MyTargetsSID, the search leaves the targets in the shared list that
  // BombTargetManager walks when the explosion is announced.
  manager->SearBombTargets(BombIni, MyTargetsSID, MyPostion);
  EffectsManager::CreateEffectFor_BombEffect(BombIni.kBombEffect, MyPostion);
  SoundEffectsManager::PlaySoundEffect_NamePos(BombIni.kBombSoundEffect, MyPostion);
  if (BombIni.emCameraShakeKind != CAMERA_SHAKE_TYPE::SHAKE_NONE) {
    EventManager::Call(E_CameraShake{BombIni.emCameraShakeKind, true});
  }
}

void BombLogicManager::Describe(Schema<BombLogicManager>& schema) {
  schema.Field("kBombIniRunningData", &BombLogicManager::kBombIniRunningData);
  schema.Field("bUseIniFromTxt", &BombLogicManager::bUseIniFromTxt);
  schema.Field("kTxtIniData", &BombLogicManager::kTxtIniData);
}

void BombLogicManager::OnCreated() {
  PublishInstance();
  RefreshIniData();
  IfOnDisable2ClearAllEvents = false;
  AddRegeistID<E_BeforeCallLoadGameLevel>([this] { ClearAllWaittingBombing(kAtOnce); });
  AddRegeistID([this](const E_ClearAllUsingBombing& request) { ClearAllWaittingBombing(request.fDelay); });
  AddRegeistID([this](const E_CreateGroupBomb& group) { AddGroupBomb(group.kAllBomb); });
  AddRegeistID([this](const E_CreateSingleBomb& bomb) {
    AddSingleBombByIniID(bomb.iIniID, bomb.kPostion, bomb.kSrcBombInfo, bomb.fDelay);
  });
}

void BombLogicManager::RefreshIniData() {
  if (bUseIniFromTxt) {
    if (kTxtIniData.empty()) return ReportTableMistake("$%^&*(gh");
    kBombIniRunningData.clear();
  }
  for (cBombIniInfo& row : kBombIniRunningData) row.ResetMyTargetsLayersAndTags();
}

// The pointer leads into the table, so it holds only until the rows are cleared or replaced. If
// two rows share an id, the first one wins.
const cBombIniInfo* BombLogicManager::FindSingleBombDataByIni(int id) const {
  const auto row = std::ranges::find(kBombIniRunningData, id, &cBombIniInfo::iBombIniID);
  if (row != kBombIniRunningData.end()) return &*row;
  Log::Error("没有找到爆炸对应ID{}", id);
  return nullptr;
}

void BombLogicManager::AddSingleBombByIniID(int id, Vec3 position, std::any source, float delay) {
  const cBombIniInfo* row = FindSingleBombDataByIni(id);
  if (!row) return Log::Error("没有找到对应爆炸的配置:{}", id);
  AddSingleBombByIniInstance(*row, position, std::move(source), delay);
}

void BombLogicManager::AddSingleBombByIniInstance(const cBombIniInfo& row, Vec3 position, std::any source,
                                                  float delay) {
  // The explosion gets its own copy of the row, so a later change to the table doesn't reach what
  // is already waiting.
  kAllWaittingBombing.push_back(
      std::make_shared<cBombRunningVisualObj>(row, position, std::move(source), delay, false));
}

void BombLogicManager::AddGroupBomb(const std::vector<Quadra<int, Vec3, std::any, float>>& bombs) {
  for (const auto& [id, position, source, delay] : bombs) AddSingleBombByIniID(id, position, source, delay);
}

void BombLogicManager::ClearAllWaittingBombing(float delay) {
  // Killing the pending request makes the last one count: 5 seconds asked for after 2 leaves just
  // the 5. Explosions queued in the meantime go too, as the queue is emptied when the delay ends.
  ClearMyClearUsingSQ();
  kDelayClearAllWaittingBombing = UT_Helper::SequenceSingleOP(
      this, [this] { kAllWaittingBombing.clear(); }, delay);
}

void BombLogicManager::OnFrameUpdate() {
  if (kAllWaittingBombing.empty()) return;
  const Ref<GameSceneManager> scenes = GameSceneManager::kInstance();
  const Ref<ClientApp> app = ClientApp::kInstance();
  // Delays stand still on these returns, so an explosion with 1 second to go still has that second
  // after a pause.
  if (!scenes || !scenes->CurrentInGameScene() || app->Paused()) return;

  // A reaction may queue more explosions, which wait for the next frame, or drop them all.
  kAllWaittingBombingCache = kAllWaittingBombing;
  for (const auto& bomb : kAllWaittingBombingCache) {
    const bool dropped = std::ranges::find(kAllWaittingBombing, bomb) == kAllWaittingBombing.end();
    if (dropped || !bomb->OnUpdateSelf(app->TimeDltByTimeScall())) continue;
    // It leaves the queue first, so handlers don't find it still waiting. The cache keeps it
    // alive, which the raw pointer below relies on. The announcement can't be put off until after
    // the loop, because the next explosion's search overwrites the shared target list.
    std::erase(kAllWaittingBombing, bomb);
    EventManager::Call(E_AnnounceTargetsBeBombed{bomb.get()});
  }
  kAllWaittingBombingCache.clear();
}

const std::vector<Ref<BombTargetBase>>& BombLogicManager::FindBombTargetsFromEnemy(const cBombIniInfo& row,
                                                                                   Vec3 position) const {
  BombTargetManager::List& targets = BombTargetManager::FindDistancedAliveBombTarget(position, row.fBombR);
  // This trims the shared list itself and not a copy, so the announcement that follows walks just
  // the targets that the row hurts.
  std::erase_if(targets, [&](const Ref<BombTargetBase>& target) { return !row.Hurts(target->BombTargetId); });
  return targets;
}

int BombLogicManager::SearBombTargets(const cBombIniInfo& row, std::vector<int>& sids, Vec3 position) const {
  sids.clear();
  for (const Ref<BombTargetBase>& target : FindBombTargetsFromEnemy(row, position))
    sids.push_back(target->MyLocalSID());
  return static_cast<int>(sids.size());
}

}  // namespace fathom
