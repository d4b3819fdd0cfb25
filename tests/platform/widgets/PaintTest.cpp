/*
 * Checks what the interface draws without rendering it. PaintAt has the interface fill a draw list
 * and searches its triangles for the last one covering a point, which gives a colour or nothing.
 * The tests put widgets in the bottom left corner, so that points on the screen are also points in
 * the widget, with y pointing up.
 */
#include "WidgetStage.h"
#include "platform/render/DrawList.h"

namespace fathom {
namespace {

class Painting : public WidgetStage {
 protected:
  /// The colour of the topmost triangle over a point.
  static std::optional<Color> PaintAt(Vec2 point) {
    DrawList list;
    Global<Interface>().Paint(nullptr, list, 1);
    std::optional<Color> found;
    for (const DrawList::Piece& piece : list.Pieces()) {
      const auto vertices = list.VerticesOf(piece);
      const auto indices = list.IndicesOf(piece);
      for (size_t i = 0; i < indices.size(); i += 3) {
        float turns = 0;
        for (size_t k = 0; k < 3; ++k) {
          const Vec2 a = Vec2(vertices[indices[i + k]].position) - point;
          const Vec2 b = Vec2(vertices[indices[i + (k + 1) % 3]].position) - point;
          // Each sign tells on which side of an edge the point lies. Three equal signs, of either
          // winding, mean it is inside; a point exactly on an edge adds 0 and counts as outside.
          turns += glm::sign(a.x * b.y - a.y * b.x);
        }
        if (std::abs(turns) == 3) found = vertices[indices[i]].color;
      }
    }
    return found;
  }
};

TEST_F(Painting, FillsAndMasksCoverTheRightQuarters) {
  // A fillStart of 180 points left, so half of a 180 degree sweep runs clockwise from there over
  // the top left quarter.
  const std::pair<std::string, std::string> cases[] = {
      // top left, top right, bottom left, bottom right
      {"Image: {fills: Right, fill: 0.5}", "#.#."},
      {"Image: {fills: Left, fill: 0.5}", ".#.#"},
      {"Image: {fills: Up, fill: 0.5}", "..##"},
      {"Image: {fills: Down, fill: 0}", "...."},
      {"Image: {fills: Clockwise, fill: 0.25}", ".#.."},
      {"Image: {fills: Clockwise, fill: 0.75}", ".###"},
      {"Image: {fills: Counterclockwise, fill: 0.75}", "#.##"},
      {"Image: {fills: Clockwise, fillStart: 180, fillSweep: 180, fill: 0.5}", "#..."},
      {"Image: {}, Mask: {radius: 20}", "####"},
      {"Image: {}, Mask: {radius: 100}", "...."},
  };
  for (const auto& [components, expected] : cases) {
    stage.Restart();
    Show("It: {components: {Rect: {anchor: BottomLeft, size: [200, 200]}, " + components + "}}");
    std::string covered;
    // The points stay off the diagonals, where triangle edges may run. They lie about 115 from the
    // centre, outside a mask of radius 100 but inside the corners of one of radius 20.
    for (const Vec2& point : {Vec2(15, 177), Vec2(185, 177), Vec2(15, 23), Vec2(185, 23)}) {
      covered += PaintAt(point) ? '#' : '.';
    }
    EXPECT_EQ(covered, expected) << components;
  }
}

TEST_F(Painting, FadesMultiplyAndAHeldButtonSinksWithoutMoving) {
  Show(R"(Go: {components: {Rect: {anchor: BottomLeft, size: [200, 200]}, Button: {}, FadeGroup: {alpha: 0.5}},
               children: {Face: {components: {Image: {}, FadeGroup: {alpha: 0.5}}}}})");
  // The group on the button and the one on its child multiply: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(PaintAt({2, 50}), (Color{1, 1, 1, 0.25f}));

  Down({2, 50});
  // The held button is drawn smaller, so its rim is bare here, yet the same point still hits it;
  // otherwise a press on the rim could not be released on the button.
  EXPECT_EQ(PaintAt({2, 50}), std::nullopt);
  EXPECT_LT(PaintAt({10, 50}).value().r, 1);
  EXPECT_EQ(NameAt({2, 50}), "Face");

  Up({2, 50});
  EXPECT_EQ(PaintAt({2, 50}), (Color{1, 1, 1, 0.25f}));
}

}  // namespace
}  // namespace fathom
