// How the tables play together. Each case has the autopilot play one seed per iteration, and its counters are the
// figures; its time means nothing. docs/content.md says what to aim for.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "app/GameSceneManager.h"
#include "app/events/RoleEvents.h"
#include "app/save/SaveLoadData.h"
#include "enemies/state/EnemySceneRunningTimeInfo.h"
#include "foundation/utilities/TimeSystemHelper.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/soul/SoulLogicSystem.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "support/Autopilot.h"
#include "support/Heard.h"

namespace fathom {
namespace {

constexpr int kLastRank = 9;
constexpr int kLastSoulLevel = 7;
constexpr int kFirstCard = 10001;
constexpr int kLastCard = 10010;
constexpr Seconds kGlance = 0.25s;
constexpr Seconds kLongestRun = 20min;

MainRoleSceneRunningTimeInfo& Fish() { return *MainRoleSceneRunningTimeInfo::MainRoleInfo(); }
CardLogicSystem& Cards() { return *CardLogicSystem::kInstance(); }
SoulLogicSystem& Soul() { return *SoulLogicSystem::Instance(); }
cGameSaveData& Save() { return *SaveLoadData::LiveSave(); }
int Rank() { return RoleLevelManager::KInstance()->MainRoleRank() + 1; }

/// Has a case play that many seeds, or as many as FATHOM_SEEDS says.
template <int kUsual>
void Seeds(benchmark::internal::Benchmark* bench) {
  const char* asked = std::getenv("FATHOM_SEEDS");
  bench->Iterations(asked ? std::max(1, std::atoi(asked)) : kUsual)->Unit(benchmark::kSecond);
}

/// Samples by name, which become a case's counters when it ends.
class Figures {
 public:
  explicit Figures(benchmark::State& state) : state_(state) {}
  ~Figures() {
    for (const auto& [name, mean] : means_) state_.counters[name] = mean.sum / mean.weight;
  }

  void Mean(const std::string& name, double value, double weight = 1) {
    if (weight <= 0) return;
    means_[name].sum += value * weight;
    means_[name].weight += weight;
  }
  void Most(const std::string& name, double value) {
    state_.counters[name] = std::max(state_.counters[name].value, value);
  }

 private:
  struct Sum {
    double sum = 0;
    double weight = 0;
  };

  benchmark::State& state_;
  std::map<std::string, Sum> means_;
};

/// Counts the enemies that are born where the player can see it happen.
class Births {
 public:
  int CountSeen() {
    std::set<int> alive;
    int seen = 0;
    for (const auto& [sid, agent] : RoleAttackedTargetUnitAgent::GetAllAgents()) {
      if (agent->MyAttackLogic()->OutOfPlay()) continue;
      alive.insert(sid);
      seen +=
          !alive_.contains(sid) && Screen::Whole().Contains(Vec2(Camera::Main()->WorldToScreen(agent->MyPosition())));
    }
    alive_ = std::move(alive);
    return Fish().AliveTimeLen() > kFirstMealsBy ? seen : 0;
  }

 private:
  static constexpr float kFirstMealsBy = 2;  // seconds; those are meant to be seen
  std::set<int> alive_;
};

/// What a run was like at one rank. Times are seconds.
struct Spell {
  double began = 0;
  double length = 0;
  double withMeal = 0;  // in view
  double withThreat = 0;
  double health = 0;  // the share of HP, summed over time
  double lost = 0;    // to enemies, in bars of HP
  int birthsSeen = 0;
  Vec2 end{0};
};

/// The spells of a run, first rank first.
struct Run : std::vector<Spell> {
  double Length() const { return back().began + back().length; }
  bool Reached(int rank) const { return std::ssize(*this) >= rank; }
  bool died = false;
};

/// A launched game and the autopilot that plays it.
class Player {
 public:
  explicit Player(uint64_t seed) : game(seed), pilot(game, seed) { game.Launch(); }

