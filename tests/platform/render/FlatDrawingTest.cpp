/*
 * Fills a draw list through the interface painter, then checks the pixels and the number of draw
 * calls that come out. PaintWith installs the painter, Add turns stage units into the list's
 * pixels, and Sprite makes textures from pictures written on the spot. The painter captures a
 * test's locals by reference, so a test can change them and look again with At, which draws a new
 * frame.
 */
#include "platform/render/DrawList.h"
#include "platform/render/Studio.h"
#include "platform/render/Texture.h"

namespace fathom {
namespace {

class FlatDrawing : public Studio {
 protected:
  /// Adds a square to the list that no camera draws, placed like those on the stage.
  static void Add(DrawList& list, const Paint& paint, Vec2 center, Color color = kWhite, float side = 2) {
    std::vector<FlatVertex> corners;
    // v grows downwards while y grows upwards: with centre (0, 0) and side 2, uv (0, 0) lands at
    // (-1, 1), which is pixel (440, 1060).
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      const Vec2 place = center + Vec2(uv.x - 0.5f, 0.5f - uv.y) * side;
      corners.push_back({Vec3(Vec2(540, 960) + place * 100.0f, 0), uv, color});
    }
    list.AddQuads(paint, corners);
  }

  void PaintWith(std::function<void(DrawList&)> paint) {
    graphics().SetInterfacePainter([paint](const Camera* camera, DrawList& list) {
      if (!camera) paint(list);
    });
  }

  /// A picture of the content whose upper half has that colour, over a transparent lower half.
  const Texture* Sprite(const std::string& name, int side, Color color) {
    Picture picture(side, side);
    for (int at = 0; at < side * side / 2; ++at) {
      std::ranges::copy(std::array{color.r * 255, color.g * 255, color.b * 255, 255.0f}, &picture.bytes[4 * at]);
    }
    picture.WritePng(stage.DataFolder() + "/" + name + ".png");
    // Starting from the settings' folders keeps the data folder from being added again with every
    // sprite.
    std::vector<std::string> folders = EngineSettings().contentFolders;
    folders.push_back(stage.DataFolder());
    Content::SetFolders(folders);
    return LoadAsset<Texture>(name).Get();
  }
};

TEST_F(FlatDrawing, SmallSpritesShareOneCallAndKeepTheirOwnPixels) {
  const Texture* red = Sprite("red", 30, kRed);
  const Texture* green = Sprite("green", 64, kGreen);
  PaintWith([&](DrawList& list) {
    Add(list, {}, {0, 0}, kBlue, 10);
    Add(list, {red}, {-2, 0});
    Add(list, {green}, {2, 0}, kWhite.WithAlpha(0.5));
  });

  // This is 0.03 from two edges, inside the outermost pixel of the quarter-size frame, where a
  // neighbour in a shared page would bleed in.
  EXPECT_THAT(At(-2.97, 0.97), Shows(kRed));
  EXPECT_THAT(At(-2, -0.5), Shows(kBlue));
  EXPECT_THAT(At(2, 0.5), Shows(Color{0, 0.5, 0.5}));
  EXPECT_EQ(graphics().DrawCalls(), 1);
}

TEST_F(FlatDrawing, SpritesBeyondOnePageAndLargeOnesStillShow) {
  std::vector<const Texture*> sprites;
  for (int i = 0; i < 11; ++i) sprites.push_back(Sprite(fmt::format("s{}", i), i < 10 ? 512 : 600, {1, i / 10.0f, 0}));
  PaintWith([&](DrawList& list) {
    for (int i = 0; i < 11; ++i) Add(list, {sprites[i]}, {0, i - 5}, kWhite, 1);
  });

  for (int i = 0; i < 11; ++i) EXPECT_THAT(At(0, i - 4.75f), Shows(Color{1, i / 10.0f, 0})) << i;
  EXPECT_EQ(graphics().DrawCalls(), 3);
}

TEST_F(FlatDrawing, PiecesMergeOnlyWhereThatKeepsWhatCoversWhat) {
  const Material* label = LoadAsset<Material>("materials/red").Get();
  bool covered = false;
  PaintWith([&](DrawList& list) {
    // The blue squares do not touch one another, so they can share one call and the labels a
    // second. The later green square must not join the first call, or the middle label would cover
    // it.
    for (const float y : {-3, 0, 3}) {
      Add(list, {}, {0, y}, kBlue);
      Add(list, {.material = label}, {0, y}, kWhite, 1);
    }
    if (covered) Add(list, {}, {0, 0}, kGreen);
  });
  EXPECT_THAT(At(0, 3), Shows(kRed));
  EXPECT_EQ(graphics().DrawCalls(), 2);

  covered = true;
  EXPECT_THAT(At(0, 0), Shows(kGreen));
}

TEST_F(FlatDrawing, AModelLiesBetweenLayersAndBothAreClipped) {
  const MeshRenderer& model = Square("red", "position: [540, 960, 0], scale: 200");
  const Area upperHalf{{0, 960}, {1080, 1920}};
  PaintWith([&](DrawList& list) {
    Add(list, {}, {0, 0}, kBlue, 6);
    list.AddRenderer(model, upperHalf);
    Add(list, {.clip = upperHalf}, {0, 0}, kGreen);
  });

  // Green reaches 1, the model 2 (half of 2 x 200 pixels) and blue 3. Below the middle both
  // clipped pieces are gone.
  EXPECT_THAT(At(0, 0.5), Shows(kGreen));
  EXPECT_THAT(At(0, 1.5), Shows(kRed));
  EXPECT_THAT(At(0, 2.5), Shows(kBlue));
  EXPECT_THAT(At(0, -0.5), Shows(kBlue));
}

TEST_F(FlatDrawing, TheWorldLeavesOutWhatTheInterfaceHasTaken) {
  const MeshRenderer& model = Square("red");
  // In the list's pixels this model is a tiny square at the screen's corner, so red in the middle
  // could come only from the world camera.
  PaintWith([&](DrawList& list) { list.AddRenderer(model, {}, 0); });
  EXPECT_THAT(At(), Shows(kBlack));
}

TEST_F(FlatDrawing, APaintedTextureShowsEachChange) {
  Texture texture(7, 8, Texture::Format::kRed);
  PaintWith([&](DrawList& list) { Add(list, {&texture}, {0, 0}, kWhite, 8); });
  const std::vector<uint8_t> block(9, 255);

  texture.Write(0, 0, 3, 3, block);
  EXPECT_THAT(At(-3, 3), Shows(kRed));
  EXPECT_THAT(At(3, -3), Shows(kBlack));
  // Columns 4 to 6 and rows 5 to 7 just fit into 7 x 8. Starting at column 5 would need a column
  // 7, hence the throw below.
  texture.Write(4, 5, 3, 3, block);
  EXPECT_THAT(At(3, -3), Shows(kRed));
  EXPECT_THROW(texture.Write(5, 5, 3, 3, block), std::out_of_range);
}

}  // namespace
}  // namespace fathom
