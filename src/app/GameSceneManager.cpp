/*
 * Requests scene loads and turns the engine's loaded and unloaded signals into bus events. A
 * request records its target and posts an event on either side of the call to Scene; the indices
 * of the current and last unloaded scene change only when the signals arrive. The manager listens
 * to its own events too, to check a level for water.
 */
#include "app/GameSceneManager.h"

#include "app/events/AppEvents.h"
#include "movement/water/WaterHorizontalPlaneManager.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace fathom {

FATHOM_REGISTER(GameSceneManager);

void GameSceneManager::LoadDstSceneAsync(int index) {
  underLoading_ = index;
  EventManager::Call(E_BeforeCallLoadGameLevel{index});
  Scene::Load(index);
  EventManager::Call(E_StartedLoadGameLevel{index});
}

void GameSceneManager::Load2MiddleScene() {
  // Scene 1 counts as a lobby too, so from there this doesn't move on to scene 2.
  if (!CurrentInLobbyScene()) LoadDstSceneAsync(MiddleSceneIndex);
}

Vec3 GameSceneManager::GetMainPlayerBornPostion() const {
  if (MainPlayerBornPostionTransformGB) return MainPlayerBornPostionTransformGB->Position();
  Log::Error("没有找到主角色的出生地点~");
  return {};
}

void GameSceneManager::OnCreated() {
  PublishInstance();
  Scene::Loaded().Connect(this, [this](const SceneInfo& scene) { OnSceneLoaded(scene); });
  Scene::Unloaded().Connect(this, [this](const SceneInfo& scene) { OnSceneUnloaded(scene); });
  AddRegeistID(&GameSceneManager::CheckForWater);
  AddRegeistID([](const E_UnLoadedGameLevelSuccessful& event) {
    Log::Info("GameSceneManager 收到场景卸载事件:{}", event.iSceneIndex);
  });
}

void GameSceneManager::OnSceneLoaded(const SceneInfo& scene) {
  // Set before the event goes out, so listeners asking for the current scene get the new one.
  current_ = scene.index;
  Log::Warning("场景加载:{}  load模式:Single", scene.name);
  EventManager::Call(E_LoadedGameLevelSuccessful{scene.index});
}

void GameSceneManager::OnSceneUnloaded(const SceneInfo& scene) {
  lastUnloaded_ = scene.index;
  Log::Warning("场景卸载:{}", scene.name);
  EventManager::Call(E_UnLoadedGameLevelSuccessful{scene.index});
}

void GameSceneManager::CheckForWater(const E_LoadedGameLevelSuccessful& event) {
  const Ref<WaterHorizontalPlaneManager> waters = WaterHorizontalPlaneManager::kInstance();
  // Scenes 3 and up need water, and a missing water manager counts as none.
  if (IfIndexForGameFight(event.iSceneIndex) && (!waters || waters->AllWaterHorizontalPlaneYHeight().empty())) {
    return Log::Error("!!!!!!!!!!场景没有有效水层~！");
  }
  Log::Info("GameSceneManager 收到场景加载事件:{}", event.iSceneIndex);
}

}  // namespace fathom
