/*
 * Writes small YAML templates, tables and scenes through a Stage, loads them, and checks either
 * the objects that come out or the message, file and line of the ContentError. The components
 * declared first are the material: the YAML is judged by what their Describe functions state about
 * fields and needs. The fixture writes templates/lamp before each Templates test, and other files
 * derive from it through `base`. Tables of cases number their files with a counter, so a case's
 * position decides its file name and the names in the expected messages. Several tests also
 * compare the shelf's child count before and after a failed load, to show that nothing half built
 * stays behind.
 */
#include <gmock/gmock.h>

#include "platform/content/Content.h"
#include "platform/content/Schema.h"
#include "platform/content/Templates.h"
#include "platform/content/TreeBuilder.h"
#include "platform/core/Global.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Tags.h"
#include "support/Stage.h"

namespace fathom {
namespace {

// Runs during static initialisation, before any test, because the lamp template says `tag: Light`
// and a tag that was never added is refused. "Lamp" is deliberately not added: one of the mistakes
// below relies on it being unknown.
[[maybe_unused]] const bool kTagged = Tags::Add({"Light"});

// The values are neither contiguous nor all positive, so reading and printing must go by name and
// not by position. A wrong name is answered with the names in this order: LOW, HIGH, OUT.
FATHOM_ENUM(Flame, LOW, HIGH = 10, OUT = -1);

// A plain record rather than a component, so it isn't registered and exists only inside a
// component's field. Lamp holds it both as a single value and in a list, which covers both ways of
// reading a record.
struct Wick {
  static void Describe(Schema<Wick>& schema) {
    schema.Field("length", &Wick::length);
    schema.Field("flame", &Wick::flame);
    schema.Field("tip", &Wick::tip);
  }

  float length = 1;
  Flame flame = Flame::LOW;
  // Written as a path from the object that carries the component: `Glass/Tip` is a grandchild of
  // the lamp, and `.` is the lamp object itself.
  Ref<Object> tip;
};

struct Lamp : Component {
  static void Describe(Schema<Lamp>& schema) {
    schema.Field("oil", &Lamp::oil);
    schema.Field("tint", &Lamp::tint);
    schema.Field("wick", &Lamp::wick);
    schema.Field("spares", &Lamp::spares);
    schema.Field("next", &Lamp::next);
    schema.Operation("Fill", &Lamp::Fill);
  }

  // Called by its name with the argument as text: after the template's oil of 3, "Fill" with "4"
  // leaves 7.
  void Fill(int amount) { oil += amount; }

  int oil = 0;
  Color tint;
  Wick wick;
  std::vector<Wick> spares;
  // The text may be a path within the tree, where `/` means the root, or the path of a template
  // file. Either way the object found must have a Lamp, or the reference is refused.
  Ref<Lamp> next;
};
FATHOM_REGISTER(Lamp);

// Declares no fields of its own, so content that sets `next` on a StormLamp goes through the
// description inherited from Lamp.
struct StormLamp : Lamp {};
FATHOM_REGISTER(StormLamp);

struct Rack : Component {
  static void Describe(Schema<Rack>& schema) {
    // Both ends belong to the range: 1 and 4096 load, while 0 and 4097 are refused.
    schema.Field("slots", &Rack::slots).Range(1, 4096);
    // The range holds for each number of the pair, and the complaint names the one that is
    // outside: [0, 2] is refused for its 0, and [2, 65] for its 65.
    schema.Field("grid", &Rack::grid).Range(1, 64);
    schema.Field("reach", &Rack::reach).Range(-10, 10);
    // The list starts out empty, so content has to fill it. The complaint tells two cases apart:
    // "is missing" when no file gave the field, and "is empty" when one gave it without a value or
    // items.
    schema.Field("lamps", &Rack::lamps).NotEmpty();
  }

  int slots = 1;
  Vec2Int grid{1, 1};
  float reach = 0;
  std::vector<Wick> lamps;
};
FATHOM_REGISTER(Rack);

/// Finds its parts by fixed names, and by one that content gives.
struct Lantern : Component {
  // States four kinds of need. `hook` must hold the name of a child, whichever content chooses;
  // "Frame" must exist; "Frame/Lamp" must exist and carry a Lamp; and a Rack must be somewhere in
  // the scene. The last can't be judged for a template alone, so a lantern template loads without
  // any Rack.
  static void Describe(Schema<Lantern>& schema) {
    schema.Field("flame", &Lantern::flame).NotEmpty();
    schema.Field("hook", &Lantern::hook).NamesChild();
    schema.NeedsChild("Frame");
    schema.NeedsChild<Lamp>("Frame/Lamp");
    schema.NeedsInScene<Rack>();
  }

  Ref<Lamp> flame;
  std::string hook;
};
FATHOM_REGISTER(Lantern);

/// It finds a lamp beside it and a bulb below it when it is used, so they must be there once it is built.
struct Socket : Component {
  static void Describe(Schema<Socket>& schema) {
    schema.Field("volts", &Socket::volts);
    // The lookups below give a true answer only when the whole tree is there. A socket may get its
    // Lamp from a second base or from the file that derives from it, so asking earlier could
    // refuse content that turns out to be complete. Fields are described above this return, so
    // that they are known at every stage.
    if (!schema.Complete()) return;
    schema.Needs(static_cast<bool>(schema.Self().GetObject().Find<Lamp>()), "a Lamp");
    schema.Needs(static_cast<bool>(schema.Self().GetObject().FindChild("Bulb")), "a child \"Bulb\"");
  }

