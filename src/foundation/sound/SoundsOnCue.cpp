#include <string>

#include "foundation/ContentNames.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "platform/content/Schema.h"

namespace fathom {
namespace {

/// Lets the clips of the animator beside it play sounds by name.
class SoundsOnCue : public Component {
 public:
  static void Describe(Schema<SoundsOnCue>& schema) {
    schema.Operation("PlaySound", &SoundsOnCue::PlaySound).Names(kSound);
  }

 private:
  void PlaySound(const std::string& name) {
    SoundEffectsManager::PlaySoundEffect_NamePos(name, GetObject().Position());
  }
};

FATHOM_REGISTER(SoundsOnCue);

}  // namespace
}  // namespace fathom
