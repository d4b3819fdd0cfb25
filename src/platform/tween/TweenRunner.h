#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace fathom {

class Timeline;

/// Holds every live tween and plays them once a frame, oldest first, so that the newest on a value writes last.
class TweenRunner {
 public:
  void Add(std::shared_ptr<Timeline> timeline);
  void Step();
  void KillIf(const std::function<bool(const Timeline&)>& matches);

  /// Steps of sequences count too.
  std::size_t Count() const { return timelines_.size(); }
  const std::vector<std::shared_ptr<Timeline>>& All() const { return timelines_; }

 private:
  std::vector<std::shared_ptr<Timeline>> timelines_;
};

}  // namespace fathom
