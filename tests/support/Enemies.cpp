/*
 * Empties the shipped level of its enemies, and fills it with chosen ones by building spawn areas
 * like the level's own. A kind is looked up among the enemy manager's prefabs, so its singletons
 * must exist, and an unknown name throws.
 */
#include "support/Enemies.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "enemies/spawning/EnemyGenenteControler.h"
#include "enemies/spawning/EnemyGeneratePattarn.h"
#include "enemies/spawning/EnemyManager.h"
#include "roles/stats/ValueLogicSystem.h"

namespace fathom {
namespace {

const Object& TemplateOf(std::string_view kind) {
  for (const Ref<Object>& prefab : EnemyManager::KInstance()->AllEnemyPrefabs) {
    if (prefab->Name() == kind) return *prefab;
  }
  throw std::runtime_error(fmt::format("the level has no enemy \"{}\"", kind));
}

}  // namespace

void EmptyTheSea() {
  EnemyGenenteControler& controller = *EnemyGenenteControler::KInstance();
  for (const Ref<EnemyGeneratePattarn>& area : controller.AllEnemyGeneratePattarn()) {
    if (area) area->MainRoleLeaveCurrentPattarn();
  }
  controller.ClearAllGeneratePattarn();
}

Ref<EnemyGeneratePattarn> SpawnSchool(std::string_view kind, int count, Vec3 at) {
  const Object& prefab = TemplateOf(kind);
  // Rounded up to whole units: three enemies of scale 1.4 get cells of 2 and an area 6 wide and 2
  // high.
  const float cell = std::ceil(prefab.LocalScale().x);

  const Ref<Object> place = Object::Create(fmt::format("{}Area", kind));
  // The area is switched on only once its place, size and group are set.
  place->SetActive(false);
  place->SetPosition(at);
  place->SetLocalScale({cell * static_cast<float>(count), cell, 1});
  const Ref<EnemyGeneratePattarn> area = place->Add<EnemyGeneratePattarn>();
  area->CreatePosScale = Vec3(cell);
  area->RefreshLen = std::numeric_limits<float>::max();
  area->kAllEnemyCombinationUnits = {
      {.Weights = 1, .kEnemyUnits = {{prefab.Find<EnemySceneRunningTimeInfo>()->enemyId, count}}}};
  place->SetActive(true);

  ValueLogicSystem& values = *ValueLogicSystem::KInstance();
  // Lowered just for this refresh, so that no gold enemy is born; later spawns get the old value
  // back.
  const float goldBonus = std::exchange(values.SGFAP, -2.0f);
  area->OnRefresh(1);
  values.SGFAP = goldBonus;
  return area;
}

Ref<EnemySceneRunningTimeInfo> SpawnBesideFish(std::string_view kind, Vec2 offset) {
  const Vec3 fish = EnemyGenenteControler::KInstance()->MainRoleFishTran()->Position();
  // `at` throws if the area came out empty.
  return SpawnSchool(kind, 1, fish + Vec3(offset, 0))->AllAliveEnemyRunningInfoList().at(0);
}

}  // namespace fathom