  int volts = 230;
};
FATHOM_REGISTER(Socket);

// Only a component's fields are checked for being left empty, so a record's can't ask to be.
template <class T>
concept MayNeed = requires(Schema<T>& schema) {
  // T is a template parameter, so a NotEmpty that doesn't compile makes the concept false instead
  // of breaking the build. That lets the assertions below check both that it is allowed and that
  // it is forbidden.
  schema.Field("spares", &T::spares).NotEmpty();
};
static_assert(MayNeed<Lamp>);
// Has the same field, by name and type, as Lamp. Being no Component is therefore what makes the
// concept fail for it.
struct Shelf {
  std::vector<Wick> spares;
};
static_assert(!MayNeed<Shelf>);

/// Loads the template: without a complaint it must load, and with one it must be refused with exactly that message.
void ExpectLoadedOrRefused(const std::string& path, const std::string& complaint) {
  if (complaint.empty()) {
    EXPECT_NO_THROW(LoadTemplate(path)) << path;
  } else {
    EXPECT_THAT([&] { LoadTemplate(path); }, testing::ThrowsMessage<ContentError>(complaint)) << path;
  }
}

// The stage is a member, so each test gets a new one, and the files that one test writes or breaks
// are set up afresh for the next.
class Templates : public testing::Test {
 protected:
  void SetUp() override {
    // References of several kinds are packed into one template: down to a grandchild, to the
    // object itself, to the template's own file, and from the grandchild back up to the root.
    // Tests that derive from it or clone it rely on these, and on the oil of 3, the wick length of
    // 2 and the single spare.
    stage.Write("templates/lamp", R"(
tag: Light
components:
  Lamp: {oil: 3, tint: "#ff000000", wick: {length: 2, tip: Glass/Tip}, spares: [{tip: .}], next: templates/lamp}
children:
  Glass:
    children:
      Tip: {components: {StormLamp: {next: /}}}
  Handle:
)");
  }

