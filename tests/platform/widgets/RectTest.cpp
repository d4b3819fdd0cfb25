/*
 * Checks where rectangles and layout groups put widgets on a 1080 by 1920 screen with its origin
 * at the bottom left. Objects are described as text, spawned under a canvas, then measured in
 * whole pixels or by position. The rectangle tests change the position, parent, camera or scale;
 * the layout tests change the content and see how the groups settle again.
 */
#include "WidgetStage.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/layout/Layout.h"

namespace fathom {
namespace {

using Rectangles = WidgetStage;

TEST_F(Rectangles, TheShortFormSaysWhereTheyGo) {
  // Four margins run left, bottom, right, top; two are horizontal and vertical. A centred [200,
  // 100] at [10, 0] has its middle at (550, 960), hence 450 to 650 across. The anchors [0.5, 0, 1,
  // 0.25] span 540 to 1080 and 0 to 480 before the margin of 10 comes off each side.
  const std::pair<std::string, Area> cases[] = {
      {"{}", {{0, 0}, {1080, 1920}}},
      {"{margin: [10, 40, 30, 20]}", {{10, 40}, {1050, 1900}}},
      {"{size: [200, 100], at: [10, 0]}", {{450, 910}, {650, 1010}}},
      {"{anchor: TopRight, size: [200, 100], margin: 40}", {{840, 1780}, {1040, 1880}}},
      {"{anchor: BottomEdge, size: [0, 100], margin: [20, 5]}", {{20, 5}, {1060, 105}}},
      {"{anchor: BottomLeft, pivot: [0.5, 0.5], size: [20, 20], at: [100, 200]}", {{90, 190}, {110, 210}}},
      {"{anchors: [0.5, 0, 1, 0.25], margin: 10}", {{550, 10}, {1070, 470}}},
  };
  for (const auto& [authored, expected] : cases) {
    // Each case spawns UI and It again, so the stage starts over first.
    stage.Restart();
    Show("Group: {children: {It: {active: false, components: {Rect: " + authored + "}}}}");
    EXPECT_EQ(OnScreen("It"), expected) << authored;
  }
}

TEST_F(Rectangles, MovingTheObjectMovesTheAnchoredPositionAndSurvivesResizingAndCloning) {
  Show(R"(Panel: {components: {Rect: {anchor: BottomLeft, size: [400, 400]}},
                  children: {It: {active: false, components: {Rect: {anchor: TopRight, size: [50, 50]}}}}})");
  stage.At("It").SetPosition({390, 380, 0});
  // Panel's top right corner is at (400, 400): 390 is 10 short of it, 380 is 20 short.
  EXPECT_EQ(RectOf("It").AnchoredPosition(), Vec2(-10, -20));
  const Ref<Object> clone = stage.At("It").Clone(&stage.At("Panel"));

  RectOf("Panel").SetSize({600, 500});
  // The corner is now (600, 500), and the offset of (-10, -20) still holds for both copies.
  EXPECT_EQ(stage.At("It").Position(), Vec3(590, 480, 0));
  EXPECT_EQ(clone->Position(), Vec3(590, 480, 0));
  EXPECT_EQ(clone->Find<Rect>()->Size(), Vec2(50, 50));

