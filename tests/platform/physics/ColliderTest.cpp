/*
 * Checks colliders through what others see of them: world bounds, ray hits and contact messages.
 * Most tests build a small scene from text, move or switch its objects, and query again, often
 * without a step between, because bounds and rays must reflect the present state. The trigger test
 * does need physics steps, since contacts are found as time advances.
 */
#include "platform/physics/Collider.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/content/Schema.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Rays.h"
#include "platform/physics/RigidBody.h"
#include "support/Stage.h"

namespace fathom {
namespace {

// Writes down each contact as + or - and the name of the other collider's object. Reading the
// record also empties it, so every expectation covers only what happened since the last one.
class Doorbell : public ContactListener {
 public:
  std::string Heard() { return std::exchange(heard_, ""); }

 private:
  void OnContactEnter(Collider& other) override { heard_ += "+" + other.GetObject().Name(); }
  void OnContactExit(Collider& other) override { heard_ += "-" + other.GetObject().Name(); }

  std::string heard_;
};
// Registration lets the scene texts below name this component.
FATHOM_REGISTER(Doorbell);

class Colliders : public testing::Test {
 protected:
  /// The names of all that a ray along the x axis hits.
  static std::string Pierced(LayerMask layers = LayerMask::All()) {
    std::string names;
    // Names are joined in the order of the hits, so the result shows sorting as well as presence.
    for (const RayHit& hit : Physics::CastRayThrough({0, 0, 0}, kRight, 100, layers)) {
      names += hit.collider->GetObject().Name();
    }
    return names;
  }