  Stage stage;
};

TEST_F(Templates, ADerivedTemplateSaysOnlyWhatDiffers) {
  stage.Write("tables/spares", "[{flame: OUT}, {length: 5}]");
  stage.Write("templates/tall", R"(
base: templates/lamp
components:
  Lamp: {wick: {flame: HIGH}, spares: !include tables/spares}
children:
  Glass/Tip: {position: [0, 2, 0]}
  Handle: remove
)");

  // The derived file merges records but replaces lists. `wick` names only its flame, so the length
  // of 2 stays from the base, while the base's one spare gives way to the two of the included
  // table. The path `Glass/Tip` moves an existing grandchild, and `Handle: remove` leaves one
  // child of two.
  const Ref<Object> tall = LoadTemplate("templates/tall");
  const Lamp& lamp = *tall->Find<Lamp>();

  EXPECT_EQ(tall->Name(), "tall");
  EXPECT_EQ(tall->Tag(), "Light");
  // A template is kept inactive, since it is there to be cloned and not to take part in play.
  EXPECT_FALSE(tall->IsActive());
  EXPECT_EQ(tall->ChildCount(), 1);
  // The digits are read in pairs from the left, so ff fills the first member with 1 and the
  // remaining three pairs give 0.
  EXPECT_EQ(lamp.tint, (Color{1, 0, 0, 0}));
  EXPECT_EQ(lamp.wick.length, 2);
  EXPECT_EQ(fmt::format("{}", lamp.wick.flame), "HIGH");
  // The reference was written in the base, yet it leads to the Tip as the derived file moved it,
  // not to the one in the base.
  EXPECT_EQ(lamp.wick.tip->LocalPosition().y, 2);
  ASSERT_EQ(lamp.spares.size(), 2u);
  EXPECT_EQ(lamp.spares[0].flame, Flame::OUT);
}

TEST_F(Templates, ACloneTakesItsInnerReferencesAlongAndLeavesOuterOnesAlone) {
  // The changes below are made to a clone, so the loaded template itself stays as its file
  // describes it.
  const Ref<Object> first = LoadTemplate("templates/lamp")->Clone();
  const Ref<Lamp> outsider = Object::Create("Outsider")->Add<Lamp>();
  // Replaces the reference to the template file by one to an object outside the tree, which the
  // second clone has to keep unchanged.
  first->Find<Lamp>()->next = outsider;
  EXPECT_TRUE(CallOperation(*first->Find<Lamp>(), "Fill", Node::OfText("4")));

  const Ref<Object> second = first->Clone();
  const Ref<Lamp> lamp = second->Find<Lamp>();

  EXPECT_EQ(second->Name(), "lamp(Clone)(Clone)");
  EXPECT_EQ(lamp->oil, 7);
  // The paths are not read again for a clone: references to objects inside the copied tree must be
  // led over to their counterparts in the copy. If they weren't, these would still point into
  // `first`, and destroying or moving that would affect the second lamp.
  EXPECT_EQ(lamp->wick.tip, second->FindChild("Glass/Tip"));
  EXPECT_EQ(lamp->spares[0].tip, second);
  EXPECT_EQ(second->FindBelow<StormLamp>()->next, lamp);
  EXPECT_EQ(lamp->next, outsider);
}

TEST_F(Templates, AMistakeIsReportedWithItsFileAndLine) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"components: {Lump: }", "there is no component \"Lump\""},
      {"components: {Lamp: {Oil: 1}}", "Lamp has no field \"Oil\""},
      {"components: {Lamp: {wick: {size: 1}}}", "Wick has no field \"size\""},
      {"components: {Lump: !include tables/wick}", "there is no component \"Lump\""},
      {"components: {Lamp: {wik: !include tables/wick}}", "Lamp has no field \"wik\""},
      {"components: {Lamp#3: !include tables/wick}", "there is no Lamp#3 here"},
      {"components: {Lamp: {oil: 1.5}}", "expected a whole number"},
      {"components: {Lamp: {oil: 3000000000}}", "expected a whole number"},
      {"components: {Lamp: {tint: red}}", "expected a colour"},
      {"components: {Lamp: {spares: 3}}", "expected a list"},
      {"components: {Lamp: {wick: {flame: BLUE}}}", "\"BLUE\" is none of LOW, HIGH, OUT"},
      {"components: {Lamp: {next: Nowhere}}", "there is no object \"Nowhere\""},
      {"components: {Lamp: {next: Handle}}", "\"Handle\" has no Lamp"},
      {"components: {Lamp: {next: templates/gone}}", "there is no content/templates/gone.yaml"},
      {"components: {Lamp: {oil: 1, oil: 2}}", "\"oil\" is given twice"},
      {"components: {Lamp: {spares: !include SELF }}", "includes itself"},
      {"children: {Glas/Tip: {}}", "there is no object \"Glas/Tip\""},
      {"children: {Twin: {base: SELF}}", "is its own base"},
      {"position: [1, 2]", "expected a list of 3 numbers"},
      {"layer: Attic", "there is no layer \"Attic\""},
      {"tag: Lamp", "there is no tag \"Lamp\""},
      {"postion: [1, 2, 3]", "an object has no \"postion\""},
      {"tag: ]", ""},
  };
  // A misspelt key is named where it is written, not in the file that its value is included from.
  stage.Write("tables/wick", "# a wick\nlength: 2");
  LoadTemplate("templates/lamp");
  // Counted after the lamp is loaded, so that the broken files find their base already there and
  // can change the count only by what they leave behind themselves.
  const int shelved = Global<SceneGraph>().Shelf().ChildCount();
  int count = 0;
  for (const auto& [line, complaint] : mistakes) {
    const std::string path = fmt::format("templates/broken{}", ++count);
    std::string yaml = fmt::format("base: templates/lamp\n{}", line);
    // SELF stands for the file's own path, which isn't known until the counter has given it a
    // number. It lets a case include itself or use itself as a base.
    if (const size_t self = yaml.find("SELF"); self != yaml.npos) yaml.replace(self, 4, path);
    stage.Write(path, yaml);

    const auto report =
        testing::AllOf(testing::StartsWith("content/" + path + ".yaml:2: "), testing::HasSubstr(complaint));
    // Tried twice, because a failed load must not be remembered as a good one: the second attempt
    // has to fail with the same report.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT([&] { LoadTemplate(path); }, testing::ThrowsMessage<ContentError>(report)) << line;
    }
    EXPECT_EQ(Global<SceneGraph>().Shelf().ChildCount(), shelved) << line << " left part of itself behind";
  }
}

