/*
 * Dresses fish by set, level, head and colour, and checks which parts are visible and which
 * material values change. One template holds all the tables, and every fish spawned from it gets
 * its own materials, so tests can dress one and use another as the control. The last test works a
 * layer below, replacing materials by name through MeshRendererHelper.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "roles/appearance/MainRoleAvataControlBase.h"
#include "support/Stage.h"

namespace fathom {
namespace {

class Wardrobe : public testing::Test {
 protected:
  Wardrobe() {
    // The crest starts inactive, so finding it active proves that a look has been applied. The
    // level writes the same parameter twice, 9 and then 0.5, to show that operations run in order
    // and the last one stays.
    stage.Write("templates/dressed", R"(
      components:
        MeshRendererHelper: {}
        MainRoleAvataControlBase:
          kAllAvatarData:
            - {iSID: 1, kDstRenderers: [Body, Crest], kAllOPs: [{kDstRenderer: Body}]}
            - {iSID: 2, kAllOPs: [{kDstRenderer: Crest}]}
          kAllHeadEyeBaseAvatarData:
            - {iSID: 7, kDstRenderers: [Crest], kAllOPs: [{kDstRenderer: Crest}]}
            - {iSID: 8, kDstRenderers: [Crest]}
          kLevelHeadAdditionalAvata:
            - kLevelAdditionalControlUnit:
                - {kDstRenderer: Body, kDstMaterialName: prop (Instance),
                   kOPs: [{kParemeterName: _Stars, kParemeterValue_Float: 9},
                          {kParemeterName: _Stars, kParemeterValue_Float: 0.5}]}
          kColorAdditionalAvata:
            - iID: 3
              kColorTexAdditionalAvata:
                - {kDstRenderer: Body,
                   kOPs: [{kParemeterType: CM_TYPE_COLOR, kParemeterName: _Dye, kParemeterValue_Color: "#ff0000"}]}
      children:
        Body: {components: {MeshRenderer: {materials: [materials/fish, materials/prop]}}}
        Crest: {active: false, components: {MeshRenderer: {materials: [materials/fish]}}})");
  }

  Object& Fish(const std::string& fields = "") {
    // The given fields are laid over those of the template's component, so a test can change one
    // setting and keep the tables.
    return *stage.Spawn("{base: templates/dressed, components: {MainRoleAvataControlBase: {" + fields + "}}}");
  }
  static MainRoleAvataControlBase& Looks(Object& fish) { return *fish.Find<MainRoleAvataControlBase>(); }
  // Takes the first renderer found below the fish, which the tests rely on being the body: index 0
  // is its fish material and index 1 its prop.
  static Material& Skin(Object& fish, int index) { return *fish.FindBelow<Renderer>()->OwnMaterial(index); }
  static bool Crested(Object& fish) { return fish.FindChild("Crest")->IsActive(); }

  Stage stage;
};

TEST_F(Wardrobe, ASetAndALevelDressOneFishAlone) {
  Object& fish = Fish();
  Object& other = Fish();
  Object& plain = Fish("bOpenAvata: false");

  Looks(fish).SetAvataByLevelIn(1, 1);
  Looks(plain).SetAvataByLevelIn(1, 1);
  // Set 99 is not in the table, and levels 0 and 2 lie on either side of the only level that has
  // an entry. No stars may appear for either.
  for (const int level : {0, 2}) Looks(other).SetAvataByLevelIn(99, level);

  EXPECT_FALSE(Crested(fish));
  // The level's entry names the prop material, so the other material on the same renderer keeps
  // its value.
  EXPECT_EQ(Skin(fish, 0).GetFloat("_Stars"), 0);
  EXPECT_EQ(Skin(fish, 1).GetFloat("_Stars"), 0.5f);
  EXPECT_TRUE(Crested(other));
  EXPECT_EQ(Skin(other, 1).GetFloat("_Stars"), 0);
  EXPECT_FALSE(Crested(plain));
  EXPECT_EQ(Skin(plain, 1).GetFloat("_Stars"), 0);

  Looks(fish).SetAvataByLevelIn(2, 0);
  EXPECT_FALSE(Crested(fish)) << "a set that hides nothing is no set";
}

TEST_F(Wardrobe, WithoutAChoiceTheFirstHeadAndColourAreWorn) {
  Object& fish = Fish();
  // Head 8 is in the table but has no operation that shows the crest, and colour 4 is not in the
  // table at all. Neither may fall back to the first entry.
  Looks(fish).SetBornAvata({.ModelGroupID = 8, .Whole_ColorID = 4});
  EXPECT_FALSE(Crested(fish));
  EXPECT_EQ(Skin(fish, 0).GetColor("_Dye").a, 0);

  Looks(fish).SetBornAvata({});
  EXPECT_TRUE(Crested(fish));
  // The colour in the table is written without an alpha and is read as opaque, so an alpha of 1
  // tells that it was applied.
  EXPECT_EQ(Skin(fish, 0).GetColor("_Dye").a, 1);
}

TEST_F(Wardrobe, AReplacedMaterialIsFoundUnderItsNewName) {
  Object& fish = Fish();
  MeshRendererHelper& parts = *fish.Find<MeshRendererHelper>();
  const auto gold = LoadAsset<Material>("materials/fish_gold");

  EXPECT_FALSE(parts.ReplacePointedRendererMaterial("Fin", gold, ""));
  // The body has two materials and the call doesn't say which to replace, so it is refused.
  EXPECT_FALSE(parts.FindRendererRunningTimeInfoByName("Body")->ReplaceMaterial(gold));
  EXPECT_TRUE(parts.ReplacePointedRendererMaterial("Body", gold, "prop"));
  // From here on the slot answers to the new material's name and no longer needs the old one.
  parts.FindRendererRunningTimeInfoByName("Body")->SetMaterial_Float("_Stars", 2, "fish_gold");

  EXPECT_EQ(Skin(fish, 1).GetFloat("_Stars"), 2);
  // The value went into the renderer's own copy; the loaded asset, which others may share, is
  // untouched.
  EXPECT_EQ(gold->GetFloat("_Stars"), 0);
}

}  // namespace
}  // namespace fathom
