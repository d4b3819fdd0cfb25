/*
 * Ties one piece of music to a component's enabled time, by polling the player late in each frame.
 */
#include "foundation/sound/BGMHelper.h"

#include "foundation/ContentNames.h"
#include "foundation/sound/MusicBGMPlayer.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

constexpr double kRetryInterval = 1.0;  // seconds

}  // namespace

FATHOM_REGISTER(BGMHelper);

void BGMHelper::Describe(Schema<BGMHelper>& schema) {
  schema.Field("kBGM", &BGMHelper::kBGM).Names(kMusic);
  schema.Field("bIfSceneBGM", &BGMHelper::bIfSceneBGM);
  schema.Field("bColseWhenDisable", &BGMHelper::bColseWhenDisable);
}

void BGMHelper::DoPlay() {
  const Ref<MusicBGMPlayer> player = MusicBGMPlayer::kInstance();
  // A refusal leaves bStarted false, so the next try asks again.
  if (player && !bStarted) bStarted = player->PlayBGM(kBGM);
}

void BGMHelper::OnDisabled() {
  EventRegeisterWrapMono::OnDisabled();
  if (bColseWhenDisable && MusicBGMPlayer::kInstance()) MusicBGMPlayer::kInstance()->StopBGM();
}

void BGMHelper::OnLateFrameUpdate() {
  const Ref<MusicBGMPlayer> player = MusicBGMPlayer::kInstance();
  if (!player) return;
  // This has to come before DoPlay, because a stop without a name would fade out this helper's own
  // piece too.
  if (!std::exchange(bStopped, true)) player->StopBGM();
  // The stamp starts at -1, so even at real time 0 the first try passes: 0 - (-1) = 1.
  if (Time::Real() - fLastTimeTryPlay < kRetryInterval) return;
  fLastTimeTryPlay = Time::Real();
  DoPlay();
}

}  // namespace fathom
