#include <string>

#include "foundation/ContentNames.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "platform/content/Schema.h"

namespace fathom {
namespace {

/// Plays a sound each time its object appears. Unlike a source of the object's own, it obeys the sound setting.
class SoundWhenShown : public Component {
 public:
  static void Describe(Schema<SoundWhenShown>& schema) { schema.Field("sound", &SoundWhenShown::sound_).Names(kSound); }

 private:
  void OnEnabled() override { SoundEffectsManager::PlayInterfaceSound(sound_, GetObject().Position()); }

  std::string sound_;
};

FATHOM_REGISTER(SoundWhenShown);

}  // namespace
}  // namespace fathom
