/*
 * Turns the game's analytics events into SDK calls, console lines or log entries, depending on
 * their kind. DataSubmit is the entry; a game start goes on to SendSelfSunmit_Start, which updates
 * the launch counters in the save and hands them to the SDK as header values.
 */
#include "sdk/VarunelSDKContents.h"
#include "app/save/SaveLoadData.h"
#include "app/save/cGameSaveData.h"
#include "platform/core/Log.h"
#include "platform/input/Device.h"
#include "sdk/UITextInfoShow.h"
#include "sdk/analytics/VarunelGameStart.h"

namespace fathom {
namespace {

/// Empty when the record lacks the key.
std::string Shown(const VarunelSDKContents::SubmitData& data, const std::string& key) {
  // The record holds values of several types, and the visit formats whichever one is there. A
  // missing key therefore leaves a gap in the printed line and is no error.
  const auto* value = data.Find(key);
  return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "";
}

const char* NetworkKind() {
  switch (Device::GetReachability()) {
    case Reachability::kCarrierData: return "Data network";
    case Reachability::kLocalNetwork: return "wifi";
    default: return "No NetWork";
  }
}

}  // namespace

void VarunelSDKContents::DataSubmit(SubmitType kind, const SubmitData& data) {
  if (!InitedSuccessfull()) return;
  switch (kind) {
    case SubmitType::Game_init:
      return UITextInfoShow::Print(fmt::format("DataSubmit: {} {} {} {}  {}", kind, Shown(data, "initid"),
                                               Shown(data, "initname"), Shown(data, "initresult"), NetworkKind()));
    case SubmitType::Game_login:
      // Of the kinds handled in this switch, login is the one that calls the SDK directly.
      sdk_->OnEventLogin({}, true);
      return UITextInfoShow::Print(fmt::format("DataSubmit: {}", kind));
    case SubmitType::Game_start: return SendSelfSunmit_Start();
    case SubmitType::Game_logout: return Log::Info("onlinetime  {}", Shown(data, "onlinetime"));
    // Nothing happens here for adverts; ADSingleUnit::ADDataSubmit prints their reports itself.
    case SubmitType::Game_AD: return;
    case SubmitType::Game_battlemap:
      return UITextInfoShow::Print(fmt::format("DataSubmit: {} {} {} {}", kind, Shown(data, "battletype"),
                                               Shown(data, "mapid"), Shown(data, "battleresult")));
    default: return Log::Info("dont use this");
  }
}

void VarunelSDKContents::SendSelfSunmit_Start() {
  Log::Info("SendSelfSunmit_Start");
  const std::shared_ptr<cGameSaveData> save = SaveLoadData::LiveSave();
  // Without a save or its launch record, nothing is counted or sent. The local pointer keeps the
  // save alive while launches refers into it.
  if (!save || !save->kVarunelGameStart) return Log::Error("sdk selfData is null");
  Log::Info("sdk selfData get");
  VarunelGameStart& launches = *save->kVarunelGameStart;
  // Must come before the header is filled, so that the numbers sent include this launch.
  launches.GameStart();

  OrderedMap<std::string, int> header;
  header["startTimes"] = launches.startTimes;
  header["startDays"] = launches.startDays;
  header["perDayStartTimes"] = launches.perDayStartTimes;
  sdk_->SetHeaderInfo(header);
  UITextInfoShow::Print(fmt::format("sdk selfData: startTimes {}, startDays {}, perDayStartTimes {} ",
                                    launches.startTimes, launches.startDays, launches.perDayStartTimes));
}

}  // namespace fathom
