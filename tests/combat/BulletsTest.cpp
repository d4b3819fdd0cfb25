/*
 * Fires bullets in a small scene and checks where they fly, what they hit and when they return to
 * the pool. The Range fixture writes its templates from field strings, so each test states only
 * the settings it is about. Bullets that the gun launches, scattered ones included, are collected
 * in `fired` through a callback, and hit events in `hits`. Distances follow from 10 units a
 * second, so most expected places can be worked out by hand. Several tests depend on a spent
 * bullet coming back as the same object.
 */
#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "app/events/CombatEvents.h"
#include "combat/bullets/BulletCreaterCommon.h"
#include "combat/bullets/BulletTargetCommon.h"
#include "combat/bullets/BulletsManager.h"
#include "combat/guns/GunBase.h"
#include "platform/scene/Tags.h"
#include "support/DummyFish.h"
#include "support/Heard.h"
#include "support/Near.h"

namespace fathom {
namespace {

// Registers the tag during static initialization, before a test's content can use it; the variable
// exists just for that effect.
[[maybe_unused]] const bool kTagged = Tags::Add({"Shield"});

/// A firing range: a gun at the origin that aims along +x, and bullets that fly 10 units a second for 3 s.
class Range : public testing::Test {
 protected:
  /// `bullet` holds fields of the template "shot", and `gun` of the gun. The template "shard" is a plain bullet.
  void Open(std::string_view bullet, std::string_view gun = {}) {
    stage.Write("templates/shard", R"(
      active: false
      components:
        BulletsBaseBasedOnManagerOnUpdate:
          fFlySpeedAbs: 10
          CanisterShotType: shard
          kTargetLayers: [BulletTargets]
          kTargetEffectForLayers: [""]
          kTargetSoundOnHitForLayers: [""]
          kObstaclesLayers: [Obstacles]
          kTargetEffectForObstaclesLayers: [""]
          kTargetSoundOnHitForObstaclesLayers: [""])");
    // The shot inherits all fields of the shard and replaces only those a test passes in.
    stage.Write(
        "templates/shot",
        fmt::format("{{base: templates/shard, components: {{BulletsBaseBasedOnManagerOnUpdate: {{{}}}}}}}", bullet));
    stage.Write("templates/gun", R"(
      components:
        GunBase:
          kBulletSrc: [templates/shot, templates/shard]
          iUseBulletSrcIndex: 0
          kBaseBulletStartPos: [.]
          kDstDirCaculatePos: [Aim]
          bForbidenShootBulletYDir: false
      children: {Aim: {position: [1, 0, 0]}, High: {position: [0, 1, 0]}, HighAim: {position: [1, 1, 0]}})");
    stage.Play(fmt::format(R"(
      App:
        tag: AppSection
        components: {{ClientApp: {{bReallyChargeTimeScallChange: true}}, VarunelSDKContents: {{bUseThis: false}}, Animator: {{}}}}
      Bullets:
        components:
          BulletsManager:
            {{bUsePoolObject: true, templates: [templates/shot, templates/shard], iCap: 1,
              iEverySrcObjCloneSafeCap: 1, kBulletGBFatherSection: .}}
      Gun: {{base: templates/gun, components: {{GunBase: {{{}}}}}}})",
                           gun));
    // Set after Play, since the gun has to exist. Recording here is how tests get hold of
    // scattered bullets, which no call returns to them.
    Gun().Func2TellUserTriggeredSingleBullet = [this](Ref<BulletsBase> made) {
      fired.push_back(made);
      return true;
    };
  }

  GunBase& Gun() { return stage.Get<GunBase>("Gun"); }
  BulletsBase& Fire() {
    EXPECT_TRUE(Gun().ShootOnce(true));
    return *fired.back();
  }
  // `more` goes into the YAML as further fields, so replacing the default also drops the layer
  // that makes the ball a target.
  Ref<Object> Ball(Vec3 at, std::string_view more = "layer: BulletTargets") {
    return stage.Spawn(
        fmt::format("{{position: [{}, {}, {}], components: {{SphereCollider: {{}}}}, {}}}", at.x, at.y, at.z, more));
  }
  std::vector<int> Struck() const {
    std::vector<int> sids;
    for (const E_BulletHitTarget& hit : hits) sids.push_back(hit.iTargetBaseObjLocalSID);
    return sids;
  }

