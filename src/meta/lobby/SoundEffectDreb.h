#pragma once

#include <string>

#include "platform/core/Enum.h"

namespace fathom {

template <class T>
class Schema;

/// The keys of the lobby's sounds. content/tables/lobby_sounds.yaml says what each is for.
FATHOM_ENUM(SoundEffectDreb, A, B, C, D, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, E, E0, E1, E2, E3, E4, E5, E6);

struct SoundEffectUnit {
  static void Describe(Schema<SoundEffectUnit>& schema);

  std::string MySoundEffectDescribe;  // a note for the author
  fathom::SoundEffectDreb SoundEffectDreb{};
  std::string SoundEffectName;
};

/// Plays through the lobby, if there is one.
void PlayLobbySound(SoundEffectDreb key);

}  // namespace fathom
