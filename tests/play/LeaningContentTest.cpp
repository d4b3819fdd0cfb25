#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameSceneManager.h"
#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "support/Game.h"
#include "support/Stage.h"
#include "ui/waiting/UILoading.h"

namespace fathom {
namespace {

// What a component finds at run time by kind, name or tag, in its own tree or in a folder, is looked for while its
// template is built, so that a slip is named at the line that should have had it.

struct Damage {
  std::string file, written, damaged, mistake;
  std::string loaded = file;  // the template that takes the file in
};

std::string Damaged(const Damage& damage) {
  std::string text = Content::ReadFile(damage.file + ".yaml");
  const size_t at = text.find(damage.written);
  if (at == std::string::npos) ADD_FAILURE() << damage.written << " is not in " << damage.file;
  return text.replace(at, damage.written.size(), damage.damaged);
}

TEST(LeaningContent, WhatAComponentLooksUpIsNamedWhereItIsMissing) {
  const Damage cases[] = {
      // An enemy's HP is set from its numbers at each birth.
      {"templates/enemies/jellyfish", "  ValueLogicOfEnemy: {RLV: 3, EHP: 120, EATK: 55, EEXP: 180, EHeal: 30}\n", "",
       "jellyfish.yaml:6: EnemySceneRunningTimeInfo needs an EHP of 1 or more in its ValueLogicOfEnemy"},
      {"templates/enemies/puffer", "EHP: 50, ", "",
       "puffer.yaml:7: EnemySceneRunningTimeInfo needs an EHP of 1 or more in its ValueLogicOfEnemy"},
      {"templates/enemies/enemy", "  HPLogic_CreatureRoleIMP: {bAutoResetMyHPWhenOnEnable: false}\n", "",
       "duck.yaml:7: EnemySceneRunningTimeInfo needs an HPLogic_CreatureRoleIMP", "templates/enemies/duck"},
      // The pool holds its enemies under a child of its own.
      {"templates/level/enemies", "  EnemySection: {}\n", "",
       "enemies.yaml:4: EnemyManager needs a child \"EnemySection\" to hold its enemies"},
      // A manager box builds its areas in the boxes among its children, from a template of an area.
      {"templates/spawning/box", "  EnemyGenerateBoxUnit: {}\n", "",
       "reef.yaml:17: EnemyGenerateManagerBox needs a child with an EnemyGenerateBoxUnit",
       "templates/spawning/regions/reef"},
      {"templates/spawning/regions/reef", "{SpecialBoxIndex: 0,", "{SpecialBoxIndex: 19,",
       "reef.yaml:17: EnemyGenerateManagerBox needs a box 19 for a special depot, and it has 19"},
      {"templates/spawning/areas/large", "  EnemyGeneratePattarn: {CreatePosScale: [5, 4, 1], RefreshLen: 12}\n", "",
       "open_sea.yaml:14: EnemyGenerateManagerBox.enemyGeneratePattarn is a template without an EnemyGeneratePattarn",
       "templates/spawning/regions/open_sea"},
      // It deals out the tables of its depots, and puts a special one into a box by its place in the list.
      {"templates/spawning/regions/reef", "EnemyDepotIndex: 0}", "EnemyDepotIndex: 5}",
       "reef.yaml:17: EnemyGenerateManagerBox needs a special depot 5 for box 0, and it has 1"},
      {"templates/spawning/regions/reef", "- templates/spawning/depots/reef_mixed", "- templates/spawning/box",
       "reef.yaml:22: EnemyGenerateManagerBox.CommonEnemyDepotUnitPrefabs is a template without an EnemyDepotUnit"},
      {"templates/spawning/regions/reef", "[templates/spawning/depots/lionfish]", "[templates/spawning/areas/small]",
       "reef.yaml:23: EnemyGenerateManagerBox.SpecialEnemyDepotUnitPrefabs is a template without an EnemyDepotUnit"},
      {"templates/spawning/regions/shallows",
       "        CommonEnemyDepotUnitPrefabs: [templates/spawning/depots/first_meal]\n", "",
       "shallows.yaml:58: EnemyGenerateManagerBox needs an enemy depot"},
      {"templates/spawning/depots/orca",
       "kAllEnemyCombinationUnits:\n      - {Weights: 1, kEnemyUnits: [{EnemyID: 902, EnemyNum: 1}]}",
       "kAllEnemyCombinationUnits: []", "orca.yaml:5: EnemyDepotUnit.kAllEnemyCombinationUnits is empty"},
      // An area placed in a level draws from its own table, whose rows name their enemies.
      {"templates/spawning/haunts/piranhas",
       "    kAllEnemyCombinationUnits:\n"
       "      - {Weights: 3, kEnemyUnits: [{EnemyID: 203, EnemyNum: 1}]}  # piranha\n"
       "      - {Weights: 1, kEnemyUnits: [{EnemyID: 203, EnemyNum: 2}]}  # piranha\n",
       "", "piranhas.yaml:4: EnemyGeneratePattarn needs a row in kAllEnemyCombinationUnits to draw from",
       "templates/spawning/regions/shallows"},
      {"templates/spawning/depots/reef_mixed", "{EnemyID: 301, EnemyNum: 5}", "{EnemyNum: 5}",
       "reef_mixed.yaml:7: EnemyUnit.EnemyID is missing"},
      // An area places each enemy on a cell of its own.
      {"templates/spawning/areas/small", "CreatePosScale: [1.5, 1.5, 1]", "CreatePosScale: [0, 1.5, 1]",
       "small.yaml:4: EnemyGeneratePattarn.CreatePosScale is [0, 1.5], which leaves no cell in an area of 9 x 4.5"},
      // A level is played in its water, and the player is born on its map, which is found by its tag.
      {"templates/level/water", "      WaterHorizontalPlaneYHeight: {}", "",
       "water.yaml:3: WaterHorizontalPlaneManager needs a WaterHorizontalPlaneYHeight below it"},
      {"templates/level/birth", "tag: MapRoot\n", "",
       "birth.yaml:3: MapLogicUnit needs its object to be tagged MapRoot"},
      // The pools find the app root by its tag, and code finds objects only by the tags that it knows.
      {"templates/services/app", "tag: AppSection\n", "",
       "app.yaml:5: ClientApp needs its object to be tagged AppSection"},
      {"templates/enemies/enemy", "tag: Enemy", "tag: Enomy", "enemy.yaml:5: there is no tag \"Enomy\"",
       "templates/enemies/duck"},
      {"templates/level/parts/breakable", "tag: DestructibleOBS", "tag: DestrucuibleOBS",
       "breakable.yaml:2: there is no tag \"DestrucuibleOBS\""},
      // A pool's folder whose templates all share one mistake is of no use, and the mistake is the pool's.
      {"templates/weapons/bullet", "mesh: models/props/shot", "mesh: models/props/shto",
       "bullet.yaml:20: there is no model \"models/props/shto\"", "templates/services/weapons"},
      {"templates/ui/floating_texts/default", "  Rect:", "  Rectangle:",
       "default.yaml:4: there is no component \"Rectangle\"", "templates/ui/run/floating_numbers"},
      // A mine's numbers are an enemy's, a boat moves through its mixer, and the stick's window takes its parts.
      {"templates/level/parts/mine", "  ValueLogicOfEnemy: {RLV: 5, EEXP: 600}\n", "",
       "mine.yaml:3: BombObjectTorpedoBase needs a ValueLogicOfEnemy"},
      {"templates/level/parts/boat", "  RolePhyHelper: {bCreated2ForbidZPostionAndRotation: false}\n", "",
       "boat.yaml:6: VehicleBase needs a RolePhyHelper"},
      {"templates/ui/joy", "      Mask: {}\n", "", "joy.yaml:5: UIJoyPart needs a Mask on \"JoyStickDetail\""},
      // An effect host shows its own effects, and a skill the effect of its fish's host.
      {"tables/player_effects", "iRushEffectSID: 1002", "iRushEffectSID: 1020",
       "player.yaml:28: MainPlayerTransEffectHostsLogic needs a transform effect 1020 for its iRushEffectSID",
       "templates/fish/kun"},
      {"tables/enemy_effects", "  - iSID: 222 ", "  - iSID: 223 ",
       "enemy.yaml:29: EnemyRoleTransEffectHoster needs a material effect 222 for its iAlchemySwitchSID",
       "templates/enemies/angler"},
      {"templates/fish/skills/suction", "iSkillEffectFromTransHoster: 1005", "iSkillEffectFromTransHoster: 1050",
       "suction.yaml:3: SkillMainUser01Kun needs a transform effect 1050 for its iSkillEffectFromTransHoster",
       "templates/fish/kun"},
      // A floating number shows itself in the text of its default.
      {"templates/ui/floating_texts/purple", "base: templates/ui/floating_texts/default\n", "",
       "purple.yaml:3: UIFontFloatControlUnit.theText is missing"},
      // A fish's run state keeps its health, its bite and its body at its birth.
      {"templates/fish/appetite",
       "  HPLogic_MainRoleFish: {bAutoResetMyHPWhenOnEnable: false, bBoardcastWhenHPChanged: true}\n", "",
       "kun.yaml:4: MainRoleSceneRunningTimeInfo needs an HPLogic_MainRoleFish", "templates/fish/kun"},
      // Each rank of a fish wears a set of its wardrobe, in the run and in the lobby.
      {"templates/fish/life", "{MainRoleLv: 3, AvataControlListWrapperID: 2}",
       "{MainRoleLv: 3, AvataControlListWrapperID: 4}",
       "kun.yaml:4: MainRoleSceneRunningTimeInfo needs a set 4 in its MainRoleAvataControlBase for rank 3",
       "templates/fish/kun"},
      // The card screen's tiles reach it through the tab, which fetches its cards.
      {"templates/ui/cards/tab", "  UIBackpackInterface: {}\n", "",
       "lobby.yaml:31: UICardCenter needs a UIBackpackInterface on its object or above it", "templates/ui/lobby"},
      {"templates/ui/cards/tab", "    NotGetObjs: View/Page/Collection/NotOwned\n", "",
       "tab.yaml:4: UICardCenter.NotGetObjs is missing"},
      {"templates/ui/cards/tab", "    PitchOnEffectMoveEndTra: View/Page/Set/Showcase/Fishes\n", "",
       "tab.yaml:4: UICardCenter.PitchOnEffectMoveEndTra is missing"},
      {"templates/ui/lobby/fish", "{MainRoleLv: 6, AvataControlListWrapperID: 3}",
       "{MainRoleLv: 6, AvataControlListWrapperID: 5}",
       "fish.yaml:6: UIMainPlayerBase needs a set 5 in its MainRoleAvataControlBase for rank 6"},
  };
  for (const Damage& damage : cases) {
    const Stage stage;
    Content::Provide(damage.file + ".yaml", Damaged(damage));
    EXPECT_THAT([&] { LoadTemplate(damage.loaded); },
                testing::ThrowsMessage<ContentError>(testing::EndsWith(damage.mistake)));
  }
}

TEST(LeaningContent, ALevelWithoutWhatItLeansOnSendsThePlayerBackWithTheLineOnce) {
  const Damage cases[] = {
      {"templates/level/water", "      WaterHorizontalPlaneYHeight: {}", "",
       "content/templates/level/water.yaml:3: WaterHorizontalPlaneManager needs a WaterHorizontalPlaneYHeight below "
       "it"},
      {"templates/enemies/jellyfish", "  ValueLogicOfEnemy: {RLV: 3, EHP: 120, EATK: 55, EEXP: 180, EHeal: 30}\n", "",
       "content/templates/enemies/jellyfish.yaml:6: EnemySceneRunningTimeInfo needs an EHP of 1 or more in its "
       "ValueLogicOfEnemy"},
  };
  for (const Damage& damage : cases) {
    Game game;
    Content::Provide(damage.file + ".yaml", Damaged(damage));
    game.Launch();
    const auto loading = [] { return UILoading::Instance()->SelfActived(); };

    game.Tap("Lobby/Root/Main/Start");
    ASSERT_TRUE(game.AdvanceUntil(loading));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !loading(); }));

    EXPECT_EQ(game.log.TakeErrors(damage.mistake), 1) << damage.file;
    EXPECT_EQ(GameSceneManager::kInstance()->CurrentSceneIndex(), GameSceneManager::MiddleSceneIndex);
  }
}

}  // namespace
}  // namespace fathom
