/*
 * Couples a sound source to the life of a pooled host. The source is looked up once, when the pool
 * makes the clone, and a host without one skips all sound work. SetMyParemeters must come before
 * ActivateSelf, which reads the clip and the loop flag from the source.
 */
#include "foundation/sound/ObjectPoolUnitReturnHelper_SoundEffect.h"

#include "platform/audio/SoundSource.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {

FATHOM_REGISTER(ObjectPoolUnitReturnHelper_SoundEffect);

void ObjectPoolUnitReturnHelper_SoundEffect::OnFirstCreateByPoolNeed2Do(ReturnPath returnPath, int templateSID) {
  ObjectPoolUnitReturnHelper::OnFirstCreateByPoolNeed2Do(std::move(returnPath), templateSID);
  source_ = GetObject().Find<SoundSource>();
}

void ObjectPoolUnitReturnHelper_SoundEffect::SetMyParemeters(Ref<SoundClip> clip, float volume, float pitch,
                                                             bool loop) {
  if (!source_) return;
  source_->SetClip(clip);
  source_->SetVolume(volume);
  source_->SetPitch(pitch > 0 ? pitch : 1);
  source_->SetLoops(loop);
}

void ObjectPoolUnitReturnHelper_SoundEffect::ActivateSelf(float seconds) {
  ObjectPoolUnitReturnHelper::ActivateSelf(source_ && source_->Loops() ? std::numeric_limits<float>::max() : seconds);
  if (!source_) return;
  if (!source_->Clip()) {
    Log::Warning("企图播放空的音效~！");
    return ReturnSelf();
  }
  GetObject().SetActive(true);
  source_->Play();
}

void ObjectPoolUnitReturnHelper_SoundEffect::InactivateSelf() {
  if (source_) {
    source_->Stop();
    // With the flag cleared, an ActivateSelf that gets no new parameters goes by the seconds it is
    // given, and not by an earlier loop.
    source_->SetLoops(false);
  }
  ObjectPoolUnitReturnHelper::InactivateSelf();
}

}  // namespace fathom