  Stage stage;
  Heard<E_BulletHitTarget> hits;
  std::vector<Ref<BulletsBase>> fired;
};

TEST_F(Range, ABulletFollowsThePathOfItsTemplate) {
  // With t = 1, the parabola gives -2 + 6 + 1 = 5, the vibration sin 90° = 1, and gravity 8 - 9.81
  // / 2, about 3.1. A speed of 5000 is held to 1200.
  const std::pair<const char*, Vec3> afterOneSecond[] = {
      {"", {10, 0, 0}},
      {"fFlySpeedAbs: 5000", {1200, 0, 0}},
      {"bUseParabolicPart: true, fA: -2, fB: 6, fC: 1", {10, 5, 0}},
      {"bUseBulletPeriodicVibration: true, kPeriodicVibrationDir: [0, 1, 0], fSpeedBulletPeriodicVibration: 90",
       {10, 1, 0}},
      {"bUseBulletPeriodicVibration: true, kPeriodicVibrationDir: [0, 1, 0], bRotateAroundSelfAix: true", {10, 0, 0}},
      {"bUseGravityPart: true, fYSpeedForGravityPart: 8", {10, 3.1f, 0}},
      {"bUseDestArrivedAtOnce: true", {0, 0, 0}}};
  for (const auto& [fields, place] : afterOneSecond) {
    stage.Restart();
    Open(fields);
    const BulletsBase& bullet = Fire();
    stage.Advance(1s);
    EXPECT_THAT(bullet.MyLogicPos(), Near(place, 0.2f)) << fields;
    // Makes 3.1 s in all, just past the life of 3 s.
    stage.Advance(2.1s);
    EXPECT_TRUE(bullet.InPool()) << fields;
  }
}

TEST_F(Range, PiercingEndsWithTheHPAtAStoppingTagOrAtAWall) {
  // This ball stands at x = 4 between those at 2, 6 and 8. With 3 HP the bullet is spent on 2, 4
  // and 6. The Shield is hit but ends the flight, leaving two hits, and the wall isn't a target,
  // leaving only the ball at 2.
  const std::pair<const char*, size_t> hitsWithThisSecond[] = {
      {"layer: BulletTargets", 3}, {"layer: BulletTargets, tag: Shield", 2}, {"layer: Obstacles", 1}};
  Open("bMyUsingHPIni: true, fMyHP: 3, kStopTheBulletTags: [Shield]");
  for (const float x : {2.0f, 6.0f, 8.0f}) Ball({x, 0, 0});
  for (const auto& [second, count] : hitsWithThisSecond) {
    const Ref<Object> ball = Ball({4, 0, 0}, second);
    hits.clear();
    const BulletsBase& bullet = Fire();
    stage.Advance(1s);
    EXPECT_EQ(hits.size(), count) << second;
    EXPECT_TRUE(bullet.InPool()) << second;
    // Clears the place at x = 4 for the next case.
    ball->SetActive(false);
  }
}

TEST_F(Range, ExtraRaysFindWhatTheForwardRayMisses) {
  // The ball one unit to the side lies clear of the forward ray. The first direction flag finds it
  // at y = 1 and the third at z = 1, while the other three together miss the one at y = 1.
  const struct {
    const char* fields;
    Vec3 ball;
    size_t hits;
  } cases[] = {{"", {4, 1, 0}, 0},
               {"bUseVolumeOfCollision: true, bUseVolumeOfCollisionDirection: [1, 0, 0, 0]", {4, 1, 0}, 1},
               {"bUseVolumeOfCollision: true, bUseVolumeOfCollisionDirection: [0, 1, 1, 1]", {4, 1, 0}, 0},
               {"bUseVolumeOfCollision: true, bUseVolumeOfCollisionDirection: [0, 0, 1, 0]", {4, 0, 1}, 1},
               {"", {0, 0, 0}, 0},  // a ray misses what it starts in
               {"bUseOPSiteCheck: true", {0, 0, 0}, 1}};
  for (const auto& [fields, ball, count] : cases) {
    stage.Restart();
    Open(fields);
    // A new listener for each case, so its count starts at zero.
    const Heard<E_BulletHitTarget> heard;
    Ball(ball);
    Fire();
    stage.Advance(1s);
    EXPECT_EQ(heard.size(), count) << fields;
  }
}

TEST_F(Range, AHitScattersUnlessItStopsTheBullet) {
  Open("bUseCanisterShot: true, CanisterShotNum: 2, CanisterShotNumScatteringAngle: 30, kStopTheBulletTags: [Shield]");
  for (const auto& [fields, shards] :
       {std::pair{"layer: BulletTargets, tag: Shield", 0}, {"layer: BulletTargets", 2}}) {
    const Ref<Object> ball = Ball({4, 0, 0}, fields);
    const BulletsBase& parent = Fire();
    // Drops the parent from the list, so that what it holds afterwards are the shards.
    fired.clear();
    ASSERT_TRUE(stage.AdvanceUntil([&] { return parent.InPool(); }, 1s));
    EXPECT_EQ(fired.size(), shards) << fields;
    // A shard within 30 degrees of +x has an x component of at least cos 30°, about 0.87.
    for (const Ref<BulletsBase>& shard : fired) EXPECT_GE(shard->FlyDir.x, std::cos(30 * kRadiansPerDegree));
    ball->SetActive(false);
  }
}

TEST_F(Range, ABulletLocksOnAndForgetsATargetThatLeavesPlay) {
  Open("automaticAcquisitionLockTarget: true");
  const Ref<Object> target = Ball({0, 8, 0});
  Gun().FunctionSearchChainEnemy = [&](auto&&...) { return target; };
  Fire();
  stage.Advance(2.5s);
  EXPECT_EQ(Struck(), std::vector{target->Id()});

  const BulletsBase& second = Fire();
  stage.Advance(0.5s);
  // Switched off before it is moved, so the bullet gets no chance to follow it down. Had the lock
  // survived, the bullet would turn towards y = -50 instead of flying on upwards.
  target->SetActive(false);
  target->SetPosition({0, -50, 0});
  stage.Advance(1s);
  EXPECT_GT(second.FlyDir.y, 0.9f);
}

TEST_F(Range, AChainTurnsToTheNextEnemyAsOftenAsAllowed) {
  Open("bMyUsingHPIni: true, fMyHP: 9, bUseChainMode: true, iMaxChianNum: 1");
  const std::vector balls{Ball({4, 0, 0}), Ball({4, 0, 5}), Ball({-3, 0, 5})};
  // Answers with the ball whose index is the number of hits so far, so after the first hit the
  // next enemy is ball 1. Only one turn is allowed, so ball 2 stays unhit although the bullet has
  // HP left.
  Gun().FunctionSearchChainEnemy = [&](auto&&...) { return balls.at(hits.size()); };
  Fire();
  stage.Advance(3s);
  EXPECT_EQ(Struck(), (std::vector{balls[0]->Id(), balls[1]->Id()}));
}

TEST_F(Range, ScatterStartsWhereItsParentEndedEvenIfThatIsFlyingAgain) {
  Open(
      "fLifeTimeIni: 0.5, bUseDieCanisterShot: true, CanisterShotNum: 3, bDuringTheCampaignUseCanisterShot: true, "
      "DuringTheCampaignCanisterShot: 0.44");
  BulletsBase& parent = Fire();
  ASSERT_TRUE(stage.AdvanceUntil([&] { return parent.InPool(); }));
  // Copied, because the next Fire adds to `fired`; the first entry is the parent.
  const std::vector shards(fired.begin() + 1, fired.end());
  ASSERT_EQ(shards.size(), 4) << "one of the sweep, and a burst";
  // The parent has to be in flight again from the origin, or the check below couldn't tell its old
  // end from its new place.
  ASSERT_EQ(&Fire(), &parent);

  stage.Advance(0.3s);
  for (const Ref<BulletsBase>& shard : shards) {
    EXPECT_GT(shard->TimeUseTotal, 0.1f);
    EXPECT_EQ(shard->FlyDir.y, 0);
    // Traces each shard back along its path to its start. The parent flew 0.5 s at 10 units a
    // second, so that has to be (5, 0, 0) for delayed shards too.
    EXPECT_THAT(shard->MyLogicPos() - shard->FlyDir * 10.0f * shard->TimeUseTotal, Near({5, 0, 0}, 0.2f));
  }
}

TEST_F(Range, AReusedBulletKeepsNothingOfItsGunAndIsLaunchedAgain) {
  Open(
      "fLifeTimeIni: 0.5, bUseGravityPart: true, fYSpeedForGravityPart: 8, bUseDieCanisterShot: true, CanisterShotNum: "
      "1");
  BulletsBase& bullet = Fire();
  EXPECT_EQ(bullet.MyGunFather(), &Gun());
  stage.Advance(1s);

  // Launched through the manager and not the gun, so the same object now has no gun to scatter
  // through.
  ASSERT_EQ(BulletsManager::CreateSingleBulletsBase("shot", {0, 20, 0}, kRight), &bullet);
  fired.clear();
  EXPECT_FALSE(bullet.MyGunFather());
  stage.Advance(0.4s);
  // The fall starts afresh: 20 + 8 × 0.4 - 9.81 × 0.16 / 2 is about 22.4.
  EXPECT_THAT(bullet.MyLogicPos(), Near({4, 22.4f, 0}, 0.2f));
  stage.Advance(0.5s);
  EXPECT_TRUE(fired.empty()) << "it scattered through its last life's gun";
}

TEST_F(Range, ABulletKeepsTheTimeScaleOfItsBirthUnlessThatWasAPause) {
  Open("");
  ClientApp& app = *ClientApp::kInstance();
  const int slow = app.AddTimeScale<cSystemTimeScaleByUnit>(0.5f, 9);
  // Born at half speed, it covers 5 units in a second even though the scale is removed at once.
  // The one born during the pause would never move if it kept that scale, so it flies at full
  // speed.
  const Ref<BulletsBase> bornSlow = BulletsManager::CreateSingleBulletsBase("shot", Vec3(0), kRight);
  app.RemoveTimeScale(slow);
  app.PauseGame();
  const Ref<BulletsBase> bornPaused = BulletsManager::CreateSingleBulletsBase("shot", Vec3(0), kRight);
  app.ResumeGame();

  stage.Advance(1s);
  EXPECT_NEAR(bornSlow->MyLogicPos().x, 5, 0.2f);
  EXPECT_NEAR(bornPaused->MyLogicPos().x, 10, 0.2f);
}

TEST_F(Range, TheLatestClearCountsAndALevelLoadClearsAtOnce) {
  Open("");
  const BulletsBase& bullet = Fire();
  // Replaced by the next request and not queued beside it. The bullet fired at 0.6 s is still
  // flying at 2.6 s, after the time when this request would have cleared it.
  EventManager::Call(E_RemoveAllUsingBullets{2});
  EventManager::Call(E_RemoveAllUsingBullets{0.5f});
  stage.Advance(0.4s);
  EXPECT_FALSE(bullet.InPool());
  stage.Advance(0.2s);
  EXPECT_TRUE(bullet.InPool());

  const BulletsBase& next = Fire();
  stage.Advance(2s);
  EXPECT_FALSE(next.InPool());
  EventManager::Call(E_BeforeCallLoadGameLevel{});
  // No time passes between the event and this check.
  EXPECT_TRUE(next.InPool());
}

TEST_F(Range, AVolleyWalksItsTemplatesAndStartPointsOneAfterAnother) {
  Open("",
       "iBulletsNumOnce: 3, differentKey: true, fEveryBulletDelayGenFlyTime: 0.2, "
       "kBaseBulletStartPos: [., High], kDstDirCaculatePos: [Aim, HighAim]");
  Fire();
  stage.Advance(1s);
  // The bullets leave at 0, 0.2 and 0.4 s and so have flown 10, 8 and 6 units. The start points
  // wrap round to the first for the third bullet, while its template stays at the last.
  const std::pair<const char*, Vec3> volley[] = {{"shot", {10, 0, 0}}, {"shard", {8, 1, 0}}, {"shard", {6, 0, 0}}};
  ASSERT_EQ(fired.size(), 3);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_TRUE(fired[k]->GetObject().Name().starts_with(volley[k].first));
    EXPECT_THAT(fired[k]->MyLogicPos(), Near(volley[k].second, 0.2f));
  }
  Fire();
  EXPECT_EQ(fired[3]->MyLogicPos().y, 1) << "the next volley goes on from the next point";
}

