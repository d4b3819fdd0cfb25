#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

namespace fathom {

class Text;
class UIRisingSpaceWindow;

/// The two kinds of material pay nothing.
FATHOM_ENUM(CONVERSION_TYPE, ADD_JIN_JING_AND_LONG_JING, ADD_ONE_TYPE_MATERIAL, ADD_ALL_MATERIAL, ADD_ALL_CARD);

/// One reward of a code.
struct ConversionData {
  static void Describe(Schema<ConversionData>& schema);

  CONVERSION_TYPE cONVERSION_TYPE = CONVERSION_TYPE::ADD_JIN_JING_AND_LONG_JING;
  int materialID = 0;
  int Num = 0;
};

/// A redeem code and its rewards.
struct Conversion {
  static void Describe(Schema<Conversion>& schema);

  std::string ConversionKey;
  std::vector<ConversionData> conversionDatas;
};

/// The window in which the player types a redeem code. Codes are never used up: one pays each time it is entered.
class InputInterface : public Component, public Singleton<InputInterface> {
 public:
  static void Describe(Schema<InputInterface>& schema);

  void OpenConversionCanvas(bool open);
  void OnClickConversionAffirm();

  /// Upper and lower case are alike.
  const Conversion* FindConversion(std::string_view text) const;

 private:
  void OnCreated() override { PublishInstance(); }
  void OnStarted() override { Show(false); }

  void Show(bool open);
  void Announce(std::string news, std::optional<Color> color = {});
  static void Pay(const ConversionData& reward);

  Ref<Text> ConversionInputText;
  Ref<Object> ConversionCanvas;
  std::vector<Conversion> conversions;
  Ref<UIRisingSpaceWindow> MyUIRisingSpaceWindow;  // may be none
};

}  // namespace fathom
