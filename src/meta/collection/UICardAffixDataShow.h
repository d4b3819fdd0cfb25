#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

class CardLogicRunningInfo;
class Image;
class Text;

/// One row of the battle set's overview: a slot's card and what it brings into a run, or why it brings nothing.
class UICardAffixDataShow : public Component {
 public:
  static void Describe(Schema<UICardAffixDataShow>& schema);

  void DataRenewal();
  int Quality() const { return quality_; }

  bool IsLock = true;
  Ref<CardLogicRunningInfo> CardRunningInfo;

 private:
  void ShowCard(const CardLogicRunningInfo& card);
  void ShowVacancy(std::string_view sign, const std::string& heading, const std::string& reason);

  Ref<Image> CardBG;
  Ref<Image> CardImage;
  Ref<Image> LevelImage;  // the frame
  Ref<Text> GainText;
  std::vector<Ref<Text>> texts;  // one for each affix; those beyond them aren't shown
  Ref<Text> LockText;
  bool IsMainCard = false;

  std::string str1 = "助战槽位未解锁！";
  std::string str2 = "未解锁";
  std::string str3 = "未添加出战异兽！";
  std::string str4 = "未添加";
  std::string str5 = "未添加助战兽魂！";
  std::string str6 = "出战增益";
  std::string str7 = "助战增益";

  int quality_ = 0;
};

}  // namespace fathom
