/*
 * Looks up a typed redeem code in the authored list, pays its rewards and tells the player how it
 * went. Confirming runs in a fixed order: find the code, pay each reward, announce, save, then
 * refresh the lobby. The save and the lobby come last so that both take in the whole payment.
 * Currencies are paid on the live save, cards through the card service.
 */
#include "meta/codes/InputInterface.h"

#include <algorithm>

#include "app/save/SaveLoadData.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/content/Schema.h"
#include "platform/widgets/Text.h"
#include "ui/tips/UIRisingSpaceWindow.h"

namespace fathom {
namespace {

// Light enough to be read on lacquer.
constexpr Color kBlue{0.38f, 0.75f, 1, 1};
constexpr Color kRed{1, 0.36f, 0.3f, 1};

// Only a to z change; any other byte passes through, so digits and non-Latin text have to match
// exactly. The arithmetic is done in int, hence the cast back.
char Capital(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }

}  // namespace

FATHOM_REGISTER(InputInterface);

void ConversionData::Describe(Schema<ConversionData>& schema) {
  schema.Field("cONVERSION_TYPE", &ConversionData::cONVERSION_TYPE);
  schema.Field("materialID", &ConversionData::materialID);
  schema.Field("Num", &ConversionData::Num);
}

void Conversion::Describe(Schema<Conversion>& schema) {
  schema.Field("ConversionKey", &Conversion::ConversionKey);
  schema.Field("conversionDatas", &Conversion::conversionDatas);
}

void InputInterface::Describe(Schema<InputInterface>& schema) {
  schema.Field("ConversionInputText", &InputInterface::ConversionInputText);
  schema.Field("ConversionCanvas", &InputInterface::ConversionCanvas);
  schema.Field("conversions", &InputInterface::conversions);
  schema.Field("MyUIRisingSpaceWindow", &InputInterface::MyUIRisingSpaceWindow);
  schema.Operation("OpenConversionCanvas", &InputInterface::OpenConversionCanvas);
  schema.Operation("OnClickConversionAffirm", &InputInterface::OnClickConversionAffirm);
}

void InputInterface::OpenConversionCanvas(bool open) {
  PlayLobbySound(open ? SoundEffectDreb::A : SoundEffectDreb::B);
  Show(open);
}

// Kept apart from OpenConversionCanvas so that OnStarted can hide the window without a sound. The
// message is closed on opening too, so an old result doesn't greet the player.
void InputInterface::Show(bool open) {
  ConversionCanvas->SetActive(open);
  if (MyUIRisingSpaceWindow) MyUIRisingSpaceWindow->Close();
}

const Conversion* InputInterface::FindConversion(std::string_view text) const {
  const auto found = std::ranges::find_if(conversions, [text](const Conversion& code) {
    // Both sides are capitalised as they are compared, and the lengths must agree: "ab1" finds
    // "AB1" but not "AB12". Spaces count as characters. If two entries match, the first one wins.
    return std::ranges::equal(code.ConversionKey, text, {}, Capital, Capital);
  });
  // Points into the list itself, so it holds only until the list changes.
  return found != conversions.end() ? &*found : nullptr;
}

void InputInterface::OnClickConversionAffirm() {
  const std::string& typed = ConversionInputText->GetText();
  // Empty input skips the search, so it gets the prompt to type a code and not the message for an
  // invalid one.
  const Conversion* code = typed.empty() ? nullptr : FindConversion(typed);
  if (!code) {
    typed.empty() ? Announce("请输入兑换码", kBlue) : Announce("无效兑换码", kRed);
    PlayLobbySound(SoundEffectDreb::D);
    return;
  }
  for (const ConversionData& reward : code->conversionDatas) Pay(reward);
  Announce("兑换成功");
  SaveLoadData::kInstance()->SaveGameSaveData(false);
  GameEnterUIMgr::Instance()->AllDataRefresh();
}

void InputInterface::Pay(const ConversionData& reward) {
  switch (reward.cONVERSION_TYPE) {
    // One number pays both currencies: a Num of 50 adds 50 to each.
    case CONVERSION_TYPE::ADD_JIN_JING_AND_LONG_JING:
      SaveLoadData::LiveSave()->PlayerGoldsDataChange(reward.Num);
      SaveLoadData::LiveSave()->PlayerLongJingDataChange(reward.Num);
      return PlayLobbySound(SoundEffectDreb::A);
    case CONVERSION_TYPE::ADD_ALL_CARD:
      CardLogicSystem::kInstance()->AllCardsNineNine(reward.Num);
      return PlayLobbySound(SoundEffectDreb::A);
    case CONVERSION_TYPE::ADD_ONE_TYPE_MATERIAL:
    case CONVERSION_TYPE::ADD_ALL_MATERIAL: return PlayLobbySound(SoundEffectDreb::D);
  }
}

void InputInterface::Announce(std::string news, std::optional<Color> color) {
  // Without a window only the message is lost; the payment and the save don't depend on it.
  if (MyUIRisingSpaceWindow) MyUIRisingSpaceWindow->Open(std::vector{std::move(news)}, color);
}

}  // namespace fathom
