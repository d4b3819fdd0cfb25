/*
 * Keeps the ids of one owner's registrations and removes them from the bus when it dies.
 */
#include "foundation/events/Subscriber.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace fathom {

Subscriber::~Subscriber() { RemoveAllRegeists(); }

// The list is emptied before the bus is called, so a second call finds nothing left to remove.
void Subscriber::RemoveAllRegeists() { EventManager::Remove(std::exchange(kMyRegeistSceneID, {})); }

void Subscriber::RemoveSingleRegeist(EventID id) {
  if (std::erase(kMyRegeistSceneID, id) > 0) EventManager::Remove(id);
}

bool Subscriber::AddMyRegeistID(EventID id) {
  if (std::ranges::find(kMyRegeistSceneID, id) != kMyRegeistSceneID.end()) {
    Log::Error("{}", DuplicateIDMessage());
    return false;
  }
  kMyRegeistSceneID.push_back(id);
  return true;
}

std::string Subscriber::DuplicateIDMessage() const { return "_uLID重复~"; }

}  // namespace fathom
