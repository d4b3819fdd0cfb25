#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "sdk/publisher/TavoSDKCore.h"

namespace fathom {

class Game;
class Stage;

/// A publisher's SDK that answers only as the test tells it to, so it can fail, stall and answer late.
class ScriptedSDK : public Component, public TavoSDKCore {
 public:
  struct Advert : TavoAbsRewardVideoAd {
    void LoadRewardAd(const TavoRewardVideoAdRequestParams& params) override { request = params; }
    void ShowRewardAd() override { ++shown; }
    void Dispose() override { ++disposed; }

    TavoRewardVideoAdRequestParams request;
    int shown = 0;
    int disposed = 0;
  };

  static void Describe(Schema<ScriptedSDK>& schema);

  /// Takes the shipped stand-in's place. Call it before the game is launched. With `verifies` it gets through
  /// start-up by itself, and leaves only the adverts to the test.
  static void Install(Stage& stage, bool verifies = true);
  static ScriptedSDK& Installed();

  static constexpr int kWaysToFail = 4;
  /// Taps an advert's button once for each way of failing: there is none, it can't be loaded, it never loads, it never
  /// ends. The button must be out of reach while the advert is awaited, and within reach again afterwards.
  static void AskInVain(Game& game, const std::string& button);

  void Init(std::function<void(const TavoInitSuccessInfo&)> onStarted) override;
  void SetUserUniqueID(const std::string& id) override { user = id; }
  void SetHeaderInfo(const OrderedMap<std::string, int>& fields) override { header = fields; }
  void OnEventLogin(const std::string&, bool) override { ++logins; }
  void CheckDeviceRealName(RealNameAnswer onSuccess, RealNameError onFail) override;
  std::shared_ptr<TavoAbsRewardVideoAd> CreateRewardVideoAd() override;

  // The answers that the game is waiting for.
  std::function<void(const TavoInitSuccessInfo&)> start;
  RealNameAnswer answerRealName;
  RealNameError failRealName;
  std::vector<std::shared_ptr<Advert>> adverts;
  bool outOfAdverts = false;

  // What the game has sent.
  std::string user;
  OrderedMap<std::string, int> header;
  int logins = 0;

 private:
  bool verifies_ = false;
};

}  // namespace fathom
