#include "platform/content/Names.h"

#include <gmock/gmock.h>

#include "platform/content/Schema.h"
#include "platform/content/Templates.h"
#include "platform/core/Text.h"
#include "platform/scene/Scene.h"
#include "support/Stage.h"

namespace fathom {
namespace {

constexpr NameKind kBell{"bell"};
constexpr NameKind kTune{"tune"};

/// One bell of a belfry's ring, known by its number.
struct Bell {
  static void Describe(Schema<Bell>& schema) {
    schema.Field("number", &Bell::number).Defines(kBell);
    schema.Field("note", &Bell::note);
  }

  int number = 1;
  std::string note;
};

/// Rings its bells by number, and plays tunes by the name of their file.
struct Belfry : Component {
  static void Describe(Schema<Belfry>& schema) {
    schema.Field("bells", &Belfry::bells);
    schema.Field("tunes", &Belfry::tunes).Holds(kTune, ".yaml");
    schema.Field("first", &Belfry::first).Names(kBell, 0);
    schema.Field("rounds", &Belfry::rounds).Names(kBell);
    schema.Field("peals", &Belfry::peals).Names(kBell);
    schema.Field("tune", &Belfry::tune).Names(kTune);
    schema.Field("spare", &Belfry::spare);
  }

  std::vector<Bell> bells;
  std::string tunes;  // a folder
  int first = 0;      // 0 for none
  std::vector<int> rounds;
  OrderedMap<int, float> peals;  // seconds, by bell
  std::string tune;
  Ref<Object> spare;  // a template
};
FATHOM_REGISTER(Belfry);

/// The tunes that a belfry may play, by name.
struct Songbook : Component {
  static void Describe(Schema<Songbook>& schema) { schema.Field("songs", &Songbook::songs).Defines(kTune); }

  std::vector<std::string> songs;
};
FATHOM_REGISTER(Songbook);

/// A ringer's name says which bell it rings: Ringer_3.
struct Ringer : Component {
  static void Describe(Schema<Ringer>& schema) {
    const std::vector<std::string_view> words = Split(schema.Self().GetObject().Name(), '_');
    if (const Node* named = schema.HolderNamed(); named && words.size() == 2) {
      Names::Use(kBell, std::string(words[1]), *named);
    }
  }
};
FATHOM_REGISTER(Ringer);

class Naming : public testing::Test {
 protected:
  Naming() {
    stage.Write("tables/ring", "- {number: 1, note: C}\n- {number: 2, note: E}\n- {number: 3, note: G}");
    stage.Write("templates/ring", "components: {Belfry: {bells: !include tables/ring}}");
    stage.Write("tunes/evening", "");
    stage.Write("tunes/old/morning", "");
  }

  /// A belfry with the ring above and these fields besides.
  std::string BelfryWith(std::string_view fields) const {
    return fmt::format("components:\n  Belfry: {{bells: !include tables/ring, tunes: tunes}}\n  Belfry#2:\n    {}",
                       fields);
  }

  /// Loads the template: without a complaint it must load, and with one it must be refused with exactly that message.
  void ExpectLoadedOrRefused(const std::string& path, const std::string& complaint) {
    if (complaint.empty()) {
      EXPECT_NO_THROW(LoadTemplate(path)) << path;
    } else {
      EXPECT_THAT([&] { LoadTemplate(path); }, testing::ThrowsMessage<ContentError>(complaint)) << path;
    }
  }

  Stage stage;
};

TEST_F(Naming, AUseThatNothingGivesIsAMistakeAtItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"{rounds: [1, 2, 3], peals: {3: 1.5}, tune: evening}", ""},
      {"{tune: morning}", ""},
      {"{first: 0, tune: \"\"}", ""},
      {"{rounds: [1, 2, 9]}", ":4: there is no bell 9"},
      {"{rounds: [1,\n      -1]}", ":5: there is no bell -1"},
      {"{first: 4}", ":4: there is no bell 4"},
      {"{peals: {2: 1, 12: 3}}", ":4: there is no bell 12"},
      {"{tune: evenin}", ":4: there is no tune \"evenin\""},
      {"{tune: tunes/evening}", ":4: there is no tune \"tunes/evening\""},
  };
  int count = 0;
  for (const auto& [fields, complaint] : cases) {
    const std::string path = fmt::format("templates/belfry{}", ++count);
    stage.Write(path, BelfryWith(fields));
    ExpectLoadedOrRefused(path, complaint.empty() ? "" : fmt::format("content/{}.yaml{}", path, complaint));
  }

  // A folder that holds none of what it should is a mistake of its own.
  stage.Write("templates/silent", "components: {Belfry: {tunes: tunez}}");
  ExpectLoadedOrRefused("templates/silent", "content/templates/silent.yaml:1: there is no .yaml file in content/tunez");
}

TEST_F(Naming, ANameGivenTwiceIsAMistakeAtItsSecondLineThatNamesTheFirst) {
  const std::pair<std::string, std::string> cases[] = {
      {"- {number: 4}\n- {number: 5}", ""},
      {"- {number: 7}\n- {number: 7}",
       "content/tables/ring2.yaml:2: bell 7 is given twice, first at content/tables/ring2.yaml:1"},
      {"- {number: 2}", "content/tables/ring3.yaml:1: bell 2 is given twice, first at content/tables/ring.yaml:2"},
      // A row that leaves its number out has the first.
      {"- {note: D}",
       "content/tables/ring4.yaml:1: Bell.number is missing, and so gives bell 1 twice, first at "
       "content/tables/ring.yaml:1"},
  };
  LoadTemplate("templates/ring");
  int count = 0;
  for (const auto& [rows, complaint] : cases) {
    const std::string table = fmt::format("tables/ring{}", ++count);
    const std::string path = fmt::format("templates/annex{}", count);
    stage.Write(table, rows);
    stage.Write(path, fmt::format("components: {{Belfry: {{bells: !include {}}}}}", table));
    ExpectLoadedOrRefused(path, complaint);
  }
}

