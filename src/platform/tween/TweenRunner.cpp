/*
 * Steps the timelines in the order they were added and drops the killed ones afterwards.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/tween/Timeline.h"

namespace fathom {

void TweenRunner::Add(std::shared_ptr<Timeline> timeline) { timelines_.push_back(std::move(timeline)); }

void TweenRunner::Step() {
  // The count is taken first and entries are reached by index, since a callback may add a timeline
  // and so move the vector's storage. The new one waits for the next step.
  for (std::size_t i = 0, count = timelines_.size(); i < count; ++i) timelines_[i]->Advance();
  std::erase_if(timelines_, [](const auto& timeline) { return timeline->IsKilled(); });
}

void TweenRunner::KillIf(const std::function<bool(const Timeline&)>& matches) {
  for (std::size_t i = 0, count = timelines_.size(); i < count; ++i) {
    if (matches(*timelines_[i])) timelines_[i]->Kill();
  }
}

}  // namespace fathom