  /// Plays a run until the fish dies.
  Run Play() {
    game.StartRun();
    Run run;
    Births births;
    Heard<E_RoleBeAttacked> bites;
    while (!run.died && Fish().AliveTimeLen() < kLongestRun.count()) {
      const double before = Fish().AliveTimeLen();
      run.died = !pilot.Play(kGlance);
      while (!run.Reached(Rank())) run.push_back({.began = before});

      Spell& spell = run.back();
      const double time = Fish().AliveTimeLen() - before;
      spell.length += time;
      spell.withMeal += pilot.LastView().meals.empty() ? 0 : time;
      spell.withThreat += pilot.LastView().threats.empty() ? 0 : time;
      spell.health += Fish().CurrentHPPer() * time;
      for (const E_RoleBeAttacked& bite : bites) spell.lost -= bite.fHurtVal / static_cast<float>(Fish().MyMaxHP());
      bites.clear();
      spell.birthsSeen += births.CountSeen();
      spell.end = Vec2(Fish().GetObject().Position());
    }
    pilot.HandsOff();
    return run;
  }

  /// Ends the run without a revival, and takes what it earned to the lobby.
  void Settle() {
    Fish().MyHPLogic->KillMySelf();
    TapWhenShown("UIResurrection/Root/Panel/GiveUp");
    TapWhenShown("UISettlement/Root/Panel/Buttons/Return");
    game.Advance(1s);
  }

  /// Starts every egg, waits that long, and then opens, claims and buys all that it can without crystals.
  void DoChores(Seconds wait) {
    DanLogicSystem& eggs = *DanLogicSystem::Instance();
    for (const auto& egg : eggs.AllSaveDans()) {
      if (!egg->bStartIncubation) eggs.StartIncubation(egg->danSID);
    }
    game.clock.ShiftWallClock(wait.count());
    for (const auto& egg : eggs.AllSaveDans()) {
      const auto age =
          TimeSystemHelper::Get2DatesSenconds(egg->startIncubationTime, TimeSystemHelper::GetCurrentNowlongTime());
      if (age >= eggs.FindDanDataUnit(egg->danIniID)->openNeedSec) eggs.OpenDan(egg->danSID);
    }
    do {
      ClaimAwards();
      while (LevelCheapestCard()) Soul().RefrshSoulPowerValue();
    } while (Soul().RefrshSoulPowerValue() || Soul().HaveUnclaimedSoulStageAward());
    FieldBestCards();
    CloseWindows();
  }

  /// Gives it the cards of one who has just reached that soul level, or with `finished` every card at its last level.
  void SkipTo(int soulLevel, bool finished = false) {
    for (bool grew = true; grew;) {
      grew = false;
      for (int id = kFirstCard; id <= kLastCard && (finished || Soul().CurrentSoulLv() < soulLevel); ++id) {
        const auto card = Cards().FindCardLogicRunningInfo(id);
        if (card->CardMaxLv()) continue;
        card->MyCardSaveData ? void(Cards().CardLvUP(id, 0, 0)) : Cards().AddCard(id, 1);
        Soul().RefrshSoulPowerValue();
        grew = true;
      }
    }
    ClaimAwards();
    FieldBestCards();
    CloseWindows();
  }

  /// With the strongest of the others as its assists.
  static void Field(int battleCard) {
    std::vector<int> assists = OwnedCardsByPower();
    std::erase(assists, battleCard);
    assists.resize(Cards().UnlockedAssistCardBitNum());
    Cards().AlterCardCombination(CardSaveData::kFirstSet, battleCard, assists);
  }

  Game game;
  Autopilot pilot;

 private:
  static std::vector<int> OwnedCardsByPower() {
    std::vector<int> ids;
    for (const auto& card : Cards().MyCardSaveData()->kAllSaveCardList) ids.push_back(card->CardIniID);
    std::ranges::stable_sort(ids, std::greater(), [](int id) { return LevelRow(id).SoulPowerValue; });
    return ids;
  }
  static const CardLevelUPDataUnit& LevelRow(int id) {
    const auto card = Cards().FindCardLogicRunningInfo(id);
    return *Cards().GetCardLevelUPDataUnitByLvAndType(card->CurrentCardLv(), card->CurrentCardType());
  }
  static void FieldBestCards() { Field(OwnedCardsByPower().front()); }
  static void ClaimAwards() {
    while (const auto* stage = Soul().GetUnclaimedFristSoulStageAward()) Soul().ReceiveSoulStageAward(stage);
  }
  static bool LevelCheapestCard() {
    std::vector<int> ids = OwnedCardsByPower();
    std::ranges::stable_sort(ids, {}, [](int id) { return LevelRow(id).LvUpCoinsConsume; });
    return std::ranges::any_of(ids, [](int id) {
      const CardLevelUPDataUnit& price = LevelRow(id);
      return !Cards().FindCardLogicRunningInfo(id)->CardMaxLv() &&
             Cards().CardLvUP(id, price.LvUpCardConsume, price.LvUpCoinsConsume);
    });
  }

