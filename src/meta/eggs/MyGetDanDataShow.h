#pragma once

#include "platform/scene/Component.h"

namespace fathom {

class Button;
class DanNewBase;
class Image;
class Text;

/// The close look at one egg: what it holds and how long it takes. Here the player starts it, buys it open, or speeds
/// it up, which is free the first time and costs an advert ever after. Only one egg incubates at a time.
class MyGetDanDataShow : public Component {
 public:
  static void Describe(Schema<MyGetDanDataShow>& schema);

  /// A tap on a nest. An egg that is ready opens without the panel.
  void ClickDanOpenSelf(Ref<DanNewBase> slot);
  void OpenOrCloseSelf(bool open);
  void DataRefresh();
  /// Whether it is showing, and showing that nest's egg.
  bool Shows(const DanNewBase& slot) const;

  // The three buttons.
  void StartIncubation();
  void PromptlyOpenDan();
  void OnClickExpediteOpenDan();

 private:
  void OnEnabled() override { DataRefresh(); }
  void OnFrameUpdate() override;

  bool HasEgg() const;
  void ShowTimeAndPrice();
  void ExpediteOpenDan(bool rewarded);

  Ref<DanNewBase> danNewBase;
  Ref<Image> Damimage;
  Ref<Text> DanNameText;
  Ref<Text> JinJingNum;
  Ref<Text> CardNum;
  Ref<Text> PromptlyOpenDanNeedLongJingNumText;
  Ref<Text> TimeText;
  Ref<Button> SDKButton;
  Ref<Button> StartHatchButton;
  Ref<Button> PromptlyOpenDanButton;
  Ref<Image> RankImage;
};

}  // namespace fathom
