// What the whole game leans on, checked as the start builds its two scenes: the first scene and the scenes table,
// then the start scene's services and the start-up states that the app root steps through. A mistake in any of them
// fails the load, and since nothing can take the start's place it stops the game with its line, said once.

#include <algorithm>
#include <initializer_list>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/save/SaveLoadData.h"
#include "app/startup/ClientAppStates.h"
#include "app/startup/DontDestroySelf.h"
#include "app/startup/OpenAppFirstWaitHelper.h"
#include "combat/bombs/BombLogicManager.h"
#include "combat/buffs/BuffManager.h"
#include "combat/drops/DropItemsManager.h"
#include "enemies/spawning/EnemyGenenteControler.h"
#include "foundation/PublicConst.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/sound/MusicBGMPlayer.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/items/ItemLogicSystem.h"
#include "meta/soul/SoulLogicSystem.h"
#include "movement/PreCaculateLogic.h"
#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/content/Names.h"
#include "platform/content/Schema.h"
#include "platform/scene/Scene.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/player/MainRoleAffixManager.h"
#include "roles/player/MainRoleManager.h"
#include "roles/stats/ValueLogicSystem.h"
#include "ui/cameras/CameraCharacterSpecial.h"
#include "ui/cameras/CameraShake.h"
#include "ui/framework/StringTableManager.h"
#include "ui/framework/UIFunctionManager.h"
#include "ui/waiting/UILoading.h"
#include "ui/waiting/UIUpdating.h"

