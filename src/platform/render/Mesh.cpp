/*
 * Supplies triangle meshes, read from a content file or built from vertices in memory. Loading by
 * path checks only that the file exists and looks whole; the geometry is parsed on the first
 * access through Loaded(), which keeps it in shape_ until Unload drops it together with the GL
 * buffers. Bind uses the same accessors, so a first draw may read the file before it fills the
 * buffers.
 */
#include "platform/render/Mesh.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <glm/common.hpp>

#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/render/MeshFile.h"

namespace fathom {
namespace {

std::string FileOf(const std::string& path) { return path + ".glb"; }

template <class T>
void BindFilled(GLenum target, GlObject& buffer, const std::vector<T>& data) {
  // Only a buffer made here is filled. Later calls just bind it, so changed data would not reach
  // GL until Unload clears the handle.
  const bool isNew = !buffer;
  if (isNew) buffer = GlObject(GlObject::Kind::kBuffer);
  glBindBuffer(target, buffer.Id());
  if (isNew) glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}

}  // namespace

std::unique_ptr<Mesh> Mesh::Load(const std::string& path) {
  if (!Content::Exists(FileOf(path))) throw ContentError(fmt::format("there is no model \"{}\"", path));
  // It is read when it is first drawn, far from the line that named it, so a file that is cut short is found here.
  if (const std::string fault = FaultOfMeshFile(Content::ReadFile(FileOf(path))); !fault.empty()) {
    throw ContentError(fmt::format("{}: {}", FileOf(path), fault));
  }
  return std::unique_ptr<Mesh>(new Mesh());
}

Mesh::Mesh(const std::vector<Vec3>& positions, std::vector<uint32_t> triangles) {
  // Drops an unfinished triangle at the end: 8 indices become 8 / 3 * 3 = 6.
  triangles.resize(triangles.size() / 3 * 3);
  std::vector<Vertex> vertices;
  for (const Vec3& position : positions) vertices.push_back({.position = position});
  for (size_t first = 0; first < triangles.size(); first += 3) {
    Vertex& a = vertices.at(triangles[first]);
    Vertex& b = vertices.at(triangles[first + 1]);
    Vertex& c = vertices.at(triangles[first + 2]);
    // The length of a cross product is twice the triangle's area, so adding it unnormalised lets
    // large triangles pull a shared normal more than small ones.
    const Vec3 weighedByArea = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += weighedByArea;
  }
  for (Vertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
  const Part whole{0, triangles.size()};
  shape_.emplace(Geometry{std::move(vertices), std::move(triangles), {whole}});
}

void Mesh::Bind() const {
  BindFilled(GL_ARRAY_BUFFER, vertexBuffer_, Vertices());
  BindFilled(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, Triangles());
}

void Mesh::Unload() {
  shape_.reset();
  // Bind fills only new buffers, so one kept here would go on showing the old geometry.
  vertexBuffer_ = {};
  indexBuffer_ = {};
}

Mesh::Shape::Shape(Geometry source) : geometry(std::move(source)) {
  for (const Vertex& vertex : geometry.vertices) {
    const Vec3 point = vertex.position;
    // The first point starts the bounds by itself, which is why it joins the positions only
    // afterwards.
    bounds =
        positions.empty() ? Bounds{point, point} : Bounds{glm::min(bounds.min, point), glm::max(bounds.max, point)};
    positions.push_back(point);
  }
}

const Mesh::Shape& Mesh::Loaded() const {
  if (shape_) return *shape_;
  try {
    return shape_.emplace(ReadMeshFile(Content::ReadFile(FileOf(Path()))));
  } catch (const std::exception& fault) {
    Log::Error("{}: {}", FileOf(Path()), fault.what());
    // Keeping the empty shape means that a bad file is read and logged once, not at every access.
    return shape_.emplace(Geometry{});
  }
}

}  // namespace fathom
