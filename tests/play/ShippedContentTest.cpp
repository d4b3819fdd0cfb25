// Loading checks every path and reference. These tests also follow what content and code ask for by bare name or id.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/content/Content.h"
#include "platform/content/Schema.h"
#include "platform/content/Templates.h"
#include "platform/content/TreeBuilder.h"
#include "platform/core/Global.h"
#include "platform/core/Text.h"
#include "platform/widgets/text/Typeface.h"
#include "platform/widgets/text/Utf8.h"
#include "support/Stage.h"

namespace fathom {
namespace {

using Names = std::set<std::string>;

/// One single value of a content file, under the nearest key above it.
struct Mention {
  std::string file;
  // The key of the closest map entry above the value, which the items of a list share.
  std::string key;
  std::string value;
};

// Walks the tree depth first and adds one mention for each text it reaches. A map entry passes its
// own key down, and a list passes on the key it was given, so an entry kCards with the list [a, b]
// gives a and b both under kCards. Mentions are appended, so one vector can gather many files.
void Gather(const std::string& file, const std::string& key, const Node& node, std::vector<Mention>& mentions) {
  if (node.IsText()) return mentions.push_back({file, key, node.Text()});
  for (const Node& child : node.IsList() ? node.Items() : node.Entries()) {
    Gather(file, node.IsList() ? key : child.Key(), child, mentions);
  }
  // What an award's id names depends on its kind.
  if (node.IsMap() && node.Find("awardUID")) {
    // Added beside the plain awardUID mention: an award of type AWARD_CARD with the id 10001 is
    // also recorded with the key AWARD_CARD and the value 10001, which lets a rule by key tell a
    // card's id from an egg's.
    mentions.push_back({file, node.At("soulAwardType").Text(), node.At("awardUID").Text()});
  }
}

std::vector<Mention> AllMentions() {
  std::vector<Mention> mentions;
  for (const char* folder : {"scenes", "templates", "tables", "animators"}) {
    for (const std::string& file : Content::List(folder, ".yaml")) Gather(file, "", Content::Document(file), mentions);
  }
  return mentions;
}

/// The lines of the game's own code, without comments.
std::vector<std::string> CodeLines() {
  namespace fs = std::filesystem;
  std::vector<std::string> lines;
  // The code is looked for in src beside the first content folder. canonical() makes the path
  // absolute and drops a trailing slash, since parent_path() of "content/" would be "content"
  // itself. It throws if the folder does not exist.
  const fs::path source = fs::canonical(Engine::Settings().contentFolders.front()).parent_path() / "src";
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    std::ifstream file(entry.path());
    for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
      // Without a "//", find() gives npos and substr() keeps the whole line. A slash is a single
      // byte that does not occur inside a longer UTF-8 character, so the cut cannot split one.
      lines.push_back(line.substr(0, line.find("//")));
    }
  }
  return lines;
}

// Gives bare names, as content and code write them: templates/effects/FX_Explosion becomes
// FX_Explosion.
Names FilesIn(const std::string& folder, std::string_view ending) {
  Names names;
  for (const std::string& path : Content::List(folder, ending)) names.emplace(LastSegment(path));
  return names;
}

// Reads the shipped content for each test and answers questions about it by key. Under() finds the
// places where names are used, Defined() the names that exist, and a rule holds when each value of
// the first is in the second.
class ShippedContent : public testing::Test {
 protected:
  /// The mentions under keys that match, in files whose names begin so.
  std::vector<Mention> Under(const std::string& keys, std::string_view files = "") {
    // regex_match() needs the whole key to fit, so a pattern has to spell out what may come before
    // and after the part it looks for.
    const std::regex pattern(keys);
    // Remembers the answer for each key, since a key recurs in many mentions and a regular
    // expression is slow to run.
    std::map<std::string, bool> matches;
    std::vector<Mention> found;
    for (const Mention& mention : mentions) {
      const auto [match, isNew] = matches.try_emplace(mention.key);
      if (isNew) match->second = std::regex_match(mention.key, pattern);
      // An empty value refers to nothing, so it counts neither as a use nor as a definition.
      if (match->second && mention.file.starts_with(files) && !mention.value.empty()) found.push_back(mention);
    }
    return found;
  }

