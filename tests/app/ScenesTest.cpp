/*
 * Tests the scene manager and the app root against small scenes written as text. The fixture
 * writes a table of four scenes, loads the start scene, which carries the app root, and steps
 * once; tests then move between scenes by index and watch events, references and unload counts. A
 * load needs a step of the stage to finish, so what is read before that still belongs to the old
 * scene.
 */
#include <gtest/gtest.h>

#include <utility>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/save/SaveLoadData.h"
#include "platform/content/Asset.h"
#include "platform/content/Reloadable.h"
#include "platform/core/Time.h"
#include "support/Stage.h"

namespace fathom {
namespace {

/// The app root and the scene manager in a lobby, with an empty second lobby and a level that holds only a fish.
class AppScenes : public testing::Test {
 protected:
  AppScenes() {
    stage.log.Allow("CLIENT APP ANOMATOR ERROR~~");  // no start-up graph is needed here
    // The place in this list is the scene's index, so 2 is test_middle and 3 is test_level.
    stage.Write("tables/scenes", "[test_loader, test_start, test_middle, test_level]");
    stage.Write("scenes/test_start", R"(
      children:
        App:
          tag: AppSection
          components:
            {ClientApp: {bModeLimitTargetFrameCount: false}, VarunelSDKContents: {bUseThis: false}, GameSceneManager: {},
             PublicConst: {}, SaveLoadData: {}}
          children: {EffectionSection: {}})");
    stage.Write("scenes/test_loader", "children: {}");
    stage.Write("scenes/test_middle", "children: {}");
    stage.Write("scenes/test_level", "children: {Fish: {tag: MainPlayerRoot}}");
    Scene::Load(GameSceneManager::StartSceneIndex);
    stage.Step();
  }

  template <class E>
  void Trace(const char* name, int E::*index) {
    // Appends the name, the index and a space, so that one string shows both the order and the
    // scenes.
    EventManager::Register<E>([=, this](const E& event) { trace += fmt::format("{}{} ", name, event.*index); });
  }

  void GoTo(int index) {
    GameSceneManager::kInstance()->LoadDstSceneAsync(index);
    stage.Step();
    // These bare scenes have no water layer, so this error is expected.
    stage.log.TakeErrors("场景没有有效水层");
  }

  Stage stage;
  std::string trace;
};

TEST_F(AppScenes, EachStepOfALoadIsAnnouncedInOrder) {
  GameSceneManager& scenes = *GameSceneManager::kInstance();
  GoTo(3);
  EXPECT_TRUE(scenes.CurrentInGameScene());
  Trace("before", &E_BeforeCallLoadGameLevel::iTargetSceneIndex);
  Trace("started", &E_StartedLoadGameLevel::iSceneIndex);
  Trace("unloaded", &E_UnLoadedGameLevelSuccessful::iSceneIndex);
  Trace("loaded", &E_LoadedGameLevelSuccessful::iSceneIndex);

  scenes.Load2MiddleScene();
  // Emptying the trace here leaves only what the step adds for the check below.
  EXPECT_EQ(std::exchange(trace, ""), "before2 started2 ");
  EXPECT_EQ(scenes.CurrentSceneIndex(), 3);
  EXPECT_EQ(scenes.UnderLoadingSceneIndex(), 2);

  stage.Step();
  scenes.Load2MiddleScene();  // already there
  EXPECT_EQ(trace, "unloaded3 loaded2 ");
  EXPECT_EQ(scenes.LastUnloadedSceneIndex(), 3);
  EXPECT_TRUE(scenes.CurrentInLobbyScene());
}

TEST_F(AppScenes, TheAppRootOutlivesScenesAndFindsEachRunsFish) {
  const Ref<ClientApp> app = ClientApp::kInstance();
  EXPECT_TRUE(app->GameAppStarted());
  EXPECT_EQ(Time::TargetFrameRate(), 3200);
  EXPECT_FALSE(app->MainRoleFish());

  GoTo(3);
  const Ref<Object> firstFish = app->MainRoleFish();
  EXPECT_EQ(firstFish, &stage.At("Fish"));

  // The restart loads the level anew: the old fish dies and its reference turns empty, while the
  // app reference taken in the first scene stays good.
  app->ReStart();
  stage.Step();
  stage.log.TakeErrors("场景没有有效水层");
  EXPECT_FALSE(firstFish);
  EXPECT_EQ(app->MainRoleFish(), &stage.At("Fish"));
  EXPECT_EQ(app->kEffectSection(), &stage.At("App/EffectionSection"));
}

struct BulkyAsset : Asset, Reloadable {
  static std::unique_ptr<BulkyAsset> Load(const std::string&) { return std::make_unique<BulkyAsset>(); }
  void Unload() override { ++unloads; }

  int unloads = 0;
};

TEST_F(AppScenes, AssetsAreReleasedAfterALevelButNotAfterALobby) {
  const Ref<BulkyAsset> asset = LoadAsset<BulkyAsset>("bulky");
  // Leaving the start scene and then the lobby unloads nothing; leaving level 3 gives the one
  // unload.
  GoTo(2);
  GoTo(3);
  EXPECT_EQ(asset->unloads, 0);
  GoTo(2);
  EXPECT_EQ(asset->unloads, 1);
}

TEST_F(AppScenes, TheSaveLoadsASecondAndAHalfAfterTheStart) {
  stage.Spawn("components: {CardLogicSystem: !include tables/cards}");

  // 1.4 seconds fall short of the delay, and 0.2 more make 1.6, just past it.
  stage.Advance(1.4s);
  EXPECT_FALSE(SaveLoadData::kInstance()->LoadFinished);
  stage.Advance(0.2s);
  EXPECT_TRUE(SaveLoadData::kInstance()->LoadFinished);
  EXPECT_EQ(stage.log.Count("Current Save Data Created Time stamp:2025-06-02 12:00:01"), 1);
}

}  // namespace
}  // namespace fathom
