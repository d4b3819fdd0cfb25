/*
 * Hands each line to the newest living sink, or to standard error when there is none.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace fathom {
namespace {
std::mutex logLock;
std::vector<LogSink*> sinks;
}  // namespace

LogSink::LogSink() {
  const std::lock_guard lock(logLock);
  sinks.push_back(this);
}

LogSink::~LogSink() {
  const std::lock_guard lock(logLock);
  // Sinks may end in any order.
  std::erase(sinks, this);
}

void Log::Write(LogLevel level, std::string_view line) {
  // Held throughout OnLine, so a sink must not log from there.
  const std::lock_guard lock(logLock);
  if (!sinks.empty()) return sinks.back()->OnLine(level, line);
  // Indexed by LogLevel, in its order.
  static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

}  // namespace fathom
