#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

class Node;

/// How many clones one refill of a template makes, where that isn't the pool's usual batch.
struct cPoolObjectParemeters {
  static void Describe(Schema<cPoolObjectParemeters>& schema);

  std::string kNameSrc;
  int iNumAddBy = 0;
};

/// Keeps inactive clones of templates for things that come and go all the time: effects, sounds, bullets. It refills a
/// template's queue by the batch before it runs dry, and each clone finds its way back through its `ObjPoolUnitBridge`.
/// Templates should be inactive, so that a clone's hooks first run when it is first used.
class SimpleGameObjPool : public EventIDDestroierAndRecorder {
 public:
  using Queue = std::deque<Ref<Object>>;

  static void Describe(Schema<SimpleGameObjPool>& schema);

  /// Finds or makes a pool's node under the app root, far from the level. False when there is no app root.
  static bool CreatePoolTransform(std::string_view sectionName, Ref<Object>& poolsNode, Ref<Object>& sectionNode);

  /// Makes the first batch of each template. Of two templates with one name, the first answers to it.
  bool InitSimpleGameObjPool(const std::vector<Ref<Object>>& templates, int cloneCount, Ref<Object> cacheParent,
                             std::string title, int safeCap);

  /// The clone that has waited longest. It is still inactive, under the cache node, and says it is in the pool.
  Ref<Object> PopCacheGameObjByStrKey(std::string_view name);

  /// The way back for every clone. One that is already waiting stays where it is in its queue.
  void OnReturnCallBack(Ref<Object> clone, int templateSID);

  Ref<Object> FindTemplateSrcByName(std::string_view name) const;
  /// Zero when there is no such template.
  Vec3 FindTemplateSrcLocalScall(std::string_view name) const;

  /// Null when the template has no row.
  const cPoolObjectParemeters* GetSrcPointedResourceParemeters(std::string_view name) const;
  void ResetSrcPointedResourceParemeters(std::vector<cPoolObjectParemeters> rows);

  /// One more batch for each name.
  void ReAllocateCachePointedObjects(const std::vector<std::string>& names);

  // These destroy waiting clones only. Those out in the scene still come back.
  void ClearAllPoolObjects();
  void ClearExistPoolObjectsAndReallocateObjects(const std::vector<std::string>& names);
  void ClearExistPoolObjectsAndReallocateObjects(const std::vector<cPoolObjectParemeters>& rows);

  /// The teardown. A pool can be set up again afterwards, but is torn down only once.
  void ClearPool();

  bool InitedPool() const { return inited_; }
  bool Cleared() const { return cleared_; }
  bool QuitAlready() const { return quit_; }
  /// Clones made, and clones taken back.
  int EnqueTotal() const { return enqueTotal_; }
  int ReturnTotal() const { return returnTotal_; }
  /// A pop that finds fewer clones waiting refills first.
  int SafeCap() const { return safeCap_; }
  const std::string& strTitle() const { return title_; }
  Ref<Object> CacheObjParent() const { return cacheParent_; }
  bool UseDynamicalTypeT() const { return DstDynamicalT != nullptr; }

 protected:
  void OnAppQuit() override { quit_ = true; }

  /// Where the map being read names each template of its batch rows, once `Describe` has checked them.
  static std::vector<const Node*> AuthoredRowNames(const Node* authored);

  /// Runs once for each clone that the pool has just made and queued.
  virtual void OnCloneSingleObj2Do(Object& /*clone*/) {}
  virtual Ref<Object> _doClone(const Object& source, Queue& queue, int number);

  /// Gives a new clone the kind of bridge that this pool works with, unless it has one.
  void (*DstDynamicalT)(Object& clone) = nullptr;

 private:
  template <class Value>
  using ByName = std::map<std::string, Value, std::less<>>;

  static void ClearSingelQueue(Queue& queue, bool destroy);

  const std::string& PoolName() const { return GetObject().Name(); }
  void OnInitSrcPointedResourceParemeters();
  bool AddTemplate(Object& source);
  int _getCapBySrcName(std::string_view name) const;
  bool DoCloneWrap(Queue& queue, int startNumber, std::string_view name, const Object& source);
  bool _reAllocateCache(std::string_view name);

  std::vector<cPoolObjectParemeters> kSrcPointedResourceParemeters;
  ByName<cPoolObjectParemeters> kDicSrcPointedResourceParemeters;

  ByName<Ref<Object>> kSrcSeffectDic;
  std::map<int, Queue> kPoolEffects;    // by the template's SID
  std::map<int, int> kPoolEffectsNums;  // the number in the name of each template's next clone
  int iCapDlt = 20;                     // the batch of a template without a row

  std::string title_;
  Ref<Object> cacheParent_;
  int safeCap_ = 4;
  int enqueTotal_ = 0;
  int returnTotal_ = 0;
  bool setUpBegun_ = false;
  bool inited_ = false;
  bool cleared_ = false;
  bool quit_ = false;
};

}  // namespace fathom