namespace fathom {
namespace {

constexpr int kFirstSceneIndex = 0;
constexpr const char* kServicesFile = "scenes/start";
constexpr const char* kWindowsFile = "templates/ui/root";

/// The value that `file` writes under the deepest of `keys` that it has, or else the file itself.
const Node& PlaceIn(const std::string& file, std::initializer_list<std::string_view> keys) {
  const Node* place = &Content::Document(file);
  for (const std::string_view key : keys) {
    const Node* deeper = place->IsMap() ? place->Find(key) : nullptr;
    if (!deeper) break;
    place = deeper;
  }
  return *place;
}

/// The root of the scene being built that holds `object`.
const Object& RootIn(const Object& built, const Object& object) {
  const Object* root = &object;
  while (root->Parent().Get() != &built) root = root->Parent().Get();
  return *root;
}

bool OutlivesScenes(const Object& root) {
  return root.IsPersistent() || root.Find<DontDestroySelf>() || root.Find<ClientApp>();
}

/// A service that others reach through its instance: it must be in the start scene, showing, and kept through every
/// scene load. `listedIn` is the file that lists the like of it.
template <class T>
void Need(const Object& built, const std::string& listedIn) {
  const Ref<T> service = built.FindBelow<T>(Hidden::kSkip);
  const std::string name = NameOfType(typeid(T));
  if (!service) PlaceIn(listedIn, {"children"}).Fail(fmt::format("the start scene has no {}", name));
  const Object& root = RootIn(built, service->GetObject());
  if (OutlivesScenes(root)) return;
  PlaceIn(kServicesFile, {"children", root.Name()})
      .Fail(fmt::format("{} holds {}, and would be lost at the first scene load: it needs DontDestroySelf", root.Name(),
                        name));
}

void CheckServices(const Object& built) {
  Need<PublicConst>(built, kServicesFile);
  Need<ClientApp>(built, kServicesFile);
  Need<GameSceneManager>(built, kServicesFile);
  Need<SaveLoadData>(built, kServicesFile);
  Need<MusicBGMPlayer>(built, kServicesFile);
  Need<PreCaculateLogic>(built, kServicesFile);
  Need<CardLogicSystem>(built, kServicesFile);
  Need<ItemLogicSystem>(built, kServicesFile);
  Need<BuffManager>(built, kServicesFile);
  Need<DropItemsManager>(built, kServicesFile);
  Need<BombLogicManager>(built, kServicesFile);
  Need<ValueLogicSystem>(built, kServicesFile);
  Need<SoulLogicSystem>(built, kServicesFile);
  Need<DanLogicSystem>(built, kServicesFile);
  Need<RoleLevelManager>(built, kServicesFile);
  Need<MainRoleAffixManager>(built, kServicesFile);
  Need<MainRoleManager>(built, kServicesFile);
  Need<EnemyGenenteControler>(built, kServicesFile);
  Need<CameraShake>(built, kServicesFile);
  Need<CameraCharacterSpecial>(built, kServicesFile);
  Need<EffectsManager>(built, kServicesFile);
  Need<SoundEffectsManager>(built, kServicesFile);
  Need<UIFunctionManager>(built, kWindowsFile);
  Need<UILoading>(built, kWindowsFile);
  Need<UIUpdating>(built, kWindowsFile);
  Need<StringTableManager>(built, kWindowsFile);
}

/// Checks that `state` carries the behaviour of its step of the start-up, which tells the app root that step.
template <class Behaviour>
void CheckStep(const AnimatorGraph& graph, const AnimatorState& state, CLIENT_APP_GAME_STATE step) {
  const std::string name = NameOfType(typeid(Behaviour));
  const auto behaviour = std::ranges::find(state.behaviours, name, &Node::Key);
  if (behaviour == state.behaviours.end()) {
    PlaceIn(graph.Path(), {"states", state.name})
        .Fail(fmt::format("the start-up state {} has no {}", state.name, name));
  }
  const Node* given = behaviour->IsMap() ? behaviour->Find("MyState") : nullptr;
  if (given ? ValueOf<CLIENT_APP_GAME_STATE>(*given) == step : step == CLIENT_APP_GAME_STATE{}) return;
  const std::string why = given ? fmt::format("is {}", ValueOf<CLIENT_APP_GAME_STATE>(*given)) : "is missing";
  (given ? *given : *behaviour)
      .Fail(fmt::format("{}.MyState {}, and the state {} stands for {}", name, why, state.name, step));
}

/// The state that `from` goes on to once the bool `parameter` is true.
const AnimatorState& NextStep(const AnimatorGraph& graph, const AnimatorState& from, std::string_view parameter) {
  const std::optional<size_t> index = graph.FindParameter(parameter);
  if (!index || graph.Parameters()[*index].type != AnimatorParameter::Type::kBool) {
    PlaceIn(graph.Path(), {"parameters"}).Fail(fmt::format("the start-up graph has no bool \"{}\"", parameter));
  }
  for (const AnimatorTransition& transition : from.transitions) {
    const auto tests = [&](const AnimatorCondition& condition) { return condition.parameter == *index; };
    if (std::ranges::any_of(transition.conditions, tests)) return graph.States()[transition.target];
  }
  PlaceIn(graph.Path(), {"states", from.name})
      .Fail(fmt::format("the start-up state {} leads nowhere on \"{}\"", from.name, parameter));
}

/// Pre-start, updating and gaming, each with its behaviour, the one leading to the next as the start-up goes on.
void CheckStartUpStates(const Object& built) {
  const Object& app = built.FindBelow<ClientApp>(Hidden::kSkip)->GetObject();
  const Ref<Animator> animator = app.Find<Animator>();
  const Node& entry = PlaceIn(kServicesFile, {"children", RootIn(built, app).Name()});
  if (!animator || !animator->Graph()) entry.Fail("the app root has no start-up graph for its Animator");

  const AnimatorGraph& graph = *animator->Graph();
  const AnimatorState& preStart = graph.States()[graph.StartState()];
  CheckStep<ClientAppStateBHPreStart>(graph, preStart, CLIENT_APP_GAME_STATE::CLIENT_APP_GAME_STATE_PRE_START);
  const AnimatorState& updating = NextStep(graph, preStart, PublicConst::cStr_PreStartOver);
  CheckStep<ClientAppStateBHPreUpdating>(graph, updating, CLIENT_APP_GAME_STATE::CLIENT_APP_GAME_STATE_UPDATING);
  CheckStep<ClientAppStateBHPreGaming>(graph, NextStep(graph, updating, PublicConst::cStr_UpdatingOver),
                                       CLIENT_APP_GAME_STATE::CLIENT_APP_GAME_STATE_GAMING);
}

/// The loader, which leads on to the start scene, and a table that holds every scene the game loads by its index.
void CheckFirstScene(const SceneInfo& scene, const Object& built) {
  const Ref<OpenAppFirstWaitHelper> loader = built.FindBelow<OpenAppFirstWaitHelper>(Hidden::kSkip);
  if (!loader || !loader->IsEnabled()) {
    PlaceIn("scenes/" + scene.name, {"children"})
        .Fail("the first scene has no OpenAppFirstWaitHelper, and so leads nowhere");
  }
  constexpr int kNeeded = GameSceneManager::FirstSwitchSceneGameCoreSceneIndex + 1;
  if (Scene::Count() < kNeeded) {
    Content::Document("tables/scenes")
        .Fail(fmt::format("it lists {} scenes, and the game needs {}: the first, the start, the middle and a level",
                          Scene::Count(), kNeeded));
  }
}

/// The pictures, sounds, effects and texts that the code asks for by names of its own, now that the start scene has
/// read the tables and folders that give them.
void CheckNamesTheCodeNeeds() { Names::CheckNeededByCode(); }

void CheckTheStart(const SceneInfo& scene, const Object& built) {
  if (scene.index == kFirstSceneIndex) return CheckFirstScene(scene, built);
  const bool fromTheFirst = Scene::Current() && Scene::Current()->index == kFirstSceneIndex;
  if (scene.index != GameSceneManager::StartSceneIndex || !fromTheFirst) return;
  CheckServices(built);
  CheckStartUpStates(built);
  CheckNamesTheCodeNeeds();
}

[[maybe_unused]] const bool kChecked = Scene::AddCheck(&CheckTheStart);

}  // namespace
}  // namespace fathom
