#pragma once

#include <string>

#include "foundation/events/EventOwners.h"

namespace fathom {

/// A scene's music. It fades out whatever played before, and tries its own piece once a second until that starts,
/// which it can't before the save has loaded.
class BGMHelper : public EventRegeisterWrapMono<BGMHelper> {
 public:
  static void Describe(Schema<BGMHelper>& schema);

  bool Started() const { return bStarted; }
  /// The piece starts again at the next try.
  void ResetStarted() { bStarted = false; }
  void DoPlay();

  std::string kBGM;

 private:
  void OnEnabled() override { ResetStarted(); }
  void OnDisabled() override;
  void OnLateFrameUpdate() override;

  bool bIfSceneBGM = true;
  bool bColseWhenDisable = true;

  bool bStarted = false;
  bool bStopped = false;         // the earlier music
  double fLastTimeTryPlay = -1;  // real time
};

}  // namespace fathom
