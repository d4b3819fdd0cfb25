/*
 * Brings a test quickly to a later point of a run. Ranks are gained one by one through the game's
 * own experience, and an area is filled by stopping on either side of it. Meanwhile the fish is
 * put back in its place before each frame, while the game plays on around it.
 */
#include "support/Tour.h"

#include "enemies/spawning/EnemyGenenteControler.h"
#include "meta/soul/SoulLogicSystem.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"

namespace fathom {
namespace {

MainRoleSceneRunningTimeInfo& Fish() { return *MainRoleSceneRunningTimeInfo::MainRoleInfo(); }

void Hold(Game& game, Vec2 place, Seconds time) {
  for (int frame = 0; frame < time.count() / Game::kFrame; ++frame) {
    Fish().GetObject().SetPosition(Vec3(place, 0));
    game.Step();
  }
}

}  // namespace

void StartRunAtRank(Game& game, int rank) {
  SoulLogicSystem::MySoulPowerSaveData()->soulLv = 99;
  game.StartRun();
  Fish().MyHPLogic->LockHP = true;
  if (rank == 1) return;

  RoleLevelManager& levels = *RoleLevelManager::KInstance();
  constexpr Vec2 kOutOfEveryonesWay{1300, 1200};
  // The price is asked anew at each rank, and two seconds pass before the next. Rank 3 takes two
  // rounds.
  for (int reached = 1; reached < rank; ++reached) {
    levels.AddExp(levels.CurrentRankUPExp());
    Hold(game, kOutOfEveryonesWay, 2s);
  }
  Hold(game, kOutOfEveryonesWay, 2s);
  while (levels.AlchemyTimeIng()) Hold(game, kOutOfEveryonesWay, 1s);
}

void Visit(Game& game, Vec2 place) {
  // An area fills while the fish is near, but not so near as to see it happen.
  const float side = EnemyGenenteControler::KInstance()->bGenenteMinDis + 5;
  // If the minimum distance were 20, the fish would wait 25 to the right, then 25 to the left,
  // before it moves in.
  for (const float way : {1.0f, -1.0f}) Hold(game, place + Vec2(way * side, 0), 1s);
  Hold(game, place, 2s);
}

}  // namespace fathom
