/*
 * Checks how the game's camera moves, zooms, listens and stacks its overlays. The follow component
 * is tried alone on a bare stage; the other tests use a launched game, and mostly send events on
 * the bus and then measure the camera. Its local position and rotation are zero at rest, so
 * whatever an effect leaves behind shows up there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "app/events/ControlEvents.h"
#include "app/events/InterfaceEvents.h"
#include "app/events/MainRoleEvents.h"
#include "platform/audio/SoundListener.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraStack.h"
#include "support/Game.h"
#include "ui/cameras/CameraCharacterSpecial.h"
#include "ui/cameras/CameraEffectOfCenter.h"
#include "ui/cameras/CameraXYFollow.h"
#include "ui/cameras/MainCameraInitHelper.h"

namespace fathom {
namespace {

using testing::ElementsAre;

TEST(CameraFollow, LeadsTheFishAndKeepsItsPlaceOnScreenWhenZooming) {
  Stage stage;
  const Ref<Object> fish = stage.Spawn("{position: [10, 20, 0], rotation: [0, 90, 0]}");
  const Ref<Object> rig = stage.Spawn("components: {CameraXYFollow: {CameraOffset: [0, 2, 7]}}");
  CameraXYFollow& follow = *rig->Find<CameraXYFollow>();
  follow.TargetTransform = fish;
  follow.ActivatedSelf = true;
  const auto missAfterSettling = [&](Vec3 goal) {
    stage.Advance(12s);
    return Distance(rig->Position(), goal);
  };

  // The fish is at (10, 20), so the goal lies 2 towards the side it faces and 2 above it, at the
  // resting depth of -25.
  EXPECT_LT(missAfterSettling({12, 22, -25}), 0.01f);
  fish->SetRotation(FromEuler({0, -90, 0}));
  follow.ZoomTo(-30);
  // The turn moves the lead to the other side, 10 - 2 = 8. The height offset grows with the
  // distance, 2 * 30 / 25 = 2.4, which keeps the fish at the same height on screen.
  EXPECT_LT(missAfterSettling({8, 22.4f, -30}), 0.01f);
  follow.ResetZoom();
  EXPECT_LT(missAfterSettling({8, 22, -25}), 0.01f);
}

class Rig : public testing::Test {
 protected:
  Rig() { game.Launch(); }

  Camera& Eye() { return *ClientApp::kInstance()->kSceneMainCamera; }
  // Measured against the parent, so that a move of the whole rig doesn't count.
  float OffRest() { return Length(Eye().GetObject().LocalPosition()); }
  float TurnedBy() { return Angle(Eye().GetObject().LocalRotation(), Quat()); }

  Game game;
};

TEST_F(Rig, EveryShakeMovesTheCameraAndEvenOverlappingOnesEndAtRest) {
  // Neither of these may shake: one has its flag off, the other names no shake.
  EventManager::Call(E_CameraShake{CAMERA_SHAKE_TYPE::SHAKE_CAMERA_3, false});
  EventManager::Call(E_CameraShake{CAMERA_SHAKE_TYPE::SHAKE_NONE, true});
  game.Step(3);
  EXPECT_EQ(OffRest(), 0);

  for (int id = 0; id < 5; ++id) {
    EventManager::Call(E_CameraShake{CAMERA_SHAKE_TYPE(id), true});
    game.Step(3);
    // The sum catches a shake that only turns the camera as well as one that only moves it.
    EXPECT_GT(OffRest() + TurnedBy(), 0.01f) << id;
    // Sent three frames into the first shake of the same kind. If the second took the shaken pose
    // for its rest, the camera would end up displaced.
    EventManager::Call(E_CameraShake{CAMERA_SHAKE_TYPE(id), true});
    game.Advance(3s);
    EXPECT_LT(OffRest() + TurnedBy(), 0.001f) << id;
  }
}

TEST_F(Rig, ARankWithoutACloseUpBorrowsTheFirst) {
  CameraEffectOfCenter& effects = *CameraEffectOfCenter::kInstance();
  for (int realm = 2; realm <= 9; ++realm) EXPECT_EQ(effects.GetLvUpData(realm)->LV, realm);

  // No close-up is kept for 42, so the one for rank 2 is handed out instead.
  const LvForCameraShowTime& closeUp = *effects.GetLvUpData(42);
  EXPECT_EQ(closeUp.LV, 2);
  effects.ShowTime(closeUp);
  game.Advance(0.6s);
  // The close-up has arrived exactly at its place by 0.6 s, and is back at rest 2.6 s after its
  // start.
  EXPECT_EQ(Eye().GetObject().LocalPosition(), closeUp.pos);
  game.Advance(2s);
  EXPECT_EQ(OffRest(), 0);
}

TEST_F(Rig, TheViewWidensInARushThatDoesNotOutliveItsScene) {
  const float rest = Eye().FieldOfView();
  EventManager::Call(E_ManiPlayerEnterOrLeaveRush{true});
  game.Advance(1s);
  EXPECT_GT(Eye().FieldOfView(), rest + 5);

  // No event ends the rush, so the new scene itself has to bring the view back.
  game.StartRun();
  game.Advance(2s);
  EXPECT_NEAR(Eye().FieldOfView(), rest, 0.1f);
}

TEST_F(Rig, ListensOnlyWhileThereIsNoFishToDoIt) {
  const SoundListener& listener = *Eye().GetObject().Find<SoundListener>();
  EXPECT_TRUE(listener.IsEnabled());
  game.StartRun();
  EXPECT_FALSE(listener.IsEnabled());
  // False reports the death, and the listener must take over at once, without a frame in between.
  EventManager::Call(E_MainRoleFishReLiveOrDeath{false});
  EXPECT_TRUE(listener.IsEnabled());
}

TEST_F(Rig, TheKeeperRepairsTheStackAndCanLetTheInterfaceDrawByItself) {
  // A reference into the live stack: the assignment below really damages it, and the later checks
  // read what the keeper has made of it.
  std::vector<Ref<Camera>>& overlays = Eye().GetObject().Find<CameraStack>()->Overlays();
  const Ref<Camera> special = CameraCharacterSpecial::kInstance()->MyCamera;
  const Ref<Camera> interface = ClientApp::kInstance()->UICamera;
  EXPECT_FALSE(special->IsActiveAndEnabled());

  overlays = {interface};
  // Nothing tells the keeper about the damage, so it is given time to notice by itself. It must
  // also restore the order, with the special camera first although it is inactive.
  game.Advance(0.6s);
  EXPECT_THAT(overlays, ElementsAre(special, interface));

  Eye().GetObject().Find<MainCameraInitHelper>()->bAddUICamera2CameraStack = false;
  game.Advance(0.6s);
  EXPECT_THAT(overlays, ElementsAre(special));
  EXPECT_FALSE(interface->IsOverlay());
}

}  // namespace
}  // namespace fathom
