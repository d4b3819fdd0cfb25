#include "meta/lobby/SoundEffectDreb.h"

#include "foundation/ContentNames.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/content/Schema.h"

namespace fathom {

void SoundEffectUnit::Describe(Schema<SoundEffectUnit>& schema) {
  schema.Field("MySoundEffectDescribe", &SoundEffectUnit::MySoundEffectDescribe);
  schema.Field("SoundEffectDreb", &SoundEffectUnit::SoundEffectDreb).Defines(kLobbySound);
  schema.Field("SoundEffectName", &SoundEffectUnit::SoundEffectName).Names(kSound);
}

void PlayLobbySound(SoundEffectDreb key) {
  if (const auto lobby = GameEnterUIMgr::Instance()) lobby->FindAndPlaySoundEffect(key);
}

}  // namespace fathom
