// Writes every region and every screen to build/shots/tour/, for a person to look at.

#include "support/Tour.h"

#include "RunFixture.h"
#include "combat/drops/DropItemsManager.h"
#include "foundation/effects/EffectsManager.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/core/Global.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

namespace fathom {
namespace {

constexpr int kMostDrawCalls = 150;

// Shared by the tours: each picture is also a check of the draw calls of the frame it shows.
class Tour : public RunFixture {
 protected:
  // The budget is an EXPECT, so a crowded screen is reported by name and the tour still takes its
  // remaining pictures.
  static void Shoot(const std::string& name) {
    Screenshot("tour/" + name);
    EXPECT_LE(Global<Graphics>().DrawCalls(), kMostDrawCalls) << name;
  }
  /// Taps, and lets whatever that moves come to rest.
  void Tap(const std::string& widget) {
    game.Tap(widget);
    game.Advance(0.8s);
  }
  // A time-out ends only this helper, as ASSERT returns from the function it stands in; the
  // calling test goes on with the failure recorded.
  void Await(const std::string& widget) {
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.CanTap(widget); }, 20s)) << widget;
  }
};

struct Stop {
  // Names both the picture and the test, so it must be unique and consist of letters, digits and
  // underscores, as GoogleTest requires of parameter names.
  const char* name;
  int rank;
  Vec2 place;
};

constexpr Stop kStops[] = {
    {"shallows", 1, {1100, 984}},       {"surface", 2, {1128, 996}},     {"reef", 3, {1197, 970}},
    {"reef_hollow", 4, {1240, 964}},    {"kelp_forest", 4, {1338, 952}}, {"open_sea", 5, {1462, 968}},
    {"wreck", 6, {1440, 923}},          {"chimney", 5, {1280, 935}},     {"grotto", 6, {1214, 870}},
    {"caves", 7, {1428, 855}},          {"drop", 8, {1550, 860}},        {"trench", 9, {1440, 772}},
    {"lair", 9, {1372, 775}},           {"west_end", 9, {1008, 996}},    {"east_end", 9, {1578, 776}},
    {"top_of_a_leap", 9, {1593, 1014}},
};

// Makes a separate test of each stop, with a fresh launch, so one region over budget doesn't hide
// the others.
class RegionTour : public Tour, public testing::WithParamInterface<Stop> {};

TEST_P(RegionTour, IsDrawnWithinBudget) {
  game.Launch();
  StartRunAtRank(game, GetParam().rank);
  Visit(game, GetParam().place);
  Shoot(std::string("region_") + GetParam().name);
}
INSTANTIATE_TEST_SUITE_P(, RegionTour, testing::ValuesIn(kStops), [](const auto& stop) { return stop.param.name; });

TEST_F(Tour, AnEffectKeepsItsSizeOnTheScreenAsTheCameraStandsBack) {
  game.Launch();
  StartRunAtRank(game, 9);
  Visit(game, {1462, 968});
  // The camera looks from negative z, and a distance of 16 counts as a zoom of 1: at z = -40 the
  // zoom is 2.5.
  const float zoom = -Camera::Main()->GetObject().Position().z / 16;
  // With a zoom near 1, an effect that was never scaled would pass the check below.
  ASSERT_GT(zoom, 2);

  // There are more showings than the pool has copies, so some are shown a second time.
  for (int showing = 0; showing < 30; ++showing) {
    game.Advance(0.5s);
    // A reused copy must have its scale set afresh. Multiplying what it had would give 6.25 on the
    // second showing at a zoom of 2.5.
    EXPECT_NEAR(EffectsManager::CreateEffect("FX_Bite", {1468, 976, 0})->Scale().x, zoom, 0.2f);
  }
  EffectsManager::CreateEffect("FX_DieMass_02", {1455, 958, 0});
  game.Advance(0.15s);
  Shoot("effects_at_the_last_rank");
}

TEST_F(Tour, FromTheTitleToTheStory) {
  // Loads the scene directly, because Launch() leads the other tests to the lobby, past the title.
  Scene::Load(0);
  game.Advance(0.5s);
  Shoot("title");
  game.Advance(12s);
  Shoot("story");
}

TEST_F(Tour, TheLobby) {
  game.Launch();
  for (const int kind : {33, 11, 95}) DanLogicSystem::Instance()->AddDanSaveUnit(kind);
  // The eggs were added behind the lobby's back; it has to be refreshed before Nest1 has an egg to
  // tap.
  GameEnterUIMgr::Instance()->AllDataRefresh();
  game.Advance(1s);
  Shoot("lobby");

  const std::string popups = "Lobby/Root/Popups/";
  Tap("Lobby/Root/Main/Advert/Button");
  Shoot("advert_gold");
  // Each popup is closed before the next button is tapped, since it would otherwise lie over it.
  Tap(popups + "Advert/Window/Panel/Close");
  Tap("Lobby/Root/Main/Redeem/Button");
  Shoot("redeem");
  Tap(popups + "Redeem/Window/Panel/Close");
  Tap("Lobby/Root/Main/Eggs/Nest1/Egg");
  Shoot("egg");
  Tap(popups + "Egg/Panel/Close");
  Tap("Lobby/Root/Main/Soul");
  Shoot("soul_track");
}

TEST_F(Tour, AnEggOpens) {
  game.Launch();
  DanLogicSystem::Instance()->OpenPointRewardDan(95, {{10003, 4}, {10006, 2}, {10009, 1}}, 800, 0);
  game.Advance(1.55s);
  Shoot("egg_cracking");
  game.Advance(0.5s);
  for (int tap = 0; tap < 4; ++tap) Tap("Lobby/Root/EggOpening/Tap");
  game.Advance(3s);
  Shoot("egg_summary");
}

TEST_F(Tour, TheCards) {
  game.Launch();
  // The cards are granted before the page is opened, so that there is a spare one to tap in the
  // collection.
  CardLogicSystem::kInstance()->BatchAddCard({{10003, 40}, {10004, 1}, {10006, 2}, {10008, 1}, {10010, 1}});
  const std::string page = "Lobby/Root/Cards/View/Page/";
  Tap("Lobby/Root/Dock/Cards/Button");
  Shoot("cards");
  Tap(page + "Collection/Spare/Tile1");
  Tap(page + "Set/Hand/Picked/Actions/LevelUp");
  Shoot("card_details");
}

TEST_F(Tour, TheWindowsOfARun) {
  game.Launch();
  game.StartRun();
  game.Advance(1s);
  for (const int id : {kGold, kCrystal, kShell}) {
    DropItemsManager::KInstance()->GetDropItemEffectByID(id)->ShowPieces(Fish().GetObject().Position(), 3);
  }
  game.Advance(0.4s);
  Shoot("run");

  Tap("UIJoyOPButtons/Root/MapButton");
  Shoot("map");
  Tap("UIGuidingMap/Root/Close");
  Tap("UIHUD/Root/Pause");
  Shoot("pause");
}

TEST_F(Tour, TheEndOfARun) {
  Begin();
  FillTheBar();
  Collect(kGold, 128);
  game.Advance(3s);
  Die();
  game.Advance(3.6s);
  Shoot("revival");
  // Nobody answers the offer of revival, so this waits until it runs out and the settlement has
  // come up by itself.
  Await("UISettlement/Root/Panel/Buttons/Return");
  game.Advance(0.5s);
  Shoot("settlement");
}

}  // namespace
}  // namespace fathom
