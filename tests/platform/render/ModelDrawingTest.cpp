/*
 * Draws small scenes of models and checks the pixels, draw calls, errors and log entries that
 * follow. Most tests place Studio's squares, look at points with At, change something and look
 * again. The later ones feed damaged or mistaken shaders, materials, meshes and pictures to the
 * loader and check whether the complaint comes at loading or only at first use. The last test
 * plays a whole busy scene on a stage of its own.
 */
#include <fstream>
#include <sstream>

#include "platform/content/Content.h"
#include "platform/content/Reloadable.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraStack.h"
#include "platform/render/DebugLines.h"
#include "platform/render/InFront.h"
#include "platform/render/Outline.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/Studio.h"
#include "platform/render/Texture.h"
#include "support/BusySea.h"

namespace fathom {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Drawing : public Studio {};

TEST_F(Drawing, NearHidesFarAndGlassBlendsFromTheBack) {
  Square("red_glass", "position: [1, 0, -3]");
  Square("blue_glass", "position: [1, 0, -2]");
  Square("green", "position: [0, 0, 1]");
  Square("red", "position: [0, 1, 2]");

  EXPECT_THAT(At(-0.5, 0.5), Shows(kGreen));
  EXPECT_THAT(At(-0.5, 1.5), Shows(kRed));
  // Green under half blue gives (0, 0.5, 0.5), and half red over that gives (0.5, 0.25, 0.25). The
  // nearer red glass was spawned first, so drawing in spawning order would give (0.25, 0.25, 0.5).
  EXPECT_THAT(At(0.5, 0.5), Shows(Color{0.5, 0.25, 0.25}));
}

TEST_F(Drawing, OnlyFrontsShowEvenOnAMirroredModel) {
  // A negative scale reverses the winding of the triangles, so culling has to allow for it or this
  // front would vanish. The third square is turned round and shows its back.
  Square("red", "position: [-3, 0, 0], scale: [-1, 1, 1]");
  Square("red");
  Square("red", "position: [3, 0, 0], rotation: [0, 180, 0]");

  EXPECT_THAT(At(-3), Shows(kRed));
  EXPECT_THAT(At(0), Shows(kRed));
  EXPECT_THAT(At(3), Shows(kBlack));
}

TEST_F(Drawing, WhatIsOffOutOfViewOrOnAnotherLayerCostsNothing) {
  Square("red").SetEnabled(false);
  Square("red").GetObject().SetActive(false);
  Square("red").GetObject().Destroy();
  Square("red", "layer: UI");
  // The view is 10.8 units wide, so it ends at 5.4, and this square begins at 7. The next one is
  // behind the camera, which stands at z = -10.
  Square("red", "position: [8, 0, 0]");
  Square("red", "position: [0, 0, -20]");
  // Destroy takes effect at the end of a frame, so one has to pass before the calls are counted.
  stage.Step();
  EXPECT_THAT(At(), Shows(kBlack));
  EXPECT_EQ(graphics().DrawCalls(), 0);

  // The centre is out of view, but the square spans 5 to 13: culling has to go by the extent and
  // not by the position.
  Square("red", "position: [9, 0, 0], scale: 4");
  EXPECT_THAT(At(5.2), Shows(kRed));
}

TEST_F(Drawing, ARenderersOwnMaterialLeavesTheOthersAlone) {
  MeshRenderer& changed = Square("red");
  Square("red", "position: [3, 0, 0]");

  // A property that the shader does not declare must do no harm here. The keyword swaps the red
  // and blue channels, which turns this square blue.
  changed.OwnMaterial()->SetFloat("_Unknown", 1);
  changed.OwnMaterial()->SetKeyword("SWAPPED", true);
  EXPECT_EQ(changed.OwnMaterial()->Name(), "red");
  EXPECT_THAT(At(0), Shows(kBlue));
  EXPECT_THAT(At(3), Shows(kRed));

  // A new shared material replaces the renderer's own copy, so the next OwnMaterial starts from
  // green. The asset itself must stay green after the copy turns white.
  changed.SetMaterial(0, LoadAsset<Material>("materials/green"));
  changed.OwnMaterial()->SetColor("_Color", kWhite);
  EXPECT_THAT(At(0), Shows(kWhite));
  EXPECT_EQ(LoadAsset<Material>("materials/green")->GetColor("_Color"), kGreen);
}

TEST_F(Drawing, AGlobalValueFillsInOnlyWhatAMaterialLeavesUnset) {
  // The white material sets no _Color, so it shows the shader's default of 1 until a global value
  // takes that place.
  Square("white");
  Square("red", "position: [3, 0, 0]");
  EXPECT_THAT(At(0), Shows(kWhite));

  Global<ShaderGlobals>().SetColor("_Color", kBlue);
  EXPECT_THAT(At(0), Shows(kBlue));
  EXPECT_THAT(At(3), Shows(kRed));
}

TEST_F(Drawing, CopiesThatDifferInInstancedPropertiesShareADrawCall) {
  // Green takes the even numbers, so the nearest square, at z = 0, is green.
  for (int i = 0; i < 100; ++i) Square(i % 2 ? "red" : "green", fmt::format("position: [0, 0, {}]", i));
  Square("red", "position: [3, 0, 0]").OwnMaterial()->SetFloat("_Lift", 5);

  EXPECT_THAT(At(0, 0), Shows(kGreen));
  EXPECT_THAT(At(3, 5), Shows(kRed));
  EXPECT_THAT(At(3, 0), Shows(kBlack));
  // One call for green and one for red: _Lift is declared as instanced, so the lifted square joins
  // the other red ones in spite of its own material.
  EXPECT_EQ(graphics().DrawCalls(), 2);
}

TEST_F(Drawing, AnOutlineFollowsTheShadersMotionAndCanBeSwitched) {
  const Ref<Object> fish = stage.Spawn("components: {Outline: {color: '#00ff00', width: 20}}");
  MeshRenderer& body = Square("red");
  body.GetObject().SetParent(fish);
  // The shader lifts the body to y 3 to 5 while its object stays at 0. An outline made without the
  // shader's motion would stay behind.
  body.OwnMaterial()->SetFloat("_Lift", 4);
  Square("white", "position: [0, 4, 5], scale: 2");

  EXPECT_THAT(At(0, 4), Shows(kRed));
  // A width of 20 pixels is 0.2 units, so the outline runs from 1 to 1.2 at the side and from 3
  // down to 2.8 below. At 1.3 the white square behind shows, and that one has no outline.
  EXPECT_THAT(At(1.1, 4), Shows(kGreen));
  EXPECT_THAT(At(0, 2.9), Shows(kGreen));
  EXPECT_THAT(At(1.3, 4), Shows(kWhite));
  EXPECT_THAT(At(2.1, 4), Shows(kBlack));

  fish->Find<Outline>()->SetEnabled(false);
  EXPECT_THAT(At(1.1, 4), Shows(kWhite));
}

TEST_F(Drawing, ModelsInFrontCoverTheWorldButStillHideEachOtherByDepth) {
  const Ref<Object> fish = stage.Spawn("components: {InFront: {}}");
  Square("red", "position: [0, 0, 5]").GetObject().SetParent(fish);
  Square("white", "position: [1, 0, 4]").GetObject().SetParent(fish);
  Square("green", "position: [0, 0, 1], scale: 3");
  Square("blue_glass", "position: [0, 0, 0], scale: 3");

  // Green and the glass are nearer than the fish, yet red shows. At 0.5 both of the fish's squares
  // overlap, and white wins as the nearer one, at z = 4 against 5.
  EXPECT_THAT(At(-0.5), Shows(kRed));
  EXPECT_THAT(At(0.5), Shows(kWhite));
  EXPECT_THAT(At(-2), Shows(Color{0, 0.5, 0.5}));

  fish->Find<InFront>()->SetEnabled(false);
  EXPECT_THAT(At(-0.5), Shows(Color{0, 0.5, 0.5}));
}

TEST_F(Drawing, AnOverlayCameraDrawsOnlyFromAStackAndOverItsBase) {
  Square("red", "scale: 2");
  Square("green", "layer: UI, position: [0, 0, 50]");
  const Ref<Object> overlay = stage.Spawn(
      "components: {Camera: {orthographic: true, halfHeight: 9.6, layers: [UI], background: '#0000ff', order: 1}, "
      "CameraStack: {role: Overlay}}");
  // An overlay that is in no stack draws nothing, neither its layer nor its blue background.
  EXPECT_THAT(At(0), Shows(kRed));

  stage.Get<CameraStack>("Eye").Overlays().push_back(overlay->Find<Camera>());
  // Green is at z = 50, far behind the red square, so it shows only because the overlay does not
  // test against the base's depth. Red at 1.5 shows that the overlay's background is not painted
  // either.
  EXPECT_THAT(At(0), Shows(kGreen));
  EXPECT_THAT(At(1.5), Shows(kRed));

  overlay->SetActive(false);
  EXPECT_THAT(At(0), Shows(kRed));

  overlay->SetActive(true);
  // As a base camera it draws on its own, after Eye by its order, and its background now covers
  // the red.
  overlay->Find<CameraStack>()->SetRole(CameraRole::Base);
  EXPECT_THAT(At(1.5), Shows(kBlue));
}

TEST_F(Drawing, ScreenPointsAgreeWithThePicture) {
  stage.At("Eye").SetActive(false);
  // A perspective camera turned about all three axes and far from the origin: a mistaken sign or a
  // swapped axis would miss the small square, which is 0.4 wide.
  stage.Spawn("{tag: MainCamera, position: [2, 1003, -25], rotation: [5, -10, 20], components: {Camera: {}}}");
  const Camera& camera = *Camera::Main();
  const Vec3 place = Square("red", "position: [1, 1007, 0], scale: 0.2").GetObject().Position();

  const Vec3 screen = camera.WorldToScreen(place);
  EXPECT_THAT(ColorOnScreen(DrawFrame(), screen), Shows(kRed));
  // The depth of a screen point is measured along the camera's forward direction, not along the
  // ray to the point. ScreenToWorld needs it to find the way back.
  EXPECT_NEAR(screen.z, glm::dot(place - Vec3(2, 1003, -25), camera.GetObject().Forward()), 1e-3);
  EXPECT_LT(Distance(camera.ScreenToWorld(screen), place), 1e-3);
  const Ray ray = camera.RayThrough(screen);
  EXPECT_LT(Distance(ray.origin + ray.direction * Distance(ray.origin, place), place), 1e-2);
}

TEST_F(Drawing, AWideWindowIsLetterboxedAndAScreenshotIsFullSize) {
  Square("red", "position: [0, 20, 0], scale: 20");
  graphics().RequestScreenshot(stage.DataFolder() + "/shots/one.png");

  // The picture keeps its 9 to 16 shape: 160 high makes it 90 wide, leaving bars of (400 - 90) / 2
  // = 155 columns. It fills columns 155 to 244, and the red upper half ends at row 79.
  const Picture window = DrawFrame(400, 160);
  EXPECT_THAT(window.ColorAt(154, 0), Shows(kBlack));
  EXPECT_THAT(window.ColorAt(155, 0), Shows(kRed));
  EXPECT_THAT(window.ColorAt(244, 79), Shows(kRed));
  EXPECT_THAT(window.ColorAt(245, 79), Shows(kBlack));

  Content::SetFolders({stage.DataFolder()});
  const Picture shot = Picture::Decode(Content::ReadFile("shots/one.png")).value();
  // The screenshot has 1080 x 1920 pixels whatever the window's size, so its upper half ends at
  // row 959.
  EXPECT_THAT(shot.ColorAt(1079, 959), Shows(kRed));
  EXPECT_THAT(shot.ColorAt(1079, 960), Shows(kBlack));
}

TEST_F(Drawing, AReleasedModelComesBackWhenItIsDrawn) {
  Square("red", "scale: 4").SetMesh(LoadAsset<Mesh>("models/props/pearl"));
  // The mesh has to be drawn once before the release, so that the second look tests its return and
  // not its first load.
  ASSERT_THAT(At(), Shows(kRed));
  ReleaseUnusedAssets();
  EXPECT_THAT(At(), Shows(kRed));
}

TEST_F(Drawing, ADebugLineLastsOneFrame) {
  // A height of 1.02 is pixel 1062, or 265.5 in the quarter-size frame: the middle of a pixel row,
  // so rounding cannot move the line to the next row.
  Global<DebugLines>().Add({-2, 1.02, 0}, {2, 1.02, 0}, kGreen);
  EXPECT_THAT(At(1, 1.02), Shows(kGreen));
  EXPECT_THAT(At(1, 1.2), Shows(kBlack));
  stage.Step();
  EXPECT_THAT(At(1, 1.02), Shows(kBlack));
}

TEST_F(Drawing, MistakesInShadersAndMaterialsNameTheirFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n#blend sideways", ":2: \"sideways\" is not one of"},
      {"uniform float _A, _B;", ":1: declare one property a line"},
      {"\n\n#include \"shaders/none\"", ":3: there is no shader"},
      {"#vertex\nvoid main() {}", ":2: a shader needs"},
  };
  int number = 0;
  for (const auto& [text, message] : cases) {
    // A new path for each case keeps an earlier load from answering for a later one.
    const std::string path = fmt::format("shaders/bad{}", ++number);
    Content::Provide(path + ".glsl", text);
    EXPECT_THAT([&] { LoadAsset<Shader>(path); }, ThrowsMessage<ContentError>(HasSubstr(path + ".glsl" + message)));
  }

