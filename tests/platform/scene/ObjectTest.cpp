/*
 * Builds small scenes from inline YAML and checks how objects are found, reparented and destroyed.
 * Stage supplies the running scene, lookup by name and the error log, and each test makes its own.
 * Edible and Shrimp exist only to be searched for.
 */
#include "platform/scene/Tags.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace fathom {
namespace {

[[maybe_unused]] const bool kTagged = Tags::Add({"T"});

struct Edible {
  virtual ~Edible() = default;
};
struct Shrimp : Component, Edible {};

TEST(Objects, ASearchIgnoresItsStartsFlagButSkipsHiddenBranchesBelow) {
  Stage stage;
  stage.Play("A: {active: false, children: {B: {active: false, tag: T, children: {C: }}, D: }}");
  const Ref<Edible> hidden = stage.At("C").Add<Shrimp>();
  const Ref<Edible> shown = stage.At("D").Add<Shrimp>();
  Object& root = stage.At("A");

  // A is inactive itself, yet as the start of the search it still yields D; C stays out because
  // the inactive B lies between. Started from B, the same search reaches C.
  EXPECT_EQ(root.FindBelow<Edible>(), shown);
  EXPECT_EQ(root.FindAllBelow<Edible>(Hidden::kInclude), (std::vector{hidden, shown}));
  EXPECT_EQ(stage.At("B").FindBelow<Edible>(), hidden);
  EXPECT_EQ(root.FindChild("B/C"), root.FindDescendant("C"));
  EXPECT_FALSE(Scene::Find("D"));
  EXPECT_FALSE(Scene::FindByTag("T"));
}

TEST(Objects, AHiddenObjectDoesNotHideItsNamesake) {
  Stage stage;
  stage.Play("Pool: {children: {Fish: {active: false, children: {Fin: }}, Second: {name: Fish, children: {Fin: }}}}");
  const Ref<Object> showing = stage.At("Pool").Child(1);

  EXPECT_EQ(Scene::Find("Fish"), showing);
  EXPECT_EQ(Scene::Find("Pool/Fish/Fin"), showing->Child(0));
}

TEST(Objects, ReparentingKeepsTheWorldPoseEvenUnderAFarOffPool) {
  Stage stage;
  stage.Play("Pool: {position: [-99999, -99999, -99999], rotation: [10, 20, 30], scale: 3}");
  const Ref<Object> fish = Object::Create("Fish", &stage.At("Pool"));
  fish->SetPosition({1.2345f, 6.789f, 0});
  fish->SetRotation(FromEuler({0, 90, 0}));

  fish->SetParent(nullptr);

  // Near 99999 a float moves in steps of 1/128, so 1.2345 would not survive a trip through the
  // pool's space to within 1e-6.
  EXPECT_THAT(fish->LocalPosition(), Near({1.2345f, 6.789f, 0}, 1e-6f));
  EXPECT_THAT(fish->LocalScale(), Near({3, 3, 3}));
  // A quarter turn about Y takes forward to +X and the kept scale stretches it by 3: 1.2345 + 3 =
  // 4.2345.
  EXPECT_THAT(fish->ToWorld(kForward), Near({4.2345f, 6.789f, 0}));
}

TEST(Objects, AParentScaledToNothingOrACycleDoesNoHarm) {
  Stage stage;
  stage.Play("A: {scale: 0, children: {B: }}");

  // A scale of 0 can't be inverted, so no local position leads to the wanted point; the result has
  // to be 0 rather than NaN.
  stage.At("B").SetPosition({1, 2, 3});
  stage.At("A").SetParent(&stage.At("B"));

  EXPECT_THAT(stage.At("B").LocalPosition(), Near({0, 0, 0}));
  EXPECT_EQ(stage.log.TakeErrors("can't hang under"), 1);
}

TEST(Objects, IdentitiesSkipTheMarkerAndAReusedSlotDoesNotReviveAReference) {
  Stage stage;
  const Ref<Object> old = Object::Create("Old");
  old->Destroy();
  stage.Step();
  Object::Create("New");

  EXPECT_FALSE(old);
  for (int id = 0; id < 60000; id = NextId()) ASSERT_NE(id, 57005);
}

}  // namespace
}  // namespace fathom
