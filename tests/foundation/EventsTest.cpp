/*
 * Checks the order and reach of event posts, and how owners end the subscriptions they hold. `Bus`
 * works on the manager directly: handlers append their letters, so a string shows who ran and
 * when. `Owners` posts to a listener component whose handlers each add to a different digit, so
 * one number shows which of them still listen. Handlers that add, remove, post or throw in the
 * middle of a post are the delicate cases.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "support/Stage.h"

namespace fathom {
namespace {

struct E_Ping {
  int value = 0;
};
struct E_Pong {};

class Bus : public testing::Test {
 protected:
  /// Registers a handler that notes its name, and then does `more`.
  EventID Listen(char name, std::function<void(const E_Ping&)> more = {}, std::string_view key = {}) {
    // The letter is noted before `more` runs, so a handler that throws or removes itself is still
    // heard.
    const auto handler = [this, name, more](const E_Ping& event) {
      heard_ += name;
      if (more) more(event);
    };
    return EventManager::Register<E_Ping>(handler, key);
  }

  /// Who heard the post, in order.
  std::string Post(std::string_view key = {}) {
    heard_.clear();
    EventManager::Call(E_Ping{}, key);
    return heard_;
  }

 private:
  Stage stage_;
  std::string heard_;
};

TEST_F(Bus, APostReachesOnlyItsOwnTypeAndKey) {
  Listen('A');
  Listen('K', {}, "7");
  // A registration without a handler must not break the posts that follow.
  EventManager::Register<E_Ping>(nullptr);
  const EventID b = Listen('B');
  EventManager::Register<E_Pong>([](E_Pong) { ADD_FAILURE(); });

  EXPECT_EQ(Post(), "AB");
  EXPECT_EQ(Post("7"), "K");
  EXPECT_EQ(Post("8"), "");

  EventManager::Remove(b);
  // Removing an ID a second time has no effect.
  EventManager::Remove(b);
  EXPECT_EQ(Post(), "A");
}

TEST_F(Bus, ARemovalDuringAPostCostsNoOtherHandlerItsTurn) {
  // The number is an index into `ids`. A has already run when B removes it, and must not shift C
  // out of its turn; B may remove itself; C, still to come, is skipped at once.
  const struct {
    int removedByB;
    const char *thisPost, *nextPost;
  } cases[] = {{0, "ABCD", "BCD"}, {1, "ABCD", "ACD"}, {2, "ABD", "ABD"}};

  for (const auto& c : cases) {
    // Declared before the handlers, as B reads it by reference, and only during the post, when it
    // is filled.
    std::vector<EventID> ids;
    ids = {Listen('A'), Listen('B', [&](E_Ping) { EventManager::Remove(ids[c.removedByB]); }), Listen('C'),
           Listen('D')};
    EXPECT_EQ(Post(), c.thisPost);
    EXPECT_EQ(Post(), c.nextPost);
    // Clears the bus for the next case; one of the IDs is already gone, which is allowed.
    EventManager::Remove(ids);
  }
}

TEST_F(Bus, ARemovalInANestedPostKeepsTheOuterOneInStep) {
  const EventID a = Listen('A');
  // The outer post runs A and B, the nested one runs A, B and C, and B removes A there. The outer
  // post must then go on with C, neither skipping nor repeating it. The value of 1 keeps the
  // nesting from going deeper.
  Listen('B', [&](const E_Ping& event) { event.value == 0 ? EventManager::Call(E_Ping{1}) : EventManager::Remove(a); });
  Listen('C');

  EXPECT_EQ(Post(), "ABABCC");
}

TEST_F(Bus, AHandlerAddedDuringAPostRunsInIt) {
  Listen('A', [&](E_Ping) { Listen('N'); });
  // Posted only once, since each post would add another N.
  Listen('B');

  EXPECT_EQ(Post(), "ABN");
}

TEST_F(Bus, AFailureEndsThePostAndReachesThePoster) {
  const EventID failing = Listen('A', [](E_Ping) { throw std::runtime_error("failed"); });
  Listen('B');

  EXPECT_THROW(Post(), std::runtime_error);
  // The bus must be usable again after the throw, with the failing handler still removable.
  EventManager::Remove(failing);
  EXPECT_EQ(Post(), "B");
}

class Listener : public EventRegeisterWrapMono<Listener>, public Singleton<Listener> {
 public:
  using EventRegeisterWrapMono::AddMyRegeistID;
  using EventRegeisterWrapMono::IfOnDisable2ClearAllEvents;

  int heard = 0;

 private:
  void OnCreated() override {
    PublishInstance();
    AddRegeistID(&Listener::OnPing);
    AddRegeistID([this](E_Ping event) { heard += 10 * event.value; }, "key");
    // A handler without a parameter gives no hint of its event, so the type is named.
    AddRegeistID<E_Pong>(&Listener::OnPong);
    AddRegeistID<E_Pong>([this] { heard += 1000; });
  }

  void OnPing(const E_Ping& event) { heard += event.value; }
  void OnPong() { heard += 100; }
};

class Owners : public testing::Test {
 protected:
  /// One digit for each of the listener's handlers.
  int PostAll() {
    EventManager::Call(E_Ping{1});
    EventManager::Call(E_Ping{1}, "key");
    EventManager::Call(E_Pong{});
    // Reading also resets the sum, so each call reports its own posts only.
    return std::exchange(listener->heard, 0);
  }

  Stage stage;
  Ref<Object> object = Object::Create("Ear");
  Ref<Listener> listener = object->Add<Listener>();
};

TEST_F(Owners, DisablingEndsSubscriptionsForGood) {
  EXPECT_EQ(PostAll(), 1111);

  object->SetActive(false);
  // Switching on again does not run `OnCreated` a second time, so nothing is registered anew.
  object->SetActive(true);

  EXPECT_EQ(PostAll(), 0);
}

TEST_F(Owners, AnOwnerMayListenWhileHiddenUntilItIsDestroyed) {
  int calls = 0;
  // An ID registered elsewhere can be handed to the owner and then ends with it: it counts the
  // post while hidden, but not the one after the destruction.
  listener->AddMyRegeistID(EventManager::Register<E_Pong>([&](E_Pong) { ++calls; }));
  listener->IfOnDisable2ClearAllEvents = false;
  object->SetActive(false);
  EXPECT_EQ(PostAll(), 1111);
  EXPECT_EQ(Listener::kInstance(), listener);

  object->Destroy();
  stage.Step();
  EventManager::Call(E_Pong{});

  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Listener::kInstance());
}

TEST_F(Owners, AnOwnerRemovesOnlyWhatItRecordedAndRecordsItOnce) {
  int calls = 0;
  const EventID id = EventManager::Register<E_Pong>([&](E_Pong) { ++calls; });
  // Not recorded by this owner yet, so the call must leave the handler in place.
  listener->RemoveSingleRegeist(id);
  PostAll();
  EXPECT_EQ(calls, 1);

  EXPECT_TRUE(listener->AddMyRegeistID(id));
  EXPECT_FALSE(listener->AddMyRegeistID(id));
  EXPECT_EQ(stage.log.TakeErrors("_uLID重复~:Ear"), 1);

  listener->RemoveSingleRegeist(id);
  EXPECT_EQ(PostAll(), 1111);
  EXPECT_EQ(calls, 1);
}

TEST_F(Owners, NoHandlerOutlivesAnOwnerThatHasNoHooks) {
  struct Plain : EventRegeisterWrapNonMono {
    explicit Plain(int& calls) {
      AddRegeistID<E_Pong>([&calls] { ++calls; });
    }
  };
  int calls = 0;
  {
    // Lives only inside the braces. Its destructor has to end the subscription, as there is no
    // object to be switched off.
    const Plain plain(calls);
    PostAll();
  }
  PostAll();

  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace fathom
