#pragma once

#include <string>
#include <vector>

#include "foundation/events/EventOwners.h"
#include "foundation/switches/RealTimeInterval.h"

namespace fathom {

/// Shows the tagged objects on and below its own only while they lie in a box around the main camera. With anchors,
/// they are all shown while any anchor lies in that box.
class SceneGBOpenCloseByCameraDistancedView : public EventRegeisterWrapMono<SceneGBOpenCloseByCameraDistancedView> {
 public:
  static void Describe(Schema<SceneGBOpenCloseByCameraDistancedView>& schema);

  /// Collects the tagged objects anew. Otherwise that happens once, at creation.
  void InitAllGBs();

 private:
  void OnCreated() override { InitAllGBs(); }
  void OnLateFrameUpdate() override;

  Vec3 kLimitDistanceProtection{48.0f, 62.0f, 512.0f};  // half the box; depth isn't tested
  float fLoopInterval = 0.333f;                         // seconds
  std::string kTagDst;
  bool bUseThisFunction = true;
  std::vector<Ref<Object>> kPointedPosition;  // the anchors

  std::vector<Ref<Object>> kAllGBs;
  RealTimeInterval pass_;
};

}  // namespace fathom
