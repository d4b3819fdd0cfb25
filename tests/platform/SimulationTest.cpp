// The simulating half of the platform as a whole: one authored scene, played without a window.

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tween.h"
#include "support/Stage.h"

namespace fathom {
namespace {

/// A ball that a gusty current carries to the right.
class Drifter : public Component {
  // Replaces the whole velocity every frame, upward part included, so the ball climbs only because
  // the slope deflects it. The fresh random draw each frame makes its path depend on the seed.
  void OnLateFrameUpdate() override { GetObject().Find<RigidBody>()->SetVelocity({Random::Float(6, 10), 0, 0}); }
};
FATHOM_REGISTER(Drifter);

/// Opens when something drifts by, and lets out a bubble that bursts on its way up.
class Clam : public ContactListener {
 public:
  // The scene sets the private template through "bubble", and the clip's event reaches the private
  // method through the name "Breathe".
  static void Describe(Schema<Clam>& schema) {
    schema.Field("bubble", &Clam::bubbleTemplate_);
    schema.Operation("Breathe", &Clam::Breathe);
  }

  Ref<Object> bubble;
  int breaths = 0;
  bool bubbleSurfaced = false;

 private:
  // Starts a chain: the trigger takes the graph from Shut to Open, and 0.25 seconds into Open's
  // clip the event calls Breathe.
  void OnContactEnter(Collider&) override { GetObject().Find<Animator>()->SetTrigger("touched"); }

  void Breathe() {
    ++breaths;
    bubble = bubbleTemplate_->CloneAt(GetObject().Position(), Quat());
    // The rise takes 2 seconds but the bubble is destroyed after 0.5, so the completion callback
    // must not run. If the tween outlived its target, bubbleSurfaced would turn true.
    Tween::MoveY(*bubble, Random::Float(20, 30), 2).OnComplete(this, [this] { bubbleSurfaced = true; });
    bubble->Destroy(0.5f);
  }

  Ref<Object> bubbleTemplate_;
};
FATHOM_REGISTER(Clam);

// Open has no way out and its clip doesn't loop, so one touch gives exactly one breath.
constexpr const char* kClamGraph = R"(
parameters: {touched: trigger}
states:
  Shut:
    transitions: {Open: touched}
  Open:
    clip:
      length: 0.5
      events: [{at: 0.25, call: Breathe}]
)";

// The ball starts clear of the slope, meets it near x = -2 and climbs. The clam is a trigger, so
// it notices the ball without stopping it. The ceiling's underside is at 6 - 1 = 5, where the
// climb ends.
constexpr const char* kGrotto = R"(
Slope: {layer: Obstacles, rotation: [0, 0, 30], components: {BoxCollider: {size: [100, 1, 10]}}}
Ceiling: {layer: Obstacles, position: [0, 6, 0], components: {BoxCollider: {size: [1000, 2, 10]}}}
Ball:
  layer: RoleCollider
  position: [-6, 0, 0]
  components:
    RigidBody: {gravity: false, interpolated: true, freeze: [Z, Rotation]}
    SphereCollider: {radius: 0.5}
    Drifter: {}
Clam:
  layer: Checker
  position: [2, 2, 0]
  components:
    SphereCollider: {radius: 1, trigger: true}
    Animator: {graph: animators/clam}
    Clam: {bubble: templates/bubble}
)";

// Both assets are written before the scene is played, since the scene refers to them by path.
void EnterGrotto(Stage& stage) {
  stage.Write("animators/clam", kClamGraph);
  stage.Write("templates/bubble", "components: {SphereCollider: {trigger: true}}");
  stage.Play(kGrotto);
}

TEST(Simulation, ABallSlidesUpPastAClamThatOpensAndComesToRestUnderTheCeiling) {
  Stage stage;
  EnterGrotto(stage);
  const Clam& clam = stage.Get<Clam>("Clam");
  const Animator& shell = stage.Get<Animator>("Clam");
  const Object& ball = stage.At("Ball");
  EXPECT_EQ(shell.StateName(), "Shut");

  ASSERT_TRUE(stage.AdvanceUntil([&] { return shell.StateName() == "Open"; }));
  // The slope is centred on the origin, so the dot product is the ball's height above its middle
  // plane: 0.5 for half the slope's thickness, 0.5 for the radius and a gap of 0.01.
  EXPECT_NEAR(glm::dot(ball.Position(), stage.At("Slope").Up()), 1.01f, 1e-3) << "it is on the slope";
  EXPECT_EQ(clam.breaths, 0);

  // Breathe comes 0.25 seconds after opening, so the bubble is now about halfway through its 0.5
  // seconds and has risen from the clam's height of 2.
  stage.Advance(0.5s);
  ASSERT_TRUE(clam.bubble);
  EXPECT_GT(clam.bubble->Position().y, 3);

  // Long enough for the 2 second tween to have ended too, so a completion after the bubble's end
  // would show.
  stage.Advance(3s);
  EXPECT_EQ(clam.breaths, 1);
  EXPECT_FALSE(clam.bubble);
  EXPECT_FALSE(clam.bubbleSurfaced);

  const Vec3 rest = ball.Position();
  stage.Advance(1s);
  // Compared exactly: the drifter still sets a new speed every frame, yet the wedged ball must not
  // even tremble.
  EXPECT_EQ(ball.Position(), rest);
  // The underside at 5 less the same gap of 0.01.
  EXPECT_NEAR(stage.Get<Collider>("Ball").WorldBounds().max.y, 4.99f, 1e-3);
}

TEST(Simulation, TheSameSeedGivesTheSameRun) {
  const auto record = [](uint64_t seed) {
    Stage stage(seed);
    EnterGrotto(stage);
    std::vector<Vec3> trail;
    for (int frame = 0; frame < 180; ++frame) {
      stage.Step();
      trail.push_back(stage.At("Ball").Position());
      // The reference is empty before the breath and after the burst, so the trail also records,
      // by its length, how long the bubble lived.
      if (const Ref<Object> bubble = stage.Get<Clam>("Clam").bubble) trail.push_back(bubble->Position());
    }
    return trail;
  };
  const std::vector<Vec3> first = record(5);
  // Equality is exact, without tolerance, so the smallest difference in order or rounding between
  // two runs counts.
  EXPECT_EQ(record(5), first);
  EXPECT_NE(record(6), first);
}

}  // namespace
}  // namespace fathom