  // A definition may be a path, of which the last segment counts: art/icons/coin defines coin. An
  // id has no slash and stays as it is.
  Names Defined(const std::string& keys, std::string_view files) {
    Names names;
    for (const Mention& mention : Under(keys, files)) names.emplace(LastSegment(mention.value));
    return names;
  }

  // Members are made in the order they are declared, so the stage stands before AllMentions()
  // reads the content, and it is taken down after the mentions.
  Stage stage;
  std::vector<Mention> mentions = AllMentions();
};

TEST_F(ShippedContent, EverySceneAndTemplateLoadsAndAnswersItsClipEvents) {
  std::vector<Ref<Object>> scenes;
  for (const std::string& path : Content::List("scenes", ".yaml")) {
    TreeBuilder builder(path);
    builder.ReadFields();
    scenes.push_back(builder.Root());
  }

  // A template that another starts from need not stand alone, and is checked there.
  Names bases;
  // Whole paths are kept here, unlike in Defined(), because they are compared with the paths that
  // Content::List() gives.
  for (const Mention& base : Under("base")) bases.insert(base.value);
  for (const std::string& path : Content::List("templates", ".yaml")) {
    if (!bases.contains(path)) scenes.push_back(LoadTemplate(path));
  }

  // Counts the checks made. If no clip had an event, the loops below would pass without testing
  // anything.
  int events = 0;
  for (const Ref<Object>& root : scenes) {
    // Hidden objects are searched too, as their animators may play once they are shown.
    for (const Ref<Animator>& animator : root->FindAllBelow<Animator>(Hidden::kInclude)) {
      if (!animator->Graph()) continue;
      for (const AnimatorState& state : animator->Graph()->States()) {
        for (const AnimationClip::Event& event : state.clip.events) {
          const auto answers = [&](const auto& component) { return HasOperation(*component, event.operation); };
          // One component that has the operation is enough, but it must sit on the animator's own
          // object: one on a parent or a child does not count.
          EXPECT_TRUE(std::ranges::any_of(animator->GetObject().Components(), answers))
              << animator->DebugName() << ": " << event.operation;
          ++events;
        }
      }
    }
  }
  EXPECT_GT(events, 0);
}

TEST_F(ShippedContent, EveryNameAndIdLeadsSomewhere) {
  // An AdditionAffixFunUID may name either a buff from tables/buffs or one of the rows added
  // below, so both go into one set.
  Names buffsAndValues = Defined("BuffIniID", "tables/buffs");
  // The rows are taken from the table's last entry by position, whatever it is called. An entry
  // added after it would be read in its place, and AdditionAffixFunUID would be looked for there.
  for (const Node& row : Content::Document("tables/affixes").Entries().back().Items()) {
    buffsAndValues.insert(row.At("AdditionAffixFunUID").Text());
  }
  Names eggs;
  // An egg's id is its level's id followed by its quality's, joined as text, so each level is
  // paired with each quality: level 2 and quality 3 give 23.
  for (const std::string& level : Defined("danLvID", "tables/eggs")) {
    for (const std::string& quality : Defined("danQualityID", "tables/eggs")) eggs.insert(level + quality);
  }

  // Each rule pairs a pattern for keys with the names that their values may have. The (?!f) leaves
  // out keys that begin with f, so SoundName is checked and fSoundName is not; the second pattern
  // likewise skips a key that has Sound, Screen or AlchemyTime anywhere in it. A value is compared
  // as written, so it must be the bare name or id. AWARD_CARD and AWARD_DAN are reached through
  // the extra mention that Gather() makes for an award.
  const std::pair<const char*, Names> rules[] = {
      {"(?!f).*(SoundEffect(Name|On.*|When.*)?|SoundName|SoundOnHit.*|BGM(Name)?)", FilesIn("sounds", ".wav")},
      {"(?!.*(Sound|Screen|AlchemyTime))(.*EffectName(List)?|kEffect(On|When).*|.*(Water|Bomb)Effect|kTargetEffectFor.*"
       ")",
       FilesIn("templates/effects", ".yaml")},
      {".*(IconName(List)?|ICONName)|dan(Lv|Quality)Icon", Defined("", "tables/sprites")},
      {"iSkillBuffIniID", Defined("BuffIniID", "tables/buffs")},
      {"AdditionAffixFunUID", buffsAndValues},
      {"affixUID", Defined("AdditionAffixID", "tables/affixes")},
      {"itemID|ItemIniID|itemSID", Defined("dropItemId", "tables/drops")},
      {"InitialDefaultCardID|unLockCardList|AWARD_CARD", Defined("cardIniID", "tables/cards")},
      {"AWARD_DAN", eggs},
      {"cardTargetRoleUID", Defined("MyRoleID", "templates/fish")},
      {"EnemyID", Defined("enemyId", "")},
      {"iBombIniID", Defined("iBombIniID", "tables/bombs")},
      {"kBulletTarget", FilesIn("templates/bullets", ".yaml")},
  };
  for (const auto& [keys, known] : rules) {
    const std::vector<Mention> uses = Under(keys);
    // A rule without uses checks nothing, as would happen after a key is renamed in the content,
    // so that counts as a failure too.
    EXPECT_FALSE(uses.empty()) << keys;
    for (const auto& [file, key, value] : uses) {
      EXPECT_TRUE(known.contains(value)) << file << ": " << key << ": " << value;
    }
  }
}

