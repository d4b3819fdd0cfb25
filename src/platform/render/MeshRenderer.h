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

 private:
  Ref<Mesh> mesh_;
  bool alwaysVisible_ = false;  // for a shader that places the mesh by itself
};

}  // namespace fathom
