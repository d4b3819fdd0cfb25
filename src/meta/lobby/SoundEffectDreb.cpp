#include "meta/lobby/SoundEffectDreb.h"

#include "foundation/ContentNames.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/content/Schema.h"

namespace fathom {
namespace {

using enum SoundEffectDreb;

/// The keys that the lobby's screens play from code. F, P, Q, R and S are left for content to play.
constexpr SoundEffectDreb kPlayedByCode[] = {A, B, C, D, E, E0, E1, E2, E3, E4, E5, E6, G, H, I, J, K, L, M, N, O};

std::vector<std::string> KeysPlayedByCode() {
  std::vector<std::string> keys;
  for (const SoundEffectDreb key : kPlayedByCode) keys.push_back(ToText(key));
  return keys;
}

[[maybe_unused]] const bool kNamesNeeded = Names::NeededByCode(kLobbySound, KeysPlayedByCode(), "the lobby plays");

}  // namespace

void SoundEffectUnit::Describe(Schema<SoundEffectUnit>& schema) {
  schema.Field("MySoundEffectDescribe", &SoundEffectUnit::MySoundEffectDescribe);
  schema.Field("SoundEffectDreb", &SoundEffectUnit::SoundEffectDreb).Defines(kLobbySound);
  schema.Field("SoundEffectName", &SoundEffectUnit::SoundEffectName).Names(kSound);
}

void PlayLobbySound(SoundEffectDreb key) {
  if (const auto lobby = GameEnterUIMgr::Instance()) lobby->FindAndPlaySoundEffect(key);
}

}  // namespace fathom
