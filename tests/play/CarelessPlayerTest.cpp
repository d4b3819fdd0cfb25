// FATHOM_SEEDS=1-100 (or one number) plays those seeds, and at greater length. A player who gets stuck or robbed leaves
// a screenshot, and in the report a diary of all that it did.

#include "CarelessPlayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "app/save/SaveLoadData.h"
#include "foundation/PublicConst.h"
#include "foundation/events/BusLoad.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/tutorial/FreshGuidingSystemFishGame.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/TweenRunner.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

struct Plan {
  int firstSeed = 1;
  int lastSeed = 3;
  int launches = 2;
  int rounds = 4;  // of the last launch
  int moves = 25;  // in each run and each visit to the lobby
  bool atLength = false;
};

Plan ChosenPlan() {
  const char* seeds = std::getenv("FATHOM_SEEDS");
  if (!seeds) return {};
  Plan plan{.launches = 4, .rounds = 8, .moves = 60, .atLength = true};
  if (std::sscanf(seeds, "%d-%d", &plan.firstSeed, &plan.lastSeed) < 2) plan.lastSeed = plan.firstSeed;
  return plan;
}

/// What is alive while the lobby is at rest.
struct Census {
  int objects = 0;
  int handlers = 0;
  int piledTweens = 0;
};

/// A pool grows to the most that was ever needed at once.
bool IsAPool(const Object& object) {
  const std::string& name = object.Name();
  return name == PublicConst::cStrPoolObjectFatherSectionName || name == "UIFontHeadFloatManger" ||
         name == "FlyingGold";
}

int CountObjects(const std::vector<Ref<Object>>& objects) {
  int count = 0;
  for (const Ref<Object>& object : objects) count += IsAPool(*object) ? 0 : 1 + CountObjects(object->Children());
  return count;
}

/// Any widget may have its one endless wobble, and the widgets are counted. A leak is tweens piling up on the same one.
int CountPiledTweens() {
  std::set<std::pair<const Referable*, const Referable*>> holders;
  const auto& tweens = Global<TweenRunner>().All();
  for (const auto& tween : tweens) holders.emplace(tween->options.owner.Get(), tween->options.target.Get());
  return static_cast<int>(tweens.size() - holders.size());
}

Census TakeCensus() { return {CountObjects(Scene::Roots()), static_cast<int>(BusHandlerCount()), CountPiledTweens()}; }

class ACarelessPlayer : public testing::TestWithParam<int> {
 protected:
  ACarelessPlayer() {
    // The lobby logs its refusals as errors: a failed advert, too few crystals, and a start without a battle card.
    for (const char* line :
         {"播放失败", "龙晶不足", "主鱼卡牌为空！！！0", "如果主角卡是装备了的，那么你预制都没有,让我怎么进"}) {
      game.log.Allow(line);
    }
  }

  /// Savings, cards and soul power, to reach the screens, fish and ranks that a few short runs would not.
  void MakeAVeteran() {
    constexpr int kFirstCard = 10001;
    constexpr int kCards = 10;
    SaveLoadData::LiveSave()->PlayerGoldsDataChange(20'000);
    SaveLoadData::LiveSave()->PlayerLongJingDataChange(150);
    CardLogicSystem& cards = *CardLogicSystem::kInstance();
    cards.AllCardsNineNine(30);
    cards.AlterCardCombination(cards.CurrentCardCombinaIdnex(), kFirstCard + player.Dice(kCards));
    for (int levels = player.Dice(120); levels > 0; --levels) {
      const int card = kFirstCard + player.Dice(kCards);
      if (!cards.FindCardLogicRunningInfo(card)->CardMaxLv()) cards.CardLvUP(card, 0, 0);
    }
  }

  /// With the story and the tutorial to come.
  bool IsNew() const { return GetParam() % 3 == 1; }

  void PlayShortSittings() {
    player.Relaunch(/*skipIntroduction=*/!IsNew());
    if (!IsNew() && GetParam() % 6 != 2) MakeAVeteran();
    for (int launch = 1; launch < plan.launches; ++launch) {
      player.Fool(plan.moves);
      if (player.Dice(3)) player.GetIntoTheSea();
      player.Fool(player.Dice(plan.moves));
      player.Relaunch();
    }
  }

  Census PlayARound() {
    player.Fool(plan.moves);
    player.GetIntoTheSea();
    player.Fool(plan.moves);
    player.GetHome();
    game.Step(30, 0.25s);
    return TakeCensus();
  }

  void PlayALongSitting() {
    const Census first = PlayARound();
    for (int round = 2; round < plan.rounds; ++round) PlayARound();
    const Census last = PlayARound();
    EXPECT_LE(last.objects, first.objects);
    EXPECT_LE(last.handlers, first.handlers);
    EXPECT_LE(last.piledTweens, first.piledTweens);
  }

  const Plan plan = ChosenPlan();
  Game game{static_cast<uint64_t>(GetParam())};
  CarelessPlayer player{game, static_cast<uint64_t>(GetParam())};
};

TEST_P(ACarelessPlayer, BreaksNothing) {
  try {
    PlayShortSittings();
    PlayALongSitting();
    // Whatever it did first, a new player who plays this long has been led to the tutorial's end.
    if (plan.atLength && IsNew()) {
      const auto tutorial = FreshGuidingSystemFishGame::kInstance();
      EXPECT_TRUE(tutorial && tutorial->AllFinished()) << player.Diary();
    }
  } catch (const std::exception& error) {
    ADD_FAILURE() << player.Diary() << error.what();
    Screenshot(fmt::format("careless_{}", GetParam()));
  }
  fmt::print("played {:.0f} s\n", player.TimePlayed().count());
}

INSTANTIATE_TEST_SUITE_P(Seed, ACarelessPlayer, testing::Range(ChosenPlan().firstSeed, ChosenPlan().lastSeed + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace fathom
