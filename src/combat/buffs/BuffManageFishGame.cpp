/*
 * Supplies the buff table to the base service and keeps a list of the enemies among its hosts. The
 * lists bound in Describe are joined into one on first request, which the base then indexes by id.
 * The enemy list follows the base's add and remove hooks, and the developer keys act on those of
 * its members that are in play.
 */
#include "combat/buffs/BuffManageFishGame.h"

#include "platform/content/Schema.h"
#include "platform/input/Input.h"

namespace fathom {
namespace {

// Q and W share this id, and removal goes by id, so one W clears the stuns of several Q presses.
constexpr int kDeveloperStun = 4000000;

}  // namespace

FATHOM_REGISTER(BuffManageFishGame);

void BuffManageFishGame::Describe(Schema<BuffManageFishGame>& schema) {
  schema.Field("kAllReplyUHealBuffIni", &BuffManageFishGame::kAllReplyUHealBuffIni);
  schema.Field("kAllConsumeUHPWIBuffIni", &BuffManageFishGame::kAllConsumeUHPWIBuffIni);
  schema.Field("kAllAddMaxHPBuffIni", &BuffManageFishGame::kAllAddMaxHPBuffIni);
  schema.Field("kAllUReSPBuffIni", &BuffManageFishGame::kAllUReSPBuffIni);
  schema.Field("kAllUSPWBuffIni", &BuffManageFishGame::kAllUSPWBuffIni);
  schema.Field("kAllUSPBuffIni", &BuffManageFishGame::kAllUSPBuffIni);
  schema.Field("kAllUSPDBuffIni", &BuffManageFishGame::kAllUSPDBuffIni);
  schema.Field("kAllUSPDMBuffIni", &BuffManageFishGame::kAllUSPDMBuffIni);
  schema.Field("kAllColdIceBuffIni", &BuffManageFishGame::kAllColdIceBuffIni);
  schema.Field("kAllChangeAttackRangeBuffIni", &BuffManageFishGame::kAllChangeAttackRangeBuffIni);
  schema.Field("kAllWaterPressureAddjustmentIni", &BuffManageFishGame::kAllWaterPressureAddjustmentIni);
  schema.Field("kAllDizzyBuffIni", &BuffManageFishGame::kAllDizzyBuffIni);
}

const std::vector<BuffManager::Definition>* BuffManageFishGame::AllBuffDebuffIniDataUnitFromIMP() {
  auto& all = kAllBuffDebuffIniDataUnitFromIMP;
  const auto append = [&all](const auto&... lists) { (all.insert(all.end(), lists.begin(), lists.end()), ...); };
  // Joined once and then reused, so later changes to the lists are not picked up. The order
  // matters for a repeated id: the earlier row wins, so one in the heal list beats one in the
  // dizzy list. The rows themselves are shared, not copied.
  if (all.empty()) {
    append(kAllReplyUHealBuffIni, kAllConsumeUHPWIBuffIni, kAllAddMaxHPBuffIni, kAllUReSPBuffIni, kAllUSPWBuffIni,
           kAllUSPBuffIni, kAllUSPDBuffIni, kAllUSPDMBuffIni, kAllColdIceBuffIni, kAllChangeAttackRangeBuffIni,
           kAllWaterPressureAddjustmentIni, kAllDizzyBuffIni);
  }
  return &all;
}

void BuffManageFishGame::OnAddMonoHoster2Dic(Host host) {
  // Hosts of another type fail the cast and are left out.
  if (const auto enemy = host.As<BuffMonoFishEnemyRole>()) EnemyRoleBuffMono.push_back(enemy);
}

void BuffManageFishGame::OnRemoveMonoHosterFromDic(Host host) {
  if (const auto enemy = host.As<BuffMonoFishEnemyRole>()) std::erase(EnemyRoleBuffMono, enemy);
}

void BuffManageFishGame::OnFrameUpdate() {
  if (Input::WentDown(Key::kQ)) {
    for (const Host& enemy : EnemiesInPlay()) AddBuff(enemy, kDeveloperStun, -1.0f);
  }
  if (Input::WentDown(Key::kW)) {
    for (const Host& enemy : EnemiesInPlay()) RemoveBuff(enemy, kDeveloperStun);
  }
}

std::vector<BuffManager::Host> BuffManageFishGame::EnemiesInPlay() const {
  // Callers walk this separate list, so a host that is created or destroyed while buffs change
  // cannot disturb their loop.
  std::vector<Host> inPlay;
  for (const auto& enemy : EnemyRoleBuffMono) {
    if (enemy->InPlay()) inPlay.push_back(enemy);
  }
  return inPlay;
}

}  // namespace fathom
