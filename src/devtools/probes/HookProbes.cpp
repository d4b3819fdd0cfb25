// Probes that write to the log when the engine calls them. They use the error level so as to stand out.

#include "platform/animation/StateBehaviour.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace fathom {
namespace {

/// The I key makes a copy of a template.
class Crest : public Component {
 public:
  static void Describe(Schema<Crest>& schema) { schema.Field("kTarget", &Crest::kTarget); }

 private:
  void OnFrameUpdate() override {
    if (!Input::WentDown(Key::kI)) return;
    kTarget->Clone();
    Log::Error("Hey~");
  }

  Ref<Object> kTarget;
};
FATHOM_REGISTER(Crest);

struct StartOrder {
  int siCounter = 0;
};

/// The I key makes a copy and places it. With a `TestStartOrderHoster` on the copy, the log tells which came first:
/// the placing, or the copy's start.
class TestStartOrder : public Component {
 public:
  static void Describe(Schema<TestStartOrder>& schema) { schema.Field("lPrefab", &TestStartOrder::lPrefab); }

 private:
  void OnFrameUpdate() override {
    if (!Input::WentDown(Key::kI)) return;
    const Ref<Object> copy = lPrefab->Clone();
    Log::Error("Now set my position:{}", Global<StartOrder>().siCounter++);
    copy->SetPosition({0, -100, 0});
  }

  Ref<Object> lPrefab;
};
FATHOM_REGISTER(TestStartOrder);

class TestStartOrderHoster : public Component {
  void OnStarted() override { Log::Error("Hoster:{}", Global<StartOrder>().siCounter++); }
};
FATHOM_REGISTER(TestStartOrderHoster);

class c1223 : public Component {
  void OnCreated() override { Log::Error("没有"); }
  void OnStarted() override { Log::Error("c1223"); }
};
FATHOM_REGISTER(c1223);

class StateTestt : public StateBehaviour {
  void OnAnimStateEnter(Animator&, const AnimatorState&) override { Log::Error("StateTEstt"); }
};
FATHOM_REGISTER(StateTestt);

// These do nothing but be attachable.

class PEDestoryTimed : public Component {};
FATHOM_REGISTER(PEDestoryTimed);

class TrainingDataShow : public Component {};
FATHOM_REGISTER(TrainingDataShow);

template <class T>
class NewBehaviourScript : public Component {};

class NewBehaviourScript1 : public NewBehaviourScript<NewBehaviourScript1> {};
FATHOM_REGISTER(NewBehaviourScript1);

}  // namespace
}  // namespace fathom
