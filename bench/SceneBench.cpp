#include <benchmark/benchmark.h>

#include "support/Stage.h"

namespace fathom {
namespace {

/// Inactive objects, and components without a per-frame hook, should cost a frame nothing.
void IdleFrame(benchmark::State& state) {
  struct Idle : Component {};
  Stage stage;
  for (int i = 0; i < state.range(); ++i) Object::Create("Idle")->Add<Idle>();
  stage.Step(3);
  for (auto _ : state) stage.Step();
}
BENCHMARK(IdleFrame)->Arg(0)->Arg(10000);

}  // namespace
}  // namespace fathom
