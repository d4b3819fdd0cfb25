#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

class Material;
class RenderQueue;

/// Something that cameras see, for as long as it is enabled: a model or a particle system.
/// It shares its authored materials until someone asks for them, and has copies of its own from then on.
class Renderer : public Component {
 public:
  static void Describe(Schema<Renderer>& schema);

  Renderer();
  ~Renderer() override;

  int MaterialCount() const { return static_cast<int>(materials_.size()); }
  /// Changing it changes this renderer alone. None for an index out of range.
  Ref<Material> OwnMaterial(int index = 0);
  std::vector<Ref<Material>> OwnMaterials();
  /// Puts a copy of the material at that place of the list, or at its end for the index `MaterialCount()`.
  void SetMaterial(int index, Ref<Material> material);

  /// Hands in whatever of it is in view. Alpha is that of the interface around it.
  virtual void Submit(RenderQueue& queue, float alpha) const = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  /// The material to draw with, own or shared; null where there is none.
  const Material* DrawnMaterial(int index) const;
  int Order() const { return order_; }
  glm::mat4 ToWorld() const;

 private:
  std::vector<Ref<Material>> materials_;
  int order_ = 0;  // within a queue, a higher order is drawn later whatever its distance

  std::vector<std::unique_ptr<Material>> own_;  // by the places of `materials_`, as far as they have been asked for
};

}  // namespace fathom
