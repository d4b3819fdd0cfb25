#pragma once

#include <glm/mat4x4.hpp>
#include <span>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/ShaderSource.h"

namespace fathom {

class Gpu;
class Mesh;
class Outline;
class Viewpoint;

/// One part of a mesh, placed in the world.
struct ModelPart {
  const Mesh* mesh = nullptr;
  size_t part = 0;
  const Material* material = nullptr;
  glm::mat4 toWorld{1};
  float seed = 0;
  float radius = 0;                  // of the whole mesh, in the world
  const Outline* outline = nullptr;  // set to draw the part's outline instead of the part
  bool inFront = false;              // drawn after the rest of the world, over it

  bool IsMirrored() const;
  bool BatchesWith(const ModelPart& other) const;
};

/// What the renderers in view hand in, sorted and merged into few draw calls: solid models grouped by look and near
/// to far, the rest by order and far to near. What is in front comes after all else but the overlay, on a fresh depth:
/// the models in front, the quads handed in as in front, and the quads whose middle lies on a model in front, such as
/// a spark where the player's fish was bitten.
class RenderQueue {
 public:
  RenderQueue(Gpu& gpu, const Viewpoint& viewpoint) : gpu_(gpu), viewpoint_(viewpoint) {}

  const Viewpoint& From() const { return viewpoint_; }
  bool IsEmpty() const { return items_.empty(); }

  void AddModel(const ModelPart& model, int order, const Vec3& center);
  void AddOutline(ModelPart model, const Outline& outline);
  void AddQuads(const Paint& paint, std::span<const FlatVertex> vertices, int order, const Vec3& center,
                bool inFront = false);

  /// Draws everything up to and including that queue, and forgets it.
  void DrawThrough(DrawState::Queue last, const std::optional<Area>& clip = {});

 private:
  struct Item {
    DrawState::Queue queue;
    int order = 0;
    Vec3 center{0};
    float depth = 0;
    bool inFront = false;
    ModelPart model{};  // without a mesh, the item is a piece of quads_
    size_t piece = 0;
  };

  static bool GoesBefore(const Item& a, const Item& b);
  void BringQuadsOnModelsInFront();
  void DrawModels(std::span<Item>& items);
  void DrawQuads(std::span<Item>& items, const std::optional<Area>& clip);

  Gpu& gpu_;
  const Viewpoint& viewpoint_;
  std::vector<Item> items_;
  DrawList quads_;
};

}  // namespace fathom
