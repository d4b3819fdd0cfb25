#pragma once

#include <vector>

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

namespace fathom {

class Camera;

FATHOM_ENUM(CameraRole, Base, Overlay);

/// How the camera on its object combines with others. A base draws by itself and then has its overlays drawn over it,
/// in order; an overlay draws only that way. A camera without a stack is a base.
class CameraStack : public Component {
 public:
  static void Describe(Schema<CameraStack>& schema);

  CameraRole Role() const { return role_; }
  void SetRole(CameraRole role) { role_ = role; }
  /// Members that are gone, switched off or not overlays are passed over.
  std::vector<Ref<Camera>>& Overlays() { return overlays_; }
  const std::vector<Ref<Camera>>& Overlays() const { return overlays_; }

 private:
  CameraRole role_ = CameraRole::Base;
  std::vector<Ref<Camera>> overlays_;
};

}  // namespace fathom
