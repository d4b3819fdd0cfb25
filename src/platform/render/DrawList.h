#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Area.h"

namespace fathom {

class Material;
class Renderer;
class Texture;

/// A corner of a flat picture: a widget, a glyph or a particle.
struct FlatVertex {
  Vec3 position{0};         // world space; screen pixels in the list that no camera draws
  Vec2 uv{0};               // (0, 0) is the texture's top-left corner
  Color color{1, 1, 1, 1};  // straight alpha
  Vec4 extra{0};            // a shader's aExtra; the sprite shader reads x as 0 = covers, 1 = adds light
};

/// How triangles are filled. What it points to must last until the frame is drawn.
struct Paint {
  const Texture* texture = nullptr;    // the shader's _MainTex; none is white, or the material's own
  const Material* material = nullptr;  // none is the sprite shader, whose small textures share an atlas
  std::optional<Area> clip{};

  bool operator==(const Paint&) const = default;
};

/// Flat pictures and models that cover each other in the order they are added. The interface fills one per camera.
/// Adding needs no graphics context; pieces are merged into few draw calls later, wherever their overlaps allow.
class DrawList {
 public:
  /// What one call added.
  struct Piece {
    Paint paint;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    const Renderer* renderer = nullptr;
    float alpha = 1;
  };

  /// Indices count from the first of these vertices. Both faces are drawn. Add a whole widget in one call.
  void AddTriangles(const Paint& paint, std::span<const FlatVertex> vertices, std::span<const uint32_t> indices);
  /// Every four vertices go round one quad.
  void AddQuads(const Paint& paint, std::span<const FlatVertex> vertices);
  /// Draws a model or a particle system here, instead of with the world. Alpha fades particles; 0 hides either kind.
  void AddRenderer(const Renderer& renderer, const std::optional<Area>& clip = {}, float alpha = 1);
  void Clear();

  const std::vector<Piece>& Pieces() const { return pieces_; }
  std::span<const FlatVertex> VerticesOf(const Piece& piece) const;
  std::span<const uint32_t> IndicesOf(const Piece& piece) const;

 private:
  Piece& StartPiece(const Paint& paint, std::span<const FlatVertex> vertices);

  std::vector<Piece> pieces_;
  std::vector<FlatVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace fathom
