/*
 * Reads a target rotation from the stick in the frame update and eases the model towards it in the
 * late update. While the stick isn't dragged, or the table gives no pose, the last target stands
 * and the model goes on turning to it.
 */
#include "movement/PreCaculateLogic.h"
#include "movement/input/Joystick.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "ui/controls/JoyRaycastMask.h"

namespace fathom {
namespace {

/// Turns a model to the rotation table's pose for the stick, with no swimming in between.
class TestBumbBeeBodyRotation : public Component {
 public:
  static void Describe(Schema<TestBumbBeeBodyRotation>& schema) {
    schema.Field("fLerpSpeed", &TestBumbBeeBodyRotation::fLerpSpeed);
    schema.Field("kMyJoy", &TestBumbBeeBodyRotation::kMyJoy);
    schema.Field("kTarget", &TestBumbBeeBodyRotation::kTarget);
  }

 private:
  // Starting from the model's own rotation keeps it still until the stick gives a first pose.
  void OnStarted() override { kDst = kTarget->LocalRotation(); }

  void OnFrameUpdate() override {
    if (const auto mask = JoyRaycastMask::Instance(); mask && !mask->SelfActived()) mask->OpenSelf();
    if (!kMyJoy->IsDragging()) return;
    const auto pose = PreCaculateLogic::kInstance()->GetRotationByInputXY(kMyJoy->XJoyValue(), kMyJoy->YJoyValue());
    if (!pose) return;
    Log::Info("({:.2f}, {:.2f})", kMyJoy->Direction().x, kMyJoy->Direction().y);
    kDst = *pose;
  }

  // With 0.125, a turn of 80 degrees covers 10 in the first frame and 8.75 in the next.
  void OnLateFrameUpdate() override { kTarget->SetLocalRotation(Slerp(kTarget->LocalRotation(), kDst, fLerpSpeed)); }

  float fLerpSpeed = 0.125f;  // of the remaining turn, each frame
  Ref<Joystick> kMyJoy;
  Ref<Object> kTarget;
  Quat kDst;
};
FATHOM_REGISTER(TestBumbBeeBodyRotation);

}  // namespace
}  // namespace fathom
