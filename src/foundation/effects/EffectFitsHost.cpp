#include "platform/content/Schema.h"
#include "platform/scene/Component.h"

namespace fathom {

/// Gives a pooled effect the scale of whatever it is hung on, so that one effect suits a fish of any rank.
class EffectFitsHost : public Component {
  void OnEnabled() override { GetObject().SetLocalScale(Vec3(1)); }
};

FATHOM_REGISTER(EffectFitsHost);

}  // namespace fathom
