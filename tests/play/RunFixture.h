/*
 * Starts runs of the shipped game in an emptied sea and gives tests short ways to act on the fish.
 * Begin() launches the game and opens a first run, while NextRun() opens another without launching
 * again.
 */
#pragma once

#include "app/ClientApp.h"
#include "app/events/DropEvents.h"
#include "app/events/MainRoleEvents.h"
#include "play/GameFixture.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "support/Enemies.h"
#include "support/Screenshot.h"

namespace fathom {

/// The shipped game with the player's fish alone in the sea.
class RunFixture : public GameFixture {
 protected:
  // Ids in the drop table.
  static constexpr int kGold = 1;
  static constexpr int kCrystal = 2;
  static constexpr int kShell = 101;

  void Begin() {
    game.Launch();
    NextRun();
  }
  void NextRun() {
    game.StartRun();
    EmptyTheSea();
    game.Advance(0.5s);
  }

  static MainRoleSceneRunningTimeInfo& Fish() { return *MainRoleSceneRunningTimeInfo::MainRoleInfo(); }
  static Object& Body() { return Fish().GetObject(); }
  static RoleLevelManager& Levels() { return *RoleLevelManager::KInstance(); }
  static bool Paused() { return ClientApp::kInstance()->Paused(); }

  // The amount is read at each call, so repeated calls follow the rank just reached.
  static void FillTheBar() { Levels().AddExp(Levels().CurrentRankUPExp()); }
  static void Collect(int id, int count) { EventManager::Call(E_EnemyDeathOnDropItem{{{id, count}}}); }
  void Die() {
    Fish().MyHPLogic->KillMySelf();
    // One step lets the game act on the death before the test goes on.
    game.Step();
  }
};

}  // namespace fathom