TEST_F(Templates, ANumberOutsideItsRangeIsReportedWhereItIsWritten) {
  stage.Write("templates/rack", "components:\n  Rack: {slots: 8, lamps: [{}]}");
  stage.Write("templates/bad_rack", "components:\n  Rack: {lamps: [{}],\n         slots: 0}");
  // 2147483647 still fits an int, so it is read as a number and refused by the range, whereas 2.5
  // fails before any range is looked at. The float is printed back from its value and not from the
  // text, which is why -1e30 appears as -1e+30.
  const std::pair<std::string, std::string> cases[] = {
      {"slots: 1", ""},
      {"slots: 4096", ""},
      {"grid: [1, 64]", ""},
      {"reach: -10", ""},
      {"reach: 9.99", ""},
      {"slots: 0", "Rack.slots is 0, outside 1 to 4096"},
      {"slots: 4097", "Rack.slots is 4097, outside 1 to 4096"},
      {"slots: -4", "Rack.slots is -4, outside 1 to 4096"},
      {"slots: 2147483647", "Rack.slots is 2147483647, outside 1 to 4096"},
      {"slots: 2.5", "expected a whole number, not \"2.5\""},
      {"grid: [0, 2]", "Rack.grid is 0, outside 1 to 64"},
      {"grid: [2, 65]", "Rack.grid is 65, outside 1 to 64"},
      {"reach: 10.5", "Rack.reach is 10.5, outside -10 to 10"},
      {"reach: -1e30", "Rack.reach is -1e+30, outside -10 to 10"},
  };
  int count = 0;
  for (const auto& [fields, complaint] : cases) {
    const std::string path = fmt::format("templates/rack{}", ++count);
    stage.Write(path, fmt::format("base: templates/rack\ncomponents:\n  Rack: {{{}}}", fields));
    ExpectLoadedOrRefused(path, complaint.empty() ? "" : fmt::format("content/{}.yaml:3: {}", path, complaint));
  }
  // rack4 is the fourth case, `reach: -10`. A new case placed before it would shift the number.
  EXPECT_EQ(LoadTemplate("templates/rack4")->Find<Rack>()->reach, -10);

  // A base's mistake is its own, even where what starts from it says otherwise.
  stage.Write("templates/mended_rack", "base: templates/bad_rack\ncomponents:\n  Rack: {slots: 2}");
  EXPECT_THAT(
      [&] { LoadTemplate("templates/mended_rack"); },
      testing::ThrowsMessage<ContentError>("content/templates/bad_rack.yaml:3: Rack.slots is 0, outside 1 to 4096"));
}

TEST_F(Templates, AFieldThatCantBeLeftEmptyIsBlamedOnWhatLeftItSo) {
  stage.Write("tables/no_lamps", "");
  stage.Write("tables/rack", "slots: 2\nlamps: [{}]\n");
  stage.Write("tables/bare", "");
  // The blame follows the text. An empty list is reported at the included file that holds nothing,
  // and a list that was never given at the file that describes the Rack, which is the included one
  // if the whole component comes from there.
  const std::pair<std::string, std::string> cases[] = {
      {"Rack: !include tables/rack", ""},
      {"Rack: {lamps: !include tables/no_lamps}", "content/tables/no_lamps.yaml:1: Rack.lamps is empty"},
      {"Rack: {slots: 2}", "content/templates/holder3.yaml:1: Rack.lamps is missing"},
      {"Rack: !include tables/bare", "content/tables/bare.yaml:1: Rack.lamps is missing"},
  };
  int count = 0;
  for (const auto& [component, complaint] : cases) {
    const std::string path = fmt::format("templates/holder{}", ++count);
    stage.Write(path, fmt::format("components: {{{}}}", component));
    ExpectLoadedOrRefused(path, complaint);
  }

  // What a base gave is enough, and an emptied list is blamed on the file that emptied it.
  stage.Write("templates/full", "base: templates/holder1\ncomponents: {Rack: {slots: 3}}");
  // The derived file names only `slots`, so the one lamp found here comes from holder1, and the
  // need is met without repeating it.
  EXPECT_EQ(LoadTemplate("templates/full")->Find<Rack>()->lamps.size(), 1u);
  stage.Write("templates/emptied", "base: templates/holder1\ncomponents:\n  Rack: {lamps: []}");
  EXPECT_THAT([&] { LoadTemplate("templates/emptied"); },
              testing::ThrowsMessage<ContentError>("content/templates/emptied.yaml:3: Rack.lamps is empty"));
  // Whether the file ends or starts its one document without a value, it has none.
  count = 0;
  for (const char* blank : {"# nothing yet\n", "---\n", "...\n", "# nothing\n... # yet\n", "--- ~\n...\n"}) {
    const std::string path = fmt::format("templates/blank{}", ++count);
    stage.Write(path, blank);
    ExpectLoadedOrRefused(path, fmt::format("content/{}.yaml:1: the file is empty", path));
  }
}

TEST_F(Templates, AMeshIsDrawnWithAMaterialAndSoNeedsOne) {
  const std::pair<std::string, std::string> cases[] = {
      {"MeshRenderer: {mesh: models/props/coin, materials: [materials/prop]}", ""},
      {"MeshRenderer: {materials: []}", ""},  // the mesh comes later
      {"MeshRenderer: {mesh: models/props/coin}", "content/templates/model3.yaml:1: MeshRenderer.materials is missing"},
  };
  int count = 0;
  for (const auto& [component, complaint] : cases) {
    const std::string path = fmt::format("templates/model{}", ++count);
    stage.Write(path, fmt::format("components: {{{}}}", component));
    ExpectLoadedOrRefused(path, complaint);
  }
  // The need depends on what the finished component holds: the mesh comes from model1, so emptying
  // the materials here is a mistake, although the same empty list was fine without a mesh.
  stage.Write("templates/emptied_model", "base: templates/model1\ncomponents:\n  MeshRenderer: {materials: []}");
  ExpectLoadedOrRefused("templates/emptied_model",
                        "content/templates/emptied_model.yaml:3: MeshRenderer.materials is empty");
}

