/*
 * Checks object pooling on two levels: a pool that clones templates, hands the clones out by key
 * and takes them back, and a manager that also tracks and ticks the objects in use. The Pool
 * fixture drives a pool component directly and returns clones through the bridge each of them
 * carries. The ObjectManager fixture starts an app section instead, where an object is created,
 * placed, activated and then registered as in use. Tests that destroy something step the stage
 * before they look at the outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/events/DropEvents.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/pools/ObjectManagerBase.h"
#include "platform/content/Schema.h"
#include "platform/content/Templates.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace fathom {
namespace {

class Pool : public testing::Test {
 protected:
  Pool() {
    stage.Write("templates/pebble", "{active: false, components: {ObjPoolUnitBridge: {}}}");
    stage.Write("templates/bare", "{active: false}");
  }

  bool Init(int batch, int safeCap) {
    return pool.InitSimpleGameObjPool({LoadTemplate("templates/pebble")}, batch, shelf, "test", safeCap);
  }
  Ref<Object> Pop() { return pool.PopCacheGameObjByStrKey("pebble"); }
  static void Return(Ref<Object> clone) { clone->Find<ObjPoolUnitBridge>()->OnReturnSelf2Pool(); }

  Stage stage;
  Ref<Object> shelf = stage.Spawn("components: {SimpleGameObjPool: {}}");
  SimpleGameObjPool& pool = *shelf->Find<SimpleGameObjPool>();
};

TEST_F(Pool, RefillsByTheBatchBeforeItRunsDry) {
  ASSERT_TRUE(Init(12, 4));
  // Nine pops leave 3 of the 12 clones, already below the cap of 4, but the refill waits for the
  // next pop, which finds those 3 and adds another 12.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Pop()->Name(), fmt::format("pebble-{}", i));
  EXPECT_EQ(pool.EnqueTotal(), 12);
  Pop();
  EXPECT_EQ(pool.EnqueTotal(), 24);

  // The total counts clones ever queued, so replacing them takes it from 24 to 29 rather than back
  // to 5, while the numbers in the names start again at 0.
  pool.ClearExistPoolObjectsAndReallocateObjects(std::vector<cPoolObjectParemeters>{{"pebble", 5}});
  EXPECT_EQ(pool.EnqueTotal(), 29);
  EXPECT_EQ(Pop()->Name(), "pebble-0");
}

TEST_F(Pool, ACloneReturnedTwiceGoesToOneUser) {
  // A batch of 1 means that the first pop empties the queue, so the later pops show what the
  // returns put back: one entry for two returns, then a newly made clone.
  Init(1, 1);
  const Ref<Object> clone = Pop();
  clone->SetParent(nullptr);
  clone->SetActive(true);
  Return(clone);
  Return(clone);

  EXPECT_EQ(clone->Parent(), shelf);
  EXPECT_FALSE(clone->IsActiveSelf());
  EXPECT_EQ(Pop(), clone);
  EXPECT_NE(Pop(), clone);

  Return(clone);  // popped and never activated, so it still says that it is in the pool
  EXPECT_EQ(Pop(), clone);
}

TEST_F(Pool, DestroyedClonesAreNotHandedOutAndOneThatOutlivesThePoolIsDestroyed) {
  Init(2, 1);
  // The destroyed clone is still first in line, so the pop has to pass over it and give the second
  // one.
  shelf->FindChild("pebble-0")->Destroy();
  stage.Step();
  const Ref<Object> clone = Pop();
  EXPECT_EQ(clone->Name(), "pebble-1");

  // Detached from the shelf, the clone is not destroyed along with it and comes home to a pool
  // that is gone.
  clone->SetParent(nullptr);
  shelf->Destroy();
  stage.Step();
  Return(clone);
  stage.Step();
  EXPECT_FALSE(clone);
}

TEST_F(Pool, AReturnUndoesEveryTemporaryScale) {
  Init(1, 1);
  const Ref<Object> clone = Pop();
  clone->Find<ObjPoolUnitBridge>()->SetTempScalAddjust(Vec3(2), clone);
  // The second scale replaces the first, giving 3 and not 2 * 3 = 6. The return must restore the
  // size from before the first call, 1, and not the 2 that the second call found.
  clone->Find<ObjPoolUnitBridge>()->SetTempScalAddjust(Vec3(3), clone);
  EXPECT_THAT(clone->LocalScale(), Near(Vec3(3)));
  Return(clone);
  EXPECT_THAT(clone->LocalScale(), Near(Vec3(1)));
}

TEST_F(Pool, ReportsWhatItCannotGive) {
  EXPECT_FALSE(Pop());
  EXPECT_EQ(stage.log.TakeErrors("对象池未初始化"), 1);
  EXPECT_FALSE(Init(0, 1));
  EXPECT_EQ(stage.log.TakeErrors("对象池初始化失败~3"), 1);

  // A template without the bridge does not fail the set-up, but its clones cannot be handed out.
  // The cap of 0 is raised to 2.
  EXPECT_TRUE(pool.InitSimpleGameObjPool({LoadTemplate("templates/bare")}, 1, shelf, "test", 0));
  EXPECT_EQ(pool.SafeCap(), 2);
  EXPECT_FALSE(pool.PopCacheGameObjByStrKey("bare"));
  EXPECT_EQ(stage.log.TakeErrors("ObjPoolUnitBridge 为空~！"), 2);
  EXPECT_FALSE(Pop());
  EXPECT_EQ(stage.log.TakeErrors("未找到特效pebble"), 1);
}

// A batch row that the pool would pass over as it is set up is a mistake where it is written.
TEST(PoolRows, ARowWithoutItsPartsOrNamingWhatThePoolLacksIsRefusedAtItsLine) {
  const struct {
    std::string rows, mistake;
  } cases[] = {
      {"[{iNumAddBy: 2}]", ":1: EffectsManager.kSrcPointedResourceParemeters has a row without its kNameSrc"},
      {"[{kNameSrc: '', iNumAddBy: 2}]",
       ":1: EffectsManager.kSrcPointedResourceParemeters has a row without its kNameSrc"},
      {"[{kNameSrc: pebble}]", ":1: EffectsManager.kSrcPointedResourceParemeters has a row without its iNumAddBy"},
      {"[{kNameSrc: pebble, iNumAddBy: 2}, {kNameSrc: pebble, iNumAddBy: 3}]",
       ":1: EffectsManager.kSrcPointedResourceParemeters has two rows of \"pebble\", the first at "},
      {"[{kNameSrc: pebbles, iNumAddBy: 2}]", ":1: there is no effect \"pebbles\""},
  };
  // Each case gets a stage of its own, so nothing spawned for one bad row can affect the next. The
  // messages are matched as substrings because the text around them, such as the place of the
  // first duplicate, varies.
  for (const auto& [rows, mistake] : cases) {
    Stage stage;
    stage.Write("templates/pebble", "{active: false}");
    EXPECT_THAT(
        [&] {
          stage.Spawn("components: {EffectsManager: {templates: [templates/pebble], kSrcPointedResourceParemeters: " +
                      rows + "}}");
        },
        testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake)))
        << rows;
  }
}

class Dart : public BaseObject {
 public:
  // Opts in to being ticked by the manager, which is what makes ticks a count of the manager's
  // calls.
  Dart() { UsingOnUpdateByManager = true; }
  void OnUpdateCall(float) override { ++ticks; }

  int ticks = 0;
};
class DartManager : public ObjectManagerBase<Dart> {};

FATHOM_REGISTER(Dart);
FATHOM_REGISTER(DartManager);

class ObjectManager : public testing::Test {
 protected:
  // Doubled braces are literal ones for fmt, and pooled fills the single open pair. The cap of 1
  // matters to the reuse test: a returned dart is the next one handed out.
  void Start(bool pooled) {
    stage.Write("templates/dart", "{active: false, components: {Dart: {bAnnounceReturn2PoolEvent: true}}}");
    stage.Play(fmt::format(R"(App: {{tag: AppSection, components: {{DartManager:
        {{bUsePoolObject: {}, iCap: 1, iEverySrcObjCloneSafeCap: 1, templates: [templates/dart]}}}}}})",
                           pooled));
  }

  static auto& Manager() { return *DartManager::kInstance(); }

  // The template is inactive, so the dart is placed before it is switched on, and registered last.
  // Registering succeeds once per use; a second attempt for a dart already in use is refused.
  static Ref<Dart> Throw(Vec3 at = {}) {
    const Ref<Object> dart = Manager().CreateObjectByTemplateName("dart");
    dart->SetPosition(at);
    dart->SetActive(true);
    EXPECT_TRUE(Manager().AddUsingObject(dart->Find<Dart>()));
    return dart->Find<Dart>();
  }

  Stage stage;
};

TEST_F(ObjectManager, AnObjectReusedWithinAFrameIsLiveAgainAndTickedOnce) {
  Start(true);
  int returns = 0;
  EventManager::Register<E_BaseObjectOnReturn2Pool>([&](const E_BaseObjectOnReturn2Pool&) { ++returns; });
  const Ref<Dart> dart = Throw();
  EXPECT_FALSE(Manager().AddUsingObject(dart));

  EXPECT_TRUE(dart->DestroySelf());
  EXPECT_FALSE(dart->DestroySelf());
  EXPECT_EQ(returns, 1);
  // No frame passes between the return and this reuse, so the manager may still hold traces of the
  // first use. They must neither remove the dart again nor make it tick twice in the step below.
  ASSERT_EQ(Throw(), dart);
  stage.Step();
  EXPECT_EQ(dart->ticks, 1);

  Manager().ClearAllUsing();
  stage.Step();
  EXPECT_EQ(dart->ticks, 1);
  EXPECT_FALSE(Manager().FindUsingObjectBySID(dart->MyLocalSID()));
}

TEST_F(ObjectManager, WithoutAPoolObjectsAreFreshCopiesThatAreParkedAndThenDestroyed) {
  Start(false);
  const Ref<Dart> dart = Throw();
  const int sid = dart->MyLocalSID();
  Manager().RemoveUsingObject(sid);

  // Removal runs in stages: at 1.2 s the dart is still active, by 1.5 s it sits at the invalid
  // position but can be found by its id, and by 2.1 s it is destroyed.
  stage.Advance(1.2s);
  EXPECT_TRUE(dart->GetObject().IsActive());
  stage.Advance(0.3s);
  EXPECT_THAT(dart->MyBasePostion(), Near(BaseObject::skInvalidPostion));
  EXPECT_EQ(BaseObject::FindBaseObject(sid), dart.Get());
  stage.Advance(0.6s);
  EXPECT_FALSE(dart);

  EXPECT_FALSE(Manager().CreateObjectByTemplateName("spear"));
  EXPECT_EQ(stage.log.TakeErrors("没有找到名字:spear"), 1);
}

TEST_F(ObjectManager, ABoxExcludesItsEdgesAndIgnoresHeight) {
  Start(true);
  const Ref<Dart> high = Throw({0, 500, 5});
  const Ref<Dart> onEdge = Throw({2, 0, 5});
  Throw({2.5f, 0, 5});

  // The dart 500 up is found because height is not compared, and the one at x = 2.5 is outside a
  // reach of 2. The dart at x = 2 lies on the edge: it counts here and drops out when the last
  // argument is false. A fourth argument of 1 cuts the list to its first entry.
  EXPECT_THAT(Manager().M_FindAllInBoxRangeObject({}, 2, 10), testing::ElementsAre(high, onEdge));
  EXPECT_THAT(Manager().M_FindAllInBoxRangeObject({}, 2, 10, -1, false), testing::ElementsAre(high));
  EXPECT_THAT(Manager().M_FindAllInBoxRangeObject({}, 2, 10, 1), testing::ElementsAre(high));
}

}  // namespace
}  // namespace fathom