TEST_F(Range, AnAutomaticGunKeepsItsPaceAndNeverFiresItsLastRound) {
  // Shots fall at 0, 0.5 and 1 s, which makes three by 1.2 s. With a use age of 5 the gun stops
  // after the fourth, however long it waits.
  Open("", "bAutoShoot: true, fSpeedOfShoot: 0.5, fUseAge: 5");
  stage.Advance(1.2s);
  EXPECT_EQ(Gun().TotalShootTimes, 3);
  stage.Advance(3s);
  EXPECT_EQ(Gun().TotalShootTimes, 4);
}

TEST_F(Range, ABigBrotherTopsUpListedGunsEveryFewShots) {
  // Seven shots with a gift every third give two gifts, after shots 3 and 6, that add up to 6. An
  // interval of 0 turns the gifts off.
  for (const auto& [every, gift] : {std::pair{3, 6.0f}, {0, 0.0f}}) {
    stage.Restart();
    Open("", fmt::format("iTriggeredAfterMyShoottingTimes: {}, kMyBBGunIniIDLimit: [7]", every));
    const Ref<GunBase> listed = stage.Spawn("components: {GunBase: {iGunIniID: 7}}")->Find<GunBase>();
    const Ref<GunBase> other = stage.Spawn("components: {GunBase: {iGunIniID: 8}}")->Find<GunBase>();
    Gun().IAmBigBrother = true;
    Gun().SetMyBortherGuns({listed, other}, true);
    for (int shot = 0; shot < 7; ++shot) {
      Fire();
      stage.Step(3);
    }
    EXPECT_EQ(listed->UseAge(), 1000 + gift);
    EXPECT_EQ(other->UseAge(), 1000);
  }
}

