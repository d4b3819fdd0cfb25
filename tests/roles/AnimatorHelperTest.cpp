/*
 * Checks the helper that drives a model's animator: combining speed changes, setting parameters
 * from code or from the text in clip events, and swapping the animator's graph. The fixture writes
 * two small graphs and a model that may play both, then moves stage time on so that transitions,
 * clip events and eased values take effect. A second group of tests builds models from graphs with
 * mistakes and compares the whole error message, including file and line.
 */
#include <gtest/gtest.h>

#include "movement/states/RoleStateBehaviourBase.h"
#include "platform/animation/Animator.h"
#include "roles/animation/AnimatorHelper.h"
#include "support/Stage.h"

namespace fathom {
namespace {

class AnimatorHelping : public testing::Test {
 protected:
  AnimatorHelping() {
    // Triggering Go leads from REST to CALL, whose clip sets one float, one int and one bool at
    // 0.1. The number after the dollar sign is the value, and for a bool 2 counts as true.
    stage.Write("animators/calm", R"(
      parameters: {EatKind: float, Count: int, Over: bool, Go: trigger}
      states:
        REST:
          behaviours: {RoleStateBehaviourBase: {kMyStateName: REST}}
          transitions: {CALL: Go}
        CALL:
          clip:
            length: 1
            events:
              - {at: 0.1, call: AE_ChangeAPs_f, with: EatKind$0.5}
              - {at: 0.1, call: AE_ChangeAPs_i, with: Count$-3}
              - {at: 0.1, call: AE_ChangeAPs_b, with: Over$2})");
    stage.Write("animators/wild", "states: {RAGE: {behaviours: {RoleStateBehaviourBase: {kMyStateName: RAGE}}}}");
    stage.Play(R"(
      Model:
        components:
          AnimatorHelper: {kAllCouldUseAnimatorController: [animators/calm, animators/wild]}
          Animator: {graph: animators/calm, speed: 2})");
  }

  AnimatorHelper& Helper() const { return stage.Get<AnimatorHelper>("Model"); }
  float Speed() const { return Helper().MyAnimator()->Speed(); }

