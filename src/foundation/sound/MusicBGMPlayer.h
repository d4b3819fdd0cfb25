#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "foundation/sound/cMusicPlayingUnit.h"

namespace fathom {

struct E_AnnounceChangedSystemSoundVolume;
struct E_BeforeCallLoadGameLevel;
struct E_ChangeMusicSpeed;
struct E_StartMusicPlay;
struct E_StopMusicPlay;

/// Plays the background music on a few channels, so that one piece can fade in while another fades out.
/// The music stops when a level is about to load, and plays on into a lobby.
class MusicBGMPlayer : public EventIDDestroierAndRecorder, public Singleton<MusicBGMPlayer> {
 public:
  static constexpr std::string_view cstrMyUsingObjectTransSection = "MusicSection";

  static void Describe(Schema<MusicBGMPlayer>& schema);

  /// Leaves other pieces playing. Until the save has loaded, it gives false and logs nothing.
  bool PlayBGM(std::string_view name, bool fadeIn = true, float delay = -1.0f,
               float fadeLength = cMusicPlayingUnit::kFadeInLength);
  /// Fades a piece out; the empty name stands for all.
  void StopBGM(std::string_view name = {});
  void ChangeMusicSpeed(float speed, bool onlyPlaying);

  bool IfBGMPlaying(std::string_view name) { return GetPlayingMusicUnit(name) != nullptr; }
  // The first such channel, or null.
  cMusicPlayingUnit* GetPlayingMusicUnit(std::string_view name);
  cMusicPlayingUnit* GetAFreeMusicPlayUnit();

  Ref<SoundClip> GetSrcAudioClip(std::string_view name) const;
  /// The node that carries the channels' sources.
  Ref<Object> MyUsingObjectTransSectionTrans() const { return kMyUsingObjectTransSectionTrans; }
  /// Channels that were reserved or sounding at the last update.
  int CurrentPlayingOrPrePlayingCounts() const { return busyChannels_; }

  std::string cStrDefaultLobbyBGMName;
  std::string cStrDefaultLevelFightingBGMName;
  std::string cStrDefaultFeverTimeBGMName;

 private:
  static constexpr int kUsualChannelCount = 5;

  void OnCreated() override;
  void OnFrameUpdate() override;

  void OnInitDicSrcMusicClip();
  void OnInitAudioComponents();

  void OnEventStartPlayMusic(const E_StartMusicPlay& event);
  void OnEventStopPlayMusic(const E_StopMusicPlay& event);
  void OnBeforeLoadGameLevel(const E_BeforeCallLoadGameLevel& event);
  void OnChangeMusicSpeed(const E_ChangeMusicSpeed& event);
  void OnVolumeChanged(const E_AnnounceChangedSystemSoundVolume& event);

  std::vector<Ref<SoundClip>> kSrcMusicClip;
  int iMusicAudioComponentsNum = kUsualChannelCount;

  Ref<Object> kMyUsingObjectTransSectionTrans;
  std::map<std::string, Ref<SoundClip>, std::less<>> kDicSrcMusicClip;
  std::vector<cMusicPlayingUnit> MyMusicForPlayingUnits;
  int busyChannels_ = 0;
};

}  // namespace fathom
