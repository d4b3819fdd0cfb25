/*
 * Plays a list of text lines once as a timed sequence, with the tutorial switched off until it
 * ends. OnStarted either removes the window or switches the tutorial off and waits for the
 * start-up event. BeginTelling then applies the first delay, and ChargeTextShowEffect queues the
 * fades and the closing steps. The stored preference decides at the next start whether any of this
 * runs again; a story that is refused leaves it unset.
 */
#include "meta/story/UISpecialStartShow.h"

#include <limits>
#include <utility>

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "meta/tutorial/FreshGuidingSystemFishGame.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEvent.h"
#include "platform/widgets/Text.h"
#include "ui/framework/Fade.h"

namespace fathom {
namespace {

constexpr float kRemovalDelay = 0.3f;        // seconds
// 1 / 1.25 is 0.8, so with a fade-in of 0.5 s the common fade-out begins 0.4 s after the last line
// starts to appear.
constexpr float kLastLineHold = 1 / 1.25f;   // of a line's fade-in
constexpr float kBackgroundFadeTime = 2.5f;  // of the lines' fade-out
constexpr float kBackgroundEndAlpha = 0.989f;
// The story holds the tutorial off until it ends, so none of its waits or fades may be endless.
constexpr float kLongestStoryStep = 60;  // seconds

}  // namespace

FATHOM_REGISTER(UISpecialStartShow);

void UISpecialStartShow::Describe(Schema<UISpecialStartShow>& schema) {
  schema.Base<UIWindow>();
  schema.Field("bUseThisFunction", &UISpecialStartShow::bUseThisFunction);
  schema.Field("kAllTextContents", &UISpecialStartShow::kAllTextContents);
  schema.Field("kWordFadeInType", &UISpecialStartShow::kWordFadeInType);
  schema.Field("kWordFadeOutType", &UISpecialStartShow::kWordFadeOutType);
  schema.Field("kTextShowSrcColor", &UISpecialStartShow::kTextShowSrcColor);
  // A wait of 0 or less is none. A fade of 0 or less is the story's own mistake, which it says when it begins.
  constexpr float kShortest = std::numeric_limits<float>::lowest();
  schema.Field("fDelayStartTxtShow", &UISpecialStartShow::fDelayStartTxtShow).Range(kShortest, kLongestStoryStep);
  schema.Field("fOpenSIngleWordInterval", &UISpecialStartShow::fOpenSIngleWordInterval)
      .Range(kShortest, kLongestStoryStep);
  schema.Field("fSIngleTxtShowLength", &UISpecialStartShow::fSIngleTxtShowLength).Range(kShortest, kLongestStoryStep);
  schema.Field("fAllTxtShowOffLength", &UISpecialStartShow::fAllTxtShowOffLength).Range(kShortest, kLongestStoryStep);
  schema.Field("fClick2ContinueDelayShow", &UISpecialStartShow::fClick2ContinueDelayShow);  // any: the story ends alone
  schema.Operation("ActivateFreshGUiding", &UISpecialStartShow::ActivateFreshGUiding);
  schema.Operation("OnClosePanDown", &UISpecialStartShow::OnClosePanDown);
}

void UISpecialStartShow::OnCreated() {
  UIWindow::OnCreated();
  // The tutorial is looked up among inactive objects too, and may be absent; ActivateFreshGUiding
  // then does nothing.
  kFreshGuidingSystemFishGame = GetObject().Parent()->FindBelow<FreshGuidingSystemFishGame>(Hidden::kInclude);
  kColorfulBG = GetObject().FindChild("Root/ColorfulBG")->Find<Image>();
  kClick2Continue = GetObject().FindChild("Root/Click2Continue");
  kClick2ContinueArea = GetObject().FindChild("Root/Click2ContinueArea");
  kSrcColorfulBG = kColorfulBG->GetColor();
  if (!SelfActived()) Remove();  // it is authored to hide itself
}

void UISpecialStartShow::OnEnabled() {
  UIWindow::OnEnabled();
  kClick2Continue->SetActive(false);
  kClick2ContinueArea->SetActive(false);
  kColorfulBG->SetColor(kSrcColorfulBG);
}

void UISpecialStartShow::OnStarted() {
  UIWindow::OnStarted();
  // Leaves before the tutorial is touched, so when no story plays the tutorial keeps its own
  // setting.
  if (!bUseThisFunction || Global<Preferences>().GetInt(cStrPlayedStartShow) != 0) return Remove();

  ActivateFreshGUiding(false);
  SetAllTextInActivate();
  // It wakes with the save, under the title and updating screens, and how long those stay is up to start-up's
  // real-time waits. Its clock starts once nothing covers it, so that no line plays unseen.
  const Ref<ClientApp> app = ClientApp::kInstance();
  if (!app || app->InGaming()) return BeginTelling();
  AddRegeistID([this](const E_UpdateGameFinished&) { BeginTelling(); });
}

void UISpecialStartShow::BeginTelling() {
  // The story can begin only once, however often the event arrives; a second run would queue a
  // second set of fades on the same lines.
  if (std::exchange(begun_, true)) return;
  if (fDelayStartTxtShow <= 0) return Start2DODetail();
  After(fDelayStartTxtShow, [this] { Start2DODetail(); });
}

void UISpecialStartShow::SetUsedFlag() {
  Global<Preferences>().SetInt(std::string(cStrPlayedStartShow), 1);
  Global<Preferences>().Save();
}

void UISpecialStartShow::ActivateFreshGUiding(bool on) {
  if (kFreshGuidingSystemFishGame) kFreshGuidingSystemFishGame->SetUseThisFUnction(on);
}

// The running sequence is not stopped. When it ends it releases the tutorial and sets the flag
// again, which changes nothing.
void UISpecialStartShow::OnClosePanDown(const PointerEvent&) {
  ActivateFreshGUiding(true);
  SetUsedFlag();
}

void UISpecialStartShow::SetAllTextInActivate() {
  for (size_t i = 0; i < kAllTextContents.size(); ++i) {
    const Ref<Text>& line = kAllTextContents[i];
    if (!line) return Log::Error("kAllTextContents null:{}", i);
    // The colour brings its own alpha, 1 by default, so the alpha must be cleared after it for
    // FadeIn to start from nothing.
    line->SetColor(kTextShowSrcColor);
    line->SetAlpha(0);
    line->GetObject().SetActive(false);
  }
}

void UISpecialStartShow::Start2DODetail() {
  // This timer runs beside the sequence and doesn't hold it up. The window may have closed by the
  // time it fires, hence the check.
  After(fClick2ContinueDelayShow, [this] {
    if (SelfActived()) kClick2Continue->SetActive(true);
  });
  ChargeTextShowEffect();
}

std::string_view UISpecialStartShow::Refusal() const {
  if (kAllTextContents.empty()) return "kAllTextContents.Length 0";
  if (fSIngleTxtShowLength <= 0) return "fSIngleTxtShowLength 1";
  if (fAllTxtShowOffLength <= 0) return "fAllTxtShowOffLength 1";
  return {};
}

// A refused story releases the tutorial but does not set the flag, so it is tried again at the
// next start.
void UISpecialStartShow::ChargeTextShowEffect() {
  if (const std::string_view refusal = Refusal(); !refusal.empty()) {
    Log::Error("{}", refusal);
    Remove();
    return ActivateFreshGUiding(true);
  }

  SetAllTextInActivate();
  const SequenceHandle story = Tween::Sequence(this);
  for (const Ref<Text>& line : kAllTextContents) {
    // Each wait counts from the start of the line before, not from the end of its fade. With the
    // default times, three lines start at 0.3, 0.6 and 0.9 s and overlap by 0.2 s; the fade-out
    // starts at 1.3 s and the window is removed at 3.8 s.
    if (line) story.Wait(fOpenSIngleWordInterval).Call([this, line] { FadeIn(*line); });
  }
  story.Wait(fSIngleTxtShowLength * kLastLineHold).Call([this] { FadeOut(); });
  story.Wait(fAllTxtShowOffLength).Call([this] {
    Remove();
    ActivateFreshGUiding(true);
    SetUsedFlag();
  });
}

void UISpecialStartShow::FadeIn(Text& line) const {
  line.GetObject().SetActive(true);
  FadeTo(line, 1, fSIngleTxtShowLength).Eased(kWordFadeInType);
}

void UISpecialStartShow::FadeOut() {
  for (const Ref<Text>& line : kAllTextContents) {
    if (!line) continue;
    Tween::KillTargeting(*line);  // the last is still fading in
    FadeTo(*line, 0, fAllTxtShowOffLength).Eased(kWordFadeOutType);
  }
  FadeTo(*kColorfulBG, kBackgroundEndAlpha, fAllTxtShowOffLength * kBackgroundFadeTime);
}

// Destruction is delayed, so callers can still use this object for the calls that follow Remove.
void UISpecialStartShow::Remove() {
  CloseSelf();
  GetObject().Destroy(kRemovalDelay);
}

}  // namespace fathom
