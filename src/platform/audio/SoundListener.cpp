/*
 * Keeps the Mixer's list of enabled listeners, in the order they were enabled, so the latest is
 * last.
 */
#include "platform/audio/SoundListener.h"

#include "platform/audio/Mixer.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"

namespace fathom {

FATHOM_REGISTER(SoundListener);

void SoundListener::OnEnabled() { Global<Mixer>().listeners_.push_back(this); }

void SoundListener::OnDisabled() { std::erase(Global<Mixer>().listeners_, this); }

}  // namespace fathom