  Stage stage;
};

TEST_F(Colliders, BoundsFollowAtOnceAlsoWhileDisabledAndIncludeTheirFaces) {
  stage.Play(R"(
Fish:
  scale: [2, 2, 3]
  children:
    Jaw: {position: [1, 0, 0], rotation: [0, 0, 90], components: {BoxCollider: {size: [4, 1, 1], enabled: false}}}
    Head: {active: false, components: {SphereCollider: {radius: 1, center: [0, 1, 0]}}}
)");
  stage.At("Fish").SetPosition({10, 0, 0});
  // The quarter turn makes the jaw's size 1 by 4 by 1, and the fish's scale makes that 2 by 8 by
  // 3. Its center lies at 10 + 2 * 1 = 12, hence x from 11 to 13.
  const Bounds jaw = stage.Get<Collider>("Fish/Jaw").WorldBounds();
  EXPECT_LT(glm::distance(jaw.min, Vec3(11, -4, -1.5f)) + glm::distance(jaw.max, Vec3(13, 4, 1.5f)), 1e-5f);
  EXPECT_TRUE(jaw.Contains({13, 4, 1.5f}));

  const Ref<Object> twin = stage.At("Fish").CloneAt({-99999, 0, 0}, Quat());
  const Bounds head = twin->FindChild("Head")->Find<Collider>()->WorldBounds();
  EXPECT_EQ(head.Center(), Vec3(-99999, 2, 0));
  // A sphere stays a sphere under uneven scale and takes the largest factor: radius 1 * 3, so 6
  // across.
  EXPECT_EQ(head.Size(), Vec3(6));
}

TEST_F(Colliders, OneAddedToAnObjectThatNobodyListenedToFollowsItsMoves) {
  stage.Play("Rock: {}");
  Object& rock = stage.At("Rock");
  rock.SetPosition({0, 5, 0});
  rock.Position();
  rock.SetPosition({0, 6, 0});  // by now it has asked its components, and none listened
  rock.Add<SphereCollider>();
  EXPECT_EQ(Pierced(), "");

  // Had the late collider missed this move, it would still be at y = 6, out of the ray's way.
  rock.SetPosition({5, 0, 0});
  EXPECT_EQ(Pierced(), "Rock");
}

TEST_F(Colliders, RaysEnterShapesFromOutsideOrFromTheirSurface) {
  // At scale 2 both shapes reach exactly 1 from the origin along each axis. The direction need not
  // have unit length: {7, 0, 0} still counts distance in world units, so from -5 to the face at -1
  // is 4.
  const struct {
    const char* what;
    Vec3 origin, direction;
    float length;
    std::optional<float> distance;
  } cases[] = {
      {"from outside", {-5, 0, 0}, {7, 0, 0}, 10, 4},
      {"just long enough", {-5, 0, 0}, kRight, 4, 4},
      {"endless", {0, 9, 0}, -kUp, INFINITY, 8},
      {"too short", {-5, 0, 0}, kRight, 3.99f, {}},
      {"passing by", {-5, 1.01f, 0}, kRight, 10, {}},
      {"pointing away", {-5, 0, 0}, -kRight, 10, {}},
      {"from inside", {-0.99f, 0, 0}, kRight, 10, {}},
      {"from the surface inward", {-1, 0, 0}, {1, 0.5f, 0}, 10, 0},
      {"from the surface outward", {-1, 0, 0}, -kRight, 10, {}},
      {"without a direction", {-1, 0, 0}, {0, 0, 0}, 10, {}},
  };
  for (const char* shape : {"SphereCollider", "BoxCollider"}) {
    stage.Play(fmt::format("Rock: {{scale: [2, 2, 2], components: {{{}: {{}}}}}}", shape));
    for (const auto& [what, origin, direction, length, distance] : cases) {
      SCOPED_TRACE(fmt::format("{} {}", shape, what));
      const auto hit = Physics::CastRay(origin, direction, length, LayerMask::All());
      ASSERT_EQ(hit.has_value(), distance.has_value());
      if (!hit) continue;
      EXPECT_EQ(hit->distance, *distance);
      EXPECT_EQ(hit->point, origin + glm::normalize(direction) * *distance);
      // Each hit lies 1 from the origin on an axis, where the outward normal equals the point
      // itself, for the box as for the sphere.
      EXPECT_EQ(hit->normal, hit->point);
    }
  }
}

TEST_F(Colliders, RaysSeeTheSceneAsItIsRightNowNearestFirst) {
  stage.Play(R"(
C: {layer: Obstacles, position: [30, 0, 0], components: {BoxCollider: {}}}
A: {position: [10, 0, 0], components: {BoxCollider: {trigger: true}}}
Fish:
  position: [20, 0, 0]
  components: {RigidBody: {gravity: false}}
  children: {B: {layer: BulletTargets, components: {SphereCollider: {}}}}
)");
  EXPECT_EQ(Pierced(), "ABC");
  EXPECT_EQ(Pierced(LayerMask::Of("BulletTargets") | LayerMask::Of("Obstacles")), "BC");
  EXPECT_EQ(Physics::CastRay({50, 0, 0}, -kRight, 100, LayerMask::All())->collider->GetObject().Name(), "C");

  stage.At("Fish").SetPosition({40, 0, 0});
  EXPECT_EQ(Pierced(), "ACB");
  // In one second the fish goes from 40 to 5, past C and A, with no step needed afterwards for the
  // rays to see it.
  stage.Get<RigidBody>("Fish").SetVelocity({-35, 0, 0});
  stage.Advance(1s);
  EXPECT_EQ(Pierced(), "BAC");

  stage.At("A").SetLayer(Layers::Index("BulletTargets"));
  EXPECT_EQ(Pierced(LayerMask::Of("BulletTargets")), "BA");
  stage.At("Fish").SetActive(false);
  stage.Get<Collider>("C").SetEnabled(false);
  EXPECT_EQ(Pierced(), "A");
  stage.At("Fish").SetActive(true);
  stage.At("A").Destroy();
  stage.Step();
  EXPECT_EQ(Pierced(), "B");
}

TEST_F(Colliders, ATriggerTellsItsListenerOnceOfEachVisitorThatItsLayerMeets) {
  stage.Play(R"(
Gate: {layer: Checker, components: {BoxCollider: {trigger: true, size: [2, 9, 9]}, Doorbell: {}}}
Shot: {layer: Bullet, components: {SphereCollider: {}}}
Fish:
  position: [-3, 0, 0]
  components: {RigidBody: {gravity: false}, Doorbell: {}}
  children: {Body: {layer: RoleCollider, components: {SphereCollider: {}}}}
)");
  // The gate spans x from -1 to 1. The body starts at -3, is in the middle after one second and
  // beyond it after two. Shot sits inside the gate all along and must not be reported.
  Doorbell& gate = stage.Get<Doorbell>("Gate");
  stage.Get<RigidBody>("Fish").SetVelocity({3, 0, 0});
  stage.Advance(1s);
  EXPECT_EQ(gate.Heard(), "+Body");
  stage.Advance(1s);
  EXPECT_EQ(gate.Heard(), "-Body");
  // The listener beside the rigid body hears the contacts of the child's collider.
  EXPECT_EQ(stage.Get<Doorbell>("Fish").Heard(), "+Gate-Gate");

  stage.At("Fish").SetPosition({0, 0, 0});
  for (const bool active : {true, false, true}) {
    stage.At("Fish").SetActive(active);
    // A frame is shorter than a physics step, so a single one might pass without looking for
    // contacts.
    stage.Step(3);
  }
  stage.At("Fish").Destroy();
  stage.Step(3);
  // Deactivating the visitor rings an exit, but destroying it does not.
  EXPECT_EQ(gate.Heard(), "+Body-Body+Body");
}

}  // namespace
}  // namespace fathom
