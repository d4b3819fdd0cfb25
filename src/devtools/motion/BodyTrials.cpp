// Small trials of moving things about.

#include "foundation/PublicConst.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"

namespace fathom {
namespace {

/// W, A, S and D drive a body over the ground.
class RBMoveTest : public Component {
 public:
  static void Describe(Schema<RBMoveTest>& schema) { schema.Field("fSpeed", &RBMoveTest::fSpeed); }

 private:
  static float Lean(Key plus, Key minus) { return Input::IsHeld(plus) ? 1 : Input::IsHeld(minus) ? -1 : 0; }

  void OnStarted() override {
    Time::SetTargetFrameRate(PublicConst::ciFrameRate);
    MyRB = GetObject().Find<RigidBody>();
  }

  void OnLateFrameUpdate() override {
    MyRB->SetVelocity(fSpeed * Normalized(kForward * Lean(Key::kW, Key::kS) + kRight * Lean(Key::kD, Key::kA)));
  }

  Ref<RigidBody> MyRB;
  float fSpeed = 12;
};
FATHOM_REGISTER(RBMoveTest);

/// A planet: it pulls a body towards itself, and keeps it standing upright on it.
class NewBehaviourScript3 : public Component {
 public:
  static void Describe(Schema<NewBehaviourScript3>& schema) {
    schema.Field("obj", &NewBehaviourScript3::obj);
    schema.Field("body", &NewBehaviourScript3::body);
  }

 private:
  void OnFrameUpdate() override {
    const Vec3 inwards = GetObject().Position() - obj->Position();
    body->AddForce(inwards);
    obj->SetRotation(RotationBetween(kUp, -inwards));
  }

  Ref<Object> obj;
  Ref<RigidBody> body;
};
FATHOM_REGISTER(NewBehaviourScript3);

/// Sends a school to scattered places around one point.
class EnemyGrup : public Component {
 public:
  static void Describe(Schema<EnemyGrup>& schema) {
    schema.Field("Enemys", &EnemyGrup::Enemys);
    schema.Field("pos", &EnemyGrup::pos);
  }

 private:
  static constexpr int kScatter = 5;
  static constexpr float kSpeed = 10;

  void OnStarted() override {
    for (const Ref<Object>& enemy : Enemys) {
      const Vec3 offset{Random::Int(-kScatter, kScatter), Random::Int(-kScatter, kScatter), enemy->Position().z};
      lastPos[enemy->Id()] = pos.at(0)->Position() + offset;
    }
  }

  void OnFrameUpdate() override {
    const float reach = kSpeed * Time::Delta();
    for (const Ref<Object>& enemy : Enemys) {
      const Vec3 target = lastPos[enemy->Id()];
      const Vec3 way = target - enemy->Position();
      if (IsZero(way)) continue;
      enemy->LookAt(target);
      enemy->SetPosition(Length(way) <= reach ? target : enemy->Position() + Normalized(way) * reach);
    }
  }

  std::vector<Ref<Object>> Enemys;
  std::vector<Ref<Object>> pos;
  OrderedMap<int, Vec3> lastPos;  // each enemy's target, by SID
};
FATHOM_REGISTER(EnemyGrup);

/// Rolls and pitches a model through a quarter turn.
class TestRotateBumbbee : public Component {
 public:
  static void Describe(Schema<TestRotateBumbbee>& schema) {
    schema.Field("_kTemp", &TestRotateBumbbee::_kTemp);
    schema.Field("fSpeed", &TestRotateBumbbee::fSpeed);
  }

 private:
  Object& Model() const { return _kTemp ? *_kTemp : GetObject(); }

  void OnStarted() override {
    Model().SetLocalRotation(FromEuler({0, -90, 0}));
    fStopTime = Time::Real();
  }

  void OnFrameUpdate() override {
    const auto elapsed = static_cast<float>(Time::Real() - fStopTime);
    if (elapsed > 90 / fSpeed) return;
    const Quat turn = AboutAxis(-fSpeed * elapsed, kForward);
    Model().SetLocalRotation(FromEuler({0, 90, 0}) * turn);
    Model().SetRotation(turn * Model().Rotation());
  }

  Ref<Object> _kTemp;     // by default its own object
  float fSpeed = 10;      // degrees a second
  double fStopTime = -1;  // the real time at which it began
};
FATHOM_REGISTER(TestRotateBumbbee);

}  // namespace
}  // namespace fathom
