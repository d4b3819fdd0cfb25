#include "platform/content/Schema.h"
#include "platform/scene/Component.h"

namespace fathom {

/// A place in a scene for code that is only wanted while authoring. In the game it switches itself off.
class AppEditorDebugScript : public Component {
  void OnCreated() override { SetEnabled(false); }
};

FATHOM_REGISTER(AppEditorDebugScript);

}  // namespace fathom