  void TapWhenShown(std::string_view button) {
    if (game.AdvanceUntil([&] { return game.CanTap(button); }, 20s)) game.Tap(button);
  }
  /// Hatchings and soul levels each bring up a window.
  void CloseWindows() {
    SaveLoadData::kInstance()->SaveGameSaveData(false);
    game.Relaunch();
  }
};

/// The first run of a new save.
void NewSave(benchmark::State& state) {
  Figures figures(state);
  uint64_t seed = 0;
  for (auto _ : state) {
    Player player(++seed);
    const Run run = player.Play();
    player.Settle();
    figures.Mean("rank2_in_90s", run.Reached(2) && run[1].began <= 90);
    if (run.Reached(2)) figures.Mean("rank2_s", run[1].began);
    figures.Mean("reached_cap", run.Reached(3));
    if (run.Reached(3)) figures.Mean("cap_s", run[2].began);
    figures.Mean("life_s", run.Length());
    figures.Most("life_most_s", run.Length());
    figures.Mean("gold", Save().PlayerGoldsNum());
    figures.Mean("crystals", Save().PlayerLongJingNum());
  }
}
BENCHMARK(NewSave)->Apply(Seeds<20>);

/// Nobody touches the phone. The argument is 1 for a finished save.
void LeftAlone(benchmark::State& state) {
  Figures figures(state);
  uint64_t seed = 0;
  for (auto _ : state) {
    Player player(++seed);
    if (state.range()) player.SkipTo(kLastSoulLevel, true);
    player.game.StartRun();
    Heard<E_RoleBeAttacked> bites;
    figures.Mean("died", player.game.AdvanceUntil([] { return Fish().Deathing; }, kLongestRun));
    figures.Mean("life_s", Fish().AliveTimeLen());
    figures.Most("life_most_s", Fish().AliveTimeLen());
    figures.Mean("bitten", !bites.empty());
  }
}
BENCHMARK(LeftAlone)->DenseRange(0, 1)->Apply(Seeds<10>);

/// From a new save to that soul level, in sittings of five runs, twice a day. It takes no advert and spends no crystal.
void Career(benchmark::State& state) {
  constexpr int kRunsInASitting = 5;
  constexpr int kMostRuns = 150;
  Figures figures(state);
  uint64_t seed = 0;
  for (auto _ : state) {
    Player player(++seed);
    int runs = 0;
    while (Soul().CurrentSoulLv() < state.range() && runs < kMostRuns) {
      const int level = Soul().CurrentSoulLv();
      const int gold = Save().PlayerGoldsNum();
      figures.Mean("life_s", player.Play().Length());
      player.Settle();
      figures.Mean("gold_a_run", Save().PlayerGoldsNum() - gold);
      player.DoChores(runs % kRunsInASitting == kRunsInASitting - 1 && level > 1 ? Seconds(12h) : 20s);
      ++runs;
      for (int reached = level + 1; reached <= Soul().CurrentSoulLv(); ++reached) {
        figures.Mean(fmt::format("runs_to_level{}", reached), runs);
      }
    }
    figures.Most("runs_most", runs);
    figures.Mean("gold_left", Save().PlayerGoldsNum());
    figures.Mean("crystals_a_run", static_cast<double>(Save().PlayerLongJingNum()) / runs);
  }
}
BENCHMARK(Career)->Arg(2)->Apply(Seeds<10>);
BENCHMARK(Career)->Arg(kLastSoulLevel)->Apply(Seeds<1>);

/// Each card in turn, on a finished save.
void FinishedSave(benchmark::State& state) {
  Figures figures(state);
  uint64_t seed = 0;
  for (auto _ : state) {
    Player player(++seed);
    player.SkipTo(kLastSoulLevel, true);
    Player::Field(static_cast<int>(state.range()));
    const Run run = player.Play();
    figures.Mean("reached_rank9", run.Reached(kLastRank));
    if (run.Reached(kLastRank)) figures.Mean("rank9_s", run.back().began);
    figures.Mean("rank", static_cast<double>(run.size()));
    figures.Mean("life_s", run.Length());
  }
}
BENCHMARK(FinishedSave)->DenseRange(kFirstCard, kLastCard)->Apply(Seeds<3>);

/// Life at each rank, for a player who has only just reached that soul level.
void Ranks(benchmark::State& state) {
  Figures figures(state);
  uint64_t seed = 0;
  for (auto _ : state) {
    Player player(++seed);
    player.SkipTo(static_cast<int>(state.range()));
    const Run run = player.Play();
    figures.Mean("reached_cap", RoleLevelManager::KInstance()->IfRankMax());
    figures.Mean("life_s", run.Length());
    for (int rank = 1; run.Reached(rank); ++rank) {
      const Spell& spell = run[rank - 1];
      const auto name = [rank](std::string_view figure) { return fmt::format("rank{}_{}", rank, figure); };
      figures.Mean(name("s"), spell.length);
      figures.Mean(name("meal_in_view"), spell.withMeal / spell.length, spell.length);
      figures.Mean(name("threat_in_view"), spell.withThreat / spell.length, spell.length);
      figures.Mean(name("health"), spell.health / spell.length, spell.length);
      figures.Mean(name("bars_bitten"), spell.lost);
      figures.Mean(name("births_seen"), spell.birthsSeen);
      figures.Mean(name("end_x"), spell.end.x);
      figures.Mean(name("end_y"), spell.end.y);
    }
  }
}
BENCHMARK(Ranks)->DenseRange(1, kLastSoulLevel, 2)->Apply(Seeds<4>);

struct Spot {
  const char* name;
  Vec2 at;
  int rank;  // of a fish that belongs there
};
constexpr Spot kSpots[] = {
    {"shallows", {1085, 991}, 1}, {"reef", {1200, 985}, 2},       {"reef hollow", {1246, 970}, 3},
    {"kelp", {1335, 970}, 4},     {"open sea", {1480, 970}, 5},   {"wreck", {1470, 930}, 5},
    {"grotto", {1220, 875}, 7},   {"west caves", {1295, 870}, 6}, {"east caves", {1420, 860}, 7},
    {"the drop", {1548, 860}, 8}, {"trench", {1480, 785}, 8},     {"trench's end", {1365, 782}, 9},
};

/// A fish that can't die keeps still for a minute.
void Region(benchmark::State& state) {
  constexpr int kSeconds = 60;
  constexpr float kNear = 30;
  const Spot& spot = kSpots[state.range()];
  state.SetLabel(spot.name);
  Figures figures(state);
  uint64_t seed = 0;
  for (auto _ : state) {
    Player player(++seed);
    player.SkipTo(std::max(1, spot.rank - 2));
    player.game.StartRun();
    RoleLevelManager& levels = *RoleLevelManager::KInstance();
    while (Rank() < spot.rank) levels.AddExp(levels.CurrentRankUPExp());
    player.game.Advance(20s);  // alchemy time
    Fish().MyHPLogic->LockHP = true;

    // Areas fill only from a distance, so it visits both sides first. A newborn stays where it is.
    for (const Vec2 side : {Vec2(52, 0), Vec2(-52, 0), Vec2(0, 0)}) {
      for (int frame = 0; frame < 60; ++frame) {
        Fish().GetObject().SetPosition({spot.at + side * (spot.rank > 1 ? 1.0f : 0.0f), 0});
        player.game.Step();
      }
    }

    Heard<E_RoleBeAttacked> bites;
    for (int second = 0; second < kSeconds; ++second) {
      player.game.Advance(1s);
      int near = 0;
      for (const auto& [sid, agent] : RoleAttackedTargetUnitAgent::GetAllAgents()) {
        const auto enemy = agent->GetObject().Find<EnemySceneRunningTimeInfo>();
        if (!enemy || agent->MyAttackLogic()->OutOfPlay()) continue;
        if (glm::distance(Vec2(agent->MyPosition()), spot.at) > kNear) continue;
        ++near;
        figures.Mean("their_rank", enemy->MyRankLv());
      }
      figures.Mean("enemies_near", near);
    }
    figures.Mean("bitten", !bites.empty());
    figures.Mean("drain", Fish().HPW(false));
  }
}
BENCHMARK(Region)->DenseRange(0, std::ssize(kSpots) - 1)->Apply(Seeds<5>);

}  // namespace
}  // namespace fathom
