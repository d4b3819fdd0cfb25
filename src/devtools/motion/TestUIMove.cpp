/*
 * Moves an object through three stages, told apart only by their progress counters. Enabling it
 * resets the counters and picks the scatter point; each frame then advances the first stage that
 * isn't finished. Both flights share Fly and its two end points, so these have to be set before a
 * flight begins.
 */
#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"

namespace fathom {
namespace {

/// A trial of a pickup's flight: it scatters, waits, and is drawn to a corner of the screen.
class TestUIMove : public Component {
 public:
  static void Describe(Schema<TestUIMove>& schema) {
    schema.Field("ScatteringTime", &TestUIMove::ScatteringTime);
    schema.Field("ScatteringRange", &TestUIMove::ScatteringRange);
    schema.Field("WaiteTime", &TestUIMove::WaiteTime);
    schema.Field("WaiteTimeRandom", &TestUIMove::WaiteTimeRandom);
    schema.Field("AbsorbTime", &TestUIMove::AbsorbTime);
  }

 private:
  static constexpr Vec3 Pos{Screen::kWidth - 63.5f, Screen::kHeight - 357, 35};  // screen pixels, and a depth

  void OnCreated() override { MainCamera = Camera::Main(); }

  void OnEnabled() override {
    WaiteTime += Random::Within(WaiteTimeRandom);
    ScatteringLerpTime = WaitingTime = AbsorbLerpTime = 0;
    StartPos = GetObject().Position();
    PosConversion = StartPos + Vec3{Scatter(), Scatter(), 0};
  }

  void OnFrameUpdate() override {
    if (ScatteringLerpTime < 1) return Fly(ScatteringLerpTime, ScatteringTime);
    if (WaitingTime < WaiteTime) {
      WaitingTime += Time::Delta();
      // The second flight starts from here; without this it would jump back to where the scatter
      // began.
      StartPos = GetObject().Position();
      return;
    }
    if (!MainCamera) MainCamera = Camera::Main();  // one that is loaded with this is enabled after its creation
    // Worked out anew each frame, so the flight still ends at the same spot on the screen when the
    // camera moves.
    PosConversion = MainCamera->ScreenToWorld(Pos);
    Fly(AbsorbLerpTime, AbsorbTime);
  }

  float Scatter() const { return Random::Float(-ScatteringRange, ScatteringRange); }

  void Fly(float& progress, float duration) {
    // Reaching 1 is what ends the stage: with a duration of 0.5 and frames of 0.125 seconds, each
    // adds 0.25 and the fourth arrives.
    progress = std::min(progress + Time::Delta() / duration, 1.0f);
    GetObject().SetPosition(Slerp(StartPos, PosConversion, progress));
  }

  float ScatteringTime = 0.5f;
  float ScatteringRange = 1;
  float WaiteTime = 0.5f;
  Vec2 WaiteTimeRandom{-0.2f, 0.2f};
  float AbsorbTime = 0.5f;

  Vec3 StartPos;
  Vec3 PosConversion;
  float ScatteringLerpTime = 0;
  float WaitingTime = 0;
  float AbsorbLerpTime = 0;
  Ref<Camera> MainCamera;
};
FATHOM_REGISTER(TestUIMove);

}  // namespace
}  // namespace fathom