TEST_F(Templates, APartThatTheCodeCantDoWithoutIsNamedWhereItsComponentIsDescribed) {
  stage.Write("templates/lantern", R"(components:
  Lantern: {flame: Wick, hook: Wick}
children:
  Wick: {components: {Lamp: {}}}
  Frame:
    children: {Lamp: {components: {Lamp: {}}}}
)");
  // A missing part is blamed on the last file that describes the component, here the base.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"components:\n  Lantern: {flame: }", "lantern2.yaml:3: Lantern.flame is empty"},
      {"components:\n  Lantern: {hook: Frme}",
       "lantern3.yaml:3: Lantern.hook names \"Frme\", and lantern3 has no such child"},
      {"children:\n  Frame: remove", "lantern.yaml:2: Lantern needs an object \"Frame\" below lantern4"},
      {"children:\n  Frame/Lamp: {components: {Lamp: remove}}",
       "lantern.yaml:2: Lantern needs a Lamp on \"Frame/Lamp\""},
  };
  int count = 0;
  for (const auto& [change, complaint] : cases) {
    const std::string path = fmt::format("templates/lantern{}", ++count);
    stage.Write(path, "base: templates/lantern\n" + change);
    ExpectLoadedOrRefused(path, complaint.empty() ? "" : "content/templates/" + complaint);
  }
  // What it needs from its scene is looked for once the whole scene is read, and a template may be a piece of one.
  stage.Write("scenes/dark", "# no rack\nchildren:\n  Lantern: {base: templates/lantern}");
  // The rack template that this scene starts from is written just below. The order doesn't matter,
  // as nothing is read before the scene is built.
  stage.Write("scenes/lit", "children:\n  Lantern: {base: templates/lantern}\n  Rack: {base: templates/rack}");
  stage.Write("templates/rack", "components: {Rack: {lamps: [{}]}}");
  for (const auto& [scene, complaint] :
       {std::pair{"scenes/dark", "content/scenes/dark.yaml:2: Lantern needs a Rack in the scene, and there is none"},
        std::pair{"scenes/lit", ""}}) {
    // Builds the scene directly instead of asking for it with Scene::Load, which would put the
    // work off until the next step. The mistake is thrown here, and no scene is entered.
    const auto build = [scene] { TreeBuilder(scene, TreeBuilder::Built::kScene).ReadFields(); };
    // The complaint is a C string in this table, so this looks at its first character: an empty
    // text means that the scene must load.
    if (*complaint) {
      EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(complaint));
    } else {
      EXPECT_NO_THROW(build());
    }
  }

  // A field that is never given is missing where the component is first described.
  stage.Write("templates/bare_lantern",
              "components: {Lantern: {hook: Wick}}\n"
              "children: {Wick: {}, Frame: {children: {Lamp: {components: {Lamp: {}}}}}}");
  ExpectLoadedOrRefused("templates/bare_lantern", "content/templates/bare_lantern.yaml:1: Lantern.flame is missing");
}

TEST_F(Templates, ABrokenOneTakesThoseThatItLoadedWithIt) {
  LoadTemplate("templates/lamp");
  const int shelved = Global<SceneGraph>().Shelf().ChildCount();
  stage.Write("templates/spare", "base: templates/lamp");
  stage.Write("templates/broken",
              "base: templates/lamp\n"
              "components: {Lamp: {next: templates/spare}}\n"
              "children: {Twin: {components: {Lamp: {next: Nowhere}}}}");

  // The reference to templates/spare is good and gets it loaded on the way, before `Nowhere`
  // fails. If spare stayed behind, the shelf would hold one child more than before.
  EXPECT_THROW(LoadTemplate("templates/broken"), ContentError);
  EXPECT_EQ(Global<SceneGraph>().Shelf().ChildCount(), shelved);
  EXPECT_TRUE(LoadTemplate("templates/spare"));  // and it can be loaded again on its own
}

TEST_F(Templates, AFolderLeavesOutOnlyItsBrokenOne) {
  stage.Write("templates/shelf/a", "base: templates/lamp");
  stage.Write("templates/shelf/b", "base: templates/lamp\ncomponents: {Lump: }");
  stage.Write("templates/shelf/c", "base: templates/lamp");

  const std::vector<Ref<Object>> loaded = LoadTemplates("templates/shelf");

  ASSERT_EQ(loaded.size(), 2u);
  // The result has no gap for the one left out, so c moves up to index 1.
  EXPECT_EQ(loaded[1]->Name(), "c");
  EXPECT_EQ(stage.log.TakeErrors("content/templates/shelf/b.yaml:2: there is no component \"Lump\""), 1);
}

