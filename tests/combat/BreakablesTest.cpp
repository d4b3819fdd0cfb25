/*
 * Rams a breakable piece with a fish at set speeds and intervals, counting the rams until it
 * breaks.
 */
#include <gtest/gtest.h>

#include "combat/obstacles/EDTargetBase.h"
#include "support/DummyFish.h"

namespace fathom {
namespace {

TEST(Breakables, OrdinaryRamsWearAPieceDownByCountOrBySpeed) {
  // Also the loop's limit, so it must exceed every real count.
  constexpr int kNever = 9;
  // A piece needs three counted rams at speed 8 or more. At 0.25 s apart, those at 0, 0.5 and 1 s
  // count, which makes five. Speed 24 breaks it at once, in either direction, unless
  // bOnlyAcceptForce2Break rules out ordinary rams.
  const struct {
    const char* fields;
    float speed;
    Seconds apart;
    int rams;
  } cases[] = {{"bOnlyAcceptForce2Break: true", 24, 0.5s, kNever},
               {"bOnlyAcceptForce2Break: false", 8, 0.5s, 3},
               {"bOnlyAcceptForce2Break: false", 8, 0.25s, 5},
               {"bOnlyAcceptForce2Break: false", 7.9f, 0.5s, kNever},
               {"bOnlyAcceptForce2Break: false, iMinCaculatedSwallowAbilityLimit: 11", 8, 0.5s, kNever},
               {"bOnlyAcceptForce2Break: false, iTotalHitNumRequired: 0", 8, 0.5s, 3},
               {"bOnlyAcceptForce2Break: false, iTotalHitNumRequired: 0", -24, 0.5s, 1}};
  Stage stage;
  const DummyFish fish(stage, {0, 0}, 100);
  for (const auto& [fields, speed, apart, expected] : cases) {
    const Ref<Object> piece = stage.Spawn(fmt::format("components: {{EDTargetBase: {{{}}}}}", fields));
    int rams = 0;
    for (; piece->IsActive() && rams < kNever; ++rams) {
      piece->Find<EDTargetBase>()->OnHitTriggered(speed, Vec3(0), &fish.Logic(), false);
      stage.Advance(apart);
    }
    EXPECT_EQ(rams, expected) << fields << " at speed " << speed;
  }
}

}  // namespace
}  // namespace fathom
