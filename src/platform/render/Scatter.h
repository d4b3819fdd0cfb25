#pragma once

#include <vector>

#include "platform/render/ParticleSettings.h"
#include "platform/render/Renderer.h"

namespace fathom {

class Mesh;
class MeshRenderer;

/// Strews copies of models over the part of a mesh that lies within a rectangle: weed on a bed, spikes under a roof.
/// The copies are only drawn. They are no objects, so thousands cost nothing until they are seen.
class Scatter : public Renderer {
 public:
  struct Kind {
    static void Describe(Schema<Kind>& schema);

    Ref<Object> model;       // a template, of which every mesh is drawn
    float room = 10;         // square units of ground to a copy
    Spread size{1, 1};       // in place of the template's scale
    Spread z{-1e6f, 1e6f};   // where on the ground it takes root
    Spread facing{0.5f, 1};  // the y of the ground's normal: 1 on a floor, 0 on a wall, -1 under a roof
    float lean = 0.3f;       // 0 stands or hangs plumb, and 1 is square to the ground
  };

  static void Describe(Schema<Scatter>& schema);

  void Submit(RenderQueue& queue, float alpha) const override;

 private:
  struct Copy {
    glm::mat4 toWorld;
    float reach;
    float seed;
  };
  struct Crop {
    std::vector<Ref<MeshRenderer>> meshes;
    std::vector<Copy> copies;
  };

  Crop Sow(const Kind& kind, ParticleDice& dice) const;

  Ref<Mesh> ground_;  // in world coordinates, like the rectangle
  Vec2 from_{0};
  Vec2 to_{0};
  std::vector<Kind> kinds_;

  mutable std::vector<Crop> crops_;  // by kind; sown when first drawn, the same every time
};

}  // namespace fathom