TEST_F(Templates, WhatAComponentLeansOnIsNeededOnceItsTreeIsRead) {
  // Has a Bulb but no Lamp, so it isn't complete by itself. It still serves as a base, because the
  // need is judged for the finished tree and not for each file on the way.
  stage.Write("templates/socket", "components: {Socket: {}}\nchildren: {Bulb: {}}");
  const struct {
    const char* text;
    const char* complaint;
  } cases[] = {
      // What it leans on may come from a base, from the file itself, or from a child's description.
      {"base: templates/lamp\ncomponents: {Socket: {}}\nchildren: {Bulb: {}}", ""},
      {"base: [templates/socket, templates/lamp]", ""},
      {"base: templates/socket\ncomponents: {Lamp: {}}", ""},
      // It is blamed on the last file that describes the component: the one that starts from the others.
      {"base: templates/socket\ncomponents:\n  Socket: {volts: 110}",
       "content/templates/leaning4.yaml:3: Socket needs a Lamp"},
      {"base: templates/socket\ncomponents: {Lamp: {}}\nchildren: {Bulb: remove}",
       "content/templates/socket.yaml:1: Socket needs a child \"Bulb\""},
  };
  int count = 0;
  for (const auto& [text, complaint] : cases) {
    const std::string path = fmt::format("templates/leaning{}", ++count);
    // The number in the path is part of the fourth complaint: "leaning4" has to stay the fourth
    // case.
    stage.Write(path, text);
    ExpectLoadedOrRefused(path, complaint);
  }
}

TEST_F(Templates, AFolderSaysAMistakeThatItsTemplatesShareOnce) {
  stage.Write("templates/cracked", "base: templates/lamp\ncomponents: {Lump: }");
  stage.Write("templates/shelf/a", "base: templates/cracked");
  stage.Write("templates/shelf/b", "base: templates/cracked");
  stage.Write("templates/shelf/c", "base: templates/lamp");

  // Both a and b fail through the same line of their base, but the log must hold that line once.
  EXPECT_EQ(LoadTemplates("templates/shelf").size(), 1u);
  EXPECT_EQ(stage.log.TakeErrors("content/templates/cracked.yaml:2: there is no component \"Lump\""), 1);

  // A folder that gives nothing is no use to what loads it: the mistake is thrown, and said no more.
  stage.Write("templates/rack/a", "base: templates/cracked");
  stage.Write("templates/rack/b", "base: templates/cracked");
  EXPECT_THAT([&] { LoadTemplates("templates/rack"); },
              testing::ThrowsMessage<ContentError>("content/templates/cracked.yaml:2: there is no component \"Lump\""));
  EXPECT_EQ(stage.log.TakeErrors("Lump"), 0);
}

