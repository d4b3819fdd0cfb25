/*
 * Keeps the ordered list of tutorial steps, the one step that is current, and the wait between
 * steps. Overlays bind themselves to steps by id through InitSrcFromGuidingUI, and a step without
 * an overlay can't be shown. The derived class asks which step follows the last finished one and
 * makes it current; finishing it, or its overlay closing by itself, clears that again. Steps are
 * handed out as pointers into the list, and the lookups rely on ids that grow along it, which
 * CheckSteps enforces on authored content.
 */
#include "meta/tutorial/FreshGuidingSystemBase.h"

#include <algorithm>

#include "foundation/ContentNames.h"
#include "meta/tutorial/UIFreshGuidingUnitHoster.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

using Step = FreshGuidingSystemBase::cFreshGuidingUnit;

// Empty entries match no id, so searches pass over them.
auto HasId(int id) {
  return [id](const std::optional<Step>& step) { return step && step->iMyIniID == id; };
}

}  // namespace

void Step::Describe(Schema<Step>& schema) {
  schema.Field("iMyIniID", &Step::iMyIniID).Defines(kTutorialStep);
  // A step opens only by its overlay, which binds itself to the step as it starts.
  if (const Node* id = schema.Authored() ? schema.Authored()->Find("iMyIniID") : nullptr) {
    Names::Use(kTutorialOverlay, UIFreshGuidingUnitHoster::NameFor(schema.Self().iMyIniID), *id);
  }
  schema.Field("kComent", &Step::kComent);
  schema.Field("iIDForRestart", &Step::iIDForRestart).Names(kTutorialStep, 0);
  schema.Field("fDelayClickCheck", &Step::fDelayClickCheck);
  schema.Field("fDelayNextGuicCheck", &Step::fDelayNextGuicCheck);
  schema.Field("kNeedCallWhenOpenThisGuidInDetailInstance", &Step::kNeedCallWhenOpenThisGuidInDetailInstance);
  schema.Field("kNeedCallWhenFinsihThisGuidInDetailInstance", &Step::kNeedCallWhenFinsihThisGuidInDetailInstance);
}

void Step::DoOpenSelf() const {
  if (MyUIHoster) MyUIHoster->OpenSelf();
}

void Step::DoCloseSelf() const {
  if (MyUIHoster) MyUIHoster->CloseSelf();
}

// Copies the step's click delay to its overlay. This happens as the step becomes current, so the
// overlay has the value before it is opened.
void Step::SetDelayClick2UI() const {
  if (MyUIHoster) MyUIHoster->DelayClickCheck = fDelayClickCheck;
}

void FreshGuidingSystemBase::Describe(Schema<FreshGuidingSystemBase>& schema) {
  schema.Field("kFreshGuidingAllUnits", &FreshGuidingSystemBase::kFreshGuidingAllUnits);
  if (const Node* steps = schema.Authored() ? schema.Authored()->Find("kFreshGuidingAllUnits") : nullptr) {
    CheckSteps(schema, *steps);
  }
}

// A step that the tutorial can't open, or one out of order, would hold every step after it back for good. The hooks
// are the tutorial's operations; one that it lacks would be passed over when its step opens or finishes.
void FreshGuidingSystemBase::CheckSteps(const Schema<FreshGuidingSystemBase>& schema, const Node& steps) {
  constexpr std::string_view kSteps = "kFreshGuidingAllUnits";
  constexpr std::string_view kHooks[] = {"kNeedCallWhenOpenThisGuidInDetailInstance",
                                         "kNeedCallWhenFinsihThisGuidInDetailInstance"};
  std::optional<int> previous;
  for (const Node& step : steps.Items()) {
    if (!step.IsMap()) continue;
    const Node* given = step.Find("iMyIniID");
    // A step without an authored id is checked with the default, 0, and a refusal then points at
    // the whole step, as there is no id node to point at.
    const int id = given ? ValueOf<int>(*given) : Step{}.iMyIniID;
    const Node& at = given ? *given : step;
    if (!schema.Self().IsStepOfThisTutorial(id)) {
      schema.RefuseAt(at, kSteps, fmt::format("has a step {}, which this tutorial has no lesson for", id));
    }
    // Equal ids are refused too: after 500 and 600, another 600 fails, as would 550. FindUnitByID
    // could otherwise reach only the first of two equal steps.
    if (previous && id <= *previous) {
      schema.RefuseAt(at, kSteps, fmt::format("has the step {} after {}: the ids grow along the list", id, *previous));
    }
    previous = id;
    for (const std::string_view hook : kHooks) {
      const Node* name = step.Find(hook);
      if (name && !name->Text().empty() && !HasOperation(schema.Self(), name->Text())) {
        schema.RefuseAt(*name, hook, fmt::format("names \"{}\", which is no operation of the tutorial", name->Text()));
      }
    }
  }
}

