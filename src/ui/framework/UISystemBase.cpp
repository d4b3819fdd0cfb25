/*
 * Carries a window from creation through start, opening and closing. `OnCreated` fits the layout,
 * may hide the window, claims the single instance, and builds the background before it collects
 * the tweens; `OnStarted` then connects the canvas to a camera. `OpenSelf` and `CloseSelf` only
 * switch the object and set two flags, while tweens and sounds follow from `OnEnabled` and
 * `OnDisabled`. Sounds and the usual camera come from `UIFunctionManager`, and a window also works
 * without one.
 */
#include "ui/framework/UISystemBase.h"

#include "foundation/ContentNames.h"
#include "foundation/PublicConst.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {
namespace {

constexpr float kBackgroundDepth = 816;  // behind any model that the window shows
// Twice the default `kPureColorBGSize` in each direction.
constexpr Vec2 kMaskSize{40000.0f};

// Without a `UIFunctionManager` the window is simply silent.
void PlayWindowSound(const std::string& name) {
  if (const auto services = UIFunctionManager::kInstance()) services->PlayPointedSoundEffect(name);
}

}  // namespace

void UIWindow::Describe(Schema<UIWindow>& schema) {
  schema.Field("bAwakeThenShut", &UIWindow::bAwakeThenShut);
  schema.Field("bSingletonThis", &UIWindow::bSingletonThis);
  schema.Field("bNeedPureColorBG", &UIWindow::bNeedPureColorBG);
  schema.Field("kPureColorBGSize", &UIWindow::kPureColorBGSize);
  schema.Field("kPureColorBGColor", &UIWindow::kPureColorBGColor);
  schema.Field("bPureColorBGNeedBeMasked", &UIWindow::bPureColorBGNeedBeMasked);
  schema.Field("bAutoAddjustRefrenceResolution", &UIWindow::bAutoAddjustRefrenceResolution);
  schema.Field("bForce2Set2ScreenSpaceCamera", &UIWindow::bForce2Set2ScreenSpaceCamera);
  schema.Field("bUseSafeArea", &UIWindow::bUseSafeArea);
  schema.Field("kPointedUICamera", &UIWindow::kPointedUICamera);
  schema.Field("bTweenAutoPlayWhenOnEnable", &UIWindow::bTweenAutoPlayWhenOnEnable);
  schema.Field("bTweenAutoStopWhenOnDisable", &UIWindow::bTweenAutoStopWhenOnDisable);
  schema.Field("bTweenAutoStopWhenAwaked", &UIWindow::bTweenAutoStopWhenAwaked);
  schema.Field("kSoundEffectWhenOnEnable", &UIWindow::kSoundEffectWhenOnEnable).Names(kSound);
  schema.Field("kSoundEffectWhenOnDisable", &UIWindow::kSoundEffectWhenOnDisable).Names(kSound);
  // Without one, nothing of the window is drawn, and that is found only once it starts.
  if (schema.Complete()) schema.Needs(static_cast<bool>(schema.Self().GetObject().Find<Canvas>()), "a Canvas");
  schema.Operation("OpenSelf", &UIWindow::OpenSelf);
  schema.Operation("CloseSelf", &UIWindow::CloseSelf);
  schema.Operation("OpenOrCloseSelf", &UIWindow::OpenOrCloseSelf);
}

// The flags change after the object does, so a hook that runs inside `SetActive` still sees the
// old ones.
void UIWindow::OpenSelf() {
  GetObject().SetActive(true);
  bOpeningOrOpen = true;
  bClosingOrClosed = false;
}

void UIWindow::CloseSelf() {
  GetObject().SetActive(false);
  bOpeningOrOpen = false;
  bClosingOrClosed = true;
}

// Asking can change the answer for later: if other code activated the object, this call records
// it, and the result stays true after the object is hidden directly, until `CloseSelf` or
// `SetOpeningOrOpen(false)`. The two flags are kept apart, so both can be true at once.
bool UIWindow::OpeningOrOpen() const {
  if (SelfActived()) bOpeningOrOpen = true;
  return bOpeningOrOpen;
}

bool UIWindow::ClosingOrClosed() const {
  if (!SelfActived()) bClosingOrClosed = true;
  return bClosingOrClosed;
}

Rect& UIWindow::MyRectTransform() const { return Rect::Of(GetObject()); }

// The list is filled near the end of `OnCreated`; before that this does nothing.
void UIWindow::ChargePlayPauseTweenAnimations(bool play) {
  for (const Ref<TweenPlayer>& player : kAllTweenAnimaions) {
    if (player) play ? player->Play() : player->Pause();
  }
}

void UIWindow::ChargeOnEnableSoundEffect() const { PlayWindowSound(kSoundEffectWhenOnEnable); }
void UIWindow::ChargeOnDisableSoundEffect() const { PlayWindowSound(kSoundEffectWhenOnDisable); }

