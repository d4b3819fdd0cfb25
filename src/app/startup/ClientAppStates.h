#pragma once

#include "foundation/ClientAppGameState.h"
#include "platform/animation/StateBehaviour.h"

namespace fathom {

/// A state of the app root's start-up graph. It keeps `ClientApp` told of how far the start-up has come.
class ClientAppStateBHBase : public StateBehaviour {
 public:
  static void Describe(Schema<ClientAppStateBHBase>& schema);

  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateUpdate(Animator& animator, const AnimatorState& state) override;

 private:
  CLIENT_APP_GAME_STATE MyState{};
};

/// Shows the title screen until the save has loaded and the real-name gate has opened, however long that takes.
class ClientAppStateBHPreStart : public ClientAppStateBHBase {
 public:
  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateUpdate(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateExit(Animator& animator, const AnimatorState& state) override;

 private:
  bool b2UpdatingIng = false;
};

/// Shows the updating screen for a set time, in which nothing is updated, and then opens the lobby.
class ClientAppStateBHPreUpdating : public ClientAppStateBHBase {
 public:
  static void Describe(Schema<ClientAppStateBHPreUpdating>& schema);

  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateUpdate(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateExit(Animator& animator, const AnimatorState& state) override;

 private:
  // Seconds of real time.
  float fUpdateTimeLen = 0.5f;
  double fEnterUpdatingTimeStart = -1;

  bool bEntingGaming = false;
};

/// Where the app stays, in the lobby and in runs alike.
class ClientAppStateBHPreGaming : public ClientAppStateBHBase {
 public:
  void OnAnimStateEnter(Animator& animator, const AnimatorState& state) override;
  void OnAnimStateExit(Animator& animator, const AnimatorState& state) override;
};

}  // namespace fathom
