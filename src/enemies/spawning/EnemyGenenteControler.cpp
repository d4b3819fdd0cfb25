/*
 * Paces the spawn areas around the player's fish and keeps the list of enemies in play. A pass in
 * OnFrameUpdate visits the areas in turn, then draws a pause that later frames count down before
 * the next pass. Swallow events go to ReceiveEnemyDeath, which tells the enemy's area, unlists the
 * enemy and leaves a record under its id; the event for the end of the swallow takes that record
 * out again and may play its effect. Loading a level first clears the enemies and records, and
 * afterwards drops the areas if the new scene is not a run.
 */
#include "enemies/spawning/EnemyGenenteControler.h"

#include <algorithm>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/RoleEvents.h"
#include "enemies/spawning/EnemyGeneratePattarn.h"
#include "enemies/state/EnemySceneRunningTimeInfo.h"
#include "foundation/effects/EffectsManager.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "roles/growth/RoleLevelManager.h"

namespace fathom {
namespace {

constexpr float kRecordLife = 5.0f;  // seconds
constexpr size_t kRecordsBeforePurge = 200;

}  // namespace

FATHOM_REGISTER(EnemyGenenteControler);

bool EnemyEatenMassageRecord::IfValied() const { return Time::Real() <= recordTime + recordDelay; }

void EnemyEatenMassageRecord::PlayDeathEffects(Vec3 position) const {
  if (!DeathEffectName.empty()) EffectsManager::CreateEffect(DeathEffectName, position);
}

void EnemyGenenteControler::Describe(Schema<EnemyGenenteControler>& schema) {
  schema.Field("bUseEnemyGenerateManagerBox", &EnemyGenenteControler::bUseEnemyGenerateManagerBox);
  schema.Field("OnPouse", &EnemyGenenteControler::OnPouse);
  schema.Field("bGenenteMinDis", &EnemyGenenteControler::bGenenteMinDis);
  schema.Field("bGenenteMaxDis", &EnemyGenenteControler::bGenenteMaxDis);
  schema.Field("OnRefreshLen", &EnemyGenenteControler::OnRefreshLen);
}

void EnemyGenenteControler::OnCreated() {
  PublishInstance();
  IfOnDisable2ClearAllEvents = false;
  SetEnemyGenenteControlerState(false);
  AddRegeistID<E_LoadedGameLevelSuccessful>(&EnemyGenenteControler::OnLoadedGameLevelSuccessful);
  AddRegeistID<E_BeforeCallLoadGameLevel>(&EnemyGenenteControler::OnBeforeCallLoadGameLevel);
  AddRegeistID([this](const E_SwallowObjs& swallow) {
    if (!swallow.kObjHSID.empty()) ReceiveEnemyDeath(swallow.kObjHSID, swallow.iAttackerObjSID);
  });
  AddRegeistID(&EnemyGenenteControler::OnSwallowMeOver);
}

Ref<Object> EnemyGenenteControler::MainRoleFishTran() const { return ClientApp::kInstance()->MainRoleFishTrans(); }

int EnemyGenenteControler::MainRoleFishSID() const {
  const Ref<Object> fish = MainRoleFishTran();
  return fish ? fish->Id() : 0;
}

bool EnemyGenenteControler::OnGameInside() const { return GameSceneManager::kInstance()->CurrentInGameScene(); }

float EnemyGenenteControler::RefreshColdCutLen() const { return ClientApp::kInstance()->TimeDltByTimeScall(); }

float EnemyGenenteControler::LeastRefillDistance() const {
  // What the camera shows, rushing or not, grows with its distance from the plane of play.
  const Ref<RoleLevelManager> levels = RoleLevelManager::KInstance();
  if (!levels) return bGenenteMinDis;
  const RankUnit* rank = levels->GetInitValidRankUnit();
  const RankUnit* last = levels->GetRankUnitByLv(levels->RankMaxValue());
  if (!rank || !last || last->CameraZoomOutDistance == 0) return bGenenteMinDis;
  // A camera at 30 against 60 at the last rank halves the distance, so 20 becomes 10. The clamp
  // keeps a rank whose camera stands farther out than the last one's from asking for more than
  // bGenenteMinDis.
  return bGenenteMinDis * std::clamp(rank->CameraZoomOutDistance / last->CameraZoomOutDistance, 0.0f, 1.0f);
}

void EnemyGenenteControler::OnLoadedGameLevelSuccessful() {
  const bool inRun = OnGameInside();
  SetEnemyGenenteControlerState(inRun);
  // In a run the areas stay, since clearing here would drop any that have already added
  // themselves.
  if (!inRun) ClearAllGeneratePattarn();
}

void EnemyGenenteControler::OnBeforeCallLoadGameLevel() {
  ClearUpAllEnemy();
  ClearAllMassageRecord();
}

void EnemyGenenteControler::OnFrameUpdate() {
  // Visit uses the fish without a test of its own, so a pass must not start without one. A paused
  // controller holds its countdown as well.
  if (!OnGameInside() || OnPouse || !MainRoleFishTran()) return;
  if (RefreshCold()) {
    // The frame that brings the count to 0 or below still ends here, and the pass comes on a later
    // one.
    currentRefreshDelay -= Time::Delta();
    return;
  }
  for (size_t i = 0; i < EnemyGeneratePattarnDic.size(); ++i) {
    if (const Area area = EnemyGeneratePattarnDic.At(i).second) Visit(*area);
  }
  // Both ends may be drawn, and nothing past them: a pause of [1, 1] is a second exactly.
  currentRefreshDelay = lastRefreshDelay = Random::Within(OnRefreshLen);
}

void EnemyGenenteControler::Visit(EnemyGeneratePattarn& area) const {
  const Vec3 fish = MainRoleFishTran()->Position();
  const bool inside = area.IfUnitValid(fish, bGenenteMaxDis);
  if (inside && !area.IfValid()) area.MainRoleEnterCurrentPattarn();
  if (!area.IfValid()) return;
  // The time handed on is the pause drawn after the previous pass, and -1 on the very first, when
  // none has been drawn.
  area.OnUpdata(MainRoleFishLevel, fish, lastRefreshDelay);
  // Leaving comes last, so that whatever the update has just spawned is also sent back.
  if (!inside) area.MainRoleLeaveCurrentPattarn();
}

void EnemyGenenteControler::AddGeneratePattarnToControler(Area area) {
  if (area) EnemyGeneratePattarnDic.Add(area->MyPattarnID(), area);
}

EnemyGenenteControler::Area EnemyGenenteControler::FindGeneratePattarnByID(int id) const {
  const Area* area = EnemyGeneratePattarnDic.Find(id);
  return area ? *area : nullptr;
}

std::vector<EnemyGenenteControler::Area> EnemyGenenteControler::FindPattarnsByGeneratePattarnID(int authoredID) const {
  std::vector<Area> found;
  for (const auto& [id, area] : EnemyGeneratePattarnDic) {
    if (area && area->GenerntePattarnID == authoredID) found.push_back(area);
  }
  return found;
}

void EnemyGenenteControler::RemoveGeneratePattarns(int authoredID) {
  // The matches are gathered in a list of their own first, so erasing does not disturb the walk.
  for (const Area& area : FindPattarnsByGeneratePattarnID(authoredID)) DeleteGeneratePattarn(area->MyPattarnID());
}

void EnemyGenenteControler::AddEnemySceneRunningTimeInfo(int sid, Enemy enemy) {
  if (enemy) EnemySceneRunningTimeInfoDic.AddContent(sid, enemy);
}

void EnemyGenenteControler::ClearUpAllEnemy() {
  // They are unlisted first, or each would be struck off as dead.
  const std::vector<Enemy> leaving = EnemySceneRunningTimeInfoDic.GetListContents();
  EnemySceneRunningTimeInfoDic.clear();
  for (const Enemy& enemy : leaving) {
    if (enemy) enemy->RecycleToPool();
  }
}

void EnemyGenenteControler::ReceiveEnemyDeath(std::span<const int> victimSIDs, int attackerSID) {
  E_EnemiesEaten meal;
  for (const int sid : victimSIDs) {
    const Enemy enemy = EnemySceneRunningTimeInfoDic.GetContent(sid);
    // Swallowed things that are not listed enemies end here, and so does an id given twice: its
    // first turn has already unlisted it.
    if (!enemy) continue;
    OnEnemyDeath(enemy->MyGenentePattarnID(), enemy);
    meal.enemySceneRunningTimeInfos.push_back(enemy);
    enemy->OnDeath();
    AddAnEnemyEatenMassageRecord(*enemy);
    RemoveAnEnemy(sid);
  }
  if (attackerSID == MainRoleFishSID()) EventManager::Call(meal);
}

void EnemyGenenteControler::OnEnemyDeath(int areaID, Enemy enemy) {
  if (const Area area = FindGeneratePattarnByID(areaID)) area->OnDeathToRecycle(enemy);
}

void EnemyGenenteControler::StrikeOff(Enemy enemy) {
  // A second report of the same death stops here. The area strikes off one survivor by kind, so a
  // repeat would cost it another living enemy of that kind.
  if (!EnemySceneRunningTimeInfoDic.ContainsKey(enemy->MySID())) return;
  RemoveAnEnemy(enemy->MySID());
  if (const Area area = FindGeneratePattarnByID(enemy->MyGenentePattarnID())) area->StrikeOff(enemy);
}

void EnemyGenenteControler::AddAnEnemyEatenMassageRecord(const EnemySceneRunningTimeInfo& enemy) {
  auto& records = EnemyEatenMassageRecordDic;
  const int sid = enemy.MySID();
  if (records.contains(sid)) return;
  // Old records are swept only when a new one finds more than 200, so the map can grow past that
  // while they are all still valid.
  if (records.size() > kRecordsBeforePurge) {
    std::erase_if(records, [](const auto& entry) { return !entry.second.IfValied(); });
  }
  records[sid] = {sid, Time::Real(), kRecordLife, enemy.DeathEffectName};
}

void EnemyGenenteControler::OnSwallowMeOver(const E_SwallowMeOver& event) {
  // The record is taken out whoever the eater is, so its effect plays once at most, and another
  // fish's meal simply uses it up.
  const auto record = EnemyEatenMassageRecordDic.extract(event.iMyGBSID);
  if (record && event.iAttackerGBSID == MainRoleFishSID()) record.mapped().PlayDeathEffects(event.iMyPos);
}

}  // namespace fathom
