#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/save/SaveBody.h"
#include "app/save/SaveLoadData.h"
#include "support/Game.h"
#include "support/Screenshot.h"
#include "ui/waiting/UILoading.h"
#include "ui/waiting/UIUpdating.h"

namespace fathom {
namespace {

TEST(StartUp, GoesFromTheLoaderThroughTheTitleScreenIntoTheGame) {
  Game game;
  Scene::Load(0);
  game.Advance(0.5s);

  const ClientApp& app = *ClientApp::kInstance();
  EXPECT_EQ(Scene::Current()->name, "start");
  EXPECT_TRUE(app.InPreStart());
  EXPECT_TRUE(UILoading::Instance()->SelfActived());
  EXPECT_FALSE(SaveLoadData::kInstance()->LoadFinished);
  Screenshot("title");

  ASSERT_TRUE(game.AdvanceUntil([&] { return app.InUpdating(); }));
  EXPECT_TRUE(SaveLoadData::kInstance()->LoadFinished);
  EXPECT_FALSE(UILoading::Instance()->SelfActived());
  game.Advance(0.45s);
  EXPECT_TRUE(UIUpdating::Instance()->SelfActived());
  Screenshot("updating");

  game.Advance(0.15s);
  EXPECT_TRUE(app.InGaming());
  EXPECT_FALSE(UIUpdating::Instance()->SelfActived());

  game.StartRun();
  EXPECT_EQ(game.log.Count("加载大厅场景耗时:"), 1);
}

TEST(StartUp, LeavesASaveThatTheNextStartLoads) {
  Game game;
  game.Launch();
  game.Quit();

  const Bytes file = SaveLoadData::ReadBytesFromFile(game.DataFolder() + "/GameRXDataThreadSave.sav");
  const std::shared_ptr<cGameSaveData> written = DecodeSave(file, {.json = false, .gzip = true});
  ASSERT_TRUE(written);
  EXPECT_EQ(written->iSaveVerison, 10);
  EXPECT_EQ(written->iLoadTimes, 1);

  game.Relaunch();
  EXPECT_FALSE(SaveLoadData::kInstance()->LoadFinishedFirstCreateSaveData);
  EXPECT_EQ(SaveLoadData::LiveSave()->iLoadTimes, 2);
}

TEST(StartUp, WaitsForTheRealNameGate) {
  Game game;
  Scene::Load(0);
  game.Advance(0.1s);
  ClientApp& app = *ClientApp::kInstance();
  app.ChangeCertificationStage(false);

  game.Advance(4s);
  EXPECT_TRUE(app.InPreStart());

  app.ChangeCertificationStage(true);
  EXPECT_TRUE(game.AdvanceUntil([&] { return app.InGaming(); }, 1s));
}

TEST(StartUp, CanBeQuitAtAnyMoment) {
  Game game;
  for (const Seconds played : {0.02s, 0.5s, 1.8s}) {
    Scene::Load(0);
    game.Advance(played);
    game.Restart();
  }
  game.Launch();
}

TEST(StartUp, TheServicesOutliveRunsWithoutBeingDoubled) {
  Game game;
  game.Launch();
  const Ref<ClientApp> app = ClientApp::kInstance();

  for (int run = 0; run < 2; ++run) {
    game.StartRun();
    game.Advance(0.6s);
    GameSceneManager::kInstance()->Load2MiddleScene();
    game.Advance(0.6s);
    EXPECT_EQ(Scene::Current()->name, "middle");
  }

  EXPECT_EQ(Scene::FindComponents<ClientApp>(), std::vector{app});
  EXPECT_TRUE(app->kSceneMainCamera && app->UICamera);
  EXPECT_EQ(game.log.Count("Fix Camera finished~!"), 1);
}

}  // namespace
}  // namespace fathom
