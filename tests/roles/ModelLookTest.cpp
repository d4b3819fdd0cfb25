/*
 * Draws scenery and fish models and judges the pictures by the colour at a few chosen pixels. Each
 * test describes its scene to a Stage, takes a Picture and compares channels or brightness. Many
 * limits are relative, such as sky against water or one fish against another, so a slight shift in
 * shading need not fail a test. Scene and pixel positions belong together: moving a camera or a
 * fish changes what a sample hits.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/Screenshot.h"
#include "support/Stage.h"

namespace fathom {
namespace {

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

TEST(ModelLook, TheSeaShowsAWarmSkyOverWaterThatDarkensWithDepth) {
  Stage stage;
  stage.Play(R"(
    Camera:
      position: [1300, 993.5, -21]
      components: {Camera: {fieldOfView: 60}}
    Sea: {base: templates/scenery/sea}
    Reef: {base: templates/scenery/reef, position: [1298, 984, 0]}
    Kelp: {base: templates/scenery/kelp_grove, position: [1306, 984, 0]}
  )");

  const Picture shallows = Screenshot("sea_shallows");
  stage.At("Camera").SetPosition({1500, 780, -21});
  const Picture deep = Screenshot("sea_deep");

  const Color sky = ColorOnScreen(shallows, {1000, 1900});
  const Color water = ColorOnScreen(shallows, {20, 1380});
  EXPECT_GT(sky.r, sky.b);
  EXPECT_GT(water.b, water.r + 0.2f);
  // Both pictures are read at the same pixel, so the loss of more than half the brightness comes
  // from moving the camera, chiefly down from 993.5 to 780.
  EXPECT_LT(Brightness(ColorOnScreen(deep, {20, 1380})), Brightness(water) / 2);
}

TEST(ModelLook, EachEffectShowsOnItsOwnFishAlone) {
  Stage stage;
  stage.Play(R"(
    Camera:
      position: [0, 0, -10]
      components: {Camera: {orthographic: true, halfHeight: 2, background: "#000000"}}
    Plain: {base: templates/models/tuna, position: [0, 1.5, 0], rotation: [0, 90, 0], scale: 2}
    Hurt: {base: templates/models/tuna, position: [0, 0.5, 0], rotation: [0, 90, 0], scale: 2}
    Rising: {base: templates/models/tuna, position: [0, -0.5, 0], rotation: [0, 90, 0], scale: 2}
    Gone: {base: templates/models/tuna, position: [0, -1.5, 0], rotation: [0, 90, 0], scale: 2}
  )");
  stage.Get<MeshRenderer>("Hurt/Body").OwnMaterial()->SetColor("_FlashColor", {1, 0, 0, 1});
  stage.Get<MeshRenderer>("Rising/Body").OwnMaterial()->SetFloat("_LevelupSwitch", 1);
  stage.Get<MeshRenderer>("Gone/Body").OwnMaterial()->SetFloat("_DissolveSwitch", 1);

  const Picture frame = DrawFrame();
  // The fish stand one unit apart, which is 480 pixels in this view, so row 0 is read at 1750, row
  // 1 at 1270 and row 3 at 310.
  const auto back = [&](int row) { return ColorOnScreen(frame, {600, 1750.0f - 480 * row}); };

  EXPECT_GT(back(0).b, back(0).r + 0.2f);
  EXPECT_LT(back(1).b, 0.1f);
  EXPECT_GT(back(1).r, 0.9f);
  EXPECT_GT(Brightness(back(2)), Brightness(back(0)) + 0.08f);
  // An exact zero is possible because the camera's background is pure black and a dissolved fish
  // leaves nothing in front of it.
  EXPECT_EQ(Brightness(back(3)), 0);
}

}  // namespace
}  // namespace fathom
