#pragma once

#include "platform/render/Renderer.h"

namespace fathom {

class Mesh;

/// Shows a mesh at its object's pose. Each part of the mesh takes the material of its place in the list; the last
/// material covers any further parts, and any further materials are laid over the last part.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Schema<MeshRenderer>& schema);

  Ref<Mesh> GetMesh() const { return mesh_; }
  void SetMesh(Ref<Mesh> mesh) { mesh_ = mesh; }

  void Submit(RenderQueue& queue, float alpha) const override;
  /// Hands in a copy that is moved by `placement`. Its seed, in [0, 1), lets a shader tell it from the others.
  void SubmitCopy(RenderQueue& queue, const glm::mat4& placement, float seed) const;

 private:
  Ref<Mesh> mesh_;
  bool alwaysVisible_ = false;  // for a shader that places the mesh by itself
};

}  // namespace fathom
