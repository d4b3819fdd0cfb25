#pragma once

// The app: start-up, the save, scene loads and pause.

#include <string>

namespace fathom {

struct E_UpdateGameFinished {};

struct E_SaveDataFinished {};

/// The save has been loaded or created, and may be read from now on.
struct E_LoadDataFinished {};

/// The new scene's components have been created and enabled, but not yet started.
struct E_LoadedGameLevelSuccessful {
  int iSceneIndex = 0;
};

struct E_UnLoadedGameLevelSuccessful {
  int iSceneIndex = 0;
};

/// A load is about to be requested. The old scene is still whole.
struct E_BeforeCallLoadGameLevel {
  int iTargetSceneIndex = 0;
};

struct E_StartedLoadGameLevel {
  int iSceneIndex = 0;
};

/// Asks the app root to stop game time, or to let it run again.
struct E_GamePauseResume {
  bool bPause = false;
};

/// The pause button was pressed.
struct E_OnPause {};

/// Bullet time is dormant: this is listened for, but nothing posts it.
struct E_BulletTimeTriggered {
  bool bEnter = false;
};

struct E_DeviceMassageInfo {
  std::string DeviceMassage;
};

}  // namespace fathom
