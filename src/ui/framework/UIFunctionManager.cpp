/*
 * Turns the authored picture lists into two maps by name when the object is created, and answers
 * picture lookups from them. A getter that takes a number first turns it into a sprite name and
 * then goes through the same icon map. Sounds leave as one event on the bus. After creation the
 * object is driven by events: a loaded scene shows or hides the stick, and a loaded save activates
 * the listed objects. Lookups made before `OnCreated` find nothing, because the maps are filled
 * there.
 */
#include "ui/framework/UIFunctionManager.h"

#include <span>

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/SoundEvents.h"
#include "foundation/ContentNames.h"
#include "movement/input/VariableJoystick.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraStack.h"
#include "platform/render/Texture.h"

namespace fathom {
namespace {

// What the sound service reads as the player's own volume, and as the clip's own length.
constexpr float kSavedVolume = -1;
constexpr float kWholeClip = -1;

// The position in each of these arrays is the number that the getters take, so the order matters
// as much as the names: quality 2 shows "Card_Frame_silver" over "Card_BG_silver".
constexpr std::string_view kFrames[] = {"Card_Frame_iron", "Card_Frame_bronze", "Card_Frame_silver", "Card_Frame_gold"};
constexpr std::string_view kGrounds[] = {"Card_BG_iron", "Card_BG_bronze", "Card_BG_silver", "Card_BG_gold"};
constexpr std::string_view kMarks[] = {"UI_Mark_kadengji1", "UI_Mark_kadengji2", "UI_Mark_kadengji3",
                                       "UI_Mark_kadengji4", "UI_Mark_kadengji5"};
// The first name belongs to rank 1, not 0; `GetRankIcon` passes that offset.
constexpr std::string_view kRealms[] = {"UI_Img_Wb_lianqi",   "UI_Img_Wb_zhuji",    "UI_Img_Wb_lingxv",
                                        "UI_Img_Wb_jindan",   "UI_Img_Wb_yuanying", "UI_Img_Wb_dongxv",
                                        "UI_Img_Wb_kongming", "UI_Img_Wb_dujie",    "UI_Img_Wb_dacheng"};
constexpr std::string_view kEggs[] = {"Icon_Dan01", "Icon_Dan02", "Icon_Dan03", "Icon_Dan04", "Icon_Dan05"};

// Nothing reads this constant. It is here so that its initializer makes the calls, and each call
// is made only if the one before it returned true.
[[maybe_unused]] const bool kNamesNeeded = Names::NeededByCode(kSprite, kFrames, "the card screens show") &&
                                           Names::NeededByCode(kSprite, kGrounds, "the card screens show") &&
                                           Names::NeededByCode(kSprite, kMarks, "the card screens show") &&
                                           Names::NeededByCode(kSprite, kRealms, "the rank screens show") &&
                                           Names::NeededByCode(kSprite, kEggs, "the egg screens show");

// `first` is the number that stands for the first name. With nine names and `first` 1, number 9
// takes index 8, while 0 and 10 give an empty name. `std::ssize` keeps the comparison signed.
std::string_view NameAt(std::span<const std::string_view> names, int number, int first = 0) {
  return number >= first && number - first < std::ssize(names) ? names[number - first] : std::string_view();
}

// `emplace` never replaces an entry, so of two pictures with one name the earlier in the list is
// kept and the later is only logged. Null entries are skipped.
void IndexByName(const std::vector<Ref<Texture>>& pictures, auto& byName) {
  for (const Ref<Texture>& picture : pictures) {
    if (picture && !byName.emplace(picture->Name(), picture).second) Log::Error("贴图资源重名:{}", picture->Name());
  }
}

// The maps compare with `std::less<>`, so a `string_view` is looked up without making a string of
// it.
Ref<Texture> LookUp(const auto& byName, std::string_view name) {
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

}  // namespace

FATHOM_REGISTER(UIFunctionManager);

void UIFunctionManager::Describe(Schema<UIFunctionManager>& schema) {
  // The names that the arrays above need are of the kind `kSprite`, which this list defines. The
  // numbered getters search only the map made from it, so their pictures belong here and not in
  // `kAllTexture`.
  schema.Field("kAllTexICON", &UIFunctionManager::kAllTexICON).NotEmpty().Defines(kSprite);
  schema.Field("kAllTexture", &UIFunctionManager::kAllTexture).Defines(kTexture);
  schema.Field("kNeedOpedAfterLoadGBFinished", &UIFunctionManager::kNeedOpedAfterLoadGBFinished);
  schema.Field("kDefaultButtonClickSound", &UIFunctionManager::kDefaultButtonClickSound).Names(kSound);
  schema.Field("kSpecialButtonClickSound", &UIFunctionManager::kSpecialButtonClickSound).Names(kSound);
  schema.Operation("PlayPointedSoundEffect", &UIFunctionManager::PlayPointedSoundEffect);
  schema.Operation("PlayButtonClickDefaultSoundEffect", &UIFunctionManager::PlayButtonClickDefaultSoundEffect);
  schema.Operation("PlayButtonClickSpecialSoundEffect", &UIFunctionManager::PlayButtonClickSpecialSoundEffect);
}

Ref<VariableJoystick> UIFunctionManager::MyJoyStickAsVariableJoystick() const {
  return joystick_.As<VariableJoystick>();
}

Ref<Texture> UIFunctionManager::GetTexICON(std::string_view name) const { return LookUp(MyAllTexICON, name); }
Ref<Texture> UIFunctionManager::GetTexture(std::string_view name) const { return LookUp(MyAllTexture, name); }
Ref<Texture> UIFunctionManager::GetQualityFrame(int quality) const { return GetTexICON(NameAt(kFrames, quality)); }
Ref<Texture> UIFunctionManager::GetQualityBg(int quality) const { return GetTexICON(NameAt(kGrounds, quality)); }
Ref<Texture> UIFunctionManager::GetQualityIcon(int quality) const { return GetTexICON(NameAt(kMarks, quality)); }
Ref<Texture> UIFunctionManager::GetRankIcon(int rank) const { return GetTexICON(NameAt(kRealms, rank, 1)); }
Ref<Texture> UIFunctionManager::GetDanIcon(int type) const { return GetTexICON(NameAt(kEggs, type)); }

void UIFunctionManager::GenPlayPointedSoundEffectEvent(std::string_view name, float volume, float life) {
  GenPlayPointedSoundEffectEvent(name, Vec3(), volume, life);
}

// The event gets its own copy of the name, so the caller's text need not outlive the call.
void UIFunctionManager::GenPlayPointedSoundEffectEvent(std::string_view name, Vec3 position, float volume, float life) {
  EventManager::Call(E_PlaySingleSoundEffect{std::string(name), position, volume, life, true});
}

// Button sounds and the opening and closing sounds of windows all pass through here. The test for
// an empty name is made only here; the static functions above send whatever they are given.
void UIFunctionManager::PlayPointedSoundEffect(std::string_view name) {
  if (!name.empty()) GenPlayPointedSoundEffectEvent(name, kSavedVolume, kWholeClip);
}

void UIFunctionManager::PlayButtonClickDefaultSoundEffect() { PlayPointedSoundEffect(kDefaultButtonClickSound); }
void UIFunctionManager::PlayButtonClickSpecialSoundEffect() { PlayPointedSoundEffect(kSpecialButtonClickSound); }

// The stick is looked up before the scene handler is registered, so that the handler finds
// `joystick_` already settled, whether set or null.
void UIFunctionManager::OnCreated() {
  PublishInstance();
  IndexByName(kAllTexICON, MyAllTexICON);
  IndexByName(kAllTexture, MyAllTexture);
  FindJoystick();
  AddRegeistID(&UIFunctionManager::OnSceneLoaded);
  AddRegeistID([](const E_UnLoadedGameLevelSuccessful& event) {
    Log::Info("UIFunctionManager 收到场景卸载事件:{}", event.iSceneIndex);
  });
  // The event type is spelled out because `OnSaveLoaded` takes no parameter that could tell it.
  AddRegeistID<E_LoadDataFinished>(&UIFunctionManager::OnSaveLoaded);
  FindCamera();
}

// A missing stick is not reported: `joystick_` stays null, and `OnSceneLoaded` tests for that.
void UIFunctionManager::FindJoystick() {
  const Ref<Object> stick = GetObject().FindChild("../UIJoy/JoyStickDetail");
  if (!stick) return;
  joystick_ = stick->Find<Joystick>();
  if (!joystick_) return;
  // The stick is set up first and hidden after, and it stays hidden until a scene other than the
  // lobby is loaded.
  joystick_->Init2DoOnDrag();
  stick->SetActive(false);
}

// The two messages tell the cases apart: the first means that there is no "UICamera" object, the
// second that the object has no `Camera`. Either way `camera_` stays null. A missing `CameraStack`
// is not logged.
void UIFunctionManager::FindCamera() {
  const Ref<Object> object = GetObject().FindChild("../UICamera");
  if (!object) return Log::Error("找不到UI相机~！");
  camera_ = object->Find<Camera>();
  if (!camera_) return Log::Error("找不到UI相机~11！");
  cameraStack_ = object->Find<CameraStack>();
}

void UIFunctionManager::OnSceneLoaded(const E_LoadedGameLevelSuccessful& event) {
  Log::Info("UIFunctionManager 收到场景加载事件:{}", event.iSceneIndex);
  if (joystick_) joystick_->GetObject().SetActive(!GameSceneManager::IfIndexLobby(event.iSceneIndex));
}

// This only switches objects on, so a repeated event leaves them as they are. Empty entries in the
// list are skipped.
void UIFunctionManager::OnSaveLoaded() {
  for (const Ref<Object>& object : kNeedOpedAfterLoadGBFinished) {
    if (object) object->SetActive(true);
  }
}

}  // namespace fathom
