/*
 * Checks how a body's velocity is put together from its sources and what changes it on the way:
 * gravity, vetoes, speed units, locks, glides, auras and chargers. In the fixture the speed
 * controller and the inertia controller sit on one fish, and `RolePhyHelper` mixes what they
 * supply into one velocity. Tests mostly change a setting, step one frame and read the mixed
 * result. The fixture's fish has a speed but no direction, so it rests until a test gives it one.
 */
#include <gtest/gtest.h>

#include "app/events/AppEvents.h"
#include "app/events/ControlEvents.h"
#include "movement/speed/RolePhyHelper.h"
#include "movement/speed/SpeedChargerUnit.h"
#include "movement/speed/SpeedControllerEnemy.h"
#include "movement/speed/SpeedInertiaControllerBase.h"
#include "movement/speed/SpeedPluginsChargerManager.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace fathom {
namespace {

class Speed : public testing::Test {
 protected:
  Speed() {
    speed.SetActiveFlag(true);
    // The sign is dropped: the tests below count on a speed of 4.
    speed.SetMySpeedUse(-4);
  }

  int AddSource(Owner owner, Vec3 velocity) {
    int sid = 0;
    // The lambda holds its own copy of the velocity, because it is called on later frames, when
    // this function has long returned. `sid` is filled in by the call and is the handle for
    // removal.
    EXPECT_TRUE(mixer.AddSinglePSF(
        owner, [velocity] { return velocity; }, sid, "test"));
    return sid;
  }

  Vec3 NextVelocity() {
    stage.Step();
    return mixer.CurrentSpeed();
  }

