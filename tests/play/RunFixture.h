#pragma once

#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/events/DropEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/save/SaveLoadData.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "support/Enemies.h"
#include "support/Game.h"
#include "support/Screenshot.h"

namespace fathom {

/// The shipped game with the player's fish alone in the sea, read through its windows.
class RunFixture : public testing::Test {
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
  static RoleLevelManager& Levels() { return *RoleLevelManager::KInstance(); }
  static cGameSaveData& Save() { return *SaveLoadData::LiveSave(); }
  static bool Paused() { return ClientApp::kInstance()->Paused(); }

  static void FillTheBar() { Levels().AddExp(Levels().CurrentRankUPExp()); }
  static void Collect(int id, int count) { EventManager::Call(E_EnemyDeathOnDropItem{{{id, count}}}); }
  void Die() {
    Fish().MyHPLogic->KillMySelf();
    game.Step();
  }

  bool Showing(std::string_view path) const { return game.At(path).IsActive(); }
  std::string TextOf(std::string_view path) const { return game.Get<Text>(path).GetText(); }
  std::string SpriteOf(std::string_view path) const { return std::string(game.Get<Image>(path).Sprite()->Name()); }
  float FillOf(std::string_view path) const { return game.Get<Image>(path).Fill(); }

  Game game;
};

}  // namespace fathom
