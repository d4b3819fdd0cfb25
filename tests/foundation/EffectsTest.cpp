/*
 * Plays a small scene with an effects manager and follows effects from hand-out to return. They
 * are created through `EffectsManager`, live by game time, and go back to a pool from which the
 * same object is handed out again. The tests therefore often compare a new effect with the old
 * one, and check that nothing of its last use, such as speed or countdown, carries over.
 */
#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "app/events/DropEvents.h"
#include "foundation/effects/EffectsManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "support/Near.h"
#include "support/SaveServices.h"

namespace fathom {
namespace {

class Effects : public testing::Test {
 protected:
  Effects() {
    stage.Write("templates/puff", "{active: false, scale: 3, components: {ParticleSystem: {simulationSpeed: 2}}}");
    stage.Write("templates/coin", "{active: false, components: {EffectMove: {type: D_TYPE_GOLD}}}");
    SpawnSaveServices(stage);
    // The manager must be in the scene before any effect is made, and the templates it lists are
    // written first. The fish's place and scale of 2 tell world values from local ones.
    stage.Play(R"(
      App:
        tag: AppSection
        components:
          ClientApp: {}
          VarunelSDKContents: {bUseThis: false}
          Animator: {}
          EffectsManager: {iCap: 1, iEverySrcObjCloneSafeCap: 1, templates: [templates/puff, templates/coin]}
        children: {EffectionSection: {}}
      Eye: {position: [1300, 990, -20], components: {Camera: {}}}
      Fish: {position: [5, 5, 0], scale: 2})");
  }

  static Ref<Object> Puff(float life, Ref<Object> parent = nullptr) {
    return EffectsManager::CreateEffect("puff", parent, {1, 2, 3}, Vec3(0), Vec3(0), 0, life);
  }

  Stage stage;
};

TEST_F(Effects, LiveOnGameTimeAndKeepTheSpeedOfTheirHandOut) {
  const Ref<Object> puff = Puff(0);
  stage.Step();
  ClientApp::kInstance()->AddTimeScale<cSystemTimeScaleByUnit>(0.5f, 100);
  ASSERT_EQ(Puff(0.5f), puff);
  // The template's speed of 2 times the time scale of 0.5. A life of 0.5 s of game time then lasts
  // 1 s on the stage, between the two checks below.
  EXPECT_FLOAT_EQ(puff->Find<ParticleSystem>()->SimulationSpeed(), 1);

  stage.Advance(0.9s);
  EXPECT_TRUE(puff->IsActive());
  stage.Advance(0.2s);
  EXPECT_FALSE(puff->IsActive());
  EXPECT_EQ(puff->Parent()->Name(), "EffectsObjectPool");
  // Back at the template's own speed, or the next hand-out would scale an already scaled one.
  EXPECT_FLOAT_EQ(puff->Find<ParticleSystem>()->SimulationSpeed(), 2);
}

TEST_F(Effects, OneReusedWithinAFrameIsCountedDownOnce) {
  const Ref<Object> puff = Puff(1);
  // Returned twice in one frame, it must be pooled once. If the old countdown also went on beside
  // the new one, a life of 1 s would be over after 0.5 s.
  puff->Find<ObjectPoolUnitReturnHelper>()->ReturnSelf();
  puff->Find<ObjectPoolUnitReturnHelper>()->ReturnSelf();
  ASSERT_EQ(Puff(1), puff);
  stage.Advance(0.9s);
  EXPECT_TRUE(puff->IsActive());
}

TEST_F(Effects, ArePlacedInTheWorldOrOnTheirHost) {
  const Ref<Object> fish = &stage.At("Fish");
  const Ref<Object> placed = Puff(1, fish);
  // The place is taken in the world although the fish is the parent, and the fish's scale is not
  // passed on.
  EXPECT_THAT(placed->Position(), Near({1, 2, 3}));
  EXPECT_THAT(placed->Scale(), Near(Vec3(3)));

  const Ref<Object> hung = EffectsManager::CreateEffectUnderParent("puff", fish);
  EXPECT_THAT(hung->Position(), Near({5, 5, 0}));
  // Hung on the fish, it takes the fish's place and scale: 3 * 2 = 6.
  EXPECT_THAT(hung->Scale(), Near(Vec3(6)));

  const Ref<Object> aimed = EffectsManager::CreateEffect("puff", Vec3(0), kRight);
  EXPECT_THAT(aimed->Forward(), Near(kRight));
  // The form that takes a direction sets a scale of 1 in place of the template's 3.
  EXPECT_THAT(aimed->Scale(), Near(Vec3(1)));
  EXPECT_EQ(aimed->Parent()->Name(), "EffectionSection");

  EXPECT_FALSE(Puff(-1));
  EXPECT_EQ(stage.log.TakeErrors("创建puff失败"), 1);
}

TEST_F(Effects, ComeBackFromAHiddenHostAndBeforeALevelLoads) {
  const Ref<Object> fish = &stage.At("Fish");
  fish->SetActive(false);
  // A hidden host must not stop the countdown: the short effect is gone after 0.2 s, and the long
  // one stays until the event.
  Puff(0.1f, fish);
  Puff(9, fish);
  stage.Advance(0.2s);
  EXPECT_EQ(fish->ChildCount(), 1);

  EventManager::Call(E_BeforeCallLoadGameLevel{3});
  EXPECT_EQ(fish->ChildCount(), 0);
}

TEST_F(Effects, APickupArrivesOnceAtEveryUseAndItsWaitDoesNotDrift) {
  ClientApp::kInstance()->kSceneMainCamera = stage.At("Eye").Find<Camera>();
  int gold = 0;
  EventManager::Register<E_OnGetDropItem>([&](const E_OnGetDropItem& event) {
    if (event.ItemType == DROPITEM_PROP_TYPE::D_TYPE_GOLD) gold += event.ItemNum;
  });

  // The arrival must fall between 1.25 s and 1.8 s of every use. An error of 0.02 s carried from
  // use to use would add up to 0.6 s over 30 uses and leave that window. The exact count also
  // rules out a second arrival.
  for (int use = 0; use < 30; ++use) {
    EffectsManager::CreateEffect("coin", Vec3(1300, 990, 0));
    stage.Advance(1.25s);
    ASSERT_EQ(gold, use);
    stage.Advance(0.55s);
    ASSERT_EQ(gold, use + 1);
    stage.Advance(2.3s);
  }
  EXPECT_EQ(gold, 30);
}

}  // namespace
}  // namespace fathom
