/*
 * Plain records that ask for music and sound effects to play, stop or change.
 */
#pragma once

// Music and sound effects.

#include <string>
#include <utility>

#include "platform/core/Math.h"

namespace fathom {

struct E_StartMusicPlay {
  // The flag comes before the delay here, but after it among the members. Since bool and float
  // convert to each other implicitly, swapped arguments may still compile.
  E_StartMusicPlay(std::string music, bool stopAllFirst, float delay)
      : kBGM(std::move(music)), fDelay(delay), bStopAllFirst(stopAllFirst) {}

  std::string kBGM;
  float fDelay;
  bool bStopAllFirst;
};

struct E_StopMusicPlay {
  std::string kBGM;
};

struct E_ChangeMusicSpeed {
  float fNewSpeed = 0.0f;
  bool bOnlyChangePlaying = false;
};

struct E_AnnounceChangedSystemSoundVolume {
  float fDstMusicVolume = 0.0f;
  float fDstSoundVolume = 0.0f;
};

struct E_PlaySingleSoundEffect {
  std::string kName;
  Vec3 kWorldDstPostion{};
  float fPointedVolume = 0.0f;
  float fLength2Delete = 0.0f;
  bool bOfInterface = false;  // see `SoundEffectsManager::PlayInterfaceSound`
};

struct E_PlayEndMusic {};

}  // namespace fathom
