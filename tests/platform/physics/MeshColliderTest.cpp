/*
 * Checks mesh colliders against rays and moving bodies. The meshes are mostly sea floors extruded
 * from a profile of points, so the expected distances follow from the profile's slopes. The later
 * tests let frozen-in-plane swimmers start inside the rock, slide over its seams or ram it at
 * random, and measure where they end up.
 */
#include "platform/physics/MeshCollider.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/physics/Rays.h"
#include "platform/physics/RigidBody.h"
#include "support/SeaFloor.h"
#include "support/Stage.h"

namespace fathom {
namespace {

class MeshColliders : public testing::Test {
 protected:
  // The local Ref ends here, so the returned reference relies on the stage to keep the swimmer
  // alive.
  RigidBody& Swimmer(Vec3 position, std::string_view shape = "SphereCollider") {
    const Ref<Object> swimmer = stage.Spawn(
        fmt::format("components: {{RigidBody: {{gravity: false, freeze: [Z, Rotation]}}, {}: {{}}}}", shape));
    swimmer->SetPosition(position);
    return *swimmer->Find<RigidBody>();
  }

  /// -1 for a miss.
  static float DistanceAlong(Vec3 origin, Vec3 direction) {
    const auto hit = Physics::CastRay(origin, direction, 9999, LayerMask::All());
    // A miss cannot be 0, because a ray that starts on the surface hits at distance 0.
    return hit ? hit->distance : -1;
  }

