#pragma once

#include <optional>
#include <span>

#include "platform/render/DrawList.h"
#include "platform/render/Viewpoint.h"
#include "platform/render/gl/GlObject.h"
#include "platform/render/gl/ShaderProgram.h"
#include "platform/render/gl/SpriteAtlas.h"

namespace fathom {

struct FlatBatch;
struct ModelPart;

/// What one frame cost.
struct FrameCost {
  int drawCalls = 0;
  int triangles = 0;
};

/// Turns batches into GL calls. It needs a current context from its creation on.
class Gpu {
 public:
  Gpu();

  /// Blackens the bound framebuffer and fits the game's screen into its middle.
  void BeginFrame(int width, int height);
  /// Real pixels per screen pixel.
  float PixelScale() const;
  const FrameCost& Cost() const { return cost_; }
  SpriteAtlas& Atlas() { return atlas_; }

  void SetViewpoint(const Viewpoint& viewpoint) { viewpoint_ = viewpoint; }
  void SetClip(const std::optional<Area>& clip);
  void Fill(const Color& color);
  /// Clears the whole screen's depth and leaves the scissor test off, so a clip is set again after it.
  void ClearDepth();

  /// Draws parts that batch with each other.
  void DrawModels(std::span<const ModelPart> copies);
  void DrawOutline(const ModelPart& model);
  void DrawFlat(const FlatBatch& batch, bool hiddenByModels);

 private:
  /// Gives none for a shader that does not compile.
  const ShaderProgram* Use(const Material& material, ShaderProgram::Pass pass, const FlatBatch* flat = nullptr);
  void SetBuiltIns(const ShaderProgram& program);
  void BindTexture(const Material& material, size_t property, const FlatBatch* flat) const;
  void DrawInstances(std::span<const ModelPart> copies);
  void Count(size_t indices);

  glm::ivec2 origin_{0};  // of the game's screen in the framebuffer
  glm::ivec2 size_{0};
  Viewpoint viewpoint_ = Viewpoint::OfScreen();
  FrameCost cost_;
  SpriteAtlas atlas_;
  GlObject white_{GlObject::Kind::kTexture};
  GlObject streamedVertices_{GlObject::Kind::kBuffer};
  GlObject streamedIndices_{GlObject::Kind::kBuffer};
};

}  // namespace fathom
