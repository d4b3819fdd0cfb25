#pragma once

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/Math.h"

namespace fathom {

struct E_LoadedGameLevelSuccessful;
struct SceneInfo;

/// Takes the game from the lobby into a run and back, and announces each step of a load on the bus. Scene 0 is the
/// loader, 1 the lobby at start-up, 2 the lobby on return from a run, and the rest are levels.
class GameSceneManager : public EventIDDestroierAndRecorder, public Singleton<GameSceneManager> {
 public:
  static constexpr int StartSceneIndex = 1;
  static constexpr int MiddleSceneIndex = 2;
  static constexpr int FirstSwitchSceneGameCoreSceneIndex = 3;

  static constexpr bool IfIndexLobby(int index) { return index == StartSceneIndex || index == MiddleSceneIndex; }
  static constexpr bool IfIndexForGameFight(int index) { return index > MiddleSceneIndex; }

  /// The scene of a level, counting levels from 0.
  static constexpr int LoadSwitchSceneGameCoreSceneIndex(int level) {
    return level + FirstSwitchSceneGameCoreSceneIndex;
  }

  // The scenes last loaded, asked for and unloaded. Each is -1 until there has been one.
  int CurrentSceneIndex() const { return current_; }
  int UnderLoadingSceneIndex() const { return underLoading_; }
  int LastUnloadedSceneIndex() const { return lastUnloaded_; }

  bool CurrentInLobbyScene() const { return IfIndexLobby(current_); }

  /// Any loaded scene that is no lobby counts, even the loader.
  bool CurrentInGameScene() const { return current_ != kNoScene && !CurrentInLobbyScene(); }

  /// Either way the call returns first, and the scene changes at the start of the next frame.
  void LoadDstSceneAsync(int index);
  void LoadDstSceneDirectly(int index) { LoadDstSceneAsync(index); }

  /// Goes back to the lobby, unless the game is there already.
  void Load2MiddleScene();

  /// Without a spawn point this is an error, and gives zero.
  Vec3 GetMainPlayerBornPostion() const;

  Ref<Object> MainPlayerBornPostionTransformGB;

 private:
  static constexpr int kNoScene = -1;

  void OnCreated() override;

  void OnSceneLoaded(const SceneInfo& scene);
  void OnSceneUnloaded(const SceneInfo& scene);
  void CheckForWater(const E_LoadedGameLevelSuccessful& event);

  int current_ = kNoScene;
  int underLoading_ = kNoScene;
  int lastUnloaded_ = kNoScene;
};

}  // namespace fathom