  /// Two hills, 10 high, with a valley at x = 0.
  const std::vector<Vec2> hills = {{-20, 0}, {-10, 10}, {0, 0}, {10, 10}, {30, 0}};
  Stage stage;
};

TEST_F(MeshColliders, RaysEnterOnceFromOutsideOrFromTheSurfaceAndSlipThroughNoSeam) {
  const SeaFloor floor(hills, -10, 4);
  // At x = -5 the slope is 5 high, so a ray from 20 travels 15.
  EXPECT_FLOAT_EQ(DistanceAlong({-5, 20, 0}, -kUp), 15) << "onto the diagonal of a face";
  EXPECT_FLOAT_EQ(DistanceAlong({0, 20, 0}, -kUp), 20) << "into the crease";
  EXPECT_FLOAT_EQ(DistanceAlong({-30, 10, 0}, kRight), 20) << "clipping the ridge";
  EXPECT_EQ(DistanceAlong({-5, 5, 0}, -kUp), 0) << "from the surface inward";
  EXPECT_FLOAT_EQ(DistanceAlong({-5, 5, 0}, kRight), 10) << "from the surface to the other hill";
  // The ray leaves the first hill and would meet the second at x = 5, but a collider that holds
  // the ray's origin is skipped altogether.
  EXPECT_EQ(DistanceAlong({-10, 5, 0}, kRight), -1) << "from inside";
  // The ray crosses both hills, yet one collider yields one hit.
  EXPECT_EQ(Physics::CastRayThrough({-30, 5, 0}, kRight, 99, LayerMask::All()).size(), 1);
}

TEST_F(MeshColliders, ItFollowsItsObjectEvenIntoAMirror) {
  const SeaFloor floor(hills, -10, 4);
  ASSERT_FLOAT_EQ(DistanceAlong({20, 50, 0}, -kUp), 45);
  // A negative scale reverses the winding of the triangles. Unless that is made up for, the faces
  // would point inward and the ray below would pass them.
  floor.GetObject().SetLocalScale({-1, 2, 1});
  floor.GetObject().SetPosition({100, 0, 0});

  const Bounds bounds = floor.GetObject().Find<Collider>()->WorldBounds();
  EXPECT_EQ(bounds.min, Vec3(70, -20, -2));
  EXPECT_EQ(bounds.max, Vec3(120, 20, 2));
  // World x = 80 is x = 20 in the profile, where the height is 5; doubled it is 10, which leaves
  // 40 from 50.
  EXPECT_FLOAT_EQ(DistanceAlong({80, 50, 0}, -kUp), 40);
}

TEST_F(MeshColliders, AModelFromTheContentFacesOutward) {
  stage.Play("Floor: {components: {MeshCollider: {mesh: models/scenery/aquarium_floor}}}");
  const auto hit = Physics::CastRay({0, 50, 0}, -kUp, 100, LayerMask::All());
  ASSERT_TRUE(hit);
  EXPECT_GT(hit->normal.y, 0.5f);
}

TEST_F(MeshColliders, ABodyPutInsideTheRockComesOutTheShortestWayInItsPlane) {
  const SeaFloor floor(hills, -100, 4);
  for (const float depth : {0.2f, 3.f}) {
    const Vec3 surface(4, 4, 0), outward = glm::normalize(Vec3(-1, 1, 0));
    // At depth 3 the side of the rock, 2 away along z, would be nearer than the slope, but z is
    // frozen. The base at -100 keeps the underside out of the question.
    const RigidBody& buried = Swimmer(surface - outward * depth);
    stage.Step(2);
    // The center rests 0.51 out: the radius of 0.5 plus a gap of 0.01.
    EXPECT_LT(glm::distance(buried.GetObject().Position(), surface + outward * 0.51f), 1e-3f) << depth;
  }
}

TEST_F(MeshColliders, SeamsInAFlatFloorDoNotTripABodyThatSlidesOverThem) {
  std::vector<Vec2> flat;
  // The floor runs from 400 to about 473.6. At speed 13 for five seconds the body goes from 401 to
  // 466, over some 175 seams, and stays on it.
  for (int i = 0; i < 200; ++i) flat.emplace_back(400 + 0.37f * i, 0);
  const SeaFloor floor(flat, -10, 40);
  for (const char* shape : {"SphereCollider", "BoxCollider"}) {
    RigidBody& slider = Swimmer({401, 0.51f, 0}, shape);
    slider.SetUsesGravity(true);
    slider.SetVelocity({13, 0, 0});
    stage.Advance(5s);
    EXPECT_LT(glm::distance(slider.Velocity(), Vec3(13, 0, 0)), 1e-3f) << shape;
    EXPECT_NEAR(slider.GetObject().Position().y, 0.51f, 1e-3) << shape;
  }
}

TEST_F(MeshColliders, SwimmersThatRamAJaggedFloorNeverTouchItAndNeverGetStuck) {
  RandomStream random(7);
  std::vector<Vec2> profile;
  for (float x = -500; x < 500; x += random.Float(0.3f, 6)) profile.emplace_back(x, random.Float(-4, 4));
  const SeaFloor floor(profile, -50, 40);
  // The distance from a point to the profile, exact only up to 1, which is enough for a threshold
  // of 0.509. It reads the neighbor before and after without checking for the ends: swimmers start
  // within 300 of the middle and cover at most 150 in 300 frames, so they stay clear of the ends
  // near 500.
  const auto clearance = [&](Vec2 point) {
    float least = INFINITY;
    for (auto end = std::ranges::lower_bound(profile, point.x - 1, {}, [](Vec2 p) { return p.x; });
         end[-1].x < point.x + 1; ++end) {
      const Vec2 start = end[-1], edge = *end - start;
      const float along = Clamp01(glm::dot(point - start, edge) / glm::dot(edge, edge));
      least = std::min(least, glm::distance(point, start + edge * along));
    }
    return least;
  };

  std::vector<RigidBody*> swimmers;
  for (int i = 0; i < 40; ++i) swimmers.push_back(&Swimmer({random.Float(-300, 300), 5, 0}));
  for (int frame = 0; frame < 300; ++frame) {
    for (RigidBody* swimmer : swimmers) {
      // The vertical range leans downward so that the swimmers keep hitting the floor.
      if (frame % 5 == 0) swimmer->SetVelocity({random.Float(-30, 30), random.Float(-30, 10), 0});
      // This is radius plus gap, 0.51, less a thousandth for rounding.
      ASSERT_GT(clearance(swimmer->GetObject().Position()), 0.509f);
    }
    stage.Step();
  }
  // Two seconds at 30 lift a free swimmer by 60, so even one from the deepest pit near -4 passes
  // 50; one that is caught does not.
  for (int frame = 0; frame < 120; ++frame) {
    for (RigidBody* swimmer : swimmers) swimmer->SetVelocity({0, 30, 0});
    stage.Step();
  }
  for (const RigidBody* swimmer : swimmers) EXPECT_GT(swimmer->GetObject().Position().y, 50);
}

}  // namespace
}  // namespace fathom