/// A file whose value is larger than it looks, or that holds more than one, is refused where it goes wrong.
TEST_F(Templates, AFileIsReadWhollyAndWithinBounds) {
  // Six rows of ten aliases stand for a million values.
  std::string bomb = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
  for (char row = 'b'; row <= 'g'; ++row) {
    const char last = static_cast<char>(row - 1);
    bomb += fmt::format("{0}: &{0} [*{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}]\n", row, last);
  }
  std::string includes = "- !include tables/big\n";
  for (int i = 0; i < 6; ++i) includes += includes;  // 64 copies of 5,000 values
  std::string big = "-";
  for (int i = 0; i < 5000; ++i) big += " x,";
  std::string list;  // 1.2 MB
  for (int i = 0; i < 300'000; ++i) list += "- x\n";
  std::string huge;  // 50 MiB
  for (int i = 0; i < 13'107'200; ++i) huge += "- x\n";
  std::string map = "{";
  // Left open on purpose. One test closes it with a second k0, which has to be found among 100,000
  // keys, and another with a new key, which has to load.
  for (int i = 0; i < 100'000; ++i) map += fmt::format("k{}: x, ", i);
  // Nine aliases of a 2 MiB text.
  const std::string text =
      fmt::format("a: &a \"{}\"\nb: [*a, *a, *a, *a, *a, *a, *a, *a, *a]\n", std::string(2 << 20, 'x'));
  // A hundred anchors, each around the next, hold 3,000 values each but are read once.
  std::string anchors;
  // No alias repeats anything here. Each of the hundred anchors holds the same 3,000 values, so
  // together they hold 300,000, over the limit, though the text has only 3,000.
  for (int i = 0; i < 100; ++i) anchors += fmt::format("&a{} [", i);
  for (int i = 0; i < 3000; ++i) anchors += "x, ";
  anchors += std::string(100, ']');
  std::string deep = std::string(150, '[') + std::string(150, ']');
  const std::string nested = std::string(60, '[') + "x" + std::string(60, ']');
  const std::string deeper = fmt::format("a: &a {}\nb: {}*a{}\n", nested, std::string(50, '['), std::string(50, ']'));

  // Each complaint starts with the file and line that it must name. The text case is just over 2
  // MiB on disk, below the limit for a file, but its nine aliases stand for 18 MiB, above the 16
  // allowed.
  const std::tuple<const char*, std::string, const char*> files[] = {
      {"bomb", bomb, "bomb.yaml:6: it stands for more than 250000 values"},
      {"includes", includes, "includes.yaml:50: it stands for more than 250000 values"},
      {"list", list, "list.yaml:250000: it stands for more than 250000 values"},
      {"huge", huge, "huge.yaml:1: it is larger than 4 MiB"},
      {"twice", map + "k0: y}", "twice.yaml:1: \"k0\" is given twice"},
      {"text", text, "text.yaml:2: it stands for more than 16 MiB of text"},
      {"anchors", anchors, "anchors.yaml:1: its anchors hold more than 250000 values"},
      {"deep", deep, "deep.yaml:1: nested too deeply"},
      {"deeper", deeper, "deeper.yaml:2: nested too deeply"},
      {"self", "a: &x [1, *x]", "self.yaml:1: *x stands inside the value it names"},
      {"stray", "- {iSID: 1, kDstString: one}\nextra: 1\n", "stray.yaml:2: this stands outside the value above"},
      {"second", "a: 1\n---\nb: 2\n", "second.yaml:3: this stands outside the value above"},
      {"extra", "[SaveLoadData], extra", "extra.yaml:1: this stands outside the value above"},
      {"comma", ",", "comma.yaml:1: "},
      {"tag", "a: !!str 1", "tag.yaml:1: unknown tag tag:yaml.org,2002:str"},
      {"keytag", "a: 1\n!!str k: v", "keytag.yaml:2: unknown tag tag:yaml.org,2002:str"},
  };
  // Drops the dash that `big` began with and adds a last x after the final comma, which makes
  // 5,001 values in brackets.
  stage.Write("tables/big", "[" + big.substr(1) + " x]");
  for (const auto& [name, yaml, complaint] : files) {
    stage.Write(fmt::format("tables/{}", name), yaml);
    stage.Write(fmt::format("tables/holds_{}", name), fmt::format("rows: !include tables/{}", name));
    // Reads the file through another that includes it, and the complaint must still name the
    // included file rather than the one that was asked for.
    EXPECT_THAT([&] { Content::Document(fmt::format("tables/holds_{}", name)); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith(fmt::format("content/tables/{}", complaint))))
        << name;
  }
  // Shows the other side of the limits: a long list and a map of 100,001 keys are still read
  // whole.
  EXPECT_EQ(Content::Document("tables/big").Items().size(), 5001);
  stage.Write("tables/map", map + "end: y}");
  EXPECT_EQ(Content::Document("tables/map").Entries().size(), 100'001);
}

TEST_F(Templates, TextIsKeptAsWrittenAndAKeyWithNothingAfterItIsNull) {
  stage.Write("tables/values",
              "\xEF\xBB\xBF"
              "plain: a b\r\n"
              "quoted: \"x:}\"\n"
              "single: 'it''s {a:} # kept'\n"
              "nulls: [~, null, '~', '']\n"
              "empty:\n"
              "bare: {Probe: , Lamp: {List: [a: , b]}}  # {c:}\n"
              "block: |\n"
              "  {Probe:}\n"
              "\n"
              "  two\n"
              "folded: >-\n"
              "  one\n"
              "  two\n"
              "after: {Probe: }\n"
              "prose: see {x:} and rock 'n roll\n");
  const Node& values = Content::Document("tables/values");

  // The file starts with a byte order mark and this line ends in CR LF. Neither may end up in the
  // key or in the text.
  EXPECT_EQ(values.At("plain").Text(), "a b");
  EXPECT_EQ(values.At("quoted").Text(), "x:}");
  EXPECT_EQ(values.At("single").Text(), "it's {a:} # kept");
  const std::vector<Node>& nulls = values.At("nulls").Items();
  ASSERT_EQ(nulls.size(), 4u);
  EXPECT_TRUE(nulls[0].IsNull() && nulls[1].IsNull());
  // Quotes make the difference: a bare ~ is null, while '~' and '' are text, the latter of length
  // zero.
  EXPECT_EQ(nulls[2].Text(), "~");
  EXPECT_EQ(nulls[3].Text(), "");
  EXPECT_TRUE(values.At("empty").IsNull());
  EXPECT_TRUE(values.At("bare").At("Probe").IsNull());
  const std::vector<Node>& list = values.At("bare").At("Lamp").At("List").Items();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0].At("a").IsNull());
  EXPECT_EQ(list[1].Text(), "b");
  // In a block, braces and the blank line are plain text, and the line breaks stay. The folded
  // block below joins its lines with a space and, because of its dash, drops the last break.
  EXPECT_EQ(values.At("block").Text(), "{Probe:}\n\ntwo\n");
  EXPECT_EQ(values.At("folded").Text(), "one two");
  EXPECT_EQ(values.At("prose").Text(), "see {x:} and rock 'n roll");
  EXPECT_THAT([&] { values.At("after").At("Probe").Text(); },
              testing::ThrowsMessage<ContentError>(testing::StartsWith("content/tables/values.yaml:14: ")));
}

/// A slip of the keyboard is named with its file and line, whatever else the line says.
TEST_F(Templates, AMistypedFileIsNamedWithItsLine) {
  using namespace std::string_literals;
  // A bracket left open is named where it opened, however far the text runs on from there.
  const std::string leftOpen = "end of map flow not found";
  const std::string listLeftOpen = "end of sequence flow not found";
  const std::tuple<std::string, std::string, std::string> mistakes[] = {
      {"a: 1\n\tb: 2\n", "2", ""},                       // a tab
      {"a: 1\nb: 'unclosed\nc: 3\n", "4", ""},           // a quote that runs to the end
      {"a: [1, 2]]\n", "1", ""},                         // a stray bracket
      {"a: 1\nb: {c: 1\n", "2", leftOpen},               // a map left open
      {"a: [1, 2\nb: 3\n", "1", listLeftOpen},           // a list left open
      {"x: {a: 1]\n", "1", leftOpen},                    // closed with the wrong bracket
      {"rows:\n  - {model: a, room: 6", "2", leftOpen},  // a file cut short
      {"a: {b: [1,\n", "1", listLeftOpen},               // ... inside a list inside a map
      {"a: [1, , 2]\n", "1", ""},                        // an empty item, which is no bracket's fault
      {"a: 1\nb: x\0y\n"s, "2", ""},                     // a NUL byte
      {"a: 1\n\nb: \xC3\x28\n", "3", ""},                // broken UTF-8
      {"a: 1\nb\n", "3", ""},                            // a key without its colon
      {"a:\n  b: 1\n c: 2\n", "3", ""},                  // a key out of line
      {"a: *b\n", "1", ""},                              // an alias of nothing
      {"a: 1\nb: {Probe:}\n", "2", ""},                  // a key glued to the bracket after it
  };
  int count = 0;
  for (const auto& [yaml, line, says] : mistakes) {
    const std::string name = fmt::format("tables/typo{}", ++count);
    stage.Write(name, yaml);
    EXPECT_THAT([&] { Content::Document(name); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(
                                                      fmt::format("content/{}.yaml:{}: {}", name, line, says))))
        << yaml;
  }
}

TEST_F(Templates, ASceneWithAMistakeStopsTheGameUnlessAnotherTakesItsPlace) {
  stage.Play("Old:");
  stage.Write("scenes/rootless", "components: {Lamp: }");
  stage.Write("scenes/refuge", "children: {Refuge: }");
  const int shelved = Global<SceneGraph>().Shelf().ChildCount();
  const std::string mistake = "content/scenes/rootless.yaml:1: a scene has only children";

  // Only asks for the scene. It is built during the next step, so that is where the mistake comes
  // out, with the old scene still in place.
  Scene::Load("rootless");
  EXPECT_THAT([&] { stage.Step(); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(mistake)));
  EXPECT_TRUE(Scene::Find("Old"));
  EXPECT_EQ(Global<SceneGraph>().Shelf().ChildCount(), shelved);

  // With a handler that asks for another scene, the same mistake is logged instead of thrown. The
  // first step fails and keeps Old; the request made in the handler is carried out in the second
  // step, which brings Refuge and ends Old.
  Scene::Failed().Connect(Owner::TheEngine(), [](const SceneInfo&) { Scene::Load("refuge"); });
  Scene::Load("rootless");
  stage.Step();
  EXPECT_EQ(stage.log.TakeErrors(mistake), 1);
  EXPECT_TRUE(Scene::Find("Old"));
  stage.Step();
  EXPECT_TRUE(Scene::Find("Refuge"));
  EXPECT_FALSE(Scene::Find("Old"));
}

// Refuses a scene with a root of that name, as the game refuses a start scene that lacks a service.
[[maybe_unused]] const bool kRefusesForbidden = Scene::AddCheck([](const SceneInfo&, const Object& built) {
  // The check is added at static initialisation and isn't removed here, so it also sees the scenes
  // of other tests. It lets them pass as long as none has a root named Forbidden.
  if (built.FindChild("Forbidden")) throw ContentError("a forbidden root");
});

TEST_F(Templates, ASceneThatACheckRefusesIsNeverEntered) {
  stage.Play("Old:");
  stage.Write("scenes/forbidding", "children: {Forbidden: {components: {Lamp: }}}");
  const int shelved = Global<SceneGraph>().Shelf().ChildCount();

  Scene::Load("forbidding");
  // The check is handed the scene already built, so refusing it means clearing it away again: Old
  // stays, and the shelf must be back at its earlier count. The message is the check's own,
  // without a file or line.
  EXPECT_THAT([&] { stage.Step(); }, testing::ThrowsMessage<ContentError>("a forbidden root"));
  EXPECT_TRUE(Scene::Find("Old"));
  EXPECT_EQ(Global<SceneGraph>().Shelf().ChildCount(), shelved);
}

TEST(SharedContent, WhatEveryScreenLeansOnIsLoadedWithTheFirstScene) {
  const std::tuple<std::string, std::string, std::string> mistakes[] = {
      {"materials/text", "properties: {}", "content/materials/text.yaml:1: \"shader\" is missing"},
      {"materials/text", "shader:", "content/materials/text.yaml:1: a material needs a shader"},
      {"materials/sprite", "shader: shaders/gone",
       "content/materials/sprite.yaml:1: there is no content/shaders/gone.glsl"},
      {"art/borders", "art/ui/panel: [96, 96, 96]", "content/art/borders.yaml:1: expected a list of 4 numbers"},
  };
  for (const auto& [file, yaml, said] : mistakes) {
    // A new stage for each case, so that the broken file of one doesn't spoil the next. The scene
    // played names none of these files; the mistake shows up because they are loaded along with
    // it.
    Stage stage;
    stage.Write(file, yaml);
    EXPECT_THAT([&] { stage.Play("Panel:"); }, testing::ThrowsMessage<ContentError>(said)) << file;
  }
}

}  // namespace
}  // namespace fathom