void UIWindow::OnCreated() {
  // This must come before the window can hide itself below, so that hiding does not drop its event
  // registrations.
  IfOnDisable2ClearAllEvents = false;
  scaler_ = GetObject().Find<CanvasScaler>();
  canvas_ = GetObject().Find<Canvas>();
  if (bAutoAddjustRefrenceResolution && scaler_) scaler_->SetReferenceSize(Screen::Size());
  if (bUseSafeArea) FitToSafeArea();
  // `OnDisabled` runs inside this call. The tween list is still empty then, and `hasBeenShown_`
  // keeps the closing sound from playing for a window that was never shown.
  if (bAwakeThenShut) GetObject().SetActive(false);

  if (bSingletonThis) {
    // The place is held per window class, so different classes do not compete. A second window of
    // the same class stops here, before its background is made and its tweens are collected.
    if (!ClaimInstance()) return Log::Error("repeat T:{}", NameOfType(typeid(*this)));
    // The whole tree is kept through scene loads, because the window hangs somewhere below the
    // root.
    MyRootObject()->SetPersistent(true);
  }

  // The background has to be made first, since masking moves the existing `background_` under the
  // mask.
  if (bNeedPureColorBG) AddBackground();
  if (bPureColorBGNeedBeMasked) MaskBackground();
  kAllTweenAnimaions = GetObject().FindAllBelow<TweenPlayer>();
  if (bTweenAutoStopWhenAwaked) ChargePlayPauseTweenAnimations(false);
}

void UIWindow::OnStarted() {
  const std::string& name = GetObject().Name();
  if (!canvas_) return Log::Warning("MyCanvas 空:{}", name);

  // Without `bForce2Set2ScreenSpaceCamera` another mode is only reported and stays, but the canvas
  // is still given a camera below.
  if (canvas_->Mode() != CanvasMode::Camera) {
    Log::Warning("不是  RenderMode.ScreenSpaceCamera:{}", name);
    if (bForce2Set2ScreenSpaceCamera) {
      Log::Warning("强制重置为RenderMode.ScreenSpaceCamera:{}", name);
      canvas_->SetMode(CanvasMode::Camera);
    }
  }

  if (const auto services = UIFunctionManager::kInstance()) return canvas_->SetCamera(services->kUICamera());
  Log::Warning("UIFunctionManager.kInstance 空:{}", name);
  if (kPointedUICamera) canvas_->SetCamera(kPointedUICamera);
}

void UIWindow::OnEnabled() {
  hasBeenShown_ = true;
  if (bTweenAutoPlayWhenOnEnable) ChargePlayPauseTweenAnimations(true);
  ChargeOnEnableSoundEffect();
}

void UIWindow::OnDisabled() {
  if (bTweenAutoStopWhenOnDisable) ChargePlayPauseTweenAnimations(false);
  if (hasBeenShown_) ChargeOnDisableSoundEffect();
}

// Only the top edge is handled. If the screen is 1920 high and the safe area ends at 1840, `inset`
// is 80: "Root" stops 80 short of the top, and a black bar 80 high fills the rest.
void UIWindow::FitToSafeArea() {
  const Ref<Object> root = GetObject().FindChild("Root");
  if (!root) return Log::Error("没有找到根节点Root:{}", GetObject().Name());

  const float inset = Screen::kHeight - Screen::SafeArea().max.y;
  Rect& safe = Rect::Of(*root);
  safe.SetAnchors({0, 0}, {1, 1});
  safe.SetOffsets({0, 0}, {0, -inset});

  Rect& bar = AddBackmostChild("TopBlack", {Screen::kWidth, inset});
  // `AddBackmostChild` anchors to the middle, so the bar is anchored anew to the top edge. It is
  // then lowered by half its height, 40 in the example above.
  bar.SetAnchors({0.5f, 1}, {0.5f, 1});
  bar.SetAnchoredPosition({0, -inset / 2});
  bar.GetObject().Add<Image>()->SetColor({0, 0, 0, 1});
}

void UIWindow::AddBackground() {
  Object& object = AddBackmostChild("PureColorBackGround", kPureColorBGSize).GetObject();
  // Only the depth changes; x and y stay as they were.
  object.SetLocalPosition({Vec2(object.LocalPosition()), kBackgroundDepth});
  background_ = object.Add<Image>();
  background_->SetColor(kPureColorBGColor);
}

void UIWindow::MaskBackground() {
  if (!background_) return Log::Error("当有MASK的时候，必须存在COLORBG：{}", GetObject().Name());

  Object& mask = AddBackmostChild("PureBGMask", kMaskSize).GetObject();
  // The image gives the mask its shape and should not be seen itself.
  mask.Add<Image>()->SetAlpha(0);
  mask.Add<Mask>();
  background_->GetObject().SetParent(&mask);
}

// Each new child goes to index 0, behind those added before it, so the background ends up behind
// the black bar. Both anchors are one point, so `size` is the real size and does not stretch with
// the parent.
Rect& UIWindow::AddBackmostChild(std::string name, Vec2 size) {
  const Ref<Object> child = Object::Create(std::move(name), &GetObject());
  child->SetLayer(Layers::Index(PublicConst::cStrLayer_UI));
  child->SetSiblingIndex(0);
  Rect& rect = Rect::Of(*child);
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetSize(size);
  return rect;
}

}  // namespace fathom
