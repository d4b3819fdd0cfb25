/*
 * Turns binary glTF bytes into mesh geometry, and checks cheaply whether such bytes are whole.
 * ReadMeshFile lets tinygltf parse the file, then appends the primitives of its meshes to one
 * shared list of vertices and one of indices, with a part marking each primitive's range. The
 * accessors are read through Table, which checks their extent once so that single reads need no
 * check. Node transforms are not applied.
 */
#include "platform/render/MeshFile.h"

#include <tiny_gltf.h>

#include <bit>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace fathom {
namespace {

/// The numbers behind one accessor, checked against the length of their buffer.
class Table {
 public:
  // Each lookup uses at(), so a bad index throws, as does the -1 of an accessor that has no buffer
  // view.
  Table(const tinygltf::Model& model, int index) : accessor_(model.accessors.at(index)) {
    const tinygltf::BufferView& view = model.bufferViews.at(accessor_.bufferView);
    const std::vector<unsigned char>& buffer = model.buffers.at(view.buffer).data;
    const int stride = accessor_.ByteStride(view);
    if (stride <= 0) throw std::runtime_error("an accessor has no valid stride");
    stride_ = stride;
    columns_ = tinygltf::GetNumComponentsInType(accessor_.type);
    cellSize_ = tinygltf::GetComponentSizeInBytes(accessor_.componentType);
    const size_t start = view.byteOffset + accessor_.byteOffset;
    // The last row needs only its own cells, not a full stride, because interleaved data may end
    // right after them. Three rows of 12 bytes at a stride of 32 need 2 * 32 + 12 = 76 bytes, not
    // 96. Without rows the check is skipped, since Rows() - 1 would wrap round.
    if (Rows() > 0 && start + (Rows() - 1) * stride_ + columns_ * cellSize_ > buffer.size()) {
      throw std::runtime_error("an accessor runs past its buffer");
    }
    data_ = buffer.data() + start;
  }

  size_t Rows() const { return accessor_.count; }
  size_t Columns() const { return columns_; }

  uint32_t Integer(size_t row, size_t column = 0) const {
    uint32_t value = 0;  // little-endian, like the file
    // Copying bytes works at any alignment, and a cell of one or two bytes leaves the upper bytes
    // zero.
    std::memcpy(&value, data_ + row * stride_ + column * cellSize_, std::min(cellSize_, sizeof value));
    return value;
  }

  /// A float, or an unsigned integer as a fraction of its range.
  float Number(size_t row, size_t column) const {
    const uint32_t bits = Integer(row, column);
    if (accessor_.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) return std::bit_cast<float>(bits);
    // A byte of 51 gives 51 / 255 = 0.2.
    return static_cast<float>(bits) / (cellSize_ == 1 ? 0xFF : 0xFFFF);
  }

 private:
  // Refers into the model, as data_ points into its buffer, so a table must not outlive the model.
  const tinygltf::Accessor& accessor_;
  const unsigned char* data_ = nullptr;
  size_t stride_ = 0;
  size_t columns_ = 0;
  size_t cellSize_ = 0;
};

// The rows of POSITION decide how many vertices the primitive adds. Other attributes fill at most
// that many, and a missing one leaves the defaults of Vertex.
void AddPart(Mesh::Geometry& geometry, const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) {
    throw std::runtime_error("a primitive is not made of triangles");
  }
  const size_t first = geometry.vertices.size();
  const size_t count = Table(model, primitive.attributes.at("POSITION")).Rows();
  geometry.vertices.resize(first + count);

  const auto read = [&](const char* name, auto member) {
    if (!primitive.attributes.contains(name)) return;
    const Table table(model, primitive.attributes.at(name));
    for (size_t row = 0; row < std::min(count, table.Rows()); ++row) {
      auto& value = geometry.vertices[first + row].*member;
      // Only the columns that both sides have are copied, so a colour stored as RGB keeps the
      // default alpha of 1.
      for (size_t column = 0; column < std::min<size_t>(value.length(), table.Columns()); ++column) {
        value[column] = table.Number(row, column);
      }
    }
  };
  read("POSITION", &Mesh::Vertex::position);
  read("NORMAL", &Mesh::Vertex::normal);
  read("COLOR_0", &Mesh::Vertex::color);
  read("TEXCOORD_0", &Mesh::Vertex::uv);
  read("TEXCOORD_1", &Mesh::Vertex::uv2);

  const auto indices = primitive.indices >= 0 ? std::optional(Table(model, primitive.indices)) : std::nullopt;
  // Without an index list the vertices serve as corners in their stored order. Ten corners are cut
  // to 9, three whole triangles.
  const size_t corners = (indices ? indices->Rows() : count) / 3 * 3;
  // Recorded before the indices are appended, while the size of the list is still the part's first
  // index.
  geometry.parts.push_back({geometry.triangles.size(), corners});
  for (size_t corner = 0; corner < corners; ++corner) {
    const size_t index = indices ? indices->Integer(corner) : corner;
    // Compared with this primitive's own count before `first` is added, or a bad index could land
    // on a vertex of another primitive. With first = 100 and count = 4, index 3 becomes 103 and
    // index 4 throws.
    if (index >= count) throw std::runtime_error("a triangle has a corner that does not exist");
    geometry.triangles.push_back(static_cast<uint32_t>(first + index));
  }
}

uint32_t ReadU32(std::string_view bytes, size_t at) {
  uint32_t value = 0;  // little-endian, like the file
  // Goes from the highest byte down and stops after `at`, even when that is 0. Bytes 10 01 00 00
  // in hex give 0x110 = 272. The cast keeps a byte above 0x7F from being sign-extended.
  for (size_t i = at + 4; i-- > at;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

}  // namespace

std::string FaultOfMeshFile(std::string_view bytes) {
  constexpr size_t kHeader = 12;  // "glTF", the version and the length of the whole
  constexpr size_t kChunkHeader = 8;
  if (bytes.size() < kHeader || !bytes.starts_with("glTF")) return "it is not a binary glTF file";
  if (ReadU32(bytes, 8) > bytes.size()) return "it is cut short";
  // Hops from chunk to chunk: one at 12 that holds 100 bytes puts the next at 12 + 8 + 100 = 120.
  // The step may read the length again because the body has already shown that the chunk fits.
  for (size_t at = kHeader; at < bytes.size(); at += kChunkHeader + ReadU32(bytes, at)) {
    if (at + kChunkHeader > bytes.size() || at + kChunkHeader + ReadU32(bytes, at) > bytes.size()) {
      return "it is cut short";
    }
  }
  return "";
}

Mesh::Geometry ReadMeshFile(const std::string& bytes) {
  tinygltf::Model model;
  std::string error;
  std::string warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&model, &error, &warning, data, static_cast<unsigned>(bytes.size()))) {
    throw std::runtime_error(error);
  }

  Mesh::Geometry geometry;
  for (const tinygltf::Mesh& mesh : model.meshes) {
    for (const tinygltf::Primitive& primitive : mesh.primitives) AddPart(geometry, model, primitive);
  }
  return geometry;
}

}  // namespace fathom
