#pragma once

#include "foundation/pools/ObjectPoolUnitReturnHelper.h"

namespace fathom {

class SoundClip;
class SoundSource;

/// The bridge of a pooled sound host. It plays the source beside it for as long as the host is in use.
class ObjectPoolUnitReturnHelper_SoundEffect : public ObjectPoolUnitReturnHelper {
 public:
  void OnFirstCreateByPoolNeed2Do(ReturnPath returnPath, int templateSID) override;

  /// A pitch of 0 or less is taken as 1.
  void SetMyParemeters(Ref<SoundClip> clip, float volume, float pitch, bool loop);

  /// Also activates the host and plays. A loop lives until it is stopped, and a host without a clip goes straight back.
  void ActivateSelf(float seconds) override;
  void InactivateSelf() override;

  Ref<SoundSource> MyUsingAudioSrc() const { return source_; }

  /// A one-shot of the interface plays on through a level load.
  bool OutlivesLevelLoad() const { return outlivesLevelLoad_; }
  void SetOutlivesLevelLoad(bool outlives) { outlivesLevelLoad_ = outlives; }

 private:
  Ref<SoundSource> source_;
  bool outlivesLevelLoad_ = false;
};

}  // namespace fathom
