/*
 * Routes buff requests to hosts and ticks those hosts once a frame. Requests come as events or
 * direct calls; those with a SID are resolved to a host first and then share one path with the
 * rest. Hosts register themselves, and the definitions are indexed by id at start, so lookups
 * before that find no row.
 */
#include "combat/buffs/BuffManager.h"

#include <limits>

#include "app/events/BuffEvents.h"
#include "foundation/containers/ContainerHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {

void BuffManager::OnCreated() {
  PublishInstance();
  AddRegeistID([this](const E_AddSingleBuff& event) {
    AddBuff(event.iBuffHosterComponentSID, event.iBuffIniID, event.fBuffTimeLen);
  });
  AddRegeistID([this](const E_RemoveBuffs& event) { RemoveBuff(event.iBuffHosterComponentSID, event.iBuffIniID); });
  AddRegeistID([this](const E_AddForGroupSingleBuff& event) {
    // A SID that is no longer known is passed over, and the rest of the group still gets the buff.
    for (const int sid : event.kBuffHosterComponentSID) AddBuff(sid, event.iBuffIniID, event.fBuffTimeLen);
  });
  AddRegeistID([this](const E_RemoveForGroupBuffs& event) {
    for (const int sid : event.kBuffHosterComponentSID) RemoveBuff(sid, event.iBuffIniID);
  });
}

void BuffManager::IniMyAllBuffIni() {
  const std::vector<Definition>* rows = AllBuffDebuffIniDataUnitFromIMP();
  // Returning before the clear leaves an earlier index as it was.
  if (!rows) return Log::Error("IniMyAllBuffIni error~!");

  kAllBuffIni.clear();
  for (size_t i = 0; i < rows->size(); ++i) {
    const Definition& row = (*rows)[i];
    if (!row) {
      Log::Error("空 IniMyAllBuffIni 11@!~! {}", i);
    } else if (!kAllBuffIni.Add(row->BuffIniID, row)) {
      Log::Error("id重复 IniMyAllBuffIni @!~ {}ID:{}", i, row->BuffIniID);
    }
  }
}

void BuffManager::OnLateFrameUpdate() {
  const float dt = Time::Delta();
  // Buff effects may register or remove hosts during the walk, so it goes by index and reads the
  // size again at each step.
  for (size_t i = 0; i < kDicAllAllBuffHosters.size(); ++i) {
    BuffGBMonoHosterBase* host = kDicAllAllBuffHosters.At(i).second.Get();
    if (host && host->CouldUpdate()) host->OnUpdateSelf(dt);
  }
}

BuffManager::Definition BuffManager::GetBuffIniUnit(int buffID) const {
  return ContainerHelper::ValueOr(kAllBuffIni, buffID);
}

BuffManager::Host BuffManager::FindBuffMonoComponent(int sid) const {
  return ContainerHelper::ValueOr(kDicAllAllBuffHosters, sid);
}

void BuffManager::AddBuffGBHoster(Host host) {
  // The hook runs only for a SID that was new, so registering twice does not put a host into a
  // subclass's list twice.
  if (host && kDicAllAllBuffHosters.Add(host->SID(), host)) OnAddMonoHoster2Dic(host);
}

void BuffManager::RemoveBuffGBHoster(Host host) {
  if (!host) return;
  kDicAllAllBuffHosters.Erase(host->SID());
  // Runs even if the SID was not in the map, so an override must accept a host it does not hold.
  OnRemoveMonoHosterFromDic(host);
}

std::shared_ptr<BuffUnitBase> BuffManager::AddBuff(Host host, int buffID, float duration) {
  return host ? host->AddSingleBuff(buffID, duration) : nullptr;
}

std::shared_ptr<BuffUnitBase> BuffManager::AddBuff(int hostSID, int buffID, float duration) {
  return AddBuff(FindBuffMonoComponent(hostSID), buffID, duration);
}

int BuffManager::RemoveBuff(Host host, int buffID) {
  // The largest int as the limit lets DelBuff end every match.
  return host ? host->DelBuff(buffID, std::numeric_limits<int>::max()) : 0;
}

int BuffManager::RemoveBuff(int hostSID, int buffID) { return RemoveBuff(FindBuffMonoComponent(hostSID), buffID); }

int BuffManager::HasValidBuff(Host host, int buffID) const { return host ? host->HasValidBuff(buffID) : 0; }

int BuffManager::HasValidBuff(int hostSID, int buffID) const {
  return HasValidBuff(FindBuffMonoComponent(hostSID), buffID);
}

bool BuffManager::HasValidBuffOfType(Host host, int type) const { return host && host->HasValidBuffType(type); }

}  // namespace fathom
