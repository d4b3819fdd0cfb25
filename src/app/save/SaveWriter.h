#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fathom {

class cGameSaveData;

/// The game's only other thread. It takes copies of the save through a slot that holds one, so that saves handed off
/// during a write collapse into a single further write of the newest. The main thread makes every call.
class SaveWriter {
 public:
  /// Runs on the writer thread, and throws to report a failure.
  using Write = std::function<void(cGameSaveData&)>;

  explicit SaveWriter(Write write) : write_(std::move(write)) {}
  ~SaveWriter() { Finish(); }

  /// Replaces a copy that is still waiting, and starts the thread if it isn't running.
  void HandOff(std::shared_ptr<cGameSaveData> copy);

  /// True once after the newest copy has reached the disk.
  bool TakeSuccess();

  /// Why writes have failed since the last call.
  std::vector<std::string> TakeFailures();

  /// Whether the last write since the previous call reached the disk; none when nothing was written meanwhile.
  std::optional<bool> TakeLastWriteWorked();

  /// Lets the thread write what it has been given, then ends it.
  void Finish();

  /// Drops the waiting copy and ends the thread. False when a write in progress outlasts the time-out.
  bool Abandon(std::chrono::milliseconds timeOut);

 private:
  void _ThreadSaveSingleTime();

  const Write write_;
  std::thread skCurrentThread;

  std::mutex skThreadSaveLock;  // guards everything below, and is never held while game code runs
  std::condition_variable changed_;
  std::shared_ptr<cGameSaveData> skDstSaveDataSrc;  // the slot
  bool sbQuitThreadFlag = false;
  bool sbFlagThreadSaveOK = false;
  bool writing_ = false;
  std::vector<std::string> failures_;
  std::optional<bool> lastWriteWorked_;
};

}  // namespace fathom
