/*
 * Keeps every piece's vertices and indices in two shared arrays, in which a piece only marks its
 * ranges. StartPiece appends the vertices and notes where the indices will begin, so it has to run
 * before its caller appends them. Indices stay relative to the piece's own first vertex, and
 * whoever merges pieces must shift them.
 */
#include "platform/render/DrawList.h"

namespace fathom {

void DrawList::AddTriangles(const Paint& paint, std::span<const FlatVertex> vertices,
                            std::span<const uint32_t> indices) {
  if (indices.empty()) return;
  StartPiece(paint, vertices).indexCount = static_cast<uint32_t>(indices.size());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void DrawList::AddQuads(const Paint& paint, std::span<const FlatVertex> vertices) {
  // Vertices beyond the last whole four get no indices: 10 vertices make 2 quads and 12 indices.
  const auto quads = static_cast<uint32_t>(vertices.size() / 4);
  if (quads == 0) return;
  StartPiece(paint, vertices).indexCount = quads * 6;
  for (uint32_t quad = 0; quad < quads; ++quad) {
    // Two triangles share the diagonal from the first corner to the third; quad 1 gets 4, 5, 6, 4,
    // 6, 7.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
  }
}

void DrawList::AddRenderer(const Renderer& renderer, const std::optional<Area>& clip, float alpha) {
  // Such a piece has no vertices or indices, and readers tell it by its renderer. Only the pointer
  // is kept, so the renderer must outlive the list's use.
  Piece& piece = StartPiece({.clip = clip}, {});
  piece.renderer = &renderer;
  piece.alpha = alpha;
}

void DrawList::Clear() {
  pieces_.clear();
  vertices_.clear();
  indices_.clear();
}

std::span<const FlatVertex> DrawList::VerticesOf(const Piece& piece) const {
  return std::span(vertices_).subspan(piece.firstVertex, piece.vertexCount);
}

std::span<const uint32_t> DrawList::IndicesOf(const Piece& piece) const {
  return std::span(indices_).subspan(piece.firstIndex, piece.indexCount);
}

DrawList::Piece& DrawList::StartPiece(const Paint& paint, std::span<const FlatVertex> vertices) {
  pieces_.push_back({.paint = paint,
                     .firstVertex = static_cast<uint32_t>(vertices_.size()),
                     .vertexCount = static_cast<uint32_t>(vertices.size()),
                     .firstIndex = static_cast<uint32_t>(indices_.size())});
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // The reference holds only until the next piece is added, which may move them all.
  return pieces_.back();
}

}  // namespace fathom
