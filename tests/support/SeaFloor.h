#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace fathom {

class Mesh;
class Object;

/// Solid ground in the scene, on the layer "Obstacles": a closed mesh under a profile that runs from left to right.
class SeaFloor {
 public:
  SeaFloor(const std::vector<Vec2>& profile, float bottom, float thickness);
  ~SeaFloor();

  Object& GetObject() const { return *object_; }

 private:
  std::unique_ptr<Mesh> mesh_;
  Ref<Object> object_;
};

}  // namespace fathom
