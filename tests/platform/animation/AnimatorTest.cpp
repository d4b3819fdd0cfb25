/*
 * Runs animators on graphs written as text and compares what happens, in order, with an expected
 * string. Witness behaviours note entries, updates and exits, and Jaws notes the operations that
 * clip events call, all in one global Journal. After steps the stage and empties that journal, so
 * each expectation covers only what came since the last call. Most graphs build on kFish through
 * their base, and a test can plant an action in the journal to interfere in the middle of a
 * callback.
 */
#include "platform/animation/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "support/Stage.h"

namespace fathom {
namespace {

/// What has happened ("+Idle" is an entry, "-Idle" an exit, "~Idle" an update), and what a test wants done then.
struct Journal {
  void Note(const std::string& event, Animator& animator) {
    // Updates are left out of the text unless asked for, but an action waiting for one still runs
    // below.
    if (event[0] != '~' || notesUpdates) text += (text.empty() ? "" : " ") + event;
    // Extracting takes the action out of the map before it runs, so it runs once. It may cause
    // further notes, which come back into this method while the action is still running.
    if (auto action = actions.extract(event)) action.mapped()(animator);
  }

  std::string text;
  bool notesUpdates = false;
  std::map<std::string, std::function<void(Animator&)>> actions;
};

struct Witness : StateBehaviour {
  static void Describe(Schema<Witness>& schema) {
    schema.Field("mark", &Witness::mark);
    schema.Field("size", &Witness::size);
  }

  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override { Note("+", animator, state); }
  void OnAnimStateUpdate(Animator& animator, const AnimatorState& state) override { Note("~", animator, state); }
  void OnAnimStateExit(Animator& animator, const AnimatorState& state) override { Note("-", animator, state); }

  // Builds the journal's word from hook, state and mark: "+", "Swim" and "2" give "+Swim2", which
  // tells two behaviours of one state apart.
  void Note(const char* hook, Animator& animator, const AnimatorState& state) {
    Global<Journal>().Note(hook + state.name + mark, animator);
  }

  std::string mark;
  int size = 0;
};
FATHOM_REGISTER(Witness);

// Registered under its own name so that one state can hold both kinds. Its fields come from the
// inherited Describe.
struct SecondWitness : Witness {};
FATHOM_REGISTER(SecondWitness);

/// Takes a size only up to 10 in all, as a behaviour that checks its fields together.
struct Picky : StateBehaviour {
  static void Describe(Schema<Picky>& schema) {
    schema.Field("a", &Picky::a);
    schema.Field("b", &Picky::b);
    // Stands after both fields because it needs their final sum. With b at 6, an a of 1 gives 7
    // and passes, while an a of 6 gives 12 and is refused with the blame on b.
    if (schema.Authored() && schema.Self().a + schema.Self().b > 10) schema.Refuse({"b"}, "makes more than 10");
  }

  int a = 0;
  int b = 0;
};
FATHOM_REGISTER(Picky);

struct Jaws : Component {
  static void Describe(Schema<Jaws>& schema) {
    schema.Operation("Snap", &Jaws::Snap);
    schema.Operation("Say", &Jaws::Say);
    schema.Operation("Chew", &Jaws::Chew);
  }

