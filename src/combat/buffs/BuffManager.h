#pragma once

#include <memory>
#include <vector>

#include "combat/buffs/BuffGBMonoHosterBase.h"
#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

/// The buff service. It knows every buff by its id and every host by its SID, ages all running buffs in game time,
/// and adds or removes them on request. The table comes from the subclass, and is ready once the service has started.
class BuffManager : public EventRegeisterWrapMono<BuffManager>, public Singleton<BuffManager> {
 public:
  using Host = Ref<BuffGBMonoHosterBase>;
  using Definition = std::shared_ptr<const cBuffDebuffIniDataUnit>;

  template <class T>
  static Ref<T> MyInstance() {
    return Instance().As<T>();
  }

  Definition GetBuffIniUnit(int buffID) const;
  Host FindBuffMonoComponent(int sid) const;

  void AddBuffGBHoster(Host host);
  void RemoveBuffGBHoster(Host host);

  // A host that is gone or unknown gives none, 0 or false.

  /// A negative duration means the row's own life.
  std::shared_ptr<BuffUnitBase> AddBuff(Host host, int buffID, float duration);
  std::shared_ptr<BuffUnitBase> AddBuff(int hostSID, int buffID, float duration);

  /// Ends every unit of that id, and gives how many those were.
  int RemoveBuff(Host host, int buffID);
  int RemoveBuff(int hostSID, int buffID);

  int HasValidBuff(Host host, int buffID) const;
  int HasValidBuff(int hostSID, int buffID) const;
  bool HasValidBuffOfType(Host host, int type) const;

 protected:
  void OnCreated() override;

  /// Of two rows with one id, the earlier is used.
  virtual const std::vector<Definition>* AllBuffDebuffIniDataUnitFromIMP() { return nullptr; }
  virtual void OnAddMonoHoster2Dic(Host) {}
  virtual void OnRemoveMonoHosterFromDic(Host) {}

 private:
  void OnStarted() override { IniMyAllBuffIni(); }
  void OnLateFrameUpdate() override;

  void IniMyAllBuffIni();

  OrderedMap<int, Definition> kAllBuffIni;
  OrderedMap<int, Host> kDicAllAllBuffHosters;
};

}  // namespace fathom