  stage.Write("materials/typo", "shader: shaders/plain\nproperties: {_Colour: '#ffffff'}");
  EXPECT_THAT([] { LoadAsset<Material>("materials/typo"); },
              ThrowsMessage<ContentError>(HasSubstr("typo.yaml:2: shaders/plain has no property \"_Colour\"")));

  Content::Provide("shaders/broken.glsl", "#include \"shaders/plain\"\n#fragment\nfloat Half() { return nothing; }");
  stage.Write("materials/broken", "shader: shaders/broken");
  Square("broken");
  DrawFrame();
  EXPECT_THAT(At(), Shows(kBlack));
  // Two frames were drawn with the broken shader, but it is reported once.
  EXPECT_EQ(stage.log.TakeErrors("content/shaders/broken.glsl:3: error"), 1);
}

TEST_F(Drawing, EveryShippedShaderCompilesAndEveryMaterialLoads) {
  DrawFrame();
  for (const std::string& path : Content::List("shaders", ".glsl")) {
    // Files whose names begin with an underscore are left out, as they are not compiled on their
    // own here.
    if (path.find("/_") != std::string::npos) continue;
    EXPECT_TRUE(LoadAsset<Shader>(path)->Program({}, ShaderProgram::Pass::kSurface)) << path;
  }
  for (const std::string& path : Content::List("materials", ".yaml")) EXPECT_NO_THROW(LoadAsset<Material>(path));
}

