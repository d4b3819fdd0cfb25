/*
 * Runs the game from its first scene through start-up into the lobby and on into levels, and
 * checks the state, screen, log line or error that each step gives. The tests that damage content
 * take the text of a file, change one piece and hand the result to Content::Provide before
 * launching, so the game loads the damaged text. Mistakes in what start-up needs are expected to
 * leave Launch as a ContentError, while mistakes in what a level needs are logged and the player
 * lands in the middle scene. Expected messages hold file names and line numbers, so moving lines
 * in the content means changing them here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/SdkEvents.h"
#include "app/save/SaveBody.h"
#include "app/save/SaveLoadData.h"
#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneGraph.h"
#include "support/Game.h"
#include "support/Screenshot.h"
#include "ui/waiting/UILoading.h"
#include "ui/waiting/UIUpdating.h"

namespace fathom {
namespace {

// Start-up is walked in short steps from Scene::Load(0), because Launch ends with the lobby ready
// and would run past the states looked at here.
TEST(StartUp, GoesFromTheLoaderThroughTheTitleScreenIntoTheGame) {
  Game game;
  game.BeReturningPlayer();
  Scene::Load(0);
  // Half a second in, the title screen is still up: the save has not been loaded and the lobby's
  // Start button does not exist yet.
  game.Advance(0.5s);

  const ClientApp& app = *ClientApp::kInstance();
  EXPECT_EQ(Scene::Current()->name, "start");
  EXPECT_TRUE(app.InPreStart());
  EXPECT_TRUE(UILoading::Instance()->SelfActived());
  EXPECT_FALSE(SaveLoadData::kInstance()->LoadFinished);
  EXPECT_FALSE(Scene::Find("Lobby/Root/Main/Start"));
  Screenshot("title");

  // The wait stops as soon as the app is updating, so the two short advances that follow are
  // measured from about the start of that state.
  ASSERT_TRUE(game.AdvanceUntil([&] { return app.InUpdating(); }));
  EXPECT_TRUE(SaveLoadData::kInstance()->LoadFinished);
  EXPECT_FALSE(UILoading::Instance()->SelfActived());
  // The update screen must show 0.45 s into the state and be gone 0.15 s later, which puts its
  // usual length between 0.45 s and 0.6 s. Changing that length in the content breaks one check or
  // the other.
  game.Advance(0.45s);
  EXPECT_TRUE(UIUpdating::Instance()->SelfActived());
  Screenshot("updating");

  game.Advance(0.15s);
  EXPECT_TRUE(app.InGaming());
  EXPECT_FALSE(UIUpdating::Instance()->SelfActived());
  EXPECT_TRUE(Scene::Find("Lobby/Root/Main/Start"));

  game.StartRun();
  // Counted after the run has begun, so a lobby scene loaded a second time on the way would give
  // 2.
  EXPECT_EQ(game.log.Count("加载大厅场景耗时:"), 1);
}

// The update screen lasts as long as it is told, and gives way to the lobby however the graph leaves it.
TEST(StartUp, TheUpdateScreenGivesWayToTheLobby) {
  // A length of zero or below must not hold the player on the update screen, and 2 is well above
  // the usual length, so that Launch has to wait it out.
  for (const char* length : {"0", "-1", "2"}) {
    Game game;
    std::string graph = Content::ReadFile("animators/start_up.yaml");
    // Must match the graph's text to the letter. If it is not found, find gives npos and replace
    // throws std::out_of_range, which fails the test.
    const std::string written = "{MyState: CLIENT_APP_GAME_STATE_UPDATING}";
    // In the format string a doubled brace stands for a single one, so the length "2" gives
    // {MyState: CLIENT_APP_GAME_STATE_UPDATING, fUpdateTimeLen: 2}. The rest of the graph stays as
    // it was.
    Content::Provide(
        "animators/start_up.yaml",
        graph.replace(graph.find(written), written.size(),
                      fmt::format("{{MyState: CLIENT_APP_GAME_STATE_UPDATING, fUpdateTimeLen: {}}}", length)));
    game.Launch();
    EXPECT_TRUE(game.CanTap("Lobby/Root/Main/Start")) << length;
  }

  Game game;
  game.BeReturningPlayer();
  Scene::Load(0);
  // The wait begins before the start scene has been reached, so the instance is tested for null
  // before it is asked for its state.
  ASSERT_TRUE(game.AdvanceUntil([] { return ClientApp::kInstance() && ClientApp::kInstance()->InUpdating(); }));
  // Jumps to Gaming with no fade and without waiting for the state's own time to run out. Closing
  // the update screen must therefore hang on leaving the state, not on its timer.
  ClientApp::kInstance()->MyAnimator()->CrossFade("Gaming", 0);
  game.Advance(0.1s);
  EXPECT_TRUE(ClientApp::kInstance()->InGaming());
  EXPECT_FALSE(UIUpdating::Instance()->SelfActived());
  EXPECT_TRUE(game.CanTap("Lobby/Root/Main/Start"));
  // The line logged on leaving the update state must come exactly once on this way out as well.
  EXPECT_EQ(game.log.Count("离开更新状态"), 1);
}

// The damaged enemy template is needed by the level and not by start-up, so Launch succeeds and
// the mistake comes up at each tap on Start.
TEST(StartUp, ALevelWithAMistakeSendsThePlayerBackToTheLobbyEveryTime) {
  Game game;
  std::string sardine = Content::ReadFile("templates/enemies/sardine.yaml");
  // The 4 is the length of "EHP:", colon included. Only the case of one letter changes, so the
  // lines keep their numbers while the field name no longer matches.
  sardine.replace(sardine.find("EHP:"), 4, "EHp:");
  Content::Provide("templates/enemies/sardine.yaml", sardine);
  game.Launch();
  // Asks for the instance at every call instead of keeping it, so the check holds no reference
  // across scene loads.
  const auto loading = [] { return UILoading::Instance()->SelfActived(); };
  const std::string mistake = "content/templates/enemies/sardine.yaml:6: ValueLogicOfEnemy has no field \"EHp\"";

  int shelved = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    game.Tap("Lobby/Root/Main/Start");
    // The loading screen has to be seen first. Waiting only for its absence would succeed at once,
    // before the level had begun to load.
    ASSERT_TRUE(game.AdvanceUntil(loading));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !loading(); }));

    // Expecting 1 on each of the three attempts relies on TakeErrors removing what it counts. It
    // also shows that a failed load is tried afresh, not remembered as done.
    EXPECT_EQ(game.log.TakeErrors(mistake), 1);
    EXPECT_EQ(GameSceneManager::kInstance()->CurrentSceneIndex(), GameSceneManager::MiddleSceneIndex);
    EXPECT_TRUE(game.CanTap("Lobby/Root/Main/Start"));
    // The first failure sets the measure, since what it leaves on the shelf may be there to stay.
    // Later attempts must add nothing: with 5 children after the first, the second and third must
    // also end with 5.
    if (attempt == 0) shelved = Global<SceneGraph>().Shelf().ChildCount();
    EXPECT_EQ(Global<SceneGraph>().Shelf().ChildCount(), shelved) << "a failed level stayed in memory";
  }
  Screenshot("back from a broken level");
}

TEST(StartUp, ALevelWithANumberOutOfItsRangeSendsThePlayerBackWithItsLine) {
  // The file is given without its extension, and the mistake begins with the bare file name,
  // because the folder is put in front of it further down.
  struct Case {
    std::string file, written, damaged, mistake;
  };
  // 2147483647 is the largest 32-bit signed integer, so it can be read as a whole number and it is
  // the limit of 500 that turns it away. In the same way 1e30 is a valid number, and the message
  // prints it as 1e+30.
  const Case cases[] = {
      {"templates/spawning/depots/reef_mixed", "EnemyNum: 4", "EnemyNum: 2147483647",
       "reef_mixed.yaml:6: EnemyUnit.EnemyNum is 2147483647, more than 500"},
      {"templates/spawning/areas/low", "scale: [24, 7, 1]", "scale: [1e30, 7, 1]",
       "low.yaml:2: scale is 1e+30, more than 10000 for a spawn area"},
  };
  for (const auto& [file, written, damaged, mistake] : cases) {
    Game game;
    std::string text = Content::ReadFile(file + ".yaml");
    Content::Provide(file + ".yaml", text.replace(text.find(written), written.size(), damaged));
    game.Launch();
    const auto loading = [] { return UILoading::Instance()->SelfActived(); };

    game.Tap("Lobby/Root/Main/Start");
    ASSERT_TRUE(game.AdvanceUntil(loading));
    ASSERT_TRUE(game.AdvanceUntil([&] { return !loading(); }));

    // Keeps the folder with its closing slash: "templates/spawning/depots/reef_mixed" gives
    // "content/templates/spawning/depots/", and the mistake then adds "reef_mixed.yaml:6: ...".
    // For a name without a slash, npos + 1 wraps to 0 and the folder part is empty.
    const std::string path = "content/" + file.substr(0, file.rfind('/') + 1);
    EXPECT_EQ(game.log.TakeErrors(path + mistake), 1) << damaged;
    EXPECT_EQ(GameSceneManager::kInstance()->CurrentSceneIndex(), GameSceneManager::MiddleSceneIndex);
    EXPECT_TRUE(game.CanTap("Lobby/Root/Main/Start"));
  }
}

// Each mistake is in something the game cannot start without, so there is no lobby to send the
// player back to and Launch itself must throw.
TEST(StartUp, AMistakeInWhatTheWholeGameLeansOnStopsItOnceWithItsLine) {
  // The first place where written occurs in the file is replaced by mistyped; an empty mistyped
  // takes the text out. What is said is the complete message, compared word for word.
  struct Mistake {
    std::string file;
    std::string written;  // replaced by what follows
    std::string mistyped;
    std::string said;
  };
  // The line in a message belongs to the damaged text, and not always to the damaged file: without
  // Nest2 in nests.yaml, the missing RankImage is reported in lobby.yaml. Indenting "- start"
  // makes YAML read it as a continuation of the entry above, so the two become one scene called
  // "loader - start", and that is the file reported missing.
  const Mistake mistakes[] = {
      {"templates/services/cards.yaml", "  CardLogicSystem: !include tables/cards\n", "",
       "content/scenes/start.yaml:3: the start scene has no CardLogicSystem"},
      {"templates/ui/root.yaml", "  UILoading: {base: templates/ui/loading}\n", "",
       "content/templates/ui/root.yaml:6: the start scene has no UILoading"},
      {"templates/services/service.yaml", "  DontDestroySelf: {}\n", "",
       "content/scenes/start.yaml:6: Sounds holds MusicBGMPlayer, and would be lost at the first scene load: it "
       "needs DontDestroySelf"},
      {"scenes/loader.yaml", "Loader: {components: {OpenAppFirstWaitHelper: {}}}", "Loader: {}",
       "content/scenes/loader.yaml:2: the first scene has no OpenAppFirstWaitHelper, and so leads nowhere"},
      {"animators/start_up.yaml", "      ClientAppStateBHPreStart: {MyState: CLIENT_APP_GAME_STATE_PRE_START}\n", "",
       "content/animators/start_up.yaml:6: the start-up state PreStart has no ClientAppStateBHPreStart"},
      {"animators/start_up.yaml", "      ClientAppStateBHPreGaming: {MyState: CLIENT_APP_GAME_STATE_GAMING}", "",
       "content/animators/start_up.yaml:16: the start-up state Gaming has no ClientAppStateBHPreGaming"},
      {"animators/start_up.yaml", "      Gaming: UpdatingOver\n", "",
       "content/animators/start_up.yaml:11: the start-up state Updating leads nowhere on \"UpdatingOver\""},
      {"templates/services/app.yaml", "  Animator: {graph: animators/start_up}\n", "",
       "content/scenes/start.yaml:4: the app root has no start-up graph for its Animator"},
      {"tables/scenes.yaml", "- sea\n", "",
       "content/tables/scenes.yaml:2: it lists 3 scenes, and the game needs 4: the first, the start, the middle and "
       "a level"},
      {"tables/scenes.yaml", "- start", "  - start",
       "content/tables/scenes.yaml:2: there is no content/scenes/loader - start.yaml"},
      {"tables/scenes.yaml", "- start", "- loader\n- start",
       "content/tables/scenes.yaml:3: scene \"loader\" is listed twice"},
      {"templates/services/precalculation.yaml",
       "    kEllipticalPreSetInfo: [[4, 2, 0.15], [6, 2, 0.15], [9, 3, 0.15]]", "",
       "content/templates/services/precalculation.yaml:5: PreCaculateLogic.kEllipticalPreSetInfo is missing"},
      {"templates/ui/eggs/nests.yaml", "  Nest2: {base: templates/ui/eggs/nest}\n", "",
       "content/templates/ui/lobby.yaml:54: DanNewBase.RankImage is missing"},
      {"templates/ui/cards/affix_row.yaml", "  UICardAffixDataShow:\n    CardBG: Card\n", "  UICardAffixDataShow:\n",
       "content/templates/ui/cards/affix_row.yaml:5: UICardAffixDataShow.CardBG is missing"},
      {"templates/ui/soul/reward.yaml", "    valueBg: Offer/Lines/Bonus\n", "",
       "content/templates/ui/soul/reward.yaml:3: UISoulRewardInfomation.valueBg is missing"},
      {"templates/ui/tutorial.yaml", "  Canvas: {order: 60}\n", "",
       "content/templates/ui/tutorial.yaml:14: ForUICanvas needs a Canvas"},
      {"templates/models/dakouwa.yaml", "dakouwa_2, materials: [materials/fish]", "dakouwa_2, materials: []",
       "content/templates/models/dakouwa.yaml:10: MeshRenderer.materials is empty"},
      {"scenes/start.yaml", "  Effects: {base: templates/services/effects}\n", "",
       "content/scenes/start.yaml:3: the start scene has no EffectsManager"},
      {"templates/services/sounds.yaml", "  SoundEffectsManager: {clipFolder: sounds}\n", "",
       "content/scenes/start.yaml:3: the start scene has no SoundEffectsManager"},
      {"templates/ui/root.yaml", "      StringTableManager: {kAllString: !include tables/strings}\n", "",
       "content/templates/ui/root.yaml:6: the start scene has no StringTableManager"},
      {"templates/ui/root.yaml", "Tutorial: {base: templates/ui/tutorial}",
       "Tutorial: {base: templates/ui/tutorial, components: {FreshGuidingSystemFishGame: remove}}",
       "content/scenes/start.yaml:3: UIFreshGuidingUnitHoster needs a FreshGuidingSystemFishGame in the scene, and "
       "there is none"},
      // With nothing to play or to show, every sound and effect that content names would pass as given.
      {"templates/services/sounds.yaml", "SoundEffectsManager: {clipFolder: sounds}", "SoundEffectsManager: {}",
       "content/templates/services/sounds.yaml:4: SoundEffectsManager needs a clip, listed in kSrcAudioClip or in its "
       "clipFolder"},
      {"templates/services/sounds.yaml",
       "kSrcMusicClip: [sounds/music_lobby, sounds/music_fight, sounds/music_alchemy]", "kSrcMusicClip: []",
       "content/templates/services/sounds.yaml:6: MusicBGMPlayer.kSrcMusicClip is empty"},
      {"templates/services/effects.yaml", "    templateFolder: templates/effects\n", "",
       "content/templates/services/effects.yaml:4: EffectsManager needs a template, listed in templates or in its "
       "templateFolder"},
      {"animators/start_up.yaml", "{MyState: CLIENT_APP_GAME_STATE_PRE_START}",
       "{MyState: CLIENT_APP_GAME_STATE_GAMING}",
       "content/animators/start_up.yaml:8: ClientAppStateBHPreStart.MyState is CLIENT_APP_GAME_STATE_GAMING, and the "
       "state PreStart stands for CLIENT_APP_GAME_STATE_PRE_START"},
      {"animators/start_up.yaml", "ClientAppStateBHPreUpdating: {MyState: CLIENT_APP_GAME_STATE_UPDATING}",
       "ClientAppStateBHPreUpdating: {}",
       "content/animators/start_up.yaml:13: ClientAppStateBHPreUpdating.MyState is missing, and the state Updating "
       "stands for CLIENT_APP_GAME_STATE_UPDATING"},
      {"animators/start_up.yaml", "{MyState: CLIENT_APP_GAME_STATE_UPDATING}",
       "{MyState: CLIENT_APP_GAME_STATE_UPDATING, fUpdateTimeLen: 1e30}",
       "content/animators/start_up.yaml:13: ClientAppStateBHPreUpdating.fUpdateTimeLen is 1e+30, more than 60"},
  };
  for (const auto& [file, written, mistyped, said] : mistakes) {
    // Every mistake gets a Game of its own, since a launch that threw halfway is nothing to start
    // the next case from.
    Game game;
    std::string text = Content::ReadFile(file);
    // Catches a row whose text no longer occurs in the content. An ASSERT returns from the whole
    // test, so the rows after it are not tried until this one is put right.
    ASSERT_NE(text.find(written), std::string::npos) << file;
    Content::Provide(file, text.replace(text.find(written), written.size(), mistyped));

    // Nothing is logged on the way: the mistake is what the program stops with.
    EXPECT_THAT([&] { game.Launch(); }, testing::ThrowsMessage<ContentError>(said)) << file;
  }
}

// The code shows, plays and says some things by names of its own. A table that lacks one stops the start at the table.
TEST(StartUp, StopsAtATableThatLacksANameTheCodeUses) {
  // The row is cut out of the table and nothing takes its place. The name is needed by code, so no
  // line of content can be blamed and the message points at the table.
  struct Case {
    std::string file, row, mistake;
  };
  // A sprite is listed by its path but looked up by the last part of it: with
  // art/ui/cards/HEADICON_ADD gone, the name reported is HEADICON_ADD. Rows that end in a newline
  // take their whole line with them.
  const Case cases[] = {
      {"tables/sprites.yaml", "- art/ui/cards/HEADICON_ADD\n",
       "content/tables/sprites.yaml:3: there is no sprite \"HEADICON_ADD\", which the card screens show"},
      {"tables/sprites.yaml", "- art/icons/UI_Img_gglengque\n",
       "content/tables/sprites.yaml:3: there is no sprite \"UI_Img_gglengque\", which the advert button shows"},
      {"tables/sprites.yaml", "- art/ui/tiles/UI_Img_Daojvdi4\n",
       "content/tables/sprites.yaml:3: there is no sprite \"UI_Img_Daojvdi4\", which the item tiles show"},
      {"tables/strings.yaml", "- {iSID: 1009, kDstString: \"存档失败，进度可能无法保存\"}",
       "content/tables/strings.yaml:2: there is no string 1009, which a failed save says"},
      {"tables/lobby_sounds.yaml",
       "- {SoundEffectDreb: E3, SoundEffectName: reward_3, MySoundEffectDescribe: quality 3}\n",
       "content/tables/lobby_sounds.yaml:2: there is no lobby sound \"E3\", which the lobby plays"},
  };
  for (const auto& [file, row, mistake] : cases) {
    Game game;
    std::string text = Content::ReadFile(file);
    ASSERT_NE(text.find(row), std::string::npos) << row;
    Content::Provide(file, text.erase(text.find(row), row.size()));
    EXPECT_THAT([&] { game.Launch(); }, testing::ThrowsMessage<ContentError>(mistake));
  }
}

// What the start scene names is looked up once it is built, and a name that leads nowhere stops the game.
TEST(StartUp, StopsAtANameThatLeadsNowhere) {
  // The mistake is written without the leading "content/", which is added where it is compared.
  struct Case {
    std::string file, written, damaged, mistake;
  };
  // The message points at the line that uses a name, even when the damage lies where the name is
  // defined: taking item_jade out of textures.yaml is reported in drops.yaml. Eggs show how ids
  // are joined: changing danLvID from 2 to 1 turns an egg that was 21 into a second 11. The case
  // with steps 700 and 701 spans two lines and swaps only their ids, so that 701 comes before 700.
  const Case cases[] = {
      {"tables/affixes.yaml", "AdditionAffixIconName: heart}", "AdditionAffixIconName: hearts}",
       "tables/affixes.yaml:8: there is no sprite \"hearts\""},
      {"tables/cards.yaml", "cardIconName: Card_Icon_10002", "cardIconName: Card_Icon_10020",
       "tables/cards.yaml:45: there is no sprite \"Card_Icon_10020\""},
      {"tables/soul.yaml", "soulIconName: soul_2,", "soulIconName: soul_22,",
       "tables/soul.yaml:10: there is no sprite \"soul_22\""},
      {"templates/services/sounds.yaml", "cStrDefaultLobbyBGMName: music_lobby", "cStrDefaultLobbyBGMName: lobby",
       "templates/services/sounds.yaml:7: there is no music \"lobby\""},
      {"tables/bombs.yaml", "kBombSoundEffect: explosion", "kBombSoundEffect: boom",
       "tables/bombs.yaml:8: there is no sound \"boom\""},
      {"templates/services/effects.yaml", "templateFolder: templates/effects", "templateFolder: templates/effect",
       "templates/services/effects.yaml:5: there is no .yaml file in content/templates/effect"},
      {"templates/ui/tutorial.yaml", "{iMyIniID: 615,", "{iMyIniID: 616,",
       "templates/ui/tutorial.yaml:25: FreshGuidingSystemFishGame.kFreshGuidingAllUnits has a step 616, which this "
       "tutorial has no lesson for"},
      {"templates/ui/tutorial.yaml",
       "{iMyIniID: 700, kComent: go to the cards, iIDForRestart: 615, fDelayClickCheck: 0.6}\n      - {iMyIniID: 701,",
       "{iMyIniID: 701, kComent: go to the cards, iIDForRestart: 615, fDelayClickCheck: 0.6}\n      - {iMyIniID: 700,",
       "templates/ui/tutorial.yaml:28: FreshGuidingSystemFishGame.kFreshGuidingAllUnits has the step 700 after 701: "
       "the ids grow along the list"},
      {"templates/ui/tutorial.yaml", "Instance: OnDoWhenBeforeUIClose610}", "Instance: OnDoWhenBeforeUIClose61}",
       "templates/ui/tutorial.yaml:24: FreshGuidingSystemFishGame.kNeedCallWhenFinsihThisGuidInDetailInstance names "
       "\"OnDoWhenBeforeUIClose61\", which is no operation of the tutorial"},
      {"templates/ui/tutorial.yaml",
       "  FreshGuid_500:", "  FreshGuid_5000:", "templates/ui/tutorial.yaml:19: there is no overlay \"FreshGuid_500\""},
      {"templates/ui/tutorial.yaml", "  FreshGuid_600:", "  FreshGuid_6OO:",
       "templates/ui/tutorial.yaml:96: UIFreshGuidingUnitHoster is on \"FreshGuid_6OO\", whose name is not "
       "\"FreshGuid_\" and a step's id"},
      {"templates/ui/tutorial.yaml", "[[10002, 1]", "[[10020, 1]",
       "templates/ui/tutorial.yaml:87: there is no card 10020"},
      // A clip calls the components of its model, and its behaviours are looked up by the names of its states.
      {"animators/fish/kun.yaml", "call: EF_AttackAtOnce", "call: EF_AttackAtOce",
       "animators/fish/kun.yaml:16: nothing on Model has an operation \"EF_AttackAtOce\""},
      {"animators/fish/player.yaml", "kMyStateName: ONHIT", "kMyStateName: ONHIt",
       "animators/fish/player.yaml:109: animators/fish/kun has no state \"ONHIt\""},
      {"animators/fish/dakouwa.yaml", "call: EF_OpenGB, with: Tongue", "call: EF_OpenGB, with: Tonge",
       "animators/fish/dakouwa.yaml:24: the GBOpenCloseAssistant of dakouwa has no part \"Tonge\""},
      {"animators/fish/dakouwa.yaml", "call: EF_OpenGB, with: Tongue", "call: EF_OpenGB",
       "animators/fish/dakouwa.yaml:24: expected the name of a part to show or hide"},
      // So does a button, and what it gives the call is read as the call takes it.
      {"templates/ui/lobby.yaml", "{call: FindAndPlaySoundEffect, with: F}", "{call: FindAndPlaySoundEffect, with: FF}",
       "templates/ui/lobby.yaml:86: there is no lobby sound \"FF\""},
      {"templates/ui/lobby.yaml", "{call: OpenOneUI, with: 0}", "{call: OpenOneUI, with: first}",
       "templates/ui/lobby.yaml:86: expected a whole number, not \"first\""},
      {"templates/ui/cards/details.yaml", "Legend: UI_Mark_kadengji5", "Legend: UI_Maek_kadengji5",
       "templates/ui/cards/details.yaml:10: there is no sprite \"UI_Maek_kadengji5\""},
      {"templates/ui/joy_buttons.yaml", "art/icons/skill_wave, art/icons/skill_heal]", "art/icons/skill_wave]",
       "templates/fish/skills/heal.yaml:4: there is no skill icon \"skill_heal\""},
      {"tables/affixes.yaml", "{AdditionAffixFunUID: 1103, theValue: 3", "{AdditionAffixFunUID: 1130, theValue: 3",
       "tables/affixes.yaml:74: there is no affix value 1103"},
      {"templates/services/camera_rig.yaml", "{nAME: SHAKE_CAMERA_3, explain: a blast,", "{explain: a blast,",
       "tables/bombs.yaml:9: there is no camera shake \"SHAKE_CAMERA_3\""},
      // An item that drops is banked under its id, and flies to the counter wearing its icon.
      {"tables/drops.yaml", "dropItemId: 105", "dropItemId: 150", "tables/drops.yaml:40: there is no item 150"},
      {"tables/textures.yaml", "- art/icons/items/item_jade\n", "",
       "tables/drops.yaml:43: there is no texture \"item_jade\""},
      {"tables/items.yaml", "itemSID: 102", "itemSID: 101",
       "tables/items.yaml:12: item 101 is given twice, first at content/tables/items.yaml:6"},
      // An egg kind is a level's id followed by a quality's.
      {"tables/soul.yaml", "awardUID: 32}", "awardUID: 320}", "tables/soul.yaml:51: there is no egg 320"},
      {"templates/ui/tutorial.yaml", "i610PointedEggID: 11", "i610PointedEggID: 16",
       "templates/ui/tutorial.yaml:86: there is no egg 16"},
      {"tables/eggs.yaml", "danLvID: 2", "danLvID: 1",
       "tables/eggs.yaml:20: egg 11 is given twice, first at content/tables/eggs.yaml:9"},
  };
  for (const auto& [file, written, damaged, mistake] : cases) {
    Game game;
    std::string text = Content::ReadFile(file);
    // Without this check a renamed entry would surface as an exception from replace, with no hint
    // of the file concerned.
    ASSERT_NE(text.find(written), std::string::npos) << file;
    Content::Provide(file, text.replace(text.find(written), written.size(), damaged));
    // A plain string must equal the whole message, so both the wording and the line number are
    // held fixed.
    EXPECT_THAT([&] { game.Launch(); }, testing::ThrowsMessage<ContentError>("content/" + mistake));
  }
}

// A name is looked up when the level is built, in what it holds and in the templates that it loads on the way.
TEST(StartUp, ATutorialWithoutStepsStopsAtAnOverlayForAStepItHasNot) {
  Game game;
  std::string text = Content::ReadFile("templates/ui/tutorial.yaml");
  const size_t steps = text.find("    kFreshGuidingAllUnits:\n");
  ASSERT_NE(steps, std::string::npos);
  // The count runs from the steps' key up to the next key, which has to come after it in the file.
  // The whole list, however long, gives way to an empty one, while the overlays made for its steps
  // remain.
  text.replace(steps, text.find("    kNeedOpenFor:") - steps, "    kFreshGuidingAllUnits: []\n");
  Content::Provide("templates/ui/tutorial.yaml", text);
  // Only this part of the message is compared, so the test does not depend on which overlay is met
  // first or on which line it stands.
  EXPECT_THAT([&] { game.Launch(); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("there is no tutorial step")));
}

// Launch has to succeed in every case, because these names are looked up only when a level is
// loaded.
TEST(StartUp, ALevelThatNamesWhatIsntThereSendsThePlayerBackWithItsLineEveryTime) {
  struct Case {
    std::string file, written, damaged, mistake;
  };
  // An id below zero is reported as missing just like an unknown one. For a call given
  // "b2ATTACk$0", the message names only what stands before the $, so that part is the parameter's
  // name.
  const Case cases[] = {
      {"templates/spawning/haunts/sardines.yaml", "EnemyID: 101, EnemyNum: 8", "EnemyID: 99999, EnemyNum: 8",
       "templates/spawning/haunts/sardines.yaml:7: there is no enemy 99999"},
      {"templates/spawning/depots/reef_mixed.yaml", "EnemyID: 301, EnemyNum: 5", "EnemyID: -1, EnemyNum: 5",
       "templates/spawning/depots/reef_mixed.yaml:7: there is no enemy -1"},
      {"templates/enemies/goldfish.yaml", "itemID: 101", "itemID: 1010",
       "templates/enemies/goldfish.yaml:14: there is no drop 1010"},
      {"animators/enemies/hunter.yaml", "OnStateEnterSoundEffect: alert", "OnStateEnterSoundEffect: alarm",
       "animators/enemies/hunter.yaml:18: there is no sound \"alarm\""},
      {"templates/level/parts/breakable.yaml", "kEffectOnBreak: FX_RockShards", "kEffectOnBreak: FX_RockShard",
       "templates/level/parts/breakable.yaml:11: there is no effect \"FX_RockShard\""},
      {"scenes/sea.yaml", "kBGM: music_fight", "kBGM: music_fights",
       "scenes/sea.yaml:3: there is no music \"music_fights\""},
      {"scenes/sea.yaml", "Water: {base: templates/level/water}", "Water: {}",
       "scenes/sea.yaml:2: MapLogicUnit needs a WaterHorizontalPlaneManager in the scene, and there is none"},
      {"animators/enemies/shooter.yaml", "call: PlaySound", "call: PlaySiund",
       "animators/enemies/shooter.yaml:14: nothing on Model has an operation \"PlaySiund\""},
      {"animators/enemies/shooter.yaml", "with: shoot", "with: shot",
       "animators/enemies/shooter.yaml:14: there is no sound \"shot\""},
      {"animators/enemies/shooter.yaml", "with: b2ATTACK$0", "with: b2ATTACk$0",
       "animators/enemies/shooter.yaml:15: animators/enemies/shooter has no bool parameter \"b2ATTACk\""},
  };
  for (const auto& [file, written, damaged, mistake] : cases) {
    // Adds the file to any failure in the rest of this round, including those of checks that carry
    // no message of their own.
    SCOPED_TRACE(file);
    Game game;
    std::string text = Content::ReadFile(file);
    ASSERT_NE(text.find(written), std::string::npos);
    Content::Provide(file, text.replace(text.find(written), written.size(), damaged));
    game.Launch();
    const auto loading = [] { return UILoading::Instance()->SelfActived(); };

    // The second attempt must report the same line again, which it would not if the first had left
    // a half-built level or template to be used as it is.
    for (int attempt = 0; attempt < 2; ++attempt) {
      game.Tap("Lobby/Root/Main/Start");
      ASSERT_TRUE(game.AdvanceUntil(loading));
      ASSERT_TRUE(game.AdvanceUntil([&] { return !loading(); }));

      EXPECT_EQ(game.log.TakeErrors("content/" + mistake), 1);
      EXPECT_EQ(GameSceneManager::kInstance()->CurrentSceneIndex(), GameSceneManager::MiddleSceneIndex);
    }
  }
}

// A table emptied to nothing still gives its kind, so the rows that a level names are missing, not unchecked.
TEST(StartUp, ALevelThatNamesARowOfAnEmptiedTableSendsThePlayerBackWithItsLine) {
  Game game;
  // The key stays and only its list is empty, which start-up accepts. Drop 1 is missed later, when
  // the level brings in the treasure box that names it.
  Content::Provide("tables/drops.yaml", "DropItemBaseList: []\n");
  game.Launch();
  const auto loading = [] { return UILoading::Instance()->SelfActived(); };

  game.Tap("Lobby/Root/Main/Start");
  ASSERT_TRUE(game.AdvanceUntil(loading));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !loading(); }));

  EXPECT_EQ(game.log.TakeErrors("content/templates/treasure/lacquer_box.yaml:12: there is no drop 1"), 1);
  EXPECT_EQ(GameSceneManager::kInstance()->CurrentSceneIndex(), GameSceneManager::MiddleSceneIndex);
}

// Checks the save from both ends: the bytes that quitting leaves on disk, and what the next start
// makes of them.
TEST(StartUp, LeavesASaveThatTheNextStartLoads) {
  Game game;
  game.Launch();
  game.Quit();

  const Bytes file = SaveLoadData::ReadBytesFromFile(game.DataFolder() + "/GameRXDataThreadSave.sav");
  // The flags have to agree with how the game writes its file, which is gzipped and not JSON. The
  // pointer is tested before use, since decoding may give nothing.
  const std::shared_ptr<cGameSaveData> written = DecodeSave(file, {.json = false, .gzip = true});
  ASSERT_TRUE(written);
  // Has to be raised together with the version that the game writes into its saves.
  EXPECT_EQ(written->iSaveVerison, 10);
  EXPECT_EQ(written->iLoadTimes, 1);

  // Relaunching on the same Game keeps its data folder. A count of 2 shows that the file was read,
  // as a newly made save would stand at 1 again.
  game.Relaunch();
  EXPECT_FALSE(SaveLoadData::kInstance()->LoadFinishedFirstCreateSaveData);
  EXPECT_EQ(SaveLoadData::LiveSave()->iLoadTimes, 2);
}

TEST(StartUp, AnnouncesItsStepsInOrder) {
  Game game;
  // Collects one word for each event in the order they arrive. A step that is missing, repeated or
  // out of place changes the string, so a single comparison covers all of that.
  std::string steps;
  // The listeners are registered before Launch, as the events are sent during it.
  EventManager::Register<E_LoadDataFinished>([&](const auto&) { steps += "loaded "; });
  EventManager::Register<E_UpdateGameFinished>([&](const auto&) { steps += "updated "; });
  EventManager::Register<E_VRLDataSubmit>([&](const E_VRLDataSubmit& record) {
    if (record.SubmitType == SubmitType::Game_start) steps += "start";
    // Most records need not carry an initid, so a missing one is skipped. One that is there must
    // hold an int, or std::get throws.
    if (const auto* id = record.SubmitData.Find("initid")) steps += fmt::format("init{} ", std::get<int>(*id));
  });

  game.Launch();

  // The save is loaded before the first init record and the update ends before the second, with
  // the start of the game reported last.
  EXPECT_EQ(steps, "loaded init1 updated init2 start");
}

TEST(StartUp, TheGameRunsAtSixtyFramesAndAPauseStopsTheEnginesClock) {
  Game game;
  game.Launch();
  EXPECT_EQ(Time::TargetFrameRate(), 60);

  EventManager::Call(E_GamePauseResume{true});
  // The frame's time is worked out anew with each frame, so a step has to pass before a pause or a
  // resume can be seen in it.
  game.Step();
  EXPECT_EQ(Time::Delta(), 0);
  EventManager::Call(E_GamePauseResume{false});
  game.Step();
  EXPECT_GT(Time::Delta(), 0);
}

TEST(StartUp, WaitsForTheRealNameGate) {
  Game game;
  Scene::Load(0);
  // Gives the start scene time to create the app, which has to exist before its gate can be
  // closed.
  game.Advance(0.1s);
  ClientApp& app = *ClientApp::kInstance();
  app.ChangeCertificationStage(false);

  // However long the player takes, the app must stay in its first state while the gate is closed.
  game.Advance(4s);
  EXPECT_TRUE(app.InPreStart());

  app.ChangeCertificationStage(true);
  // One second leaves room for the update state, which usually takes less than 0.6 s.
  EXPECT_TRUE(game.AdvanceUntil([&] { return app.InGaming(); }, 1s));
}

TEST(StartUp, CanBeQuitAtAnyMoment) {
  Game game;
  // The moments fall just after the first scene is loaded, under the title screen, and later in
  // start-up.
  for (const Seconds played : {0.02s, 0.5s, 1.8s}) {
    Scene::Load(0);
    game.Advance(played);
    // The same Game goes on into the next round, so anything left over from a start cut short
    // would disturb the following one, and at last the full launch.
    game.Restart();
  }
  game.Launch();
}

TEST(StartUp, TheServicesOutliveRunsWithoutBeingDoubled) {
  Game game;
  game.Launch();
  // Held through both runs, to be compared with the app that is found at the end.
  const Ref<ClientApp> app = ClientApp::kInstance();

  // Two rounds are played so that coming back to the middle scene is also followed by leaving it
  // again.
  for (int run = 0; run < 2; ++run) {
    game.StartRun();
    game.Advance(0.6s);
    GameSceneManager::kInstance()->Load2MiddleScene();
    game.Advance(0.6s);
    EXPECT_EQ(Scene::Current()->name, "middle");
  }

  // Comparing the whole list proves two things: there is exactly one app, and it is the one from
  // the launch. A second copy made by a scene load would make the list longer.
  EXPECT_EQ(Scene::FindComponents<ClientApp>(), std::vector{app});
  // The app stays while scenes come and go, so its cameras must still be set after the last
  // change.
  EXPECT_TRUE(app->kSceneMainCamera && app->UICamera);
  // Counted over the launch and both runs together, so repeating the work on a later scene load
  // would give more than 1.
  EXPECT_EQ(game.log.Count("Fix Camera finished~!"), 1);
}

}  // namespace
}  // namespace fathom