TEST_F(ShippedContent, TheEffectsAndStringsThatTheCodeNamesExist) {
  const Names effects = FilesIn("templates/effects", ".yaml");
  int named = 0;
  for (const std::string& line : CodeLines()) {
    // Cutting at the quotes leaves a string literal as a piece of its own: Play("FX_Hit"); becomes
    // Play( and FX_Hit and ); in turn. The prefix then picks out the effects.
    for (const std::string_view piece : Split(line, '"')) {
      if (!piece.starts_with("FX_")) continue;
      EXPECT_TRUE(effects.contains(std::string(piece))) << piece;
      ++named;
    }
  }
  // Guards against a search that finds nothing and so passes.
  EXPECT_GT(named, 0);

  const Names strings = Defined("iSID", "tables/strings");
  // These ids are listed by hand, so a string that the code begins to use has to be added here to
  // be checked.
  for (const char* id : {"1000", "1002", "1003", "1004", "1005", "1006", "1007", "1008"}) {
    EXPECT_TRUE(strings.contains(id)) << id;
  }
}

TEST_F(ShippedContent, EveryCharacterHasAGlyph) {
  std::string all;
  for (const Mention& mention : mentions) all += mention.value;
  for (const std::string& line : CodeLines()) all += line;
  const std::u32string characters = DecodeUtf8(all);

  for (const char32_t character : std::set(characters.begin(), characters.end())) {
    // Control characters such as tabs are not drawn, so they need no glyph.
    if (character < ' ') continue;
    for (const bool bold : {false, true}) {
      EXPECT_TRUE(Global<Typeface>().HasGlyph(character, bold)) << EncodeUtf8({&character, 1});
    }
  }
  // The counter-check: HasGlyph() has to be able to say no. U+10FFFD is a private-use code point
  // at the very end of Unicode's range, with no standard character.
  EXPECT_FALSE(Global<Typeface>().HasGlyph(U'\U0010FFFD', false));
}

