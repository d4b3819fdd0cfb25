#include "foundation/events/EventManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "foundation/events/BusLoad.h"
#include "platform/core/Global.h"
#include "platform/core/Random.h"

namespace fathom {
namespace {

struct Handler {
  EventID id;
  std::function<void(const void*)> callback;
};

/// One channel: its handlers, oldest first.
class EventGroup {
 public:
  void Create(Handler handler) { handlers_.push_back(std::make_shared<Handler>(std::move(handler))); }

  void Remove(EventID id) {
    const auto found = std::ranges::find(handlers_, id, &Handler::id);
    const auto index = static_cast<size_t>(found - handlers_.begin());
    for (Post* post = innermost_; post; post = post->outer) {
      if (index < post->next) --post->next;
    }
    const auto removed = std::move(*found);  // what it captured dies only once the list is whole again
    handlers_.erase(found);
  }

  void CallHandler(const void* event) {
    Post post(*this);
    while (post.next < handlers_.size()) {
      const auto running = handlers_[post.next++];  // a handler may remove itself
      running->callback(event);
    }
  }

 private:
  /// A post under way. Posts nest, and a removal corrects the place of each, so that no other handler is skipped.
  struct Post {
    explicit Post(EventGroup& of) : group(of), outer(std::exchange(of.innermost_, this)) {}
    ~Post() { group.innermost_ = outer; }

    EventGroup& group;
    Post* outer;
    size_t next = 0;
  };

  std::vector<std::shared_ptr<Handler>> handlers_;
  Post* innermost_ = nullptr;
};

/// Channels are never deleted, and maps don't move their values, so a pointer to a channel stays good.
struct Bus {
  std::unordered_map<std::type_index, std::map<std::string, EventGroup, std::less<>>> mEvents;
  std::unordered_map<EventID, EventGroup*> mEvent_id;

  EventID GetFreeId() const {
    while (true) {
      const auto id = static_cast<EventID>(Random::Int(EventManager::ciEventIDMin, EventManager::ciEventIDMax));
      if (!mEvent_id.contains(id)) return id;
    }
  }
};

}  // namespace

EventID EventManager::Add(const std::type_info& type, std::string_view key, std::function<void(const void*)> callback) {
  Bus& bus = Global<Bus>();
  EventGroup& group = bus.mEvents[type][std::string(key)];
  const EventID id = bus.GetFreeId();
  group.Create({id, std::move(callback)});
  bus.mEvent_id.emplace(id, &group);
  return id;
}

void EventManager::Dispatch(const std::type_info& type, std::string_view key, const void* event) {
  Bus& bus = Global<Bus>();
  const auto channels = bus.mEvents.find(type);
  if (channels == bus.mEvents.end()) return;
  const auto channel = channels->second.find(key);
  if (channel != channels->second.end()) channel->second.CallHandler(event);
}

void EventManager::Remove(EventID id) {
  if (const auto registration = Global<Bus>().mEvent_id.extract(id)) registration.mapped()->Remove(id);
}

void EventManager::Remove(std::span<const EventID> ids) {
  for (const EventID id : ids) Remove(id);
}

std::size_t BusHandlerCount() { return Global<Bus>().mEvent_id.size(); }

}  // namespace fathom
