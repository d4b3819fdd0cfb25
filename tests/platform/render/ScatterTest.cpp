/*
 * Scatters tufts over a floor mesh by rules of room, depth, facing and area, and counts those
 * drawn by dividing the frame's triangles by those of one tuft.
 */
#include "platform/render/Studio.h"

namespace fathom {
namespace {

class Scattering : public Studio {
 protected:
  /// Strews red tufts over the aquarium's floor, which is level near the origin, and counts those in view.
  int Sown(const std::string& area, const std::string& rule) {
    stage.Write("templates/tuft",
                "components: {MeshRenderer: {mesh: models/scenery/halo, materials: [materials/red]}}");
    const Ref<Object> bed =
        stage.Spawn(fmt::format("components: {{Scatter: {{ground: models/scenery/aquarium_floor, {}, kinds: [{{model: "
                                "templates/tuft, {}}}]}}}}",
                                area, rule));
    At();
    // The counts below are still those of the frame just drawn. Hiding the bed keeps its tufts out
    // of the next call's count.
    bed->SetActive(false);
    // All tufts share one call, and a bed with none in view needs no call.
    EXPECT_LE(graphics().DrawCalls(), 1);
    return static_cast<int>(graphics().Triangles()) / TrianglesOfATuft();
  }

  static int TrianglesOfATuft() { return std::ssize(LoadAsset<Mesh>("models/scenery/halo")->Triangles()) / 3; }
};

TEST_F(Scattering, CoversOnlyTheGroundThatItIsGivenAndDrawsOnlyWhatIsSeen) {
  const std::string middle = "from: [-2, -5], to: [4, 5]";
  const int bed = Sown(middle, "room: 0.25, z: [0, 12]");
  // The area is 6 wide in x and 12 deep in z, and a room of 0.25 fits 4 tufts into a unit: 288,
  // give or take the chance in placing them.
  EXPECT_NEAR(bed, 6 * 12 * 4, 50);
  EXPECT_NEAR(Sown(middle, "room: 0.25, z: [0, 6]"), bed / 2, 30);
  EXPECT_NEAR(Sown(middle, "room: 1, z: [0, 12]"), bed / 4, 5);
  EXPECT_EQ(Sown(middle, "room: 0.25, z: [0, 12], facing: [-1, 0]"), 0) << "it has no roof";
  EXPECT_EQ(Sown("from: [15, -5], to: [40, 15]", "room: 0.25"), 0) << "out of view";
}

}  // namespace
}  // namespace fathom