// For 0 times or less the loop does not run and the result is empty. The case below that asks for
// 199 copies adds a last [1, 0] without a comma, which makes a list of 200 points.
std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A count that sizes what is made at once, a size that can't be drawn, or a chance, is held to its range where the file
// writes it.
TEST(ContentRanges, ANumberThatWouldMakeTooMuchIsNamedWhereItIsWritten) {
  struct Case {
    // One change to one file: "written" is the shipped text, "damaged" is what replaces it, and
    // "mistake" is the end of the message expected when the template is loaded.
    std::string file, written, damaged, mistake;
    std::string loaded = file;  // the template that takes the file in
  };
  // Some limits follow from two numbers together. A step of 0.000001 s cuts a burst of 2 s into
  // about 2000000 steps, over 10000; 200 points walked 1000 times make 200000, over 100000; and
  // 100000 points in a turn of 360 degrees lie 0.0036 apart. Where 2147483647 is read into a
  // float, the nearest value is 2147483648, which the message rounds to 2147483600. The file named
  // can differ from the damaged one: a step changed in the mind graph is reported in
  // clownfish.yaml, whose own values lie over it.
  const Case cases[] = {
      {"templates/services/camera_rig", "shakeFrequency: 16", "shakeFrequency: 2147483647",
       "camera_rig.yaml:20: ShakeData.shakeFrequency is 2147483647, outside 0 to 1000"},
      {"templates/treasure/dragon_box", "ItemNum: 8", "ItemNum: 2147483647",
       "dragon_box.yaml:12: DropItemParameter.ItemNum is 2147483647, outside 0 to 100"},
      {"templates/goals/gem_ring", "kGemNumIni: [12, 12]", "kGemNumIni: [12, 2147483647]",
       "gem_ring.yaml:11: FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GenerateGEM.kGemNumIni is 2147483647, "
       "more than 1000"},
      {"templates/enemies/minds/swordfish", "fStepInterval: 1,", "fStepInterval: 0.000001,",
       "swordfish.yaml:19: cDetailJoyOPParemeter.fStepInterval is 1e-06, which cuts a burst of 2.0001 s into more than "
       "10000 steps",
       "templates/enemies/swordfish"},
      {"templates/enemies/minds/swordfish", "kDuration: [0.9, 2]", "kDuration: [0.9, 1e30]",
       "swordfish.yaml:19: cDetailJoyOPParemeter.kDuration is 1e+30, more than 60", "templates/enemies/swordfish"},
      {"templates/enemies/minds/swordfish", "fStepInterval: 1, kDuration: [0.9, 2]",
       "fStepInterval: 0.000000001, kDuration: [60, 0]",
       "swordfish.yaml:19: cDetailJoyOPParemeter.fStepInterval is 1e-09, which cuts a burst of 60.0001 s into more "
       "than 10000 steps",
       "templates/enemies/swordfish"},
      {"templates/enemies/minds/crab", "kPathYoyoSet: {Pos: [4, 0]}", "kPathYoyoSet: {Pos: [4, 0], Loop: 2147483647}",
       "crab.yaml:37: cPathParemeter_Yoyo.Loop is 2147483647, more than 50000", "templates/enemies/crab"},
      {"templates/enemies/minds/crab", "kPathYoyoSet: {Pos: [4, 0]}",
       "kPathCustomSet: {Loop: 1000, Pos: [" + Repeated("[1, 0], ", 199) + "[1, 0]]}",
       "crab.yaml:37: cPathParemeter_Custom.Loop is 1000, which makes more than 100000 points",
       "templates/enemies/crab"},
      {"templates/enemies/minds/barracuda", "kPathEllipticalSet: {kAB: [9, 2.5]}",
       "kPathEllipticalSet: {kAB: [9, 25000], fStepIn: 0.0000001}",
       "barracuda.yaml:30: cPathParemeter_Elliptical.fStepIn is 1e-07, which makes an ellipse of more than 10000 "
       "steps",
       "templates/enemies/barracuda"},
      // A patrol's curve is made from the shape that the map choosing it gives, or else each lap would fail.
      {"templates/enemies/minds/clownfish", "          kPathEllipticalSet: {kAB: [3, 1.2]}\n", "",
       "clownfish.yaml:19: AIStatePATROLLING.kPathEllipticalSet is {kAB: [0, 0], fStepIn: 0.1}, which makes no "
       "ellipse: its half axes must be above 0, and fStepIn between 0 and 1 and small enough to leave two points in a "
       "quarter",
       "templates/enemies/clownfish"},
      {"templates/enemies/minds/clownfish", "{kAB: [3, 1.2]}", "{kAB: [3, 1.2], fStepIn: 0.9999}",
       "clownfish.yaml:23: AIStatePATROLLING.kPathEllipticalSet is {kAB: [3, 1.2], fStepIn: 0.9999}, which makes no "
       "ellipse: its half axes must be above 0, and fStepIn between 0 and 1 and small enough to leave two points in a "
       "quarter",
       "templates/enemies/clownfish"},
      // A graph's shape is held to its bounds where it is written, and with a template's changes over it, as it will
      // be made.
      {"animators/enemies/mind", "kPathEllipticalSet: {fStepIn: 0.1}", "kPathEllipticalSet: {fStepIn: 2147483647}",
       "mind.yaml:32: cPathParemeter_Elliptical.fStepIn is 2147483600, and an ellipse's points lie a share of its "
       "half axis apart, between 0 and 1",
       "templates/enemies/clownfish"},
      {"animators/enemies/mind", "kPathEllipticalSet: {fStepIn: 0.1}", "kPathEllipticalSet: {fStepIn: 0.9999}",
       "clownfish.yaml:23: AIStatePATROLLING.kPathEllipticalSet is {kAB: [3, 1.2], fStepIn: 0.9999}, which makes no "
       "ellipse: its half axes must be above 0, and fStepIn between 0 and 1 and small enough to leave two points in a "
       "quarter",
       "templates/enemies/clownfish"},
      {"templates/enemies/minds/tuna", "{kAB: [8, 5], fStepIn: 0.1}", "{kAB: [8, -5], fStepIn: 0.1}",
       "tuna.yaml:24: AIStatePATROLLING.kPathRandomSet lists {kAB: [8, -5], fStepIn: 0.1}, which makes no ellipse: its "
       "half axes must be above 0, and fStepIn between 0 and 1 and small enough to leave two points in a quarter",
       "templates/enemies/tuna"},
      {"templates/enemies/minds/tuna", "            tYPE: E_PATROLLING_PATH_RANDOM_Elliptical\n", "",
       "tuna.yaml:24: AIStatePATROLLING.kPathRandomSet has no tYPE of curve to draw", "templates/enemies/tuna"},
      {"templates/enemies/minds/tuna",
       "cPathParemeter_Ellipticals: [{kAB: [12, 3], fStepIn: 0.1}, {kAB: [8, 5], "
       "fStepIn: 0.1}]",
       "cPathParemeter_Ellipticals: []",
       "tuna.yaml:24: AIStatePATROLLING.kPathRandomSet has no cPathParemeter_Ellipticals to draw from",
       "templates/enemies/tuna"},
      {"templates/enemies/minds/sardine", "kPath8LineSet: {fA: 4.5}", "kPath8LineSet: {fA: 4.5, fStepIn: 0}",
       "sardine.yaml:23: SizedPathParemeter<cSingle8Line>.fStepIn is 0 degrees, less than the 0.0036 that make 100000 "
       "points in a "
       "turn",
       "templates/enemies/sardine"},
      // The story holds the tutorial off until it has been told.
      {"templates/ui/story", "fDelayStartTxtShow: 0.3", "fDelayStartTxtShow: 1e30",
       "story.yaml:11: UISpecialStartShow.fDelayStartTxtShow is 1e+30, more than 60"},
      {"templates/ui/story", "fOpenSIngleWordInterval: 1.3", "fOpenSIngleWordInterval: 2147483647",
       "story.yaml:12: UISpecialStartShow.fOpenSIngleWordInterval is 2147483600, more than 60"},
      {"templates/ui/story", "fSIngleTxtShowLength: 1.2", "fSIngleTxtShowLength: 2147483647",
       "story.yaml:13: UISpecialStartShow.fSIngleTxtShowLength is 2147483600, more than 60"},
      {"templates/ui/story", "fAllTxtShowOffLength: 2.5", "fAllTxtShowOffLength: 1e30",
       "story.yaml:15: UISpecialStartShow.fAllTxtShowOffLength is 1e+30, more than 60"},
      {"templates/enemies/goldfish", "dropPro: 0.2", "dropPro: 20",
       "goldfish.yaml:13: DropItemUnit.dropPro is 20, outside 0 to 1"},
      {"templates/services/precalculation", "[6, 2, 0.15]", "[6, 2000, 0.00001]",
       "precalculation.yaml:6: PreCaculateLogic.kEllipticalPreSetInfo has an ellipse of more than 10000 steps"},
      {"templates/services/precalculation",
       "    kEllipticalPreSetInfo:", "    fCycleRoleRotationDltEure: -0.0001\n    kEllipticalPreSetInfo:",
       "precalculation.yaml:6: PreCaculateLogic.fCycleRoleRotationDltEure is -0.0001, which makes more than 10000 "
       "steps"},
      // A spawn area's grid is as wide as its object's scale, in cells of its own size.
      {"templates/spawning/areas/low", "scale: [24, 7, 1]", "scale: [1e30, 7, 1]",
       "low.yaml:2: scale is 1e+30, more than 10000 for a spawn area"},
      {"templates/spawning/haunts/morays", "base: templates/spawning/areas/low",
       "base: templates/spawning/areas/low\nscale: [24, 2147483647, 1]",
       "morays.yaml:3: scale is 2147483600, more than 10000 for a spawn area"},
      {"templates/spawning/areas/low", "CreatePosScale: [6, 3.5, 1]", "CreatePosScale: [0.000001, 3.5, 1]",
       "low.yaml:4: EnemyGeneratePattarn.CreatePosScale is [1e-06, 3.5], which cuts an area of 24 x 7 into more than "
       "10000 cells"},
      // How many of its rows an area may draw from, how likely each is, and how many boxes get a depot.
      {"templates/spawning/areas/small", "RefreshLen: 6", "RefreshLen: 6, initWeigthsRange: -2147483647",
       "small.yaml:4: EnemyGeneratePattarn.initWeigthsRange is -2147483647, outside 0 to 2147483647"},
      {"templates/spawning/areas/small", "RefreshLen: 6", "RefreshLen: 6, AddWeigthsMax: -1",
       "small.yaml:4: EnemyGeneratePattarn.AddWeigthsMax is -1, outside 0 to 2147483647"},
      {"templates/spawning/areas/small", "RefreshLen: 6", "RefreshLen: 6, validWeigthsAddTimeLen: 0",
       "small.yaml:4: EnemyGeneratePattarn.validWeigthsAddTimeLen is 0, and the seconds of staying that open a row "
       "must be more than 0"},
      {"templates/spawning/haunts/sardines", "{Weights: 3,", "{Weights: -2147483647,",
       "sardines.yaml:7: EnemyCombinationUnit.Weights is -2147483647, outside 0 to 2147483647"},
      {"templates/spawning/regions/reef", "EnemyGenerateBoxPer: 0.85", "EnemyGenerateBoxPer: 1e30",
       "reef.yaml:19: EnemyGenerateManagerBox.EnemyGenerateBoxPer is 1e+30, outside 0 to 1"},
      {"templates/scenery/bubbles", "life: [5, 7]", "life: [5, 2147483647]",
       "bubbles.yaml:6: ParticleSystem.motion gives a life of up to 2147483600 s, more than the 100 s that a system "
       "may warm up for"},
      {"templates/scenery/bubbles", "    emission: {rate: 3", "    simulationSpeed: 2147483647\n    emission: {rate: 3",
       "bubbles.yaml:4: ParticleSystem.simulationSpeed is 2147483600, more than 100"},
      {"templates/ui/soul/ring", "fillSweep: 180", "fillSweep: 2147483647",
       "ring.yaml:36: Image.fillSweep is 2147483600, more than 360"},
      {"templates/ui/soul/ring", "fill: 0, fillStart", "fill: 1e30, fillStart",
       "ring.yaml:36: Image.fill is 1e+30, more than 1"},
      // Drawn far wider than the screen, a rectangle or a particle is cut off.
      {"templates/ui/lobby", "at: [0, 770], size: [520, 160]", "at: [0, 770], size: [1e30, 160]",
       "lobby.yaml:42: Rect.size is [1e+30, 160], outside -100000 to 100000"},
      {"templates/scenery/bubbles", "size: [0.15, 0.4]", "size: [0.15, 2147483647]",
       "bubbles.yaml:9: ParticleLook.size gives a particle up to 2576980500 across, more than 100000"},
      {"templates/particles/flash", "size: 2,", "size: 2, aspect: 2147483647,",
       "flash.yaml:7: ParticleLook.aspect gives a particle up to 4724464000 across, more than 100000"},
      {"templates/effects/FX_Explosion", "scale: 6", "scale: 2147483647",
       "FX_Explosion.yaml:6: scale is 2147483600, more than 100000 for a particle system"},
      {"templates/workshop/walker", "PathFinderClient: {}", "PathFinderClient: {fSearcheEureStep: 0.000001}",
       "walker.yaml:4: PathFinderClient.fSearcheEureStep is 1e-06, which casts a fan of 120 degrees in more than 10000 "
       "rays"},
  };
  for (const auto& [file, written, damaged, mistake, loaded] : cases) {
    // A new Stage for each case, since several cases change the same file and each must find it
    // with its shipped text.
    const Stage stage;
    std::string text = Content::ReadFile(file + ".yaml");
    ASSERT_NE(text.find(written), std::string::npos) << file;
    // The first match alone is replaced, so the text sought has to be long enough to pick out the
    // right place. Provide() then hands over the whole altered text under the file's own name.
    Content::Provide(file + ".yaml", text.replace(text.find(written), written.size(), damaged));
    // LoadTemplate() has to run inside the lambda, as the matcher makes the call and catches what
    // it throws. EndsWith() leaves open which folders come before the file name.
    EXPECT_THAT([&] { LoadTemplate(loaded); }, testing::ThrowsMessage<ContentError>(testing::EndsWith(mistake)));
  }
}

