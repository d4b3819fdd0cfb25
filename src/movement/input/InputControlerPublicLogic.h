#pragma once

#include "foundation/events/EventOwners.h"
#include "movement/input/InputControlerJSInterfaceBase.h"

namespace fathom {

/// The base of every fish's input controller. It keeps the window in which a stunned fish takes no input.
class InputControlerPublicLogic : public EventRegeisterWrapMono<InputControlerPublicLogic>,
                                  public InputControlerJSInterfaceBase {
 public:
  static void Describe(Schema<InputControlerPublicLogic>& schema);

  bool InInvalidStatus() const override;
  void Set2Invalid(float seconds) override;
  void ClearInvalid() override { InvalidTimeStamp = -1.0; }
  /// The stun of an ordinary hit.
  void Set2NormalInvalidStop();

  Pair<bool, Vec3> GetJoyWorldDir() const override;

 private:
  float fNormalInvalidStopTimeLen = 0.455f;  // seconds
  double InvalidTimeStamp = -1.0;            // the real time at which the block ends
};

}  // namespace fathom
