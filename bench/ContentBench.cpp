#include <benchmark/benchmark.h>

#include "platform/content/Content.h"
#include "support/Stage.h"

namespace fathom {
namespace {

/// Reading every shipped YAML file once, as a start and the first run do between them.
void ReadAllContent(benchmark::State& state) {
  int files = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Stage stage;
      state.ResumeTiming();
      for (const char* folder : {"animators", "materials", "scenes", "tables", "templates"}) {
        for (const std::string& file : Content::List(folder, ".yaml")) {
          benchmark::DoNotOptimize(&Content::Document(file));
          ++files;
        }
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["files"] = benchmark::Counter(files, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ReadAllContent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fathom