TEST_F(Drawing, MeshesAreReadOrBuiltWithNormalsThatFaceOutwards) {
  // The mesh was given no normals. The first triangle's edges from its first corner are (0, 2, 0)
  // and (2, 2, 0), whose cross product is (0, 0, -4), so its normal points at the camera.
  EXPECT_EQ(Square("red").GetMesh()->Vertices()[0].normal, Vec3(0, 0, -1));

  const Mesh& rock = *LoadAsset<Mesh>("models/scenery/rock_round");
  // Rebuilding from positions and triangles alone drops the normals from the file. Positions keep
  // their order, so the two meshes can be compared vertex by vertex.
  const Mesh rebuilt(rock.Positions(), rock.Triangles());
  float agreement = 0;
  for (size_t i = 0; i < rock.Vertices().size(); ++i) {
    agreement += glm::dot(rock.Vertices()[i].normal, rebuilt.Vertices()[i].normal);
  }
  // Each product is 1 where two unit normals agree and -1 where they are opposite, so inverted
  // normals would make the sum negative. Smoothing may differ, hence 0.7 and not 1.
  EXPECT_GT(agreement, 0.7 * rock.Vertices().size());

  // A file cut short is refused as it loads, and one damaged otherwise is said when it is first needed.
  EXPECT_THROW(LoadAsset<Mesh>("models/none"), ContentError);
  const std::string whole = Content::ReadFile("models/scenery/rock_round.glb");
  Content::Provide("models/torn.glb", whole.substr(0, 2000));
  EXPECT_THAT([&] { LoadAsset<Mesh>("models/torn"); }, ThrowsMessage<ContentError>("models/torn.glb: it is cut short"));
  // Byte 20 is where the JSON begins, after a 12 byte header and an 8 byte chunk header. The
  // length stays right, so the load succeeds and the damage is met only when the triangles are
  // asked for.
  Content::Provide("models/garbled.glb", whole.substr(0, 20) + "#" + whole.substr(21));
  EXPECT_TRUE(LoadAsset<Mesh>("models/garbled")->Triangles().empty());
  EXPECT_EQ(stage.log.TakeErrors("models/garbled.glb"), 1);
}

