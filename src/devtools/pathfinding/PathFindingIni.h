#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "platform/scene/Component.h"

namespace fathom {

class Camera;

/// Sets up the path-finding prototype: one walker at a random start point, with a camera hanging above it.
class PathFindingIni : public Component, public Singleton<PathFindingIni> {
 public:
  static void Describe(Schema<PathFindingIni>& schema);

  Ref<Object> EndPosition;  // the goal of every walker

 private:
  void OnCreated() override;
  void OnStarted() override;

  std::vector<Ref<Object>> StartPosition;
  Ref<Object> PathFinder;
  Ref<Camera> MyCamera;
  float fCameraHeight = 24;
};

}  // namespace fathom
