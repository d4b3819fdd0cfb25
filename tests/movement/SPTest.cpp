/*
 * Checks the energy that rushing uses up: its drain, its recovery after a rest, the unlimited
 * state and a changing maximum. The tests set up one spawned component, advance the stage and
 * compare `CurrentSP` before and after. The stage has to be declared ahead of `sp`, which is
 * spawned from it, and the constructor's step runs once both exist.
 */
#include <gtest/gtest.h>

#include "app/events/MainRoleEvents.h"
#include "movement/input/SPLogicBase.h"
#include "support/Stage.h"

namespace fathom {
namespace {

class RushEnergy : public testing::Test {
 protected:
  RushEnergy() { stage.Step(); }

  /// By how much SP changes in that time.
  float Change(Seconds time) {
    const float before = sp.CurrentSP();
    stage.Advance(time);
    return sp.CurrentSP() - before;
  }

  Stage stage;
  SPLogicBase& sp = *stage.Spawn("components: {SPLogicBase: {}}")->Find<SPLogicBase>();
};

TEST_F(RushEnergy, DrainsInUseAndComesBackAfterARest) {
  sp.OnInitSPValue(200, nullptr, [] { return 8.0f; });
  sp.SPConsumeFinnalChangeDltVal = 2;
  sp.SPConsumeFinnalChangeDltPer = 0.5f;
  sp.StartUseSP();
  // The flat change is added before the percentage: (8 + 2) x 1.5 = 15 a second, so 30 in two
  // seconds.
  EXPECT_NEAR(Change(2s), -30, 0.01f);

  sp.StopUseSP();
  EXPECT_EQ(Change(1s), 0);
  // The slack covers one frame of recovery, 10 / 60 = 0.17, as the rest may end a frame early or
  // late.
  EXPECT_NEAR(Change(1s), 10, 0.2f);
  stage.Advance(5s);
  EXPECT_EQ(sp.CurrentSP(), 200);
}

TEST_F(RushEnergy, UnlimitedFillsTheBarAndKeepsItFull) {
  sp.ChangeCurrentSP(-130);
  EXPECT_FALSE(sp.SPCanUse());
  sp.OpenUnlimitedSPState();
  sp.StartUseSP();
  stage.Advance(1s);
  EXPECT_EQ(sp.CurrentSP(), 100);
  sp.CloseUnlimitedSPState();
  // Use was started in the unlimited state and goes on after it closes, now at the default 5 a
  // second.
  EXPECT_NEAR(Change(1s), -5, 0.01f);
}

TEST_F(RushEnergy, StaysWithinAChangingMaximum) {
  std::vector<Vec2> announced;
  EventManager::Register<E_MainRoleMaxSPChange>(
      [&](const E_MainRoleMaxSPChange& event) { announced.emplace_back(event.CurrentSP, event.MaxSP); });
  sp.SetSPMaxValue(500, true, true);
  sp.SetSPMaxValue(150, false, true);
  sp.ChangeCurrentSP(-110);
  sp.SetSPMaxValue(100, false, true);
  sp.SetSPMaxValue(50, true, false);
  // 500 is cut to 300. Lowering the maximum to 150 takes the energy down with it, but 40 fits
  // under 100 and stays. The last change passes `false` for its final flag and is not announced.
  EXPECT_EQ(announced, (std::vector<Vec2>{{300, 300}, {150, 150}, {40, 100}}));
}

}  // namespace
}  // namespace fathom
