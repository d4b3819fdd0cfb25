#include <benchmark/benchmark.h>

#include "platform/core/Global.h"
#include "platform/render/Graphics.h"
#include "support/BusySea.h"
#include "support/Screenshot.h"
#include "support/Stage.h"

namespace fathom {
namespace {

/// A crowded frame at 540 x 960, read back included. Even a software renderer should take under 50 ms.
void BusyFrame(benchmark::State& state) {
  Stage stage;
  PlayBusySea(stage);
  DrawFrame();
  for (auto _ : state) DrawFrame();
  state.counters["draw calls"] = Global<Graphics>().DrawCalls();
  state.counters["triangles"] = Global<Graphics>().Triangles();
}
BENCHMARK(BusyFrame)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fathom
