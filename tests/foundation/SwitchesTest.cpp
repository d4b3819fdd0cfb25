/*
 * Covers components that switch objects, renderers and sounds by distance or view, and the helpers
 * that remember triggers, components, animator behaviours and agents. The switches check at
 * intervals, so tests move something, advance the clock past an interval and then look. The caches
 * and registries are tested for what they keep when an entry is missing, repeated or destroyed.
 * Several are reached through a static instance or static lookups, which the spawned objects fill.
 */
#include <gtest/gtest.h>

#include "app/events/SoundEvents.h"
#include "foundation/components/ASSHEventIDHelperBase.h"
#include "foundation/components/AnimatorStateScriptCacheHelper.h"
#include "foundation/components/ComponentQueryHelper.h"
#include "foundation/components/LogicSystemBase.h"
#include "foundation/switches/DistancedGBSwitchUnitsManager.h"
#include "foundation/switches/RendererCloseOpenDistanceFromTransformAssistant.h"
#include "foundation/switches/TriggerHelper.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Tags.h"
#include "support/SaveServices.h"

namespace fathom {
namespace {

// Runs before any test, since the tag has to be known by the time a template uses it. The constant
// exists for this side effect.
[[maybe_unused]] const bool kTagged = Tags::Add({"Coral"});

TEST(DistanceSwitch, KeepsItsUnitsUntilItKnowsWhereTheFishIs) {
  Stage stage;
  stage.Play(R"(
    Manager: {components: {DistancedGBSwitchUnitsManager: {}}}
    Near: {position: [59, 0, 0], components: {DistancedGBSwitchUnitBase: {}}}
    Edge: {position: [60, 0, 0], components: {DistancedGBSwitchUnitBase: {}}}
    Shy: {position: [20, 0, 0], components: {DistancedGBSwitchUnitBase: {fSafeDistanceFormSrc: 10}}})");
  const auto shown = [&] {
    return std::tuple(stage.At("Near").IsActive(), stage.At("Edge").IsActive(), stage.At("Shy").IsActive());
  };
  // Without a source position there is no distance to judge by, so nothing is hidden, however long
  // it waits.
  stage.Advance(1s);
  EXPECT_EQ(shown(), std::tuple(true, true, true));

  DistancedGBSwitchUnitsManager::kInstance()->MySrcPositon = [] { return Vec3(0); };
  stage.Advance(0.4s);
  // Seen from 0, the unit at 59 is within the default reach and the one at 60 just outside it.
  // Shy, at 20, is beyond its own limit of 10.
  EXPECT_EQ(shown(), std::tuple(true, false, false));

  DistancedGBSwitchUnitsManager::kInstance()->MySrcPositon = [] { return Vec3(15, 0, 0); };
  stage.Advance(0.4s);
  // From x = 15 the distances are 44, 45 and 5, so hidden units must come back as well.
  EXPECT_EQ(shown(), std::tuple(true, true, true));
}

TEST(DistanceSwitch, APlacedSoundFollowsTheSettingWhileHidden) {
  Stage stage;
  SpawnSaveServices(stage).LoadGameSaveData();
  const Ref<Object> spring =
      stage.Spawn("components: {SoundSource: {volume: 0.7}, DistancedGBSwitchUnit_3DAudioSource: {}}");
  // Hidden before the settings change, so the component has to keep listening while it is
  // inactive.
  spring->SetActive(false);

  // The authored 0.7 belongs to a setting of 0.5, rather than being multiplied by it, which would
  // give 0.35. Full and zero settings reach 1 and 0 whatever was authored.
  for (const auto& [setting, volume] : {std::pair(1.0f, 1.0f), {0.0f, 0.0f}, {0.5f, 0.7f}}) {
    EventManager::Call(E_AnnounceChangedSystemSoundVolume{0, setting});
    EXPECT_FLOAT_EQ(spring->Find<SoundSource>()->Volume(), volume);
  }
}

TEST(ViewSwitch, ShowsWhatIsInTheCamerasBoxOrEverythingByAnAnchor) {
  Stage stage;
  stage.Write("templates/reef", R"(
    components: {SceneGBOpenCloseByCameraDistancedView: {kTagDst: Coral}}
    children:
      Edge: {tag: Coral, position: [48, 0, 900]}
      Far: {tag: Coral, position: [0, 63, 0]})");
  stage.Play(R"(
    Eye: {tag: MainCamera, components: {Camera: {}}}
    Plain: {base: templates/reef}
    Anchored: {base: templates/reef, components: {SceneGBOpenCloseByCameraDistancedView: {kPointedPosition: [Far]}}})");

  // The depth of 900 does not count, but the height of 63 does.
  EXPECT_TRUE(stage.At("Plain/Edge").IsActive());
  EXPECT_FALSE(stage.At("Plain/Far").IsActive());
  // The anchor decides for the whole group: Far is out of view, so Edge is hidden although it
  // would be shown on its own.
  EXPECT_FALSE(stage.At("Anchored/Edge").IsActive());
}

TEST(RendererSwitch, DrawsOnlyNearItsTarget) {
  Stage stage;
  const Ref<Object> rock =
      stage.Spawn("components: {MeshRenderer: {}, RendererCloseOpenDistanceFromTransformAssistant: {}}");
  auto& assistant = *rock->Find<RendererCloseOpenDistanceFromTransformAssistant>();
  assistant.DstTransform = Object::Create("Fish");

  // The far distance comes first, so the second pass also proves that a renderer switched off is
  // switched on again. Exactly 20 still counts as near.
  for (const auto& [distance, drawn] : {std::pair(21.0f, false), {20.0f, true}}) {
    assistant.DstTransform->SetPosition({distance, 0, 0});
    // Lets the interval between two checks run out before the update is called by hand.
    stage.Advance(1.6s);
    assistant.OnUpdate();
    EXPECT_EQ(rock->Find<MeshRenderer>()->IsEnabled(), drawn);
  }
}

TEST(TriggerHelper, KnowsWhatIsInsideAndForgetsWhatWasDestroyed) {
  Stage stage;
  stage.Play(R"(
    Gate: {layer: Checker, components: {BoxCollider: {trigger: true}, TriggerHelper: {}}}
    Fish: {tag: Player, layer: RoleCollider, components: {SphereCollider: {}, RigidBody: {gravity: false}}})");
  auto& gate = stage.Get<TriggerHelper>("Gate");
  stage.Step(3);
  EXPECT_TRUE(gate.IfExistLayerAndTag("RoleCollider", "Player"));
  EXPECT_FALSE(gate.IfExistLayerAndTag("Enemy", "Player"));
  EXPECT_FALSE(gate.IfExistTag("Enemy"));

  stage.At("Fish").Destroy();
  stage.Step(3);
  EXPECT_FALSE(gate.IfExistTag("Player"));
  // The first query finds the destroyed fish, logs it and drops it. The second has nothing left to
  // report, so the log holds a single entry.
  EXPECT_FALSE(gate.IfExistTag("Player"));
  EXPECT_EQ(stage.log.Count("IfExistTag 存在空2"), 1);
}

TEST(ComponentCaches, RememberAnEmptyListButNotASingleMiss) {
  Stage stage;
  const Ref<Object> object = stage.Spawn("components: {ComponentQueryHelper: {}}");
  auto& cache = *object->Find<ComponentQueryHelper>();
  // Both queries miss on purpose before the component exists. The single miss is looked up again
  // later, while the empty list is kept until the cache is cleared.
  cache.QueryComponent<SoundSource>();
  cache.QueryComponents<SoundSource>();

  const Ref<SoundSource> source = object->Add<SoundSource>();
  EXPECT_EQ(cache.QueryComponent<SoundSource>(), source);
  EXPECT_TRUE(cache.QueryComponents<SoundSource>().empty());
  cache.ClearMyComponentCache();
  EXPECT_EQ(cache.QueryComponents<SoundSource>().size(), 1u);
}

TEST(ComponentCaches, GiveTheFirstStateBehaviourThatIsLeft) {
  Stage stage;
  auto& cache = *Object::Create("Fish")->Add<AnimatorStateScriptCacheHelper>();
  auto first = std::make_unique<StateBehaviour>();
  StateBehaviour second;
  // The first behaviour is offered twice and added once, hence two log entries for three calls.
  for (StateBehaviour* behaviour : {first.get(), first.get(), &second}) cache.AddStateScript2Dic(Ref(behaviour));
  EXPECT_EQ(stage.log.Count("Added Type:"), 2);

  // Its entry stays behind as an empty reference, which the lookup has to pass over.
  first.reset();
  EXPECT_EQ(cache.GetFirstNotEmptySMB<StateBehaviour>(), &second);
}

class Startled : public ASSHEventIDHelperBase<Startled> {};
FATHOM_REGISTER(Startled);

TEST(TriggeringBehaviour, TheFirstToBeEnteredIsTheInstanceAndFiresItsOwnAnimator) {
  Stage stage;
  stage.Write("animators/shy",
              "{parameters: {hit: trigger}, states: {Idle: {behaviours: {Startled: {bSingleton: true}}}}}");
  stage.Play(R"(
    First: {components: {Animator: {graph: animators/shy}}}
    Second: {components: {Animator: {graph: animators/shy}}})");
  // The behaviours are set up when their animators enter Idle, so there is no instance to use
  // before this step.
  stage.Step();
  auto& first = stage.Get<Animator>("First");
  auto& second = stage.Get<Animator>("Second");

  Startled::Instance()->SetTriggerWrap("hit");
  EXPECT_EQ(std::pair(first.IsTriggerSet("hit"), second.IsTriggerSet("hit")), std::pair(true, false));

  // Initialising the second by hand takes the instance over from the first.
  second.Behaviours<Startled>().at(0)->InitThisStateMachine();
  EXPECT_EQ(Startled::Instance()->MyAnimator(), &second);
}

TEST(LogicMarkers, AnEnemyIsInBothRegistriesUntilItIsDestroyed) {
  using Enemy = LogicSystemDetailedGameRoleEnemy;
  Stage stage;
  stage.Spawn("components: {LogicSystemDetailedGameRoleMain: {}}");
  const Ref<Enemy> enemy = Object::Create("Shark")->Add<Enemy>();
  EXPECT_EQ(Enemy::SFindAgent_LogicSystemDetailedGameRoleCommon(enemy->Id()), enemy.Get());
  EXPECT_EQ(Enemy::SFindAgent_LogicSystemDetailedGameRoleEnemy(enemy->Id()), enemy);

  enemy->GetObject().Destroy();
  stage.Step();
  // The one agent left in the common registry is the main role spawned at the start.
  EXPECT_EQ(Enemy::SGetAllAgents_LogicSystemDetailedGameRoleCommon().size(), 1u);
  EXPECT_TRUE(Enemy::SGetAllAgents_LogicSystemDetailedGameRoleEnemy().empty());
}

}  // namespace
}  // namespace fathom
