#pragma once

namespace fathom {

/// Discards the standard error stream for as long as it lives. The system's libraries complain there at length while
/// they probe for a display or a sound card, and would bury our one line on how that came out.
class Hush {
 public:
  Hush();
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush();

 private:
  int stream_;  // a descriptor of the real stream
};

}  // namespace fathom
