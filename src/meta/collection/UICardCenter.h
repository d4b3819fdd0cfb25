#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

class CardInformation;
class CardLogicRunningInfo;
class FadeGroup;
class GoToWarCardCombinationSaveUnit;
class ParticleSystem;
class UICardAffixDataShow;
class UICardDataShow;
class UIMainPlayerBase;
class UIRisingSpaceWindow;

/// The collection screen: the battle card's fish, the battle set, the spare cards, and those still to be found.
/// The player picks a card, chooses to use it, and in that edit mode taps the slot that it should go into.
class UICardCenter : public Component {
 public:
  using Cards = std::vector<Ref<CardLogicRunningInfo>>;
  using Tiles = std::vector<Ref<UICardDataShow>>;

  static void Describe(Schema<UICardCenter>& schema);

  /// Mostly the higher quality first, then the higher level, then the higher id.
  static void SortData(Cards& cards);

  void DataRenewal();
  void RefreshContentSizeFitter();

  /// Edit mode.
  bool ChangeKey() const { return privateChangeKey; }
  void SetChangeKey(bool editing);
  /// Ends picking and edit mode.
  void ResetTheParameters();

  /// Shows that card's fish and no other.
  void OpenOnePlayer(int cardID);
  /// Sends a spark from there to the fish.
  void PitchOnEffectMove(Ref<Object> start);
  void OpenUICardAffixInterface(bool open);

  /// These take over from any scrolling that the screen itself had begun.
  void ScrollTo(float y);
  void ScrollIntoView(const Object& tile);

  Ref<UICardDataShow> uIMainPlayerCardDataShow;
  Ref<UICardDataShow> MyPitchCard;  // the overlay
  Ref<fathom::CardInformation> CardInformation;
  Ref<UIRisingSpaceWindow> MyUIRisingSpaceWindow;  // optional
  float MoveY = 700;                               // how far it scrolls the next time it opens

  Tiles uIEquipCardDataShows;
  Tiles uINotEquipCardDataShows;
  Tiles uINotGetCardDataShows;

  std::shared_ptr<GoToWarCardCombinationSaveUnit> goToWarCardCombinationSaveUnit;  // the save's own record
  Cards PitchOnCardRunningInfos;                                                   // by slot, the battle card first
  Cards NotPitchOnGetedCardRunningInfos;
  Cards MyNotGetCardRuningInfo;

  Ref<CardLogicRunningInfo> FirstCard;  // the picked one
  Ref<CardLogicRunningInfo> NextCard;   // the one in the slot that was tapped for it

 private:
  void OnCreated() override;
  void OnEnabled() override;

  void ShowSet();
  static void ShowGroup(Cards& cards, const Tiles& tiles, Object& area);

  Ref<Object> PitchOnObjs;  // the parents of the assist slots, the spare tiles and the tiles of cards not owned
  Ref<Object> NotPitchOnObjs;
  Ref<Object> NotGetObjs;
  Ref<Object> AllCard;  // what scrolls
  Ref<Object> MyAllNotUseCards;
  Ref<FadeGroup> AllNotPitchOnCanvasGroup;
  Ref<ParticleSystem> PitchOnEffect;
  Ref<Object> PitchOnEffectMoveEndTra;
  Ref<Object> UICardAffixInterface;
  Ref<Object> AllCardAffix;
  Ref<Object> fishModelsRoot_;  // by default the screen itself

  std::vector<Ref<UIMainPlayerBase>> AllUIMainPlayers;
  std::vector<Ref<UICardAffixDataShow>> uICardAffixDataShows;  // by slot, the battle card first
  bool privateChangeKey = false;
  TweenHandle fading_;
  TweenHandle scrolling_;
  TweenHandle effectFlight_;
};

}  // namespace fathom
