/*
 * Passes changes to a component on to the scene graph, which acts on them.
 */
#include "platform/scene/Component.h"

#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/scene/SceneGraph.h"

namespace fathom {

void Component::DescribeCommon(Schema<Component>& schema) { schema.Field("enabled", &Component::enabled_); }

std::string Component::DebugName() const {
  // A component that has no object yet shows an empty path.
  return fmt::format("{} ({})", object_ ? object_->Path() : "", NameOfType(typeid(*this)));
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before creation only the flag changes, and the graph isn't told.
  if (created_) Global<SceneGraph>().Reconcile(*this);
}

void Component::DestroyComponent() { Global<SceneGraph>().Doom(*this); }

void Component::LeavePass(Pass pass) {
  skipsPass_[pass] = true;
  Global<SceneGraph>().Unlist(*this, pass);
}

}  // namespace fathom