  void Snap() { Say("snap"); }
  // The journal needs the animator to hand to a planted action, so it is looked up on the same
  // object.
  void Say(const std::string& text) { Global<Journal>().Note(text, *GetObject().Find<Animator>()); }
  // Adding one proves that the argument arrives as a number: "with: 2" is noted as "3".
  void Chew(int times) { Say(std::to_string(times + 1)); }
};
FATHOM_REGISTER(Jaws);

// Eat lists its events out of order (0.1, 0, 0.05), yet they are expected by time: snap, 3, gulp.
// Hit can't interrupt Dead or Eat. Tail's keys are relative to its rest pose.
constexpr const char* kFish = R"(
parameters: {moving: bool, hungry: bool = true, meals: int, depth: float = 0.1, hit: trigger, dead: bool}
fromAnyState:
  Dead: dead
  Hit: {when: hit, except: [Dead, Eat]}
states:
  Idle:
    behaviours: {Witness: {size: 1}}
    transitions:
      Swim: moving
      Eat: hungry and meals >= 2 or depth > 0.1
  Swim:
    behaviours: {Witness: , SecondWitness: {mark: "2"}}
    transitions: {Idle: not moving}
    clip:
      length: 1
      loop: true
      ease: Linear
      nodes:
        Tail:
          position: {0: [0, 0, 0], 0.5: [4, 0, 0], 1: [0, 0, 0]}
          rotation: {0: [0, 0, 90]}
          scale: {0: 3}
  Eat:
    behaviours: {Witness: }
    transitions: {Idle: {exitTime: end}}
    clip:
      length: 0.1
      events: [{at: 0.1, call: Say, with: gulp}, {at: 0, call: Snap}, {at: 0.05, call: Chew, with: 2}]
  Hit:
    behaviours: {Witness: }
    transitions: {Idle: {exitTime: 0.5}}
  Dead: {behaviours: {Witness: }}
)";

class Animators : public testing::Test {
 protected:
  // Written before any test body runs, as Spawn refers to this graph by default.
  Animators() { stage.Write("animators/probe", kFish); }

  Animator& Spawn(const std::string& fields = "graph: animators/probe") {
    const std::string tail = "children: {Tail: {position: [1, 0, 0], scale: 2}}";
    return *stage.Spawn("name: Fish\ncomponents: {Animator: {" + fields + "}, Jaws: }\n" + tail)->Find<Animator>();
  }

  /// A fish that has entered its first state.
  Animator& Start(const std::string& fields = "graph: animators/probe") {
    Animator& fish = Spawn(fields);
    // Also takes "+Idle" out of the journal, so tests begin with an empty one.
    After(1);
    return fish;
  }

  /// What happens up to the end of that many frames.
  std::string After(int frames, Seconds each = Seconds(Stage::kFrame)) {
    stage.Step(frames, each);
    return std::exchange(journal.text, "");
  }

