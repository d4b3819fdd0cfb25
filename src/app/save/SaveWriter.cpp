/*
 * Passes copies of the save to a background thread and carries the results back under one lock.
 * The loop empties the slot, writes with the lock released and records the outcome, which each
 * Take method hands over once. Finish and a successful Abandon join the thread, and a later
 * HandOff starts another.
 */
#include "app/save/SaveWriter.h"

#include <exception>
#include <optional>
#include <utility>

namespace fathom {
namespace {

// An exception that left the thread's function would end the program.
std::optional<std::string> FailureOf(const SaveWriter::Write& write, cGameSaveData& copy) {
  try {
    write(copy);
    return std::nullopt;
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

}  // namespace

void SaveWriter::HandOff(std::shared_ptr<cGameSaveData> copy) {
  const std::lock_guard lock(skThreadSaveLock);
  skDstSaveDataSrc = std::move(copy);
  sbFlagThreadSaveOK = false;
  if (!skCurrentThread.joinable()) skCurrentThread = std::thread(&SaveWriter::_ThreadSaveSingleTime, this);
  changed_.notify_all();
}

bool SaveWriter::TakeSuccess() {
  const std::lock_guard lock(skThreadSaveLock);
  return std::exchange(sbFlagThreadSaveOK, false);
}

std::vector<std::string> SaveWriter::TakeFailures() {
  const std::lock_guard lock(skThreadSaveLock);
  return std::exchange(failures_, {});
}

std::optional<bool> SaveWriter::TakeLastWriteWorked() {
  const std::lock_guard lock(skThreadSaveLock);
  return std::exchange(lastWriteWorked_, std::nullopt);
}

void SaveWriter::Finish() {
  if (!skCurrentThread.joinable()) return;
  {
    const std::lock_guard lock(skThreadSaveLock);
    sbQuitThreadFlag = true;
    changed_.notify_all();
  }
  skCurrentThread.join();
}

bool SaveWriter::Abandon(std::chrono::milliseconds timeOut) {
  {
    std::unique_lock lock(skThreadSaveLock);
    skDstSaveDataSrc = nullptr;
    if (!changed_.wait_for(lock, timeOut, [this] { return !writing_; })) return false;
    sbFlagThreadSaveOK = false;
  }
  Finish();
  return true;
}

void SaveWriter::_ThreadSaveSingleTime() {
  std::unique_lock lock(skThreadSaveLock);
  for (;;) {
    changed_.wait(lock, [this] { return skDstSaveDataSrc || sbQuitThreadFlag; });
    const auto copy = std::exchange(skDstSaveDataSrc, nullptr);
    // The slot is empty only when quitting, so a copy handed off before Finish is still written.
    if (!copy) break;

    writing_ = true;
    lock.unlock();
    const auto failure = FailureOf(write_, *copy);
    lock.lock();
    writing_ = false;

    if (failure) failures_.push_back(*failure);
    lastWriteWorked_ = !failure;
    // A copy that arrived during the write is newer, so success waits for that one.
    sbFlagThreadSaveOK = !failure && !skDstSaveDataSrc;
    changed_.notify_all();
  }
  // Left set, it would end the next thread as soon as its slot was empty.
  sbQuitThreadFlag = false;
}

}  // namespace fathom