  Stage stage;
};

TEST_F(AnimatorHelping, SpeedUnitsCombineOnTopOfTheAuthoredSpeed) {
  const int factor = Helper().AddSingleAnimatorSpeedOverlapUnit(1.5f, true);
  Helper().AddSingleAnimatorSpeedOverlapUnit(-0.4f, false);
  // Added units are summed with the authored speed before the factors multiply it: (2 - 0.4) * 1.5
  // = 2.4. Without the factor, 1.6 is left.
  EXPECT_FLOAT_EQ(Speed(), 2.4f);
  Helper().RemoveSingleAnimatorSpeedOverlapUnit(factor);
  EXPECT_FLOAT_EQ(Speed(), 1.6f);
  // A factor of zero doesn't freeze the animator; it acts as 0.01, which gives 1.6 * 0.01 = 0.016.
  // Removing all units leaves that speed in force until ResetAnimatorSpeed brings back the
  // authored 2.
  Helper().AddSingleAnimatorSpeedOverlapUnit(0, true);
  Helper().RemoveAllAnimatorSpeedOverlapUnit();
  EXPECT_FLOAT_EQ(Speed(), 0.016f);
  Helper().ResetAnimatorSpeed();
  EXPECT_EQ(Speed(), 2);
}

TEST_F(AnimatorHelping, AFloatCanBeEasedToItsValue) {
  Helper().SetAnimatorStateParemeter_f("EatKind", 1, 0.2f);
  stage.Advance(0.1s);
  // Halfway through the 0.2 s the value need only be clearly between start and end, from 0.3 to
  // 0.9, so the shape of the easing is left open. Once the time is up it must be exactly 1.
  EXPECT_NEAR(Helper().GetAnimatorStateParemeter_f("EatKind"), 0.6f, 0.3f);
  stage.Advance(0.15s);
  EXPECT_EQ(Helper().GetAnimatorStateParemeter_f("EatKind"), 1);
}

TEST_F(AnimatorHelping, ClipsSetParametersByText) {
  Helper().AE_ChangeAPs_t("Go");
  stage.Advance(0.2s);
  EXPECT_EQ(Helper().GetAnimatorStateParemeter_f("EatKind"), 0.5f);
  EXPECT_TRUE(Helper().GetAnimatorStateParemeter_b("Over"));

  // Each malformed text logs two errors, one with a number for the kind of mistake and one naming
  // the operation. Both are taken from the log here, one of each per call.
  for (const auto& [text, mistake] : {std::pair{"", 1}, {"Count$1$2", 2}, {"Count$", 4}, {"Count$many", 5}}) {
    Helper().AE_ChangeAPs_i(text);
    EXPECT_EQ(stage.log.TakeErrors(fmt::format("PauseAE_ChangeAPs_iInP 错误{}~", mistake)), 1) << text;
    EXPECT_EQ(stage.log.TakeErrors("AE_ChangeAPs_i 1"), 1);
  }
  // The text that isn't a number logs a further error that contains it; this takes it off the log
  // without checking the count.
  stage.log.TakeErrors("many");
  // The clip set -3 earlier, so the value also proves that none of the malformed texts changed the
  // parameter.
  EXPECT_EQ(Helper().GetAnimatorStateParemeter_i("Count"), -3);
}

TEST_F(AnimatorHelping, SwappingTheGraphSwapsTheBehaviours) {
  // Two graphs are listed, so the valid indexes are 0 and 1. An index on either side is refused
  // with a logged error and the current graph stays.
  EXPECT_FALSE(Helper().ChangeRuntimeAnimatorController(-1));
  EXPECT_FALSE(Helper().ChangeRuntimeAnimatorController(2));
  EXPECT_EQ(stage.log.TakeErrors("找不到目的ANIMATORCONTROLLER"), 2);

  // The Ref shows whether the behaviour object itself survives. Choosing index 0, the graph
  // already playing, succeeds but must keep the same object, while index 1 replaces the behaviours
  // with those of the other graph.
  const Ref<RoleStateBehaviourBase> rest = Helper().FindRoleStateBehaviourBaseByName("REST");
  EXPECT_TRUE(Helper().ChangeRuntimeAnimatorController(0));
  stage.Step();
  EXPECT_TRUE(rest) << "the graph that is in use isn't started again";

  EXPECT_TRUE(Helper().ChangeRuntimeAnimatorController(1));
  EXPECT_FALSE(Helper().FindRoleStateBehaviourBaseByName("REST"));
  EXPECT_TRUE(Helper().FindRoleStateBehaviourBaseByName("RAGE"));
}

// What the clips of the graphs that a helper may play call, and what they name of their own graph, is looked up as
// the helper's object is built: the graphs swapped in later too.
TEST(AnimatorHelperGraphs, NameAMistakeAtItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{at: 0, call: AE_ChangeAPs_h, with: Over$1}", "nothing on Model has an operation \"AE_ChangeAPs_h\""},
      {"{at: 0, call: AE_ChangeAPs_b, with: Ovr$1}", "animators/spare has no bool parameter \"Ovr\""},
      {"{at: 0, call: AE_ChangeAPs_b, with: Count$1}", "animators/spare has no bool parameter \"Count\""},
      {"{at: 0, call: AE_ChangeAPs_t, with: Count}", "animators/spare has no trigger parameter \"Count\""},
      {"{at: 0, call: AE_ChangeAPs_i, with: Count$many}", "\"many\" is not a number"},
      {"{at: 0, call: AE_ChangeAPs_f, with: Count}", "expected a parameter and its value, as in \"b2ATTACK$1\""},
      {"{at: 0, call: AE_ChangeAPs_f, with: Count$1$2}", "expected a parameter and its value, as in \"b2ATTACK$1\""},
      {"{at: 0, call: AE_ChangeAPs_t}", "AE_ChangeAPs_t needs a parameter, as in \"with: tONHIT\""},
  };
  // Every case gets a new stage, so no graph or model is carried over. The animator starts with
  // the plain graph; the faulty one is merely listed with the helper, yet it must fail while the
  // model is being built.
  const auto failureOf = [](const std::string& graph) -> std::string {
    Stage stage;
    stage.Write("animators/plain", "states: {REST: {}}");
    stage.Write("animators/spare", graph);
    try {
      stage.Spawn(R"(
        children:
          Model:
            components:
              Animator: {graph: animators/plain}
              AnimatorHelper: {kAllCouldUseAnimatorController: [animators/plain, animators/spare]})");
    } catch (const ContentError& error) {
      return error.what();
    }
    return "nothing";
  };

  const std::string head = "parameters: {Over: bool, Count: int, Go: trigger}\nstates:\n  ";
  for (const auto& [event, mistake] : cases) {
    const std::string failure = failureOf(head + "CALL: {clip: {length: 1, events: [" + event + "]}}");
    EXPECT_EQ(failure, std::string("content/animators/spare.yaml:3: ") + mistake);
  }
  EXPECT_EQ(failureOf(head + "REST: {behaviours: {RoleStateBehaviourBase: {kMyStateName: RESt}}}"),
            "content/animators/spare.yaml:3: animators/spare has no state \"RESt\"");
  // A behaviour may name a state other than the one it sits on, as long as the graph has a state
  // of that name.
  EXPECT_EQ(failureOf(head + "WAVE: {behaviours: {RoleStateBehaviourBase: {kMyStateName: REST}}}\n  REST: {}"),
            "nothing");
}

}  // namespace
}  // namespace fathom
