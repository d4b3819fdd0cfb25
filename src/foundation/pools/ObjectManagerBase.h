#pragma once

#include <algorithm>
#include <unordered_map>

#include "foundation/Singleton.h"
#include "foundation/pools/AuthoredPool.h"
#include "foundation/pools/BaseObject.h"

namespace fathom {

/// The half of `ObjectManagerBase` that doesn't depend on the kind of object: making them, from a pool or afresh.
class ObjectMaker : public AuthoredPool {
 public:
  static void Describe(Schema<ObjectMaker>& schema);

  // The caller activates what these give, and registers it.
  virtual Ref<Object> CreateObjectByTemplate(Ref<Object> source);
  virtual Ref<Object> CreateObjectByTemplateName(std::string_view name);

  virtual std::string MyContentTypeName() const = 0;

  /// The tick's step, when it is above 0.
  float AddjustedTimeDlt = -1.0f;

 protected:
  ObjectMaker() : AuthoredPool(8) {}

  void OnStarted() override { OnInitObjPool(); }
  virtual void OnInitObjPool();

  float TickStep() const;
  static bool IsInBox(const BaseObject& object, Vec3 start, float halfWidth, float zLength, bool byFootprint);

  bool bUsePoolObject = false;
};

/// Makes objects of one kind, keeps those that are live, and ticks them once a frame in the order they registered.
/// An override of any hook calls this one's.
template <class T>
class ObjectManagerBase : public ObjectMaker, public Singleton<ObjectManagerBase<T>> {
 public:
  /// False for none, and for an object that is live already.
  virtual bool AddUsingObject(Ref<T> object) {
    if (!object || FindUsingObjectBySID(object->MyLocalSID())) return false;
    const bool listedFromLastUse = kMyUsingObjectDic.contains(object->MyLocalSID());
    if (listedFromLastUse) std::ranges::replace(kMyUsingObject, object, Ref<T>());
    kMyUsingObject.push_back(object);
    kMyUsingObjectDic[object->MyLocalSID()] = {object, object->ReturnTimes()};
    return true;
  }

  /// Whether the object is live. With `setDestroying` it is also ended.
  virtual bool RemoveUsingObject(int sid, bool setDestroying = true) {
    const Ref<T> object = FindUsingObjectBySID(sid);
    if (object && setDestroying) object->DestroySelf();
    return static_cast<bool>(object);
  }

  /// Forgets every object and, with `destroy`, ends it at once.
  virtual void RemoveAll(bool destroy = true) {
    if (destroy) EndAll(0);
    kMyUsingObject.clear();
    kMyUsingObjectDic.clear();
  }

  void ClearAllUsing() { EndAll(2.0f); }

  Ref<T> FindUsingObjectBySID(int sid) const {
    const auto found = kMyUsingObjectDic.find(sid);
    return found != kMyUsingObjectDic.end() && found->second.IsCurrent() ? found->second.object : nullptr;
  }

  template <class K>
  Ref<K> FindUsingObjectBySID_K(int sid) const {
    return FindUsingObjectBySID(sid).template As<K>();
  }

  /// The live objects within `halfWidth` of `start` along x and `zLength` ahead of it along z, edges excluded. Height
  /// never counts; both flags together test footprints in place of positions. The list is good until the next query.
  const std::vector<Ref<T>>& M_FindAllInBoxRangeObject(Vec3 start, float halfWidth, float zLength, int limit = -1,
                                                       bool omitY = true, bool rectCheck = true) {
    kManagerListTCacheTemp.clear();
    for (const Ref<T>& object : kMyUsingObject) {
      if (std::ssize(kManagerListTCacheTemp) == limit) break;
      if (IsLive(object) && IsInBox(*object, start, halfWidth, zLength, omitY && rectCheck)) {
        kManagerListTCacheTemp.push_back(object);
      }
    }
    return kManagerListTCacheTemp;
  }

  std::string MyContentTypeName() const override { return NameOfType(typeid(T)); }

 protected:
  void OnCreated() override { this->PublishInstance(); }

  void OnDestroyed() override {
    ObjectMaker::OnDestroyed();
    if (bUsePoolObject) ClearPool();
    ObjectManagerBase::RemoveAll(false);
  }

  void OnFrameUpdate() override {
    const float step = TickStep();
    for (size_t i = 0; i < kMyUsingObject.size(); ++i) {  // a tick may add objects, or clear them all
      const Ref<T> object = kMyUsingObject[i];
      if (IsLive(object) && object->UsingOnUpdateByManager) object->OnUpdateCall(step);
    }
    std::erase_if(kMyUsingObject, [this](const Ref<T>& object) { return !IsLive(object); });
    std::erase_if(kMyUsingObjectDic, [this](const auto& entry) { return !IsLive(entry.second.object); });
  }

  /// Until the next pass it may hold objects that have ended, and empty entries.
  std::vector<Ref<T>> kMyUsingObject;

 private:
  /// An entry stands for one use of its object: going back to the pool ends it, even if the object is soon out again.
  struct Use {
    Ref<T> object;
    int returnTimes = 0;

    bool IsCurrent() const { return object && object->ReturnTimes() == returnTimes; }
  };

  bool IsLive(const Ref<T>& object) const {
    return object && object->ValidInUpdate() && FindUsingObjectBySID(object->MyLocalSID());
  }

  void EndAll(float delay) {
    for (const Ref<T>& object : std::vector(kMyUsingObject)) {
      if (IsLive(object)) object->DestroySelf(delay);
    }
  }

  std::unordered_map<int, Use> kMyUsingObjectDic;
  std::vector<Ref<T>> kManagerListTCacheTemp;
};

}  // namespace fathom