  stage.At("It").SetLocalPosition({1, 2, 3});
  // The anchored position sets x and y only, so the z of 3 stays.
  RectOf("It").SetAnchoredPosition({-5, 0});
  EXPECT_EQ(stage.At("It").Position(), Vec3(595, 500, 3));
}

TEST_F(Rectangles, ANewParentKeepsEitherTheWorldPlaceOrTheAnchoredOne) {
  Show(R"(Panel: {components: {Rect: {anchor: BottomLeft, size: [400, 400]}}},
          It: {components: {Rect: {anchor: TopRight, size: [50, 50], at: [-10, -10]}}})");
  // By default the world place is kept: (1070, 1910) counted from Panel's corner at (400, 400) is
  // (670, 1510).
  stage.At("It").SetParent(&stage.At("Panel"));
  EXPECT_EQ(stage.At("It").Position(), Vec3(1070, 1910, 0));
  EXPECT_EQ(RectOf("It").AnchoredPosition(), Vec2(670, 1510));

  RectOf("It").SetAnchoredPosition({0, 0});
  stage.At("It").SetParent(&stage.At("UI"), Keep::kLocalPose);
  EXPECT_EQ(stage.At("It").Position(), Vec3(1080, 1920, 0));
}

TEST_F(Rectangles, TheyKeepTheirPlaceOnTheScreenThroughAnyCamera) {
  Show("It: {components: {Image: {}, Rect: {anchor: BottomLeft, at: [100, 200], size: [50, 50]}}}");
  for (const std::string lens : {"{orthographic: true, halfHeight: 5}", "{fieldOfView: 40}"}) {
    const Ref<Object> eye =
        stage.Spawn("{position: [3, 4, -20], rotation: [0, 30, 0], components: {Camera: " + lens + "}}");
    stage.Get<Canvas>("UI").SetCamera(eye->Find<Camera>());
    // The camera moves after the canvas is bound to it, so the canvas has to follow.
    eye->SetPosition({50, 0, 0});
    stage.Step();
    EXPECT_EQ(OnScreen("It"), (Area{{100, 200}, {150, 250}})) << lens;
    EXPECT_EQ(NameAt({101, 249}), "It");
    EXPECT_EQ(NameAt({99, 249}), "");
  }
}

TEST_F(Rectangles, AScalerLaysOutForAnotherScreen) {
  stage.Spawn(R"({components: {Canvas: {}, CanvasScaler: {reference: [540, 960]}},
                  children: {It: {components: {Rect: {anchor: TopRight, size: [100, 100]}}}}})");
  EXPECT_EQ(OnScreen("It"), (Area{{880, 1720}, {1080, 1920}}));
}

using Layouts = WidgetStage;

TEST_F(Layouts, NestedFittersSettleInOneRebuild) {
  // The inner width is 340 - 2 * 10 = 320: eight characters of 40, or three cells of 100 with two
  // gaps of 10.
  Show(R"(List: {components: {Rect: {anchor: TopLeft, size: [340, 0]}, ContentFitter: {},
                              Column: {padding: 10, spacing: 5, stretch: true}},
                 children: {
                   Words: {components: {Text: {text: 海, size: 40}, ContentFitter: {}}},
                   Tiles: {components: {Grid: {cell: [100, 80], spacing: [10, 10], align: TopLeft}, ContentFitter: {}},
                           children: {A: {components: {Image: {}}}, B: {components: {Image: {}}},
                                      C: {components: {Image: {}}}, D: {active: false, components: {Image: {}}}}}}})");
  EXPECT_EQ(RectOf("List").Height(), 10 + 50 + 5 + 80 + 10);

  stage.Get<Text>("Words").SetText("一二三四五六七八九");
  stage.At("D").SetActive(true);
  RebuildLayout(stage.At("List"));
  // Nine characters need two lines of 50, and the fourth tile opens a second row: 80 + 10 + 80 =
  // 170.
  EXPECT_EQ(RectOf("List").Height(), 10 + 100 + 5 + 170 + 10);
  EXPECT_EQ(OnScreen("C"), (Area{{230, 1725}, {330, 1805}}));
  EXPECT_EQ(OnScreen("D"), (Area{{10, 1635}, {110, 1715}}));
}

TEST_F(Layouts, ARowClosesGapsButLeavesATweenedMemberAlone) {
  Show(R"(Bar: {components: {Rect: {anchor: BottomEdge, size: [0, 100]}, Row: {spacing: 20}},
                children: {A: {components: {Rect: {size: [100, 100]}}}, B: {components: {Rect: {size: [60, 40]}}}}})");
  // The members are centred as a block 100 + 20 + 60 = 180 wide from x = 450, so B starts at 570.
  EXPECT_EQ(OnScreen("B"), (Area{{570, 30}, {630, 70}}));

  stage.At("B").SetPosition({600, 80, 0});
  stage.Step();
  // Moving a member does not make the row lay out again; hiding one, as below, does, and that also
  // takes B back to its old height.
  EXPECT_EQ(stage.At("B").Position().y, 80);

  stage.At("A").SetActive(false);
  stage.Step();
  EXPECT_EQ(OnScreen("B"), (Area{{510, 30}, {570, 70}}));
}

}  // namespace
}  // namespace fathom
