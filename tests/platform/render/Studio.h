/*
 * Sets up the stage on which the render tests draw, with plain and glass shaders, a few coloured
 * materials and one orthographic camera. A test spawns squares with Square, then At draws a frame
 * and returns the colour at a stage point, which Shows compares with the expected one. The draw
 * counts that graphics() reports afterwards belong to that frame.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/content/Content.h"
#include "platform/core/Global.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/Screenshot.h"
#include "support/Stage.h"

namespace fathom {

inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(Shows, color, fmt::format("shows ({}, {}, {})", color.r, color.g, color.b)) {
  *result_listener << fmt::format("({}, {}, {})", arg.r, arg.g, arg.b);
  // Alpha is ignored. The tolerance takes up rounding to 8 bits: a half blend may read back as 128
  // / 255 = 0.502.
  return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

/// A black stage, seen straight on: the origin is the middle of the screen, and a unit is 100 pixels.
class Studio : public testing::Test {
 protected:
  Studio() {
    Content::Provide("shaders/plain.glsl", R"(
      instanced float _Lift = 0.0;
      uniform vec4 _Color = vec4(1);
      #vertex
      void main() { gl_Position = uViewProjection * aModel * vec4(aPosition + vec3(0, _Lift, 0), 1); }
      #fragment
      void main() {
        fragColor = _Color;
      #ifdef SWAPPED
        fragColor = _Color.bgra;
      #endif
      })");
    Content::Provide("shaders/glass.glsl", "#include \"shaders/plain\"\n#blend alpha");
    // White leaves _Color unset on purpose of the shader's default, so a global value can still
    // fill it in.
    stage.Write("materials/white", "shader: shaders/plain");
    stage.Write("materials/red", "{shader: shaders/plain, properties: {_Color: '#ff0000'}}");
    stage.Write("materials/green", "{shader: shaders/plain, properties: {_Color: [0, 1, 0]}}");
    stage.Write("materials/red_glass", "{shader: shaders/glass, properties: {_Color: [1, 0, 0, 0.5]}}");
    stage.Write("materials/blue_glass", "{shader: shaders/glass, properties: {_Color: [0, 0, 1, 0.5]}}");
    // A half height of 9.6 makes 19.2 units for 1920 pixels. The camera looks along +z from -10,
    // so a smaller z is nearer.
    stage.Play(R"(
      Eye:
        position: [0, 0, -10]
        components: {Camera: {orthographic: true, halfHeight: 9.6, layers: [Default]}, CameraStack: {}}
    )");
  }

  /// A square of side 2 that faces the camera. `keys` are more keys of its object.
  MeshRenderer& Square(const std::string& material, const std::string& keys = "layer: Default") {
    // `keys` must not be empty, as a comma follows it in the YAML. Its default names the layer
    // that the camera draws.
    const Ref<Object> object =
        stage.Spawn(fmt::format("{{{}, components: {{MeshRenderer: {{materials: [materials/{}]}}}}}}", keys, material));
    // The squares share one mesh, which lets those of one material be drawn in a single call.
    object->Find<MeshRenderer>()->SetMesh(&square_);
    return *object->Find<MeshRenderer>();
  }

  /// Draws the frame, and tells what it shows at a point of the stage.
  Color At(float x = 0, float y = 0) { return ColorOnScreen(DrawFrame(270, 480), {540 + 100 * x, 960 + 100 * y}); }

  Graphics& graphics() { return Global<Graphics>(); }

  Stage stage;

 private:
  // The corners run clockwise as the camera sees them, which makes this side the front.
  Mesh square_{{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {0, 1, 2, 0, 2, 3}};
};

}  // namespace fathom
