#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/Reloadable.h"
#include "platform/core/Math.h"
#include "platform/render/gl/GlObject.h"

namespace fathom {

/// A shape made of triangles: a model of the content, read when it is first needed, or one built from vertices.
class Mesh : public Asset, public Reloadable {
 public:
  struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec4 color{1};
    Vec2 uv{0};
    Vec2 uv2{0};
  };

  /// The triangles that one material covers.
  struct Part {
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> triangles;
    std::vector<Part> parts;
  };

  static std::unique_ptr<Mesh> Load(const std::string& path);
  /// One part, with smooth normals. Throws when a triangle names a position that isn't there.
  Mesh(const std::vector<Vec3>& positions, std::vector<uint32_t> triangles);

  const std::vector<Vertex>& Vertices() const { return Loaded().geometry.vertices; }
  const std::vector<Vec3>& Positions() const { return Loaded().positions; }
  /// Three indices each, clockwise as seen from outside.
  const std::vector<uint32_t>& Triangles() const { return Loaded().geometry.triangles; }
  const std::vector<Part>& Parts() const { return Loaded().geometry.parts; }
  const Bounds& LocalBounds() const { return Loaded().bounds; }

  /// Binds its GL vertex and index buffers, which it fills on first use.
  void Bind() const;

 private:
  struct Shape {
    explicit Shape(Geometry source);

    Geometry geometry;
    std::vector<Vec3> positions;
    Bounds bounds;
  };

  Mesh() = default;

  void Unload() override;
  /// A damaged file is logged, and gives an empty shape.
  const Shape& Loaded() const;

  mutable std::optional<Shape> shape_;
  mutable GlObject vertexBuffer_;
  mutable GlObject indexBuffer_;
};

}  // namespace fathom
