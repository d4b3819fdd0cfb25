/*
 * Files the log lines it is handed under one lock, with error lines copied to a second list. A
 * test strikes errors off that list by substring, or allows them by exact text. What is left at
 * destruction becomes one test failure for each distinct line, with its count.
 */
#include "support/LogCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace fathom {
namespace {
auto Containing(std::string_view text) {
  // The lambda keeps a view, so the text must outlive the predicate; both callers use it up within
  // one call.
  return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}
}  // namespace

LogCheck::~LogCheck() {
  std::map<std::string, int> unexpected;
  for (const std::string& error : errors_) {
    if (!std::ranges::count(allowed_, error)) ++unexpected[error];
  }
  for (const auto& [error, times] : unexpected) ADD_FAILURE() << "Unexpected error (" << times << "x): " << error;
}

int LogCheck::TakeErrors(std::string_view text) {
  const std::lock_guard lock(lock_);
  return static_cast<int>(std::erase_if(errors_, Containing(text)));
}

void LogCheck::Allow(std::string line) { allowed_.push_back(std::move(line)); }

int LogCheck::Count(std::string_view text) const {
  const std::lock_guard lock(lock_);
  return static_cast<int>(std::ranges::count_if(lines_, Containing(text)));
}

void LogCheck::OnLine(LogLevel level, std::string_view line) {
  const std::lock_guard lock(lock_);
  lines_.emplace_back(line);
  if (level == LogLevel::kError) errors_.emplace_back(line);
}

}  // namespace fathom
