/*
 * Checks how buffs start, pulse, end and are removed, first on a host that writes its calls into a
 * string and then on a fish. The table rows come from the fixture's scene, and requests reach a
 * host through its own methods, the manager or events. Stage time drives the ticks, except where a
 * test calls OnUpdateSelf itself.
 */
#include <gmock/gmock.h>

#include "app/events/BuffEvents.h"
#include "combat/buffs/BuffManageFishGame.h"
#include "platform/content/Node.h"
#include "support/DummyFish.h"

namespace fathom {
namespace {

constexpr int kStun = 1, kReach = 2, kPulse = 3;

/// Writes down the calls of its buffs: ( for a start, . for a pulse and ) for an end.
class Recorder final : public BuffGBMonoHosterBase {
 public:
  std::string calls;
  // Runs inside the end call, so a test can change the buff list while it is being ticked.
  std::function<void()> afterEnd = [] {};

 private:
  bool OnInvokeMyFunction(const BuffUnitBase&, E_CALL_TYPE call) override {
    // Relies on the call types being numbered 0, 1 and 2 in the order start, pulse, end.
    calls += "(.)"[static_cast<int>(call)];
    if (call == E_CALL_TYPE::E_CALL_TYPE_END) afterEnd();
    return true;
  }
};

class Buffs : public testing::Test {
 protected:
  Buffs() {
    stage.Play(R"(
      Buffs:
        components:
          BuffManageFishGame:
            kAllDizzyBuffIni: [{BuffIniID: 1, fLifeLen: 1}]
            kAllChangeAttackRangeBuffIni: [{BuffIniID: 2, fLifeLen: 1, fValue: 0.25}]
            kAllColdIceBuffIni: [{BuffIniID: 3, fLifeLen: 2, fInterval: 0.51}])");
    buffs = BuffManageFishGame::kInstance();
    recorder = Object::Create("Recorder")->Add<Recorder>();
  }

  Stage stage;
  Ref<BuffManageFishGame> buffs;
  Ref<Recorder> recorder;
};

TEST_F(Buffs, AUnitCallsItsHostAsItsRowSays) {
  // A duration of -1 takes the row's own life. Buff 3 then lives 2 s and pulses at 0.51, 1.02 and
  // 1.53 s, while a life of 0.5 s ends before its first pulse. A stun of 0 s starts but gets no
  // end call.
  const struct {
    int id;
    float duration;
    const char* calls;
  } cases[] = {{kStun, -1, "()"}, {kStun, 10, "("}, {kStun, 0, "("}, {kPulse, -1, "..."}, {kPulse, 0.5f, ""}};
  for (const auto& [id, duration, calls] : cases) {
    recorder->ClearAllBuff();
    recorder->calls.clear();
    EventManager::Call(E_AddSingleBuff{recorder->SID(), id, duration});
    stage.Advance(3s);
    EXPECT_EQ(recorder->calls, calls) << id << " for " << duration;
    EXPECT_EQ(recorder->HasValidBuff(id), duration > 3);
  }
}

TEST_F(Buffs, ALifeThatCountsDownToExactlyZeroEnds) {
  // 0.5 and 0.25 are exact in binary, so two ticks bring the life to exactly 0 without a rounding
  // remainder.
  recorder->AddSingleBuff(kStun, 0.5f);
  recorder->OnUpdateSelf(0.25f);
  recorder->OnUpdateSelf(0.25f);
  EXPECT_EQ(recorder->calls, "()");
  EXPECT_EQ(recorder->HasValidBuff(kStun), 1) << "until the next tick";
  EXPECT_FALSE(recorder->HasValidBuffType(BUFF_TYPE_FISH_GAME_cBuffUnitDizzy));
}

TEST_F(Buffs, AnEffectMayChangeTheBuffsInMidTick) {
  recorder->AddSingleBuff(kStun, 0.1f);
  recorder->AddSingleBuff(kReach, 5);
  recorder->afterEnd = [&] {
    // Removing the reach buff ends it and so runs this hook again. The pulse buff is added first,
    // so that the nested run finds it and returns.
    if (buffs->HasValidBuff(recorder, kPulse) > 0) return;
    recorder->AddSingleBuff(kPulse, 5);
    buffs->RemoveBuff(recorder, kReach);
  };
  stage.Advance(0.8s);
  // Two starts, the stun's end, the reach's end from within it, and one pulse of the newcomer at
  // about 0.61 s.
  EXPECT_EQ(recorder->calls, "(()).");
  EXPECT_EQ(recorder->CurrentBuffCount, 1);
}

TEST_F(Buffs, MistakesInTheTableAndInRequestsAreReported) {
  EXPECT_FALSE(buffs->AddBuff(recorder, 77, -1));
  EXPECT_EQ(stage.log.TakeErrors("InitBuff :77") + stage.log.TakeErrors("error:77  Recorder"), 2);

  stage.Play(R"(Buffs: {components: {BuffManageFishGame: {kAllDizzyBuffIni: [null, {BuffIniID: 4}]}}})");
  EXPECT_EQ(stage.log.TakeErrors("11@!~! 0"), 1);
  // An id that two rows give, of one list or of two, is refused where it is given the second time.
  EXPECT_THAT(
      [&] {
        // The third Play of this test, counting the fixture's own, and the expected text names
        // inline3.yaml.
        stage.Play(R"(Buffs: {components: {BuffManageFishGame: {
      kAllReplyUHealBuffIni: [{BuffIniID: 5}],
      kAllDizzyBuffIni: [{BuffIniID: 5}]}}})");
      },
      testing::ThrowsMessage<ContentError>(testing::EndsWith(":3: buff 5 is given twice, first at "
                                                             "content/roots/inline3.yaml:2")));
}

class EnemyBuffs : public Buffs {
 protected:
  DummyFish fish{stage, {0, 0}, 100};
  Ref<BuffMonoFishEnemyRole> host = fish.root->Add<BuffMonoFishEnemyRole>();
};

// The stuns overlap: at 1.5 s the first is over and the second still holds the fish, and at 2.5 s
// both are gone.
TEST_F(EnemyBuffs, DizzinessLastsUntilTheLastStunIsOver) {
  EventManager::Call(E_AddForGroupSingleBuff{{host->SID()}, kStun, 1});
  EventManager::Call(E_AddForGroupSingleBuff{{host->SID()}, kStun, 2});
  stage.Advance(1.5s);
  EXPECT_TRUE(fish->InDizzy());
  stage.Advance(1s);
  EXPECT_FALSE(fish->InDizzy());
}

TEST_F(EnemyBuffs, RemovingItsStunsWakesAFish) {
  host->AddSingleBuff(kStun, 9);
  host->AddSingleBuff(kStun, 9);
  EXPECT_EQ(buffs->RemoveBuff(host->SID(), kStun), 2);
  EXPECT_FALSE(fish->InDizzy());
}

TEST_F(EnemyBuffs, AFishFromThePoolHasNoBuffsAndItsOwnReach) {
  host->AddSingleBuff(kReach, 9);
  host->AddSingleBuff(kStun, 9);
  EXPECT_EQ(fish.Agent()->AttackRangePerBy, 0.25f);

  // Switching the root off and on stands for a trip through the pool, which has to undo the
  // changed reach as well as drop the buffs.
  fish.root->SetActive(false);
  fish.root->SetActive(true);

  EXPECT_EQ(fish.Agent()->AttackRangePerBy, 0);
  EXPECT_EQ(host->HasValidBuff(kReach) + host->HasValidBuff(kStun), 0);
  EXPECT_FALSE(fish->InDizzy());
}

}  // namespace
}  // namespace fathom