TEST_F(Naming, TheSamePlaceReadAgainGivesNothingNew) {
  stage.Write("templates/tower", "components: {Belfry: {bells: !include tables/ring}}");
  stage.Write("templates/north", "base: templates/tower");
  stage.Write("templates/south", "base: templates/tower\ncomponents: {Belfry: {rounds: [3, 2, 1]}}");
  EXPECT_NO_THROW(LoadTemplate("templates/north"));
  EXPECT_NO_THROW(LoadTemplate("templates/south"));
  EXPECT_NO_THROW(LoadTemplate("templates/north")->Clone());

  // A scene built once more reads the same places.
  stage.Play("Tower: {base: templates/tower}\nRinger_2: {components: {Ringer: }}");
  Scene::Load(Scene::Current()->name);
  stage.Step();
  EXPECT_TRUE(stage.At("Ringer_2").Find<Ringer>());
}

TEST_F(Naming, ANameMayBeGivenAfterItIsUsedWithinOneRead) {
  stage.Write("templates/treble", "components: {Belfry: {bells: [{number: 9}]}}");
  LoadTemplate("templates/treble");
  stage.Write("templates/early", "components: {Belfry: {rounds: [3]}}");
  stage.Play(R"(
    Early: {components: {Belfry: {rounds: [3], peals: {3: 1}}}, children: {Loaded: {base: templates/early}}}
    Late: {base: templates/ring})");
  EXPECT_TRUE(stage.At("Early").Find<Belfry>());

  // A kind that nothing has given can't be judged yet.
  stage.Restart();
  stage.Write("templates/unjudged", "components: {Belfry: {rounds: [1]}}");
  EXPECT_NO_THROW(LoadTemplate("templates/unjudged"));
  EXPECT_TRUE(Names::Resolves(kBell, "12"));
}

TEST_F(Naming, AnEmptiedTableLeavesEachUseOfItsKindAMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {"components: {Belfry: {bells: [], rounds: [1]}}", ":1: there is no bell 1"},
      {"components:\n  Belfry: {bells: !include tables/none}\n  Belfry#2: {first: 2}", ":3: there is no bell 2"},
      {"components:\n  Songbook: {songs: []}\n  Belfry: {tune: evening}", ":3: there is no tune \"evening\""},
  };
  int count = 0;
  for (const auto& [yaml, complaint] : cases) {
    stage.Restart();
    const std::string path = fmt::format("templates/hushed{}", ++count);
    stage.Write("tables/none", "[]");
    stage.Write(path, yaml);
    ExpectLoadedOrRefused(path, fmt::format("content/{}.yaml{}", path, complaint));
  }

  // Read in one load, the empty table leaves the uses of a later one unresolved too.
  stage.Restart();
  stage.Write("templates/bare", "components: {Belfry: {bells: []}}");
  stage.Write("templates/ringing", "components: {Belfry: {rounds: [2]}}");
  EXPECT_NO_THROW(LoadTemplate("templates/bare"));
  ExpectLoadedOrRefused("templates/ringing", "content/templates/ringing.yaml:1: there is no bell 2");
}

TEST_F(Naming, AnObjectsNameIsUsedWhereItIsWritten) {
  LoadTemplate("templates/ring");
  stage.Write("templates/ringer", "components: {Ringer: }");
  stage.Write("templates/ringers", R"(
children:
  Ringer_3: {base: templates/ringer}
  Ringer_8: {base: templates/ringer}
)");
  ExpectLoadedOrRefused("templates/ringers", "content/templates/ringers.yaml:4: there is no bell 8");
  stage.Write("templates/renamed", "children:\n  Ringer: {base: templates/ringer,\n           name: Ringer_9}");
  ExpectLoadedOrRefused("templates/renamed", "content/templates/renamed.yaml:3: there is no bell 9");
}

TEST_F(Naming, AReadThatFailsTakesItsUsesAlongAndIsRefusedEveryTime) {
  LoadTemplate("templates/ring");
  // What a level loads along the way may be the one that names nothing, and it must not stay behind as good.
  stage.Write("templates/cracked", "components: {Belfry: {first: 12}}");
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT([&] { stage.Play("Tower: {components: {Belfry: {spare: templates/cracked}}}"); },
                testing::ThrowsMessage<ContentError>("content/templates/cracked.yaml:1: there is no bell 12"));
  }

  // The uses of a read that failed for another reason are not blamed on the next.
  stage.Write("templates/torn", "components: {Belfry: {rounds: [14], tune: [x]}}");
  EXPECT_THAT([&] { LoadTemplate("templates/torn"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("expected a single value")));
  stage.Write("templates/whole", "components: {Belfry: {rounds: [2]}}");
  EXPECT_NO_THROW(LoadTemplate("templates/whole"));

  // A pool that loads its folder in play leaves out the one that names nothing, and says where.
  stage.Write("templates/peals/good", "components: {Belfry: {rounds: [1]}}");
  stage.Write("templates/peals/stray", "components: {Belfry: {rounds: [13]}}");
  EXPECT_EQ(LoadTemplates("templates/peals").size(), 1u);
  EXPECT_EQ(stage.log.TakeErrors("content/templates/peals/stray.yaml:1: there is no bell 13"), 1);
}

}  // namespace
}  // namespace fathom
