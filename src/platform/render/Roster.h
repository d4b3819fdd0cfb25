#pragma once

#include <vector>

namespace fathom {

/// The components of one kind that are switched on, oldest first. Each joins when enabled and leaves when disabled.
template <class T>
class Roster {
 public:
  void Join(T& member) { members_.push_back(&member); }
  void Leave(T& member) { std::erase(members_, &member); }
  const std::vector<T*>& Members() const { return members_; }

 private:
  std::vector<T*> members_;
};

}  // namespace fathom