// An id or a name that a table gives twice is named at its second line, with its first.
TEST(ContentNames, ANameGivenTwiceIsNamedAtItsSecondLine) {
  struct Case {
    // Unlike above, each case states what to load, since a table is not a template and is reached
    // through one that uses it.
    std::string file, written, damaged, mistake, loaded;
  };
  const Case cases[] = {
      {"tables/strings", "iSID: 1002,", "iSID: 1000,",
       "tables/strings.yaml:3: string 1000 is given twice, first at content/tables/strings.yaml:2",
       "templates/ui/root"},
      {"tables/sprites", "- art/ui/cards/Card_BG_gold\n", "- art/ui/cards/Card_BG_bronze\n",
       "tables/sprites.yaml:4: sprite \"Card_BG_bronze\" is given twice, first at content/tables/sprites.yaml:3",
       "templates/ui/root"},
      {"tables/textures", "- art/icons/crystal\n", "- art/icons/coin\n",
       "tables/textures.yaml:3: texture \"coin\" is given twice, first at content/tables/textures.yaml:2",
       "templates/ui/root"},
      {"templates/fish/junian_red", "MyRoleID: 10007", "MyRoleID: 10005",
       "templates/fish/junian_red.yaml:4: fish 10005 is given twice, first at content/templates/fish/junian.yaml:4",
       "templates/services/player"},
      {"tables/lobby_sounds", "{SoundEffectDreb: C, ", "{",
       "tables/lobby_sounds.yaml:4: SoundEffectUnit.SoundEffectDreb is missing, and so gives lobby sound \"A\" twice, "
       "first at content/tables/lobby_sounds.yaml:2",
       "templates/ui/lobby"},
      {"tables/cards", "cardIniID: 10002", "cardIniID: 10001",
       "tables/cards.yaml:42: card 10001 is given twice, first at content/tables/cards.yaml:14",
       "templates/services/cards"},
      {"templates/level/enemies", "{EnemyID: 102, EnemyNum: 75}", "{EnemyID: 101, EnemyNum: 75}",
       "templates/level/enemies.yaml:10: EnemyManager.ObjectStuffNumByID gives enemy 101 twice, first at "
       "content/templates/level/enemies.yaml:9",
       "templates/level/enemies"},
  };
  for (const auto& [file, written, damaged, mistake, loaded] : cases) {
    const Stage stage;
    std::string text = Content::ReadFile(file + ".yaml");
    ASSERT_NE(text.find(written), std::string::npos) << file;
    Content::Provide(file + ".yaml", text.replace(text.find(written), written.size(), damaged));
    // The whole message is compared here, not just its end, so each mistake gives its path from
    // below content/.
    EXPECT_THAT([&] { LoadTemplate(loaded); }, testing::ThrowsMessage<ContentError>("content/" + mistake));
  }
}

