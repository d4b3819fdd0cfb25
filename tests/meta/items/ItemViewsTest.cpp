/*
 * Checks the material picker and its tiles in a running game. The fixture launches the game,
 * spawns a picker with two slots and one tile, and puts nine of item 102 and one of item 101 in
 * the bag. The tests drive the picker by calls and then advance time, because tiles and slots are
 * animated.
 */
#include "meta/items/ItemViews.h"

#include <gtest/gtest.h>

#include "meta/items/ItemLogicSystem.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/Game.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {
namespace {

class MaterialPicker : public testing::Test {
 protected:
  MaterialPicker() {
    game.Launch();
    // Written before the picker is spawned, as both of its slots take this template as their base.
    game.Write("templates/slot", R"(
components: {UIPitchOnItemDataShow: {}}
children: {ObjectImage: {components: {Image: {}}}, EscButton: {}, AddImage: {}}
)");
    game.Spawn(R"(
name: Picker
components: {UIMaterialItemCenter: {PitchOnObjs: Slots}}
children:
  Slots: {children: {First: {base: templates/slot}, Second: {base: templates/slot}}}
  Tile:
    components: {UIItemDataShow: {RootIndex: 1}}
    children:
      Button:
        components: {Image: {}, Button: {}}
        children: {ObjectImage: {components: {Image: {}}}, NumText: {components: {Text: {}}}, PitchOnImage: {}}
)");
    game.Advance(0.4s);
    shell = ItemLogicSystem::kInstance()->AddAnItem(102, 9);
    other = ItemLogicSystem::kInstance()->AddAnItem(101, 1);
  }

  UIMaterialItemCenter& Picker() { return game.Get<UIMaterialItemCenter>("Picker"); }

  Game game;
  Ref<ItemRunningInfo> shell, other;
};

TEST_F(MaterialPicker, TilesTakeTheFirstMaterialsAndPopInLate) {
  Picker().materialItemRunningInfos = {shell, other};
  Picker().DataRenewal();
  // Two materials meet a single tile, which is reported; the tile still shows the first material
  // and its count of 9.
  EXPECT_EQ(game.log.TakeErrors("材料种类数量超限制"), 1);
  game.Get<UIItemDataShow>("Picker/Tile").DataRenewal();

  EXPECT_EQ(game.Get<Text>("Picker/Tile/Button/NumText").GetText(), "9");
  EXPECT_EQ(game.Get<Image>("Picker/Tile/Button").Sprite(),
            UIFunctionManager::kInstance()->GetTexICON("UI_Img_Daojvdi2"));
  // The tile is still at scale 0 after 0.9 s and has reached full size at 1.4 s.
  game.Advance(0.9s);
  EXPECT_EQ(game.At("Picker/Tile/Button").LocalScale(), Vec3(0));
  game.Advance(0.5s);
  EXPECT_EQ(game.At("Picker/Tile/Button").LocalScale(), Vec3(1));
}

TEST_F(MaterialPicker, UpToFivePicksEachSpendOne) {
  EXPECT_FALSE(Picker().AddOrCutMyPitchOnItemUnits(shell, false));
  // The limit is five picks, not the stock: nine are held, yet the sixth pick is refused.
  for (int pick = 1; pick <= 6; ++pick) EXPECT_EQ(Picker().AddOrCutMyPitchOnItemUnits(shell, true), pick <= 5);
  EXPECT_TRUE(Picker().AddOrCutMyPitchOnItemUnits(shell, false));
  Picker().DataRenewal();

  // Five picks less the one taken back are four entries of one item each, not a single {102, 4}.
  // Using them cuts the stock from 9 to 5 and empties the selection.
  EXPECT_EQ(Picker().UseMyPitchOnItems(), std::vector<Vec2Int>(4, {102, 1}));
  EXPECT_EQ(shell->ItemNum(), 5);
  EXPECT_EQ(Picker().FindMyPitchOnItemUnitNum(shell), 0);

  game.Advance(1s);
  const Object& icon = game.At("Picker/Slots/Second/ObjectImage");
  EXPECT_FALSE(icon.IsActive());
  // The icon must be hidden but back at full scale, so that its next showing does not begin from a
  // shrunken state.
  EXPECT_EQ(icon.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace fathom
