/*
 * Renders whole interfaces and reads single pixels back from the pictures. One test shows a page
 * of many widgets at two window sizes, with a text field filled and a button held down; the other
 * puts a 3D model between two flat images and inside a mask. The points to sample come from the
 * widgets' own rectangles or from the numbers in the scene text, so a change to the scene may need
 * a change to the checks.
 */
#include "WidgetStage.h"
#include "support/Screenshot.h"

namespace fathom {
namespace {

// The camera sees 2 * 960 = 1920 units of height around (540, 960), which is the whole canvas. The
// YAML anchor on Ready makes Held a second button with the same contents.
constexpr const char* kSampler = R"(
Eye: {position: [540, 960, -2000], components: {Camera: {orthographic: true, halfHeight: 960, near: 0, far: 4000, background: "#1b6f86"}}}
UI:
  components: {Canvas: {camera: /Eye}}
  children:
    Panel:
      components: {Rect: {margin: 50}, Image: {sprite: art/ui/panel}, Column: {padding: 80, spacing: 36, stretch: true}}
      children:
        Title: {components: {Text: {text: 一, size: 120, bold: true, color: "#e8c170", outline: 8, outlineColor: "#d9483b"}, ContentFitter: {}}}
        Words:
          components:
            Text: {size: 28, align: Left, text: "北冥有鱼，其名为鲲。鲲之大，不知其几千里也；化而为鸟，其名为鹏。生命 120 <color=#54E5B0>+15</color> deep blue sea"}
            ContentFitter: {}
        Buttons:
          components: {Rect: {size: [0, 130]}, Row: {spacing: 20}}
          children:
            Ready: &button
              components: {Rect: {size: [260, 130]}, Image: {sprite: art/ui/button_jade}, Button: {}}
              children: {Label: {components: {Text: {text: 开始, size: 52, bold: true, outline: 4}}}}
            Held: *button
            Idle:
              components: {Rect: {size: [260, 130]}, Image: {sprite: art/ui/button_jade}, Button: {interactable: false}}
              children: {Label: {components: {Text: {text: 兑换, size: 52, bold: true, outline: 4}}}}
        Progress:
          components: {Rect: {size: [0, 48]}, Image: {sprite: art/ui/bar}, Slider: {value: 0.6}}
          children: {Track: {components: {Rect: {margin: 6}}, children: {Fill: {components: {Image: {sprite: art/ui/fill_gold}}}}}}
        Shapes:
          components: {Rect: {size: [0, 240]}, Row: {spacing: 40}}
          children:
            Dial: {components: {Rect: {size: [240, 240]}, Image: {sprite: art/ui/ring, fills: Clockwise, fill: 0.7}}}
            Porthole:
              components: {Rect: {size: [240, 240]}, Mask: {radius: 120}, Image: {color: "#46c4c9"}}
              children: {Name: {rotation: [0, 0, 20], components: {Text: {text: 龙晶, size: 150, wraps: false, color: "#07182e"}}}}
        Code:
          components: {Rect: {size: [0, 100]}, Image: {sprite: art/ui/panel_inset}, TextField: {}}
          children: {Text: {components: {Rect: {margin: [30, 0]}, Text: {size: 44, align: Left}}}}
)";

using Sampler = WidgetStage;

TEST_F(Sampler, WidgetsReachTheScreenAtAnyWindowSize) {
  stage.Play(kSampler);
  Tap("Code");
  Send(TextInput{"KUN888 深海"});
  Screenshot("widgets-typing", 1080, 1920);
  // The finger is not lifted, so Held stays pressed in the pictures that follow.
  Down(RectOf("Held").ScreenCenter());

  for (const int width : {540, 1080}) {
    // Multiplying before dividing keeps the height whole: 540 * 16 / 9 = 960.
    const Picture frame = Screenshot(fmt::format("widgets-{}", width), width, width * 16 / 9);
    const Color stroke = ColorOnScreen(frame, RectOf("Title").ScreenCenter());
    // 0xc1 is the green of the title's colour, #e8c170.
    EXPECT_NEAR(stroke.g, 0xc1 / 255.0f, 0.02f) << "the stroke of the title lies across its middle";
    const Area porthole = OnScreen("Porthole");
    // The mask's radius is half the side of 240, which leaves a circle. The first point is 7 units
    // in from the middle of an edge and shows the image, whose green is 0xc4 / 255 = 0.77; the
    // second is 7 units in from both edges at a corner, which the circle cuts off.
    EXPECT_GT(ColorOnScreen(frame, porthole.At({0.5f, 0.03f})).g, 0.7f);
    EXPECT_LT(ColorOnScreen(frame, porthole.At({0.03f, 0.03f})).g, 0.3f);
  }
}

TEST_F(Sampler, AModelLiesBetweenTheLayersAndInsideItsMask) {
  stage.Write("materials/plain_fish", "shader: shaders/fish");
  // The picture has to come out the same with and without the extra component on the fish.
  for (const char* front : {"", "InFront: {}, "}) {
    SCOPED_TRACE(front);
    // Doubled braces are literal for fmt; the single pair takes the extra component. Window covers
    // x from 520 to 1080 and Tag from 600 to 640. So x = 500 is left of the mask and shows Water,
    // 560 shows the fish, and 620 shows Tag in front of it. Water and Tag have no green, so green
    // at 560 can only come from the model.
    Show(fmt::format(R"(Water: {{components: {{Image: {{color: "#0000ff"}}}}}},
          Window: {{components: {{Rect: {{anchor: RightEdge, size: [560, 0]}}, Mask: {{}}}},
                   children: {{Fish: {{position: [-540, 0, 0], rotation: [0, 90, 0], scale: 900, components: {{{}
                     MeshRenderer: {{mesh: models/players/kun_1, materials: [materials/plain_fish]}}}}}}}}}},
          Tag: {{components: {{Rect: {{at: [80, 0], size: [40, 400]}}, Image: {{color: "#ff0000"}}}}}})",
                     front));
    const Picture frame = Screenshot("widgets-model");
    EXPECT_EQ(ColorOnScreen(frame, {500, 960}), (Color{0, 0, 1, 1}));
    EXPECT_GT(ColorOnScreen(frame, {560, 960}).g, 0.1f);
    EXPECT_EQ(ColorOnScreen(frame, {620, 960}), (Color{1, 0, 0, 1}));
    // The next pass spawns another UI, and lookups go by name.
    Scene::Find("UI")->Destroy();
  }
}

}  // namespace
}  // namespace fathom
