/*
 * Remembers a host together with its return count at the start of a playing, and compares the two
 * counts before each access, so a reused host no longer matches.
 */
#include "foundation/sound/PlayingSound.h"

#include "foundation/sound/ObjectPoolUnitReturnHelper_SoundEffect.h"

namespace fathom {

PlayingSound::PlayingSound(ObjectPoolUnitReturnHelper_SoundEffect& host)
    : host_(&host), returnTimes_(host.ReturnTimes()) {}

PlayingSound::operator bool() const { return host_ && host_->ReturnTimes() == returnTimes_; }

Ref<SoundSource> PlayingSound::Source() const { return *this ? host_->MyUsingAudioSrc() : nullptr; }

void PlayingSound::Stop() const {
  if (*this) host_->InactivateSelf();
}

}  // namespace fathom