TEST_F(Range, OnlyTheShotOfAFishInPlayBitesAndALethalOneSwallows) {
  Open("");
  const DummyFish victim(stage, {5, 0}, 150);
  Ball({5, 0, 0}, "layer: BulletTargets, name: HitBox")->SetParent(victim.root);
  stage.At("HitBox").Add<BulletTargetEnemy>();
  const Ref<Object> shooter = stage.Spawn(
      "{base: templates/dummy_fish, position: [-5, 0, 0], components: {BulletCreaterMain: {kBulletTarget: shot}}}");
  shooter->FindBelow<AnimatorHelper>()->MyCurrentState = victim->MyAniHelper()->MyCurrentState;
  const auto shoot = [&] { EXPECT_TRUE(shooter->Find<BulletCreaterMain>()->CreateSingleBullet(Vec3(0), kRight)); };

  Fire();
  stage.Advance(0.6s);
  shoot();
  // Switched off while its bullet is still in flight, so the hit arrives from a fish that has left
  // play.
  shooter->SetActive(false);
  stage.Advance(0.6s);
  // Both bullets did strike, so the unchanged HP isn't due to a miss.
  EXPECT_EQ(hits.size(), 2);
  EXPECT_EQ(victim.HP(), 150) << "neither a gun nor a recycled fish bites";

  shooter->SetActive(true);
  stage.Step();
  shoot();
  stage.Advance(0.6s);
  // One bite takes 100 of the 150 HP. The next exceeds the 50 left and swallows the fish.
  EXPECT_EQ(victim.HP(), 50);
  EXPECT_FALSE(victim.Swallowed());
  shoot();
  stage.Advance(0.6s);
  EXPECT_TRUE(victim.Swallowed());
}

}  // namespace
}  // namespace fathom