// A number that means something at any value is still taken, however odd: none for a count at 0 or less, the frame
// left as it was for a level that has none.
TEST(ContentRanges, ANumberThatMeansSomethingAtAnyValueLoads) {
  struct Case {
    // The new text may hold more than a new value: a line break and indentation inside it add a
    // second field to the same component.
    std::string file, written, changed;
    std::string loaded = file;  // the template that takes the file in
  };
  // The counterpart of the limits above: odd numbers such as -1, 0 or 1e30, in fields where they
  // have a meaning. A case loads its own file unless a fourth value names another, as for
  // animators/enemies/hunter, which is a graph and is loaded through the jellyfish.
  const Case cases[] = {
      {"templates/level/enemies", "ObjectStuffNum: 12", "ObjectStuffNum: -1"},
      {"templates/level/enemies", "{EnemyID: 101, EnemyNum: 160}", "{EnemyID: 101, EnemyNum: -1}"},
      {"animators/enemies/hunter", "iMoveNum: 2", "iMoveNum: -1", "templates/enemies/jellyfish"},
      {"templates/ui/run/floating_numbers", "fontFloatPoolInitialCount: 8", "fontFloatPoolInitialCount: -1"},
      {"templates/ui/tips", "couldNotAttackTimeLen: 1.3", "couldNotAttackTimeLen: 1.3\n    MaxRankTipTimes: -1"},
      {"templates/level/regions/shallows", "room: 7,", "room: 0,"},
      {"templates/ui/gifts/redeem", "maxLength: 16", "maxLength: 2000"},
      {"templates/services/sounds", "cStrDefaultLobbyBGMName: music_lobby",
       "cStrDefaultLobbyBGMName: music_lobby\n    iMusicAudioComponentsNum: -1"},
      {"templates/services/effects", "iEverySrcObjCloneSafeCap: 1", "iEverySrcObjCloneSafeCap: -1"},
      {"templates/treasure/lacquer_box", "{DropNum: 3, Weights: 3}", "{DropNum: -1, Weights: 3}"},
      // A window wider than the table draws from all of it, a row of weight 0 is never drawn, a rest of 1e30 s lasts
      // for the run, and a chance of 1 or more always holds.
      {"templates/spawning/areas/small", "RefreshLen: 6", "RefreshLen: 1e30, initWeigthsRange: 2147483647"},
      {"templates/spawning/areas/small", "RefreshLen: 6",
       "RefreshLen: 6, AddWeigthsMax: 2147483647, validWeigthsAddTimeLen: 1e-30"},
      {"templates/spawning/haunts/sardines", "{Weights: 3,", "{Weights: 0,"},
      {"templates/enemies/prey", "MutationsProbability: 0.04", "MutationsProbability: 2147483647",
       "templates/enemies/sardine"},
      // A story's wait of 0 or less is none, and its "tap to go on" may wait past its end.
      {"templates/ui/story", "fDelayStartTxtShow: 0.3", "fDelayStartTxtShow: -1\n    fClick2ContinueDelayShow: 1e30"},
      {"templates/ui/story", "fOpenSIngleWordInterval: 1.3", "fOpenSIngleWordInterval: 0"},
  };
  for (const auto& [file, written, changed, loaded] : cases) {
    const Stage stage;
    std::string text = Content::ReadFile(file + ".yaml");
    ASSERT_NE(text.find(written), std::string::npos) << file;
    Content::Provide(file + ".yaml", text.replace(text.find(written), written.size(), changed));
    EXPECT_NO_THROW(LoadTemplate(loaded)) << changed;
  }

  Stage stage;
  std::string items = Content::ReadFile("tables/items.yaml");
  // The 9 is the length of "itemLv: 9". Were that text gone from the table, replace() would throw
  // std::out_of_range and so fail the test without a separate check.
  Content::Provide("tables/items.yaml", items.replace(items.find("itemLv: 9"), 9, "itemLv: 0"));
  EXPECT_NO_THROW(LoadTemplate("templates/services/items"));
  stage.Write("templates/scatter",
              "{components: {BulletsBase: {CanisterShotNum: -1}, GunBase: {iBulletsNumOnce: -1}}}");
  EXPECT_NO_THROW(LoadTemplate("templates/scatter"));
  std::string swordfish = Content::ReadFile("templates/enemies/minds/swordfish.yaml");
  const std::string_view burst = "kDuration: [0.9, 2]";
  // A burst that lasts from -1 to 0 s has no length to cut into steps, so it loads, although a
  // duration of more than 60 is refused above.
  Content::Provide("templates/enemies/minds/swordfish.yaml",
                   swordfish.replace(swordfish.find(burst), burst.size(), "kDuration: [-1, 0]"));
  EXPECT_NO_THROW(LoadTemplate("templates/enemies/swordfish"));
}

}  // namespace
}  // namespace fathom
