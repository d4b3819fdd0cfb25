#include <benchmark/benchmark.h>

#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "support/Stage.h"

namespace fathom {
namespace {

/// Writes two parameters in every update, as an enemy's stick does.
struct Steering : StateBehaviour {
  void OnAnimStateUpdate(Animator& animator, const AnimatorState&) override {
    const bool moving = ++updates % 120 < 60;
    animator.SetBool("idle", !moving);
    animator.SetBool("moving", moving);
  }

  int updates = 0;
};
FATHOM_REGISTER(Steering);

constexpr const char* kGraph = R"(
parameters: {hit: trigger, die: trigger, struggle: trigger, bite: float, attacking: bool, idle: bool, moving: bool}
fade: 0.2
fromAnyState: {Dead: die, Hit: hit or struggle}
states:
  Idle:
    behaviours: {Steering: }
    transitions: {Hit: attacking, Swim: moving}
    clip: &sway
      length: 1
      loop: true
      nodes:
        Body:
          position: {0: [0, 0, 0], 0.5: [0, 1, 0], 1: [0, 0, 0]}
          rotation: {0: [0, -9, 0], 0.5: [0, 9, 0], 1: [0, -9, 0]}
  Swim: {behaviours: {Steering: }, transitions: {Hit: attacking, Idle: idle}, clip: *sway}
  Hit:
  Dead:
)";

/// A full sea: two animators to each enemy, here with both of them moving a node.
void AnimatorPass(benchmark::State& state) {
  Stage stage;
  stage.Write("animators/bench", kGraph);
  const Ref<Object> fish = stage.Spawn("{components: {Animator: {graph: animators/bench}}, children: {Body: }}");
  for (int i = 1; i < 2 * state.range(); ++i) fish->Clone();
  for (auto _ : state) stage.Step();
}
BENCHMARK(AnimatorPass)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fathom