void FreshGuidingSystemBase::OnCreated() {
  for (const auto& step : kFreshGuidingAllUnits) {
    if (step) step->DoCloseSelf();
  }
}

void FreshGuidingSystemBase::OnLateFrameUpdate() {
  if (bNoNeedUpdateAtAll) return;
  OnLoopSubDelayNextFresh(Time::Delta());
  if (!current_) return;
  if (!current_->MyUIHoster) return Log::Error("CurrentOpenUIFreshGuidingUnitHoster error:{}", current_->iMyIniID);
  // An overlay that closed without its step being finished only stops being current. Progress is
  // untouched, so the step can be opened again.
  if (!current_->MyUIHoster->SelfOpen()) current_ = nullptr;
}

// Once the count drops below zero it is put back to -1 and no longer drifts: 0.02 s left minus a
// frame of 0.03 s gives -0.01, which becomes -1. Zero also counts as no wait, since only values
// above it hold steps back.
void FreshGuidingSystemBase::OnLoopSubDelayNextFresh(float seconds) {
  fDelayNextFresh -= seconds;
  if (fDelayNextFresh < 0) fDelayNextFresh = kNoWait;
}

Step* FreshGuidingSystemBase::FindUnitByID(int id) {
  const auto found = std::ranges::find_if(kFreshGuidingAllUnits, HasId(id));
  return found != kFreshGuidingAllUnits.end() ? &**found : nullptr;
}

void FreshGuidingSystemBase::InitSrcFromGuidingUI(Ref<UIFreshGuidingUnitHoster> overlay) {
  if (!overlay) return;
  Step* step = FindUnitByID(overlay->MyStepID());
  if (!step) return Log::Error("InitSrcFromGuidingUI error:{}", overlay->GetObject().Name());
  // The first overlay to bind keeps the step; a second one with the same id is logged and ignored.
  if (step->MyUIHoster) return Log::Error("InitSrcFromGuidingUI error 1:{}", overlay->GetObject().Name());
  step->MyUIHoster = overlay;
}

Step* FreshGuidingSystemBase::GetCurrentNeedChargeGuidingUnit(int lastFinished) {
  const auto end = kFreshGuidingAllUnits.end();
  auto next = kFreshGuidingAllUnits.begin();
  // The advance is bounded by the end, so an unknown id and the last id both give no step. With
  // the steps 500, 600 and 601, 0 gives 500, 500 gives 600, and 601 or 999 gives none.
  if (lastFinished != 0) next = std::ranges::next(std::find_if(next, end, HasId(lastFinished)), 1, end);
  return next != end && *next ? &**next : nullptr;
}

const Step* FreshGuidingSystemBase::FinnalGuidingUnit() const {
  const auto last = std::find_if(kFreshGuidingAllUnits.rbegin(), kFreshGuidingAllUnits.rend(),
                                 [](const auto& step) { return step.has_value(); });
  return last != kFreshGuidingAllUnits.rend() ? &**last : nullptr;
}

// Compares for equality with the last step's id, so a larger id does not count as finished. A list
// without steps counts as finished at once.
bool FreshGuidingSystemBase::IfAllFinished(int lastFinished) const {
  const Step* last = FinnalGuidingUnit();
  return !last || last->iMyIniID == lastFinished;
}

// Goes by the size of the id, so `lastFinished` need not be a step in the list. The cache is
// rebuilt on each call and holds pointers into the step list.
int FreshGuidingSystemBase::RefreshAllFinished(int lastFinished) {
  kAllFInishedTempCache.clear();
  for (const auto& step : kFreshGuidingAllUnits) {
    if (step && step->iMyIniID <= lastFinished) kAllFInishedTempCache.push_back(&*step);
  }
  return static_cast<int>(kAllFInishedTempCache.size());
}

void FreshGuidingSystemBase::RefreshCurrentOpenUIFreshGuidingUnitHoster(const Step& step, bool open) {
  // Returns when nothing would change. Closing a step that isn't current therefore can't clear
  // another one that is.
  if (open == IsCurrent(step.iMyIniID)) return;
  current_ = open ? &step : nullptr;
  if (open) step.SetDelayClick2UI();
}

bool FreshGuidingSystemBase::OnFinishStepCalled(int id) {
  if (!IsCurrent(id)) return false;
  // The wait and the overlay are both reached through `current_`, so it is cleared last.
  SetDelayNextFresh(current_->fDelayNextGuicCheck);
  current_->DoCloseSelf();
  current_ = nullptr;
  return true;
}

}  // namespace fathom
