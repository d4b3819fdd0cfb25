/*
 * Gives tests short readers for the live save and for widgets found by path; nothing is cached
 * between calls, so a reader still fits after a relaunch.
 */
#pragma once

#include <gtest/gtest.h>

#include "app/GameSceneManager.h"
#include "app/save/SaveLoadData.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/Game.h"

namespace fathom {

/// The shipped game, not yet launched, read through its windows and its save.
class GameFixture : public testing::Test {
 protected:
  static cGameSaveData& Save() { return *SaveLoadData::LiveSave(); }
  static bool InARun() { return GameSceneManager::kInstance()->CurrentInGameScene(); }

  bool Showing(std::string_view path) const { return game.At(path).IsActive(); }
  std::string TextOf(std::string_view path) const { return game.Get<Text>(path).GetText(); }
  // Returns an owning string, so a name read earlier can be compared after the sprite has changed.
  std::string SpriteOf(std::string_view path) const { return std::string(game.Get<Image>(path).Sprite()->Name()); }
  float FillOf(std::string_view path) const { return game.Get<Image>(path).Fill(); }

  Game game;
};

}  // namespace fathom