TEST_F(Drawing, APictureIsTakenOnlyWholeAndUpToASaneSize) {
  // Only the header: its size is known before a pixel is decoded.
  const auto header = [](uint32_t width, uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is passed because the text holds zero bytes, at which a plain literal would end.
    png += std::string("\0\0\0\x0dIHDR", 8);
    for (const uint32_t side : {width, height}) {
      // PNG stores numbers with the highest byte first: 4097 becomes 0, 0, 16, 1.
      for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(side >> shift & 0xff);
    }
    return png + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
  };
  const std::string largestFile = stage.DataFolder() + "/largest.png";
  ASSERT_TRUE(Picture(4096, 1).WritePng(largestFile));
  std::ostringstream largest;
  largest << std::ifstream(largestFile, std::ios::binary).rdbuf();
  const std::string coin = Content::ReadFile("art/icons/coin.png");
  std::string flipped = coin;
  // One changed bit leaves the length as it was, so this has to be reported as damage and not as a
  // cut.
  flipped[coin.size() / 2] ^= 1;
  constexpr size_t kEnd = 12;  // the IEND chunk's length, type and check
  // A null complaint means that the picture must load. The limit is tested from both sides, with
  // 4096 taken and 4097 refused, and for a height whose width is only 1.
  const std::tuple<const char*, std::string, const char*> pictures[] = {
      {"art/huge", header(16384, 16384), "art/huge.png is 16384 x 16384, larger than 4096 on a side"},
      {"art/tall", header(1, 4097), "art/tall.png is 1 x 4097, larger than 4096 on a side"},
      {"art/largest", largest.str(), nullptr},
      {"art/coin", coin, nullptr},
      {"art/half", coin.substr(0, coin.size() / 2), "art/half.png is cut short"},
      {"art/endless", coin.substr(0, coin.size() - kEnd), "art/endless.png is cut short"},
      {"art/unchecked", coin.substr(0, coin.size() - 4), "art/unchecked.png is cut short"},
      {"art/flipped", flipped, "art/flipped.png is damaged at byte "},
  };
  for (const auto& [path, png, complaint] : pictures) {
    Content::Provide(std::string(path) + ".png", png);
    if (complaint) {
      EXPECT_THAT([&] { LoadAsset<Texture>(path); }, ThrowsMessage<ContentError>(testing::StartsWith(complaint)));
    } else {
      EXPECT_GT(LoadAsset<Texture>(path)->Width(), 0) << path;
    }
  }
  EXPECT_EQ(LoadAsset<Texture>("art/largest")->Width(), 4096);
}

TEST(BusySea, TakesFarFewerDrawCallsThanItHasFish) {
  Stage stage;
  PlayBusySea(stage);
  Screenshot("busy_sea");
  // The lower bound keeps a nearly empty frame from passing as a cheap one.
  EXPECT_THAT(Global<Graphics>().DrawCalls(), testing::AllOf(testing::Gt(12), testing::Lt(50)));
}

}  // namespace
}  // namespace fathom
