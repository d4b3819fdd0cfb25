#pragma once

#include <string>
#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

class Image;
class SoulAwardPreview;
class Text;

/// One length of the soul panel's bar, from one threshold to the next.
class UISoulPanelBar : public Component {
 public:
  static void Describe(Schema<UISoulPanelBar>& schema);

  void Show(int from, int to, float width, bool separated);
  void Refresh(int soulPower);

 private:
  Ref<Object> BlackBar;  // the separator at its right end
  Ref<Image> ItemFilling;
  int MinValue = 0;
  int MaxValue = 0;
};

/// The strip under the soul ring: the soul level, a bar with one length for each of its stages, and the award that
/// waits to be taken. It stays current while hidden.
class UISoulPanel : public EventRegeisterWrapMono<UISoulPanel> {
 public:
  static void Describe(Schema<UISoulPanel>& schema);

  void OpenSoulPanel();

 private:
  void OnCreated() override;

  void RefreshAll();
  void ChangeSoulLv();
  void LayOutBars();
  void RefreshBar();
  void RefreshAward();

  Ref<Text> awardNumText;
  Ref<Text> lvText;
  Ref<Object> AwardBg;
  Ref<SoulAwardPreview> preview_;
  Ref<Object> soulBarItems;
  std::string openSoulUIPanenlSoundEffect;

  float barTotalLenth = 0;
  std::vector<Ref<UISoulPanelBar>> kAllUISoulPanelBars;
};

}  // namespace fathom
