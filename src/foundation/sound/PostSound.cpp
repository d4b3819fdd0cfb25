/*
 * Turns a sound request into a bus event, with -1 standing for the usual volume and length.
 */
#include "foundation/sound/PostSound.h"

#include "app/events/SoundEvents.h"
#include "foundation/events/EventManager.h"

namespace fathom {

void PostSound(const std::string& name, Vec3 position) {
  constexpr float kUsual = -1.0f;
  if (!name.empty()) EventManager::Call(E_PlaySingleSoundEffect{name, position, kUsual, kUsual});
}

}  // namespace fathom
