#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

class Button;
class DanSaveUnit;
class Image;
class MyGetDanDataShow;
class ParticleSystem;
class Text;
struct DanDataUnit;

/// One of the lobby's nests. It is empty, or its egg waits, incubates under a countdown, or wobbles to be opened.
/// The lobby sets `danSaveUnit` and calls `DataRefresh`; the rest follows from the save and the wall clock.
class DanNewBase : public Component {
 public:
  static constexpr std::int64_t kNotStarted = 9999;

  static void Describe(Schema<DanNewBase>& schema);

  /// One dragon crystal for every ten minutes begun.
  static int PriceOf(std::int64_t seconds);

  /// What follows every change to an egg.
  static void SaveAndRefreshLobby();

  void DataRefresh();

  /// Seconds until the egg is ready; `kNotStarted` for an empty nest or an egg that waits.
  std::int64_t MyResidueTime() const;
  bool HasStarted() const;
  /// Whether the egg's close look is showing it.
  bool IsInDetail() const;
  Image& EggPicture() const;

  /// Works the price of opening now out afresh.
  int GetPromptlyOpenDanNeedLongJingNum();

  // These three save, and refresh the lobby.
  void StartIncubation();
  void OpenDan();
  /// False, and nothing is taken, unless the player can pay.
  bool PromptlyOpenDan();

  bool ExpediteOpenDan();

  std::shared_ptr<DanSaveUnit> danSaveUnit;  // none for an empty nest
  const DanDataUnit* danDataUnit = nullptr;  // none also for an egg that the tables lack

  Ref<Image> RankImage;  // its parent holds all that an empty nest hides
  Ref<Text> TimeText;    // its parent shows once the egg has been started
  Ref<Text> DanName;
  Ref<Text> LongJingText;  // its parent is the price tag
  Ref<Button> OpenButton;
  Ref<Button> DanImageButton;
  int PromptlyOpenDanNeedLongJingNum = 0;

 private:
  void OnFrameUpdate() override;

  void OnClickEgg();

  std::int64_t SecondsLeft() const;
  void ShowEgg();
  void ShowCountdown();
  void SetWobbling(bool wobbling);
  void SetGlowing(bool glowing);

  std::vector<Ref<ParticleSystem>> CanOpenDanEffects;  // play while the egg incubates
  Ref<MyGetDanDataShow> detail_;

  float Timer = 1;  // seconds since the countdown was last written
  TweenHandle YYYTweener;
};

}  // namespace fathom