  Stage stage;
  Journal& journal = Global<Journal>();
};

TEST_F(Animators, SwitchOnlyInThePassWithExitBeforeEnter) {
  journal.notesUpdates = true;
  Animator& fish = Spawn();
  fish.SetBool("moving", true);
  EXPECT_EQ(After(0), "");
  // The first pass only enters the start state, although "moving" is already set. The switch takes
  // the next pass.
  EXPECT_EQ(After(1), "+Idle ~Idle");
  EXPECT_EQ(After(1), "-Idle +Swim +Swim2 ~Swim ~Swim2");

  fish.SetBool("moving", false);
  Time::SetScale(0);
  // At time scale 0 not even updates are noted, and the changed flag waits until time runs again.
  EXPECT_EQ(After(3), "");
  Time::SetScale(1);
  EXPECT_EQ(After(1), "-Swim -Swim2 +Idle ~Idle");
}

TEST_F(Animators, TestTheirConditions) {
  // "and" binds tighter than "or": the last case reaches Eat by depth alone, neither hungry nor
  // fed. The first shows that the comparison is strict and made in float, since 0.1f widened to
  // double is slightly more than 0.1.
  const struct {
    bool hungry;
    int meals;
    float depth;
    const char* state;
  } cases[] = {{true, 1, 0.1f, "Idle"}, {true, 2, 0, "Eat"}, {false, 2, 0, "Idle"}, {false, 0, 0.11f, "Eat"}};
  for (const auto& each : cases) {
    Animator& fish = Start();
    fish.SetBool("hungry", each.hungry);
    fish.SetInt("meals", each.meals);
    fish.SetFloat("depth", each.depth);
    stage.Step();
    EXPECT_EQ(fish.StateName(), each.state) << each.hungry << each.meals << each.depth;
  }
}

TEST_F(Animators, ATriggerWaitsUntilItIsUsedOrReset) {
  Animator& fish = Start();
  fish.Play("Eat");
  After(1);
  fish.SetTrigger("hit");
  // Hit is barred during Eat, so the trigger waits out the 0.1 second clip (6 frames). Eat then
  // leaves for Idle, and the next pass uses the trigger.
  EXPECT_EQ(After(7), "snap 3 gulp -Eat +Idle -Idle +Hit");
  EXPECT_FALSE(fish.IsTriggerSet("hit"));

  fish.SetTrigger("hit");
  // Hit isn't on its own list of exceptions, so a new trigger restarts it.
  EXPECT_EQ(After(1), "-Hit +Hit");
  fish.SetTrigger("hit");
  fish.ResetTrigger("hit");
  // Hit has no clip, so its exit time counts plain seconds: 0.5 is 30 frames, 29 quiet ones and
  // the one that leaves. The trigger that was set and reset hasn't restarted the count.
  EXPECT_EQ(After(29), "");
  EXPECT_EQ(After(1), "-Hit +Idle");
}

TEST_F(Animators, AnyStateTransitionsComeFirstAndAFlagDoesNotRestartItsState) {
  Animator& fish = Start();
  fish.SetBool("moving", true);
  fish.SetBool("dead", true);
  // Both flags hold, but only the transition from any state is taken. "dead" stays true for the
  // other passes without entering Dead again, unlike a trigger.
  EXPECT_EQ(After(5), "-Idle +Dead");
}

TEST_F(Animators, EventsFireOncePerPassOverThemEvenWhenAFrameJumpsThem) {
  stage.Write("animators/glutton",
              "{base: animators/probe, start: Eat, states: {Idle: remove, Eat: {clip: {loop: true}}}}");
  Animator& fish = Start("graph: animators/glutton");
  // 0.22 seconds cover two passes of the 0.1 second clip and 0.02 of a third, whose event at 0 has
  // already fired.
  EXPECT_EQ(After(1, 0.22s), "snap 3 gulp snap 3 gulp snap");
  fish.SetSpeed(0.5f);
  // At half speed 0.1 seconds move the clip from 0.02 to 0.07, past only the event at 0.05.
  EXPECT_EQ(After(1, 0.1s), "3");

  fish.CrossFade("Eat", 0, 0.06f);
  // The first frame just enters at 0.06, beyond Chew's 0.05. The second adds 0.05 and wraps to
  // 0.01, past gulp at 0.1 and snap at 0.
  EXPECT_EQ(After(2, 0.1s), "-Eat +Eat gulp snap");

  fish.GetObject().Find<Jaws>()->DestroyComponent();
  // Two steps of 0.025 go from 0.01 to 0.06 and pass Chew once, hence exactly one error. A missing
  // operation during play is logged, not thrown.
  After(2, 0.05s);
  EXPECT_EQ(stage.log.TakeErrors("Fish has no operation \"Chew\""), 1);
}

TEST_F(Animators, ClipsMoveNodesFromTheirRestPoseAndFadeBackToIt) {
  Animator& fish = Start();
  const Object& tail = stage.At("Fish/Tail");
  fish.SetBool("moving", true);
  After(1);
  // The loop of 1 second stands at 0.25, halfway between x = 0 and x = 4. That offset of 2 is
  // added to the rest position 1, while the scale 3 multiplies the rest scale 2.
  stage.Advance(1.25s);
  EXPECT_NEAR(tail.LocalPosition().x, 3, 1e-3);
  EXPECT_NEAR(tail.Right().y, 1, 1e-3);
  EXPECT_EQ(tail.LocalScale(), Vec3(6));

  // Without this, Idle would go straight back to Swim.
  fish.SetBool("moving", false);
  fish.CrossFade("Idle", 1);
  // One frame to switch and 30 for half of the fade: the scale is midway between 6 and 2.
  After(31);
  EXPECT_NEAR(tail.LocalScale().x, 4, 1e-3);
  After(31);
  EXPECT_EQ(tail.LocalPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(tail.LocalScale(), Vec3(2));
}

TEST_F(Animators, DisablingExitsAndEnablingStartsOverWithTheSameBehaviours) {
  Animator& fish = Start();
  const auto behaviours = fish.Behaviours<Witness>();
  fish.SetBool("moving", true);
  // Changed from its default of true, so that the check further down can tell that parameters
  // start over.
  fish.SetBool("hungry", false);
  After(5);

  fish.GetObject().SetActive(false);
  // The exits come at once, without waiting for a pass.
  EXPECT_EQ(After(0), "-Swim -Swim2");
  // Calls to a hidden animator leave nothing behind: once shown again it enters Idle and stays
  // there, with "moving" reset as well.
  fish.SetTrigger("hit");
  fish.Play("Dead");
  After(2);
  fish.GetObject().SetActive(true);
  EXPECT_EQ(stage.At("Fish/Tail").LocalScale(), Vec3(2));
  EXPECT_EQ(After(5), "+Idle");
  EXPECT_TRUE(fish.GetBool("hungry"));
  EXPECT_EQ(fish.Behaviours<Witness>(), behaviours);
}

TEST_F(Animators, IgnoreMissingAndMistypedNames) {
  Animator& fish = Start();
  // A flag set as a trigger, a whole number set as a float, an unknown name and an unknown state:
  // none throws or causes a transition.
  fish.SetTrigger("moving");
  fish.SetFloat("meals", 5);
  fish.SetBool("flying", true);
  fish.Play("Fly");
  EXPECT_EQ(After(2), "");
  // "hungry" is true, but read as the wrong type it gives 0.
  EXPECT_EQ(fish.GetInt("hungry"), 0);
}

TEST_F(Animators, SurviveBeingStoppedFromTheirOwnCallbacks) {
  stage.Write("animators/other", "states: {Drift: {behaviours: {Witness: }}}");
  const auto hide = [](Animator& animator) { animator.GetObject().SetActive(false); };
  const auto swap = [](Animator& animator) { animator.SetGraph(LoadAsset<AnimatorGraph>("animators/other")); };
  // Only behaviours that were entered are exited: stopped at "+Swim", the second witness gets
  // neither call. A stop at "snap" also drops the clip's later events, although the 0.2 second
  // frame reaches past them.
  const struct {
    const char* state;
    const char* moment;
    const char* expected;
  } cases[] = {{"Swim", "-Idle", "-Idle"},
               {"Swim", "+Swim", "-Idle +Swim -Swim"},
               {"Swim", "~Swim", "-Idle +Swim +Swim2 -Swim -Swim2"},
               {"Eat", "snap", "-Idle +Eat snap -Eat"}};
  for (const auto& each : cases) {
    for (const bool swaps : {false, true}) {
      Animator& fish = Start();
      // The unary plus turns each lambda into a plain function pointer, which gives both branches
      // one type.
      journal.actions[each.moment] = swaps ? +swap : +hide;
      fish.Play(each.state);
      // A hidden animator goes quiet, while one with a new graph enters that graph's first state.
      EXPECT_EQ(After(3, 0.2s), each.expected + std::string(swaps ? " +Drift" : ""));
      fish.GetObject().Destroy();
      // Clears away the notes of this fish's end before the next case.
      After(1);
    }
  }
}

TEST_F(Animators, EachHasItsOwnBehavioursWithTheTemplatesChanges) {
  // Jaws and Tail are needed because the graph's clips refer to their operations and node by name.
  stage.Write("templates/marked",
              "components: {Animator: {graph: animators/probe, states: {Idle: {Witness: {mark: x}}}}, Jaws: }\n"
              "children: {Tail: }");
  const auto idleOf = [](Object& fish) { return fish.Find<Animator>()->Behaviours<Witness>().front(); };
  const Ref<Witness> marked = idleOf(*stage.Spawn("base: templates/marked"));
  const Ref<Witness> big =
      idleOf(*stage.Spawn("{base: templates/marked, components: {Animator: {states: {Idle: {Witness: {size: 9}}}}}}"));
  const Ref<Witness> plain = idleOf(Spawn().GetObject());
  // Changes are laid over each other field by field: size 1 comes from the graph, mark x from the
  // template, and size 9 from the spawned object. The plain fish shows that none of this reaches
  // the shared graph.
  EXPECT_EQ(marked->mark + std::to_string(marked->size), "x1");
  EXPECT_EQ(big->mark + std::to_string(big->size), "x9");
  EXPECT_EQ(plain->mark + std::to_string(plain->size), "1");
}

TEST_F(Animators, TakeTheTemplatesChangesOverTheGraphsAsTheyWillBeMade) {
  stage.Write("animators/calm", "states: {Idle: {behaviours: {Picky: {a: 1}}}}");
  stage.Write("animators/tense", "states: {Idle: {behaviours: {Picky: {a: 6}}}}");
  const std::string changes = "states: {Idle: {Picky: {b: 6}}}";
  EXPECT_THAT([&] { Spawn("graph: animators/tense, " + changes); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("Picky.b makes more than 10")));

  // A graph swapped in during play that the changes don't suit leaves the animator standing still.
  Animator& fish = Start("graph: animators/calm, " + changes);
  EXPECT_THROW(fish.SetGraph(LoadAsset<AnimatorGraph>("animators/tense")), ContentError);
  EXPECT_EQ(After(3), "");
  EXPECT_EQ(fish.StateName(), "");
}

TEST_F(Animators, MistakesAreReportedWithTheirPlace) {
  // Gives "nothing" when no error is thrown, so a mistake that slips through fails the comparison.
  const auto failureOf = [&](const std::string& fields) -> std::string {
    try {
      Spawn(fields);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "nothing";
  };
  // Mistakes in events are found when the fish is spawned, not when the event is due. Arguments
  // are checked against the operation too: "dead" exists, but as a flag, so SetTrigger refuses it.
  const std::pair<const char*, const char*> inGraphs[] = {
      {"start: Fly", "there is no state \"Fly\""},
      {"fromAnyState: {Idle: flying}", "there is no parameter \"flying\""},
      {"fromAnyState: {Idle: meals}", "meals is a number"},
      {"fromAnyState: {Idle: meals > 1.5}", "expected a whole number"},
      {"fromAnyState: {Idle: moving and}", "expected \"flag\""},
      {"states: {Dead: {transitions: {Idle: }}}", "a transition needs a condition"},
      {"states: {Dead: {transitions: {Idle: {exitTime: end}}}}", "Dead has no clip"},
      {"states: {Dead: {behaviours: {Jaws: }}}", "there is no state behaviour \"Jaws\""},
      {"states: {Dead: {behaviours: {Witness: {sise: 1}}}}", "has no field \"sise\""},
      {"states: {Dead: {clip: {length: 1, events: [{at: 2, call: Snap}]}}}", "2 is beyond the end"},
      {"states: {Dead: {clip: {length: 1, events: [{at: 0, call: Snp}]}}}", "nothing on Fish has an operation \"Snp\""},
      {"states: {Dead: {clip: {length: 1, events: [{at: 0, call: Chew, with: lots}]}}}", "expected a whole number"},
      {"states: {Dead: {clip: {length: 1, events: [{at: 0, call: Play, with: Fly}]}}}", "has no state \"Fly\""},
      {"states: {Dead: {clip: {length: 1, events: [{at: 0, call: SetTrigger, with: dead}]}}}",
       "has no trigger \"dead\""},
      {"states: {Dead: {clips: }}", "a state has no \"clips\""},
      {"states: {Dead: {clip: {length: 1, nodes: {Fin: {scale: {0: 2}}}}}}",
       "there is no node \"Fin\" below the animator of content/templates/inline"}};
  int count = 0;
  for (const auto& [change, message] : inGraphs) {
    const std::string name = "animators/broken" + std::to_string(++count);
    stage.Write(name, std::string("base: animators/probe\n") + change);
    const std::string failure = failureOf("graph: " + name);
    EXPECT_TRUE(failure.starts_with("content/" + name + ".yaml:2: ") && failure.find(message) != failure.npos)
        << failure;
  }

  stage.Write("animators/loop", "base: animators/loop");
  const std::pair<const char*, const char*> inTemplates[] = {
      {"graph: animators/loop", "is its own base"},
      {"graph: animators/probe, states: {Fly: }", ":2: the graph has no state \"Fly\""},
      {"graph: animators/probe, states: {Idle: {SecondWitness: }}", ":2: Idle has no behaviour"},
      {"graph: animators/probe, states: {Idle: {Witness: {sise: 1}}}", "has no field \"sise\""}};
  for (const auto& [fields, message] : inTemplates)
    EXPECT_NE(failureOf(fields).find(message), std::string::npos) << fields;
}

}  // namespace
}  // namespace fathom
