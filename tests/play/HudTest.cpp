/*
 * Plays short scenes of a run and checks what the windows over it and the camera show. A scene is
 * set up either by playing, with steering, keys and taps, or by sending the event that the
 * interface listens to; then time advances to a chosen moment and the widgets are read. The
 * durations are thus tied to the animations: another duration may check another phase. Hud begins
 * its run in the constructor, while RunCamera leaves that to each test, because some change the
 * player's progress between the launch and the run.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "RunFixture.h"
#include "app/events/RoleEvents.h"
#include "combat/drops/DropItemsManager.h"
#include "foundation/effects/EffectMove.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/soul/SoulLogicSystem.h"
#include "movement/input/SPLogicBase.h"
#include "platform/render/Material.h"
#include "platform/widgets/FadeGroup.h"
#include "support/DummyFish.h"
#include "support/Near.h"
#include "ui/hud/ScreenPoint.h"
#include "ui/hud/UIFontFloatControlUnit.h"
#include "ui/map/UIGuidingMap.h"

namespace fathom {
namespace {

constexpr std::string_view kHPBar = "UIHUD/Root/HPControl/HPBG/HPBar";
constexpr std::string_view kEmblem = "UIHUD/Root/Realm/Emblem";
constexpr std::string_view kRankTip = "UIHUD/Root/RankTip/Emblem";
constexpr std::string_view kCouldNotTip = "UITipsMessage/Root/CouldNot/Text";
constexpr std::string_view kMapButton = "UIJoyOPButtons/Root/MapButton";
constexpr std::string_view kMapWindow = "UIGuidingMap/Root/GuidingRoot";
constexpr std::string_view kMarker = "UIGuidingMap/Root/GuidingRoot/MapRoot/Player";

class Hud : public RunFixture {
 protected:
  Hud() { Begin(); }

  // The width of the frame, which stands for the maximum; the HP that is left shows as the fill of
  // the bar inside it.
  float BarWidth() const { return game.Get<Rect>("UIHUD/Root/HPControl/HPBG").Width(); }
  // The rings are drawn by their material, so their state is read from its properties and not from
  // a fill.
  float Ring(std::string_view property) const {
    return game.Get<Image>("UIHUD/SPRings").GetMaterial()->GetFloat(property);
  }
  float CrystalAlpha() const { return game.Get<FadeGroup>("UIHUD/Root/Crystals").Alpha(); }
  static Vec3 FishPosition() { return Fish().GetObject().Position(); }

  // By default only the numbers in flight are found. Including the hidden ones adds those at rest,
  // which gives the size of the pool.
  auto Numbers(Hidden hidden = Hidden::kSkip) const {
    return game.At("UIFontHeadFloatManger").FindAllBelow<UIFontFloatControlUnit>(hidden);
  }
};

TEST_F(Hud, TheHPBarFollowsTheFishAndGrowsLessWithEachNewMaximum) {
  Fish().MyHPLogic->SetCurrentHP2(Fish().MyMaxHP() / 2, true);
  // An attack on another role, hence the foreign id, must not flash the hurt effect; the same
  // event with the fish's own id must.
  EventManager::Call(E_RoleBeAttacked{Fish().MySID() + 1});
  EXPECT_FALSE(Showing("UIHUD/Hurt"));
  EventManager::Call(E_RoleBeAttacked{Fish().MySID()});
  game.Advance(0.1s);
  Screenshot("hud_hurt");
  EXPECT_TRUE(Showing("UIHUD/Hurt"));
  EXPECT_NEAR(FillOf(kHPBar), 0.5f, 0.01f);

  // Each step is nine tenths of the one before: 20, then 18, then 16.2.
  for (const float growth : {20.0f, 18.0f, 16.2f}) {
    const float before = BarWidth();
    EventManager::Call(E_MaxHPChanged{.iDltChangedHP = -1});
    game.Advance(2.1s);
    EXPECT_NEAR(BarWidth() - before, growth, 0.01f);
  }
  EXPECT_FALSE(Showing("UIHUD/Hurt"));

  // A huge maximum shows the upper limit: the frame stops at the width of its parent.
  Fish().MyHPLogic->ResetMyHPInfo(99999, -1, false);
  EventManager::Call(E_MainRoleFishLoadFinish{});
  EXPECT_EQ(BarWidth(), game.Get<Rect>("UIHUD/Root/HPControl").Width());
}

TEST_F(Hud, TheRingsShowARushBesideTheFishUntilItHasRested) {
  Fish().MySPLogicBase->SetSPMaxValue(250, true, true);
  // One ring stands for 100 points, so a maximum of 250 gives two and a half rings.
  EXPECT_FLOAT_EQ(Ring("_RingNum"), 2.5f);
  EXPECT_FALSE(Showing("UIHUD/SPRings"));

  game.Steer({1, 0});
  game.HoldKey(Key::kLeftShift);
  game.Advance(2.5s);
  Screenshot("hud_rush");
  EXPECT_TRUE(Showing("UIHUD/SPRings"));
  EXPECT_NEAR(Ring("_RingASlider"), Fish().MyCurrentSP() / 100, 0.01f);
  // Ring A shows the current points and ring B follows later, so the gap between them is what the
  // rush uses up in one second.
  EXPECT_NEAR(Ring("_RingBSlider") - Ring("_RingASlider"), Fish().BSPW() / 100, 0.02f) << "it trails by a second";
  EXPECT_LT(distance(game.CenterOf("UIHUD/SPRings"), ScreenPointOf(FishPosition())), 250);

  game.ReleaseKey(Key::kLeftShift);
  game.LetGo();
  ASSERT_TRUE(game.AdvanceUntil([&] { return !Showing("UIHUD/SPRings"); }, 20s));
  EXPECT_TRUE(Fish().SPFull());
}

TEST_F(Hud, MealsFloatTheirWorthAndFeedTheExperienceAndTheCombo) {
  game.Steer({1, 0});
  // The bound on the tries ends the loop even if the fish keeps missing its meals; the combo text
  // below would then fail the test.
  for (int tries = 0; Levels().BatterCount() < 8 && tries < 30; ++tries) {
    SpawnBesideFish("Sardine", {1.5f, 0});
    game.Advance(0.3s);
  }
  Screenshot("hud_meals");
  EXPECT_FALSE(Numbers().empty());
  EXPECT_EQ(TextOf("UIHUD/Root/Cultivation/Value"), std::to_string(Levels().MaxRepair()));
  EXPECT_NEAR(FillOf("UIHUD/Root/Realm/Exp"), 1.0f * Levels().CurrentExp() / Levels().CurrentRankUPExp(), 0.001f);
  EXPECT_EQ(TextOf("UIHUD/Root/Combo/Value"), "x1.2");

  // Without prey no new meal can prolong the combo, so it runs out in the time that follows.
  EmptyTheSea();
  game.Advance(3.5s);
  EXPECT_FALSE(Showing("UIHUD/Root/Combo"));
  EXPECT_TRUE(Numbers().empty());
}

TEST_F(Hud, ADryPoolGrowsByAFreshNumber) {
  const auto show = [](int kind, Vec3 offset) {
    EventManager::Call(E_EnemyEatenShowValue{static_cast<FONT_FLOAT_KIND>(kind), 1234, FishPosition() + offset});
  };
  const size_t pooled = Numbers(Hidden::kInclude).size();
  // Eight numbers of one kind use up its pool, so the ninth, shown half a second later, has to be
  // made anew. The final count of one more than before proves it, and that the other kinds added
  // none.
  for (int i = 0; i < 8; ++i) show(1, {-3, i - 7, 0});
  // Read before any time passes. The ninth number must start from this scale, even though the
  // others are halfway through their animation when it is made.
  const Vec3 freshScale = Numbers().front()->GetObject().Child(0)->LocalScale();
  game.Advance(0.5s);
  show(1, {3, 0, 0});

  const Object& newest = Numbers().front()->GetObject();
  EXPECT_EQ(newest.FindBelow<Text>()->GetText(), "1234");
  EXPECT_EQ(newest.Child(0)->LocalScale(), freshScale);
  for (const int kind : {0, 2, 3, 4}) show(kind, {3, -2 - kind, 0});
  EventManager::Call(E_MainRoleGetAnPattarnExp{"一网打尽", 120, FishPosition()});
  EventManager::Call(E_SpecialEnemyEatenTip{"珊瑚礁从此易主！", FishPosition()});
  // Multiplies before it divides, because 94 / 100 by itself is 0 in integers. The result stays
  // short of a rank-up but close enough for the hint.
  Levels().AddExp(Levels().CurrentRankUPExp() * 94 / 100);
  game.Step();
  EXPECT_LT(distance(newest.Find<Rect>()->AnchoredPosition(), ScreenPointOf(FishPosition() + Vec3(3, 0, 0))), 10);
  game.Advance(0.4s);
  Screenshot("hud_numbers");
  EXPECT_EQ(TextOf("UIHUD/EatenUp/Text"), "一网打尽\n120");
  EXPECT_TRUE(Showing("UIHUD/NearRankUp"));

  game.Advance(1.5s);
  EXPECT_TRUE(Numbers().empty());
  EXPECT_EQ(Numbers(Hidden::kInclude).size(), pooled + 1);
  EXPECT_FALSE(Showing("UIHUD/EatenUp") || Showing("UIHUD/SpecialEaten"));
}

TEST_F(Hud, CoinsAndCrystalsFlyToTheirCounters) {
  const Vec2 coinRest = game.CenterOf("UIHUD/Root/Gold/Icon");
  // Adds the difference to 40, whatever the save held, so that five more crystals must read 45.
  Save().PlayerLongJingDataChange(40 - Save().PlayerLongJingNum());
  for (const int id : {kGold, kCrystal}) {
    Collect(id, 5);
    DropItemsManager::kInstance()->GetDropItemEffectByID(id)->ShowPieces(FishPosition(), 5);
  }
  // Waits until some flying piece is within 60 pixels of the counter; the pieces live in the
  // world, so their positions are projected to the screen first.
  const auto aPieceNears = [&](std::string_view counter) {
    return game.AdvanceUntil([&] {
      return std::ranges::any_of(Scene::FindComponents<EffectMove>(), [&](Ref<EffectMove> piece) {
        return distance(ScreenPointOf(piece->GetObject().Position()), game.CenterOf(counter)) < 60;
      });
    });
  };
  ASSERT_TRUE(aPieceNears("UIHUD/Root/Gold/Icon"));
  Screenshot("hud_drops");
  ASSERT_TRUE(aPieceNears("UIHUD/Root/Crystals"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return CrystalAlpha() == 1; }));
  EXPECT_EQ(TextOf("UIHUD/Root/Crystals/Value"), "45");

  ASSERT_TRUE(game.AdvanceUntil([&] { return CrystalAlpha() < 0.5f; }));
  // Arrives while the counter is fading out and must bring it back to full, where it still is 1.9
  // s later.
  EventManager::Call(E_OnGetDropItem{DROPITEM_PROP_TYPE::D_TYPE_LONGJING, 1});
  game.Advance(1.9s);
  EXPECT_EQ(CrystalAlpha(), 1);
  EXPECT_EQ(TextOf("UIHUD/Root/Gold/Value"), "5");
  EXPECT_LT(distance(game.CenterOf("UIHUD/Root/Gold/Icon"), coinRest), 0.01f);
}

TEST_F(Hud, ARankUpPlaysItsTipAndThenAlchemyTimeRunsDown) {
  FillTheBar();
  ASSERT_TRUE(game.AdvanceUntil([&] { return Showing(kRankTip); }));
  game.Advance(0.3s);
  Screenshot("hud_rank_tip_enters");
  game.Advance(1.3s);
  Screenshot("hud_rank_tip");
  EXPECT_EQ(TextOf("UIHUD/Root/RankTip/Bonus"), "结算加成 x1.2");
  EXPECT_EQ(SpriteOf(kEmblem), "UI_Img_Wb_lianqi");

  Collect(kGold, 7);
  // The combo shows the multiplier as sent: 1.2 * 1.5 = 1.8.
  EventManager::Call(E_ExpGearChange{.ExpMul = 1.2f * 1.5f});
  // About five seconds after the tip appeared: the emblem has changed to the new rank by now, and
  // the alchemy bar is half empty. The 7 coins collected before are reported when it ends.
  game.Advance(3.4s);
  Screenshot("hud_alchemy");
  EXPECT_EQ(SpriteOf(kEmblem), "UI_Img_Wb_zhuji");
  EXPECT_EQ(TextOf("UIHUD/Root/Combo/Value"), "x1.8");
  EXPECT_NEAR(FillOf("UIHUD/Root/AlchemyBar/Fill"), 0.5f, 0.1f);

  ASSERT_TRUE(game.AdvanceUntil([&] { return Showing("UIHUD/Root/AlchemyGold"); }));
  Screenshot("hud_alchemy_over");
  EXPECT_EQ(TextOf("UIHUD/Root/AlchemyGold/Value"), "7");
  EXPECT_FALSE(Showing("UIHUD/Root/AlchemyBar") || Showing("UIHUD/Root/Combo"));
}

TEST_F(Hud, ARankTipThatIsInterruptedInFlightStillStartsFromItsPlace) {
  const Vec2 rest = game.CenterOf(kRankTip);
  EventManager::Call(E_MainRoleRankUPFinish{});
  game.Advance(2.8s);
  // Makes sure that the emblem really is in flight, as the second event would otherwise interrupt
  // nothing.
  ASSERT_GT(game.CenterOf(kRankTip).y, rest.y + 100);

  EventManager::Call(E_MainRoleRankUPFinish{});
  game.Advance(1s);
  EXPECT_TRUE(Showing(kRankTip));
  EXPECT_LT(distance(game.CenterOf(kRankTip), rest), 0.01f);
  // By now, 3.2 s after the second event, the emblem must be back in its place as well.
  game.Advance(2.2s);
  EXPECT_LT(distance(game.CenterOf(kRankTip), rest), 0.01f);
}

TEST_F(Hud, AFishTooStrongToEatTellsHowManyRanksAreMissing) {
  // Ranks are counted in tens of levels, rounded up: 25 and 30 both lack two, and 31 is the first
  // to lack three.
  for (const auto& [level, ranks] : {std::pair(25, "二"), {30, "二"}, {31, "三"}}) {
    const DummyFish strong(game, Vec2(FishPosition()) - Vec2(0, 6), 900, "bIfCouldAttack: false");
    strong->iSwallowAbilityLevel = level;
    EventManager::Call(E_CouldNotAttackWhileAbility{Fish().MyRoleEatAttackLogic, &strong.Logic()});
    EXPECT_TRUE(Showing(kCouldNotTip));
    EXPECT_EQ(TextOf(kCouldNotTip), fmt::format("再突破{}重境界才能吞噬", ranks));
    // Lets the tip vanish, so the next round can't pass on the tip of this one.
    game.Advance(1.5s);
    EXPECT_FALSE(Showing(kCouldNotTip));
  }
}

TEST_F(Hud, TheMapPausesTheGameCenteredOnTheFishAndDragsAsFarAsItsEdges) {
  Fish().GetObject().SetPosition({1280, 900, 0});
  game.Tap(kMapButton);
  game.Advance(0.3s);
  Screenshot("map");
  EXPECT_TRUE(Paused());
  EXPECT_NEAR(game.CenterOf(kMarker).x, game.CenterOf(kMapWindow).x, 1);

  const Rect& map = game.Get<Rect>("UIGuidingMap/Root/GuidingRoot/MapRoot");
  const Ref<Texture> picture = map.GetObject().Find<Image>()->Sprite();
  EXPECT_EQ(map.Size(), Vec2(picture->Width(), picture->Height()));
  game.Drag({100, 900}, {1000, 1100});
  Screenshot("map_west");
  EXPECT_LT(distance(map.AnchoredPosition(), Vec2(0, 0)), 0.01f);
  // One drag is too short to cross the map, so it takes two. The far limit is the window's size
  // minus the map's: a window 1000 wide over a map of 2500 would stop at -1500.
  for (int i = 0; i < 2; ++i) game.Drag({1000, 900}, {100, 700});
  Screenshot("map_east");
  EXPECT_LT(distance(map.AnchoredPosition(), game.Get<Rect>(kMapWindow).Size() - map.Size()), 0.01f);

  game.Tap("UIGuidingMap/Root/Close");
  // The game runs again at once, while the window still needs a moment to close.
  EXPECT_FALSE(Paused());
  game.Advance(0.3s);
  EXPECT_FALSE(Showing("UIGuidingMap"));
}

TEST_F(Hud, ClosingOrDyingWhileTheMapOpensDoesNotFreezeTheGame) {
  game.Tap(kMapButton);
  game.Step(3);
  UIGuidingMap::Instance()->OnClosePanDown();  // its button is still moving too fast to hit
  // False means that the game was not paused at any check during that second, so a pause that
  // comes late from the opening window is caught too.
  EXPECT_FALSE(game.AdvanceUntil([] { return Paused(); }, 1s));
  EXPECT_FALSE(Showing("UIGuidingMap"));

  game.Tap(kMapButton);
  Die();
  EXPECT_FALSE(game.AdvanceUntil([] { return Paused(); }, 1s));
  EXPECT_FALSE(Showing("UIGuidingMap"));
}

class RunCamera : public RunFixture {
 protected:
  static Camera& Lens() { return *ClientApp::kInstance()->kSceneMainCamera; }
  // The camera stands at negative z, so the sign is turned to get a positive distance from the
  // plane z = 0.
  static float Distance() { return -Lens().GetObject().Position().z; }
  static Vec2 FishOnScreen() { return ScreenPointOf(Fish().GetObject().Position()); }
};

TEST_F(RunCamera, LeadsTheFishAndWidensInARush) {
  Begin();
  Fish().GetObject().SetPosition({1450, 970, 0});
  game.Advance(2s);
  const float calm = Lens().FieldOfView();
  for (const float way : {1.0f, -1.0f}) {
    // How far the fish is behind the middle of the screen, seen in its direction: at x = 440
    // swimming right, or at 640 swimming left, it has 100 pixels of extra room.
    const auto roomAhead = [&] { return way * (540 - FishOnScreen().x); };
    game.Steer({way, 0});
    game.Advance(2s);
    EXPECT_THAT(roomAhead(), testing::AllOf(testing::Gt(60), testing::Lt(300)));
    game.HoldKey(Key::kLeftShift);
    game.Advance(1s);
    EXPECT_GT(Lens().FieldOfView(), calm + 5);
    EXPECT_GT(roomAhead(), 0) << "even a rush doesn't outrun it";
    game.ReleaseKey(Key::kLeftShift);
  }
  game.Advance(2s);
  EXPECT_NEAR(Lens().FieldOfView(), calm, 0.5f);
}

TEST_F(RunCamera, ClosesUpOnARankUpAndThenStandsFartherBack) {
  Begin();
  game.Advance(1.5s);
  const float before = Distance();
  FillTheBar();
  game.Advance(0.8s);
  Screenshot("camera_close_up");
  EXPECT_LT(Distance(), before - 2);
  EXPECT_LT(distance(FishOnScreen(), Vec2(540, 960)), 330);
  game.Advance(4s);
  // The rank keeps its distance as a negative z, hence the minus.
  EXPECT_NEAR(Distance(), -Levels().CurrentRankUnit()->CameraZoomOutDistance, 0.3f);
  EXPECT_GT(Distance(), before + 2);
}

TEST_F(RunCamera, KeepsTheLargestFishInViewAtFullSpeed) {
  game.Launch();
  // Set after the launch, when there is a save to change, and before the run that is to start with
  // it.
  SoulLogicSystem::MySoulPowerSaveData()->soulLv = 99;
  NextRun();
  Fish().GetObject().SetPosition({1420, 970, 0});
  while (!Levels().IfRankMax()) {
    FillTheBar();
    game.Advance(2s);
  }
  // Waits for alchemy time to begin and then to end, so that the camera is measured in ordinary
  // play at the top rank.
  ASSERT_TRUE(game.AdvanceUntil([] { return Levels().AlchemyTimeIng(); }));
  ASSERT_TRUE(game.AdvanceUntil([] { return !Levels().AlchemyTimeIng(); }, 20s));
  game.Steer({1, 0});
  game.HoldKey(Key::kLeftShift);
  game.Advance(2s);
  Screenshot("hud_top_rank");
  EXPECT_NEAR(Distance(), 50, 1);
  EXPECT_NEAR(FishOnScreen().x, 540, 100);
  // With no rank left to reach, the experience bar stays full.
  EXPECT_EQ(FillOf("UIHUD/Root/Realm/Exp"), 1);
}

TEST_F(RunCamera, ShakesForAHeavySkill) {
  game.Launch();
  CardLogicSystem::kInstance()->AlterCardCombination(1, 10005);
  NextRun();
  // The local position leaves out any movement of the parent, so only a shake of the camera itself
  // counts.
  const Vec3 rest = Lens().GetObject().LocalPosition();
  game.Tap("UIJoyOPButtons/Root/SkillButtonSection/SkillButtonZi");
  EXPECT_TRUE(game.AdvanceUntil([&] { return distance(Lens().GetObject().LocalPosition(), rest) > 0.1f; }, 1s));
  game.Advance(1s);
  EXPECT_THAT(Lens().GetObject().LocalPosition(), Near(rest));
}

}  // namespace
}  // namespace fathom
