#include <benchmark/benchmark.h>

#include "platform/core/Global.h"
#include "platform/render/Graphics.h"
#include "support/Enemies.h"
#include "support/Screenshot.h"
#include "support/Tour.h"

namespace fathom {
namespace {

/// One whole frame of a run, played and drawn at 540 x 960 with the HUD, read-back included. The fish circles among the
/// level's own enemies and three dozen more. Even a software renderer should take under 50 ms and 150 draw calls.
void DrawnFrame(benchmark::State& state, int rank, Vec2 place) {
  Game game;
  game.Launch();
  StartRunAtRank(game, rank);
  Visit(game, place);
  float rise = 2;
  for (const char* kind : {"Sardine", "Clownfish", "Butterflyfish", "Puffer", "Piranha", "Tuna"}) {
    SpawnSchool(kind, 6, Vec3(place.x, place.y + rise, 0));
    rise += 2;
  }
  DrawFrame();

  int frame = 0, mostCalls = 0, mostTriangles = 0;
  for (auto _ : state) {
    const float angle = static_cast<float>(++frame) / 10;
    game.Steer({std::cos(angle), std::sin(angle)});
    DrawFrame();
    mostCalls = std::max(mostCalls, Global<Graphics>().DrawCalls());
    mostTriangles = std::max<int>(mostTriangles, Global<Graphics>().Triangles());
  }
  state.counters["draw calls"] = mostCalls;
  state.counters["triangles"] = mostTriangles;
}

/// The renderer works on threads of its own, so both clocks are of interest.
void OnBothClocks(benchmark::internal::Benchmark* bench) {
  bench->Iterations(90)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(DrawnFrame, Reef, 3, Vec2(1197, 970))->Apply(OnBothClocks);
BENCHMARK_CAPTURE(DrawnFrame, ReefFromAfar, 9, Vec2(1240, 966))->Apply(OnBothClocks);
BENCHMARK_CAPTURE(DrawnFrame, Kelp, 5, Vec2(1338, 952))->Apply(OnBothClocks);
BENCHMARK_CAPTURE(DrawnFrame, Caves, 7, Vec2(1428, 852))->Apply(OnBothClocks);

}  // namespace
}  // namespace fathom
