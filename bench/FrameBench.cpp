#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "enemies/spawning/EnemyGeneratePattarn.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "support/Enemies.h"
#include "support/Game.h"

namespace fathom {
namespace {

struct School {
  std::string_view kind;
  int count;
  float y;
};

// A hundred enemies, in the kelp forest, whose floor is at about y = 941.
constexpr School kHundred[] = {
    {"Sardine", 14, 992}, {"Sardine", 14, 972},  {"Clownfish", 12, 984}, {"Butterflyfish", 10, 978},
    {"Goldfish", 4, 988}, {"Puffer", 6, 952},    {"Grouper", 5, 956},    {"Tuna", 6, 964},
    {"Turtle", 3, 960},   {"Duck", 3, 1001},     {"Jellyfish", 4, 968},  {"Crab", 4, 950},
    {"Piranha", 6, 975},  {"Barracuda", 3, 970}, {"Archerfish", 2, 980}, {"Moray", 2, 954},
    {"Shark", 1, 966},    {"Lionfish", 1, 958},
};

/// One whole frame of the shipped game, undrawn, while the fish circles among that many enemies: some flee it, some
/// hunt it, and the rest guard and patrol. It neither eats nor dies, so that their number stays.
void Frame(benchmark::State& state) {
  Game game;
  game.Launch();
  game.StartRun();
  EmptyTheSea();
  MainRoleSceneRunningTimeInfo& fish = *MainRoleSceneRunningTimeInfo::MainRoleInfo();
  fish.GetObject().SetPosition({1330, 975, 0});
  fish.MyHPLogic->LockHP = true;

  std::vector<Ref<EnemySceneRunningTimeInfo>> enemies;
  for (int school = 0; std::ssize(enemies) < state.range(); ++school) {
    const auto& [kind, count, y] = kHundred[school % std::size(kHundred)];
    const Vec3 place{1300 + school * 37 % 70, y, 0};
    for (const auto& enemy : SpawnSchool(kind, count, place)->AllAliveEnemyRunningInfoList()) {
      enemy->MyRoleEatAttackLogic->SetProtection(Protection::kSkill, true);
      enemies.push_back(enemy);
    }
  }

  int frame = 0;
  const auto play = [&] {
    const float angle = static_cast<float>(++frame) / 120;
    if (frame % 30 == 1) return game.Steer({std::cos(angle), std::sin(angle)});
    game.Step();
  };
  while (frame < 600) play();
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    play();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["enemies"] = static_cast<double>(
      std::ranges::count_if(enemies, [](const auto& enemy) { return enemy->GetObject().IsActive(); }));
}
BENCHMARK(Frame)->Arg(100)->Arg(300)->Arg(1000)->Iterations(2400)->Unit(benchmark::kMillisecond);

/// The first load of the level in a process, from the tap in the lobby through the run's first frame.
void LoadLevel(benchmark::State& state) {
  Game game;
  game.Launch();
  for (auto _ : state) game.StartRun();
}
BENCHMARK(LoadLevel)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fathom
