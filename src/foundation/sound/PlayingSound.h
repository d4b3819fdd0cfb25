#pragma once

#include "platform/core/Ref.h"

namespace fathom {

class ObjectPoolUnitReturnHelper_SoundEffect;
class SoundSource;

/// One playing of a pooled sound. It reads as none once that playing is over, so that stopping it late can't silence
/// whatever its host plays next.
class PlayingSound {
 public:
  PlayingSound() = default;
  explicit PlayingSound(ObjectPoolUnitReturnHelper_SoundEffect& host);

  explicit operator bool() const;
  Ref<SoundSource> Source() const;

  /// Does nothing when it is over.
  void Stop() const;

 private:
  Ref<ObjectPoolUnitReturnHelper_SoundEffect> host_;
  int returnTimes_ = 0;
};

}  // namespace fathom
