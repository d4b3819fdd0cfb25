#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace fathom {

/// Captures the log, and fails the test when it ends with an error line that the test hasn't claimed.
class LogCheck final : public LogSink {
 public:
  ~LogCheck() override;

  /// Claims the error lines so far that contain `text`, and tells how many there were.
  int TakeErrors(std::string_view text);
  /// Error lines that are exactly `line` are no failure, however often they come.
  void Allow(std::string line);
  /// How many lines of any level so far contain `text`.
  int Count(std::string_view text) const;

 private:
  void OnLine(LogLevel level, std::string_view line) override;

  mutable std::mutex lock_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
  std::vector<std::string> allowed_;
};

}  // namespace fathom
