/*
 * Schedules noted calls and tweens on an owner, lets stage time pass and reads the order in which
 * they ran. Each action appends its letter to `done`, and whatever waits is tied to the owner's
 * life.
 */
#include <gtest/gtest.h>

#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/tween/Tween.h"
#include "support/Stage.h"

namespace fathom {
namespace {

using namespace UT_Helper;

class Delays : public testing::Test {
 protected:
  Action Note(char name) {
    return [this, name] { done += name; };
  }

  Stage stage;
  Ref<Object> owner = Object::Create("Owner");
  std::string done;
};

TEST_F(Delays, ACallRunsAtOnceOrWaitsUnlessItsOwnerDies) {
  EXPECT_FALSE(SequenceSingleOP(owner, Note('A'), 0).IsAlive());
  SequenceSingleOP(owner, Note('B'), 0.2f);
  SequenceSingleOP(owner, Note('C'), 0.5f);
  // A missing action is accepted and must do no harm when its time comes.
  SequenceSingleOP(owner, nullptr, 0.1f);
  EXPECT_EQ(done, "A");

  stage.Advance(0.3s);
  // At 0.3 s B has run and C, due at 0.5 s, is still waiting; it goes with the owner.
  owner->Destroy();
  stage.Advance(1s);

  EXPECT_EQ(done, "AB");
}

TEST_F(Delays, TwoDelaysAddUpButAnActionWithoutOneGoesFirst) {
  // B has no delay and runs at once, ahead of A. D waits for C's delay and its own, 0.6 + 0.5 =
  // 1.1 s.
  SequenceTwoOP(owner, Note('A'), 0.5f, Note('B'), 0);
  SequenceTwoOP(owner, Note('C'), 0.6f, Note('D'), 0.5f);
  EXPECT_EQ(done, "B");

  stage.Advance(1s);
  EXPECT_EQ(done, "BAC");
  stage.Advance(0.2s);
  EXPECT_EQ(done, "BACD");
}

TEST_F(Delays, TweensPlayInTurnWithTheirGaps) {
  // Each tween takes 0.2 s and each gap 0.4 s: the second ends at 0.8 s and the call comes at 1.2
  // s. The move below waits 0.5 s, so after 1 s it is halfway.
  SequenceForScall(owner, Tween::Scale(*owner, 2.0f, 0.2f), 0.4f, Tween::Scale(*owner, 3.0f, 0.2f), 0.4f, Note('A'));
  TweenMovePostion(owner, {10, 0, 0}, 1, 0.5f);

  stage.Advance(0.4s);
  EXPECT_EQ(owner->LocalScale().x, 2);
  stage.Advance(0.6s);
  EXPECT_EQ(owner->LocalScale().x, 3);
  EXPECT_NEAR(owner->Position().x, 5, 0.4);
  EXPECT_EQ(done, "");
  stage.Advance(0.3s);
  EXPECT_EQ(done, "A");
}

}  // namespace
}  // namespace fathom
