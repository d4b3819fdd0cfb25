#include "devtools/LaunchInto.h"

#include "devtools/RunReport.h"

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/story/UISpecialStartShow.h"
#include "meta/tutorial/FreshGuidingSystemFishGame.h"
#include "platform/content/Content.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace fathom {
namespace {

constexpr float kLobbyOpensWithin = 0.1f;  // seconds from the end of the update phase

/// -1 for a scene that isn't one of the game's.
int IndexOfScene(const std::string& scene) {
  int index = 0;
  for (const Node& listed : Content::Document("tables/scenes").Items()) {
    if (listed.Text() == scene) return index;
    ++index;
  }
  return -1;
}

void Enter(int index) {
  SkipIntroductions();
  if (GameSceneManager::IfIndexForGameFight(index)) {
    GameEnterUIMgr& lobby = *GameEnterUIMgr::Instance();
    lobby.EnterGame(true);
    // A run that can't start leaves the lobby open, with the reason said.
    if (lobby.GetObject().IsActiveSelf()) ReportStartRefused();
    return;
  }
  GameSceneManager::kInstance()->LoadDstSceneAsync(index);
}

}  // namespace

void SkipIntroductions() {
  if (const auto story = UISpecialStartShow::Instance()) story->GetObject().Destroy();
  if (const auto tutorial = FreshGuidingSystemFishGame::kInstance()) tutorial->GetObject().SetActive(false);
}

void LaunchInto(const std::string& scene) {
  const int index = IndexOfScene(scene);
  if (index <= GameSceneManager::StartSceneIndex) return Scene::Load(scene);

  EventManager::Register<E_UpdateGameFinished>([index](const E_UpdateGameFinished&) {
    Tween::After(Owner::TheEngine(), kLobbyOpensWithin, [index] { Enter(index); });
  });
  Scene::Load(0);
}

}  // namespace fathom
