#pragma once

#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/content/Codec.h"

namespace fathom {

/// The clips of a folder, authored as its name: each WAV in it, and each that a sound program in it makes. One that
/// can't be read is left out and said with the line that names the folder, so that the others still play.
struct ClipFolder {
  std::vector<Ref<SoundClip>> clips;
};

template <>
struct Codec<ClipFolder> {
  static void Read(const Node& node, ClipFolder& folder, const ReadScope& scope);
};

}  // namespace fathom
