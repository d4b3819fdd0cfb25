/*
 * Pins down how SaveWriter treats copies that arrive during a slow write, using latches in place
 * of sleeps.
 */
#include "app/save/SaveWriter.h"

#include <gtest/gtest.h>

#include <latch>

#include "app/save/cGameSaveData.h"

namespace fathom {
namespace {

/// A writer that is held in the middle of writing save number 1.
class BusySaveWriter : public testing::Test {
 protected:
  // Returns once write 1 is under way, so copies handed off later are sure to wait.
  void SetUp() override {
    HandOff(1);
    began.wait();
  }

  void HandOff(int number) {
    auto copy = std::make_shared<cGameSaveData>();
    copy->iLoadTimes = number;
    writer.HandOff(copy);
  }

  void Write(const cGameSaveData& copy) {
    // Counted down for the first write only, as a latch must not go below zero.
    if (written.empty()) began.count_down();
    mayGoOn.wait();
    written.push_back(copy.iLoadTimes);
  }

  std::latch began{1}, mayGoOn{1};
  std::vector<int> written;
  // Declared last, so it is destroyed before the latches and the list that its callback uses.
  SaveWriter writer{[this](cGameSaveData& copy) { Write(copy); }};
};

TEST_F(BusySaveWriter, WritesOnlyTheNewestOfTheCopiesThatWaited) {
  HandOff(2);
  HandOff(3);
  mayGoOn.count_down();
  writer.Finish();

  EXPECT_EQ(written, (std::vector{1, 3}));
  EXPECT_TRUE(writer.TakeSuccess());
  EXPECT_FALSE(writer.TakeSuccess());
}

TEST_F(BusySaveWriter, AbandoningDropsTheWaitingCopyAndGivesUpOnAStuckWrite) {
  HandOff(2);
  // With no time to wait, it reports that write 1 is still running.
  EXPECT_FALSE(writer.Abandon({}));
  mayGoOn.count_down();
  EXPECT_TRUE(writer.Abandon(std::chrono::seconds(60)));

  EXPECT_EQ(written, std::vector{1});
  EXPECT_FALSE(writer.TakeSuccess());
}

}  // namespace
}  // namespace fathom
