#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

class Node;
class UIFreshGuidingUnitHoster;

/// A tutorial, whatever it teaches: a list of steps, each with an overlay, of which at most one is open at a time.
/// It knows which step follows which. When a step may open, and where progress is kept, is up to the derived class.
class FreshGuidingSystemBase : public EventRegeisterWrapMono<FreshGuidingSystemBase> {
 public:
  /// One step.
  struct cFreshGuidingUnit {
    static void Describe(Schema<cFreshGuidingUnit>& schema);

    void DoOpenSelf() const;
    void DoCloseSelf() const;
    void SetDelayClick2UI() const;

    int iMyIniID = 0;  // ids grow along the list
    std::string kComent;
    int iIDForRestart = 0;          // counts as the last step finished if the game is left during this one; 0 for none
    float fDelayClickCheck = 0;     // seconds after opening in which clicks are ignored
    float fDelayNextGuicCheck = 0;  // seconds after finishing before the next step may open

    // Operations of the tutorial, by name.
    std::string kNeedCallWhenOpenThisGuidInDetailInstance;
    std::string kNeedCallWhenFinsihThisGuidInDetailInstance;

    Ref<UIFreshGuidingUnitHoster> MyUIHoster;  // the overlay binds itself, and is destroyed once the step is finished
  };

  static void Describe(Schema<FreshGuidingSystemBase>& schema);

  cFreshGuidingUnit* FindUnitByID(int id);
  void InitSrcFromGuidingUI(Ref<UIFreshGuidingUnitHoster> overlay);

  /// The step after that one, or the first after 0. None after the last, or after an id that no step has.
  cFreshGuidingUnit* GetCurrentNeedChargeGuidingUnit(int lastFinished);
  const cFreshGuidingUnit* FinnalGuidingUnit() const;
  bool IfAllFinished(int lastFinished) const;
  /// Collects the finished steps in `kAllFInishedTempCache`, and gives their number.
  int RefreshAllFinished(int lastFinished);

  /// The step whose overlay is open, if any.
  const cFreshGuidingUnit* CurrentOpenUIFreshGuidingUnitHoster() const { return current_; }
  /// Makes the step the current one, or stops it being that.
  virtual void RefreshCurrentOpenUIFreshGuidingUnitHoster(const cFreshGuidingUnit& step, bool open);
  /// Ends the current step. False, with nothing changed, when it has another id or there is none.
  virtual bool OnFinishStepCalled(int id);

  void SetDelayNextFresh(float seconds) { fDelayNextFresh = seconds; }
  bool NeedWaitWhileDelayNextFresh() const { return fDelayNextFresh > 0; }
  void OnLoopSubDelayNextFresh(float seconds);

  int MyGBSID() const { return GetObject().Id(); }

 protected:
  void OnCreated() override;
  void OnLateFrameUpdate() override;

  bool IsCurrent(int id) const { return current_ && current_->iMyIniID == id; }
  /// Whether the tutorial knows how to open a step of that id.
  virtual bool IsStepOfThisTutorial(int /*id*/) const { return true; }

  std::vector<std::optional<cFreshGuidingUnit>> kFreshGuidingAllUnits;  // never resized, so steps are held by address
  std::vector<const cFreshGuidingUnit*> kAllFInishedTempCache;
  bool bNoNeedUpdateAtAll = false;

 private:
  static constexpr float kNoWait = -1;

  static void CheckSteps(const Schema<FreshGuidingSystemBase>& schema, const Node& steps);

  const cFreshGuidingUnit* current_ = nullptr;
  float fDelayNextFresh = kNoWait;  // seconds before another step may open
};

}  // namespace fathom