  Stage stage;
  Ref<Object> fish = stage.Spawn(
      "components: {RigidBody: {gravity: false}, RolePhyHelper: {}, SpeedControllerEnemy: {}, "
      "SpeedInertiaControllerBase: {}}");
  RolePhyHelper& mixer = *fish->Find<RolePhyHelper>();
  SpeedControllerEnemy& speed = *fish->Find<SpeedControllerEnemy>();
  SpeedInertiaControllerBase& inertia = *fish->Find<SpeedInertiaControllerBase>();
};

TEST_F(Speed, SourcesAddUpUntilTheyAreRemovedOrTheirOwnerDies) {
  const Ref<Object> bomb = Object::Create("Bomb");
  const int first = AddSource(fish, {1, 2, 0});
  AddSource(bomb, {10, 0, 0});
  EXPECT_THAT(NextVelocity(), Near({11, 2, 0}));

  bomb->Destroy();
  // This extra step gives the mixer a frame to notice that the owner is gone, before the sum is
  // read.
  stage.Step();
  EXPECT_THAT(NextVelocity(), Near({1, 2, 0}));

  mixer.RemoveSinglePSFBySID(first);
  EXPECT_THAT(NextVelocity(), Near({0, 0, 0}));
}

TEST_F(Speed, UnderGravityOnlyPhysicsDecidesTheFallAndItIsLimited) {
  AddSource(fish, {1, 50, 0});
  mixer.SetGravityEnable(true);
  stage.Advance(3s);
  // The source's 50 upwards is ignored, but its 1 to the side still counts. Three seconds of free
  // fall at 9.81 would reach about 29, so -15 shows the limit at work.
  EXPECT_THAT(mixer.CurrentSpeed(), Near({1, -15, 0}, 0.2f));
}

TEST_F(Speed, LockedGravityStaysAsItIs) {
  auto& locked =
      *stage.Spawn("components: {RigidBody: {}, RolePhyHelper: {kLockGravity: [1, 0]}}")->Find<RolePhyHelper>();
  locked.SetGravityEnable(true);
  EXPECT_FALSE(locked.CurrentUsingGravity());
}

TEST_F(Speed, TheVetoHoldsTheBodyStill) {
  Vec3 wanted = kRight;
  AddSource(fish, {3, 0, 0});
  mixer.bChargeHandleFunGetIfInvalidOfSetMySpeed = true;
  // `wanted` is captured by reference, so the later assignment changes what the veto is asked
  // about. The source keeps pushing right throughout, which shows that the checked direction
  // decides and not the velocity.
  mixer.FunGetDir2Check = [&] { return Pair<bool, Vec3>(true, wanted); };
  mixer.FunGetIfInvalidOfSetMySpeed = [](Vec3 direction) { return direction.y < 0; };
  EXPECT_THAT(NextVelocity(), Near({3, 0, 0}));

  wanted = -kUp;
  EXPECT_THAT(NextVelocity(), Near({0, 0, 0}));
}

TEST_F(Speed, UnitsCombineAndNeverReverseTheFish) {
  struct Case {
    std::vector<float> additive, factors;
    float expected;
  };
  // Additive units are summed onto 1 and the factors multiply the result: 4 x (1 + 0.5 + 0.25) x 2
  // x 3 = 42. The sum is held at 0 before the factors apply, or -2 with a factor of -1 would come
  // out as 4 again.
  const Case cases[] = {{{}, {}, 4}, {{1}, {0.1f}, 0.8f}, {{0.5f, 0.25f}, {2, 3}, 42}, {{-2}, {}, 0}, {{-2}, {-1}, 0}};
  speed.SetMyDirdUse({0.3f, 0, 0});
  for (const Case& c : cases) {
    // A life of 0.02 s outlasts one frame of 1/60 s but not two.
    for (const float per : c.additive) speed.AddSingleSpeedPerAddjustmentUnit(per, 0.02f, true);
    for (const float per : c.factors) speed.AddSingleSpeedPerAddjustmentUnit(per, 0.02f, false);
    EXPECT_THAT(NextVelocity(), Near({c.expected, 0, 0}));
    EXPECT_THAT(NextVelocity(), Near({4, 0, 0})) << "the units have run out";
  }
}

TEST_F(Speed, AMaskKeepsTheSpeedAndAMuteLosesIt) {
  speed.SetMyDirdUse({3, 4, 0});
  speed.bMuteYDirSpeed = true;
  // The direction is normalised to (0.6, 0.8) first, and muting then takes y away: 4 x 0.6 = 2.4.
  // The mask below works before the normalising, so the full 4 goes to x.
  EXPECT_THAT(NextVelocity(), Near({2.4f, 0, 0}));

  speed.kMyCouldMoveDirMask = {1, 0, 1};
  EXPECT_THAT(NextVelocity(), Near({4, 0, 0}));
}

TEST_F(Speed, ALockClosesOnItsEndAndLeavesTheSpeedThere) {
  speed.SetMyDirdUse(kRight);
  // The end is taken as 10, without its sign, and half of the gap closes in a frame: 2, 6, 8. The
  // 0.04 s are over by the third frame, so the speed stays at 8 and does not return to 4.
  speed.ActivateSpeedValueLockLerp(2, -10, 0.04f, 0.5f);
  for (const float expected : {6, 8, 8}) EXPECT_THAT(NextVelocity(), Near({expected, 0, 0}));
  EXPECT_FALSE(speed.InSpeedValueLockLerp());
}

TEST_F(Speed, ARoleThatMovesItsOwnPositionIgnoresUnits) {
  const Ref<Object> drifter =
      stage.Spawn("components: {SpeedControllerBase: {bUseSelfSpeedPostionControlNotRigibody: true}}");
  auto& own = *drifter->Find<SpeedControllerBase>();
  own.SetActiveFlag(true);
  own.SetMySpeedUse(3);
  own.SetMyDirdUse(kUp);
  own.AddSingleSpeedPerAddjustmentUnit(1, SpeedControllerBase::kUntilRemoved, true);
  stage.Step(60);
  // 3 a second for 60 frames gives 3. The added unit would have doubled that.
  EXPECT_THAT(drifter->Position(), Near({0, 3, 0}));
}

TEST_F(Speed, TheLastSpeedOutlastsTheStickBriefly) {
  speed.SetMyDirdUse(kUp);
  stage.Step();
  speed.SetMyDirdUse(Vec3(0));
  EXPECT_THAT(NextVelocity(), Near({0, 0, 0}));

  speed.SetActiveFlag(false);
  stage.Advance(0.1s);
  // The mixed velocity drops to 0 at once, but the remembered one survives about 0.12 s without a
  // direction and is gone by about 0.17 s.
  EXPECT_THAT(speed.LastSpeedUsed(), Near({0, 4, 0}));
  stage.Advance(0.05s);
  EXPECT_THAT(speed.LastSpeedUsed(), Near({0, 0, 0}));
}

TEST_F(Speed, AGlideDecaysByTheFrameAndRestartsUnderItsID) {
  inertia.ActivateInertiaController(7, {99, 0, 0}, 1.125f, 0.035f);
  inertia.ActivateInertiaController(7, {10, 0, 0}, 1.125f, 0.035f);
  stage.Step(60, 1ms);
  // The decay goes by frames and not by time: 10 x (1 - 0.035)^60 = 1.179, although the 60 frames
  // take just 0.06 s. The 99 leaves no trace, because the second call under ID 7 replaced it.
  EXPECT_THAT(mixer.CurrentSpeed(), Near({1.179f, 0, 0}));

  stage.Advance(1.1s);
  EXPECT_EQ(mixer.CurrentSpeed(), Vec3(0));
}

TEST_F(Speed, AurasAddUpByBuffAndEndWithTimeOrDistance) {
  int announced = 0;
  // This adds up the enemies named in the events, not the events.
  EventManager::Register<E_SpeedDebuffFromMain>([&](const auto& event) { announced += event.kEnemy.size(); });
  const Ref<Object> sender = Object::Create("Sender");
  const auto pulse = [&](int buff, float delta, float seconds) {
    SpeedControllerEnemy::SRefreshNewSpeedAddedByAddjust(buff, 5, delta, sender, seconds);
    stage.Step();
  };

  pulse(1, -0.5f, 0.5f);
  pulse(1, -0.9f, 9);
  pulse(2, -0.25f, 0.5f);
  // The second pulse of buff 1 does not stack or change the strength: 4 x (1 - 0.5 - 0.25) = 1. It
  // isn't announced either.
  EXPECT_FLOAT_EQ(speed.MySpeedUse(), 1);
  EXPECT_EQ(announced, 2);

  stage.Advance(1s);
  // Buff 2 has run out, but the repeated pulse stretched buff 1 to 9 s, so 4 x 0.5 = 2 remains.
  EXPECT_FLOAT_EQ(speed.MySpeedUse(), 2);

  // At 6 the sender is outside its radius of 5, which ends buff 1 early and keeps buff 3 from
  // landing.
  sender->SetPosition({6, 0, 0});
  pulse(3, -0.5f, 9);
  EXPECT_FLOAT_EQ(speed.MySpeedUse(), 4);
}

TEST_F(Speed, BulletTimeAndThePausePutOffAChargersEnd) {
  auto& chargers =
      *stage.Spawn("components: {PublicConst: {}, SpeedPluginsChargerManager: {}}")->Find<SpeedPluginsChargerManager>();
  const auto charger =
      SpeedChargerUnitConstant::GenerateSingleSpeedChargerUnitConstant(0, 2, {3, 0, 0}, 0.25f, 0, true);
  const int sid = chargers.AddSpeedChargerUnitBase(charger);
  // Adding the same charger again is refused with the ID 0.
  EXPECT_EQ(chargers.AddSpeedChargerUnitBase(charger), 0);
  bool any = false;

  EXPECT_THAT(chargers.OnUpdateMyContents(0.1f, 0.1f, any), Near({0.2f, 0, 0}));
  EventManager::Call(E_BulletTimeTriggered{true});
  // Bullet time cuts the move from 2 x 0.1 = 0.2 to 0.03, which is 15 percent.
  EXPECT_THAT(chargers.OnUpdateMyContents(0.2f, 0.1f, any), Near({0.03f, 0, 0}));
  EventManager::Call(E_GamePauseResume{true});
  EXPECT_THAT(chargers.OnUpdateMyContents(0.3f, 0.1f, any), Near({0, 0, 0}));

  // The slow 0.1 s puts the end off by 0.085 and the paused 0.1 s by all of it: 0.25 + 0.085 + 0.1
  // = 0.435. So 0.43 is still valid and 0.44 is not.
  EXPECT_TRUE(charger->IfValid(0.43f));
  chargers.OnUpdateMyContents(0.44f, 0.1f, any);
  EXPECT_EQ(chargers.GetSpeedChargerUnitByID(sid), nullptr);
}

}  // namespace
}  // namespace fathom
