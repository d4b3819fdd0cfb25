#pragma once

#include <string_view>

#include "platform/tween/Ease.h"
#include "ui/framework/UISystemBase.h"

namespace fathom {

class FreshGuidingSystemFishGame;
class Text;
struct PointerEvent;

/// The story that a new player is told, line by line, before the tutorial. It holds the tutorial off meanwhile, and
/// then removes itself for good. A game that is quit during the story tells it again.
class UISpecialStartShow : public UISystemBase<UISpecialStartShow> {
 public:
  /// The preference that is 1 once the story has been told.
  static constexpr std::string_view cStrPlayedStartShow = "PlayedStartShow";

  static void Describe(Schema<UISpecialStartShow>& schema);

  static void SetUsedFlag();
  void ActivateFreshGUiding(bool on);
  /// Counts the story as told and lets the tutorial begin, while the lines play on.
  void OnClosePanDown(const PointerEvent& event);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;

  /// Starts the story's clock.
  void BeginTelling();
  void SetAllTextInActivate();
  void Start2DODetail();
  void ChargeTextShowEffect();
  /// Why the story can't be told; empty when it can.
  std::string_view Refusal() const;
  void FadeIn(Text& line) const;
  void FadeOut();
  void Remove();

  bool bUseThisFunction = true;
  std::vector<Ref<Text>> kAllTextContents;
  Ease kWordFadeInType = Ease::InSine;
  Ease kWordFadeOutType = Ease::Linear;
  Color kTextShowSrcColor{1, 1, 1, 1};

  // Seconds.
  float fDelayStartTxtShow = 2;
  float fOpenSIngleWordInterval = 0.3f;  // before each line
  float fSIngleTxtShowLength = 0.5f;     // a line's fade-in
  float fAllTxtShowOffLength = 2.5f;     // the fade-out of all
  float fClick2ContinueDelayShow = 999;

  Ref<Image> kColorfulBG;
  Color kSrcColorfulBG{1, 1, 1, 1};
  Ref<Object> kClick2Continue;
  Ref<Object> kClick2ContinueArea;
  Ref<FreshGuidingSystemFishGame> kFreshGuidingSystemFishGame;
  bool begun_ = false;
};

}  // namespace fathom
