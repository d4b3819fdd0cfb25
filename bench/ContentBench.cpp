#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdint>
#include <string>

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

/// One table written as a flow map of that many entries. Each key is checked against those before it, so a check that
/// looked through them would take time that grows with the square of the entries.
void ReadALongFlowMap(benchmark::State& state) {
  const auto entries = state.range(0);
  std::string yaml = "{";
  for (int64_t entry = 0; entry < entries; ++entry) yaml += fmt::format("{}key{}: {}", entry ? ", " : "", entry, entry);
  yaml += "}\n";
  for (auto _ : state) {
    state.PauseTiming();
    {
      Stage stage;
      Content::Provide("bench/long_map.yaml", yaml);
      state.ResumeTiming();
      benchmark::DoNotOptimize(&Content::Document("bench/long_map"));
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(ReadALongFlowMap)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fathom
