/*
 * Moves a fish through the water frame by frame and reads the swimming pose that ends up in its
 * material. The fixture spawns one fish, and BeatsAt both drives it and counts its beats, so a
 * call also leaves the fish farther along and in a new pose. Later steps of a test build on that
 * state.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/Stage.h"

namespace fathom {
namespace {

class Swimming : public testing::Test {
 protected:
  Vec4 Pose(const char* body = "Body") const {
    return fish->FindChild(body)->Find<MeshRenderer>()->OwnMaterial()->GetVector("_Pose");
  }

  /// Moves the fish for five seconds, and counts the beats of its tail.
  int BeatsAt(float speed) {
    int beats = 0;
    for (int frame = 0; frame < 300; ++frame) {
      const float phase = Pose().x;
      fish->SetPosition(fish->Position() + kRight * speed * static_cast<float>(Stage::kFrame));
      stage.Step();
      // The phase climbs and then wraps round, so a value lower than the last one marks a
      // completed beat.
      if (Pose().x < phase) ++beats;
    }
    return beats;
  }

  Stage stage;
  Ref<Object> fish = stage.Spawn("base: templates/models/kun");
};

TEST_F(Swimming, TheTailBeatsWithTheSpeedInBodyLengths) {
  const int resting = BeatsAt(0);
  const int cruising = BeatsAt(3);
  // At four times the size, a speed of 12 is again 12 / 4 = 3 body lengths a second, hence the
  // same count give or take one.
  fish->SetLocalScale(Vec3(4));

  EXPECT_GT(resting, 0);
  EXPECT_GT(cruising, 2 * resting);
  EXPECT_NEAR(BeatsAt(12), cruising, 1);
}

TEST_F(Swimming, APauseHoldsThePose) {
  BeatsAt(3);
  const Vec4 before = Pose();
  Time::SetScale(0);
  stage.Step(5);

  EXPECT_EQ(Pose(), before);
}

TEST_F(Swimming, TheMouthFollowsTheJawInALookThatIsShownLater) {
  stage.Step();
  // The look is switched on only after the fish has already been stepped, so it has to pick up the
  // jaw's height late.
  fish->FindChild("Body3")->SetActive(true);
  fish->FindChild("Jaw")->SetLocalPosition({0, 0.6f, 0});
  stage.Step();

  EXPECT_FLOAT_EQ(Pose("Body3").z, 0.6f);
}

}  // namespace
}  // namespace fathom
