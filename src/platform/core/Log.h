#pragma once

#include <fmt/core.h>

#include <string_view>

namespace fathom {

enum class LogLevel { kInfo, kWarning, kError };

/// Takes the log in place of the standard error stream for as long as it lives. The newest sink gets the lines.
class LogSink {
 public:
  LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;
  virtual ~LogSink();

  /// May be called from any thread, but never from two at once.
  virtual void OnLine(LogLevel level, std::string_view line) = 0;
};

namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::kInfo, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::kWarning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
}  // namespace fathom
