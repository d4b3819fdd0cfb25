/*
 * Places a fish inside zones built from authored text, lets simulated time pass and reads the
 * speed the fish was last given. The fixture owns one stage and one fish, so time, zones and the
 * fish's place carry over from step to step within a test. Tests vary the zone's component, switch
 * the zone or the fish off and on, and compare the push or the events heard.
 */
#include <gtest/gtest.h>

#include "app/events/ControlEvents.h"
#include "movement/zones/SpeedDetGenerater.h"
#include "movement/zones/SpeedDetGeneraterTargetBase.h"
#include "support/BareFish.h"
#include "support/Near.h"

namespace fathom {
namespace {

/// Zones reach from the origin 20 up and 2 to each side. The fish is held 3 above the origin.
class Zones : public testing::Test {
 protected:
  // A kinematic body isn't carried off by the push, so the fish stays in the zone and the push can
  // be read again and again.
  Zones() { fish.Get<RigidBody>().SetKinematic(true); }

  // Doubled braces come out as single ones, and the inner {} takes the component. The turn by 90
  // degrees points the box's long x side up, which is why pushes show up in y.
  Ref<Object> AddZone(std::string_view component) {
    return stage.Spawn(
        fmt::format("{{rotation: [0, 0, 90], components: {{{}}}, "
                    "children: {{Box: {{scale: [20, 4, 4], components: {{BoxCollider: {{}}}}}}}}}}",
                    component));
  }

  // Time adds up over calls: each one goes on from where the last stopped.
  Vec3 PushAfter(Seconds time) {
    stage.Advance(time);
    return fish.Get<RolePhyHelper>().LastSpeed();
  }

  Stage stage;
  BareFish fish{stage, {0, 3}, "components: {SpeedDetGeneraterTargetBase: {bBoardcastEvent: true}}"};
};

TEST_F(Zones, EachKindPushesAlongItsBoxByItsOwnFormula) {
  // The same three numbers give 13 in a box and 15 in a spring at the same place, so the two
  // formulas can't be swapped.
  const std::pair<const char*, float> cases[] = {
      {"SpeedDetGenerater_Box: {}", 4.5f},
      {"SpeedDetGenerater_Box: {kSpeeder_abc: [1, 2, 0]}", 13},
      {"SpeedDetGenerater_Spring: {kSpeeder_abc: [1, 2, 0], UseClock: false}", 15},
      {"SpeedDetGenerater_Box: {bSwitch: false}", 0}};
  for (const auto& [component, push] : cases) {
    const Ref<Object> zone = AddZone(component);
    EXPECT_THAT(PushAfter(0.5s), Near({0, push, 0})) << component;
    // All cases use the same place, so a zone left behind would still hold the fish in the next
    // one.
    zone->Destroy();
  }
}

TEST_F(Zones, ASpringRestsAndEruptsInTurn) {
  AddZone("SpeedDetGenerater_Spring: {}");
  // The checks fall at 2.9, 3.1, 7.9 and 8.1 seconds: a rest of about 3 seconds, then an eruption
  // of about 5.
  EXPECT_THAT(PushAfter(2.9s), Near({0, 0, 0}));
  EXPECT_THAT(PushAfter(0.2s), Near({0, 4.5f, 0}));
  EXPECT_THAT(PushAfter(4.8s), Near({0, 4.5f, 0}));
  EXPECT_THAT(PushAfter(0.2s), Near({0, 0, 0}));
}

TEST_F(Zones, AFishBackFromThePoolIsPushedAgainAndOnlyOnce) {
  AddZone("SpeedDetGenerater_Box: {}");
  // No time passes between hiding and showing. A zone that kept the old entry beside the new one
  // would push with 9 in the second life.
  for (int life = 0; life < 3; ++life) {
    EXPECT_THAT(PushAfter(0.5s), Near({0, 4.5f, 0}));
    fish.root->SetActive(false);
    fish.root->SetActive(true);
  }
}

TEST_F(Zones, ComingAndGoingIsAnnouncedButSwitchingOffIsNoExit) {
  std::string heard;
  EventManager::Register<E_EnterSpeedDetGenerater>([&](const auto&) { heard += "in "; });
  EventManager::Register<E_ExitSpeedDetGenerater>([&](const auto&) { heard += "out "; });
  auto& zone = *AddZone("SpeedDetGenerater_Box: {}")->Find<SpeedDetGeneraterBase>();

  // On gives "in", off gives nothing, on again gives a second "in". The single "out" comes from
  // moving the fish below the zone.
  for (const bool on : {true, false, true}) {
    zone.bSwitch = on;
    stage.Advance(1s);
  }
  fish.root->SetPosition({0, -1, 0});
  stage.Advance(1s);

  EXPECT_EQ(heard, "in in out ");
}

}  // namespace
}  // namespace fathom
