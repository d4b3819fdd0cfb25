/*
 * Keeps a queue of waiting clones for each template, hands them out by name and takes them back. A
 * name leads through kSrcSeffectDic to its template, whose SID then picks the queue in
 * kPoolEffects and the running clone number in kPoolEffectsNums. InitSimpleGameObjPool has to
 * succeed before the first pop, and makes the first batches. A pop takes from the front of a
 * queue, after adding a batch if too few are waiting; a return comes in through the path given to
 * the clone's bridge and joins the back.
 */
#include "foundation/pools/SimpleGameObjPool.h"

#include <algorithm>

#include "foundation/PublicConst.h"
#include "foundation/pools/ObjPoolUnitBridge.h"
#include "foundation/utilities/UT_Helper.Objects.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace fathom {
namespace {

constexpr int kFallbackSafeCap = 2;
constexpr std::string_view kRows = "kSrcPointedResourceParemeters";

}  // namespace

FATHOM_REGISTER(SimpleGameObjPool);

void cPoolObjectParemeters::Describe(Schema<cPoolObjectParemeters>& schema) {
  schema.Field("kNameSrc", &cPoolObjectParemeters::kNameSrc);
  schema.Field("iNumAddBy", &cPoolObjectParemeters::iNumAddBy).Range(1, 1000);
}

// A row without a name, or with the name of another, would be passed over as the pool is set up.
void SimpleGameObjPool::Describe(Schema<SimpleGameObjPool>& schema) {
  schema.Field(kRows, &SimpleGameObjPool::kSrcPointedResourceParemeters);
  const Node* rows = schema.Authored() ? schema.Authored()->Find(kRows) : nullptr;
  if (!rows || !rows->IsList()) return;
  std::map<std::string, const Node*, std::less<>> named;
  for (const Node& row : rows->Items()) {
    const Node* name = row.IsMap() ? row.Find("kNameSrc") : nullptr;
    if (!name || name->Text().empty()) schema.RefuseAt(name ? *name : row, kRows, "has a row without its kNameSrc");
    if (!row.Find("iNumAddBy")) schema.RefuseAt(row, kRows, "has a row without its iNumAddBy");
    // Keeps the first row of each name, so that the message about a second one can give the places
    // of both.
    const auto [first, isNew] = named.try_emplace(name->Text(), name);
    if (!isNew) {
      schema.RefuseAt(*name, kRows,
                      fmt::format("has two rows of \"{}\", the first at {}", name->Text(), first->second->Place()));
    }
  }
}

std::vector<const Node*> SimpleGameObjPool::AuthoredRowNames(const Node* authored) {
  const Node* rows = authored ? authored->Find(kRows) : nullptr;
  std::vector<const Node*> names;
  if (!rows) return names;
  // The name is taken without a test: AuthoredPool asks for these after describing its base, where
  // a row without one is refused.
  for (const Node& row : rows->Items()) names.push_back(&row.At("kNameSrc"));
  return names;
}

bool SimpleGameObjPool::CreatePoolTransform(std::string_view sectionName, Ref<Object>& poolsNode,
                                            Ref<Object>& sectionNode) {
  // Cleared first, so that a failed call doesn't leave the caller with nodes from an earlier one.
  poolsNode = sectionNode = nullptr;
  const Ref<Object> app = Scene::FindByTag(PublicConst::cStrTag_AppSection);
  if (sectionName.empty() || !app) return false;

  // The father node is shared: the first pool to get here makes and places it, and later ones find
  // it by name and add their section beneath it.
  poolsNode = app->FindChild(PublicConst::cStrPoolObjectFatherSectionName);
  if (!poolsNode) {
    poolsNode = Object::Create(std::string(PublicConst::cStrPoolObjectFatherSectionName), app);
    poolsNode->SetPosition(UT_Helper::kParkingPosition);
  }
  sectionNode = poolsNode->FindChild(sectionName);
  if (!sectionNode) sectionNode = Object::Create(std::string(sectionName), poolsNode);
  return true;
}

bool SimpleGameObjPool::InitSimpleGameObjPool(const std::vector<Ref<Object>>& templates, int cloneCount,
                                              Ref<Object> cacheParent, std::string title, int safeCap) {
  if (quit_) return false;
  if (inited_) {
    Log::Error("重复 INIT:{}", PoolName());
    return false;
  }
  if (templates.empty()) Log::Warning("{} 0", title);
  if (cloneCount <= 0) {
    Log::Error("{}对象池初始化失败~3", title);
    return false;
  }

  title_ = std::move(title);
  iCapDlt = cloneCount;
  cacheParent_ = cacheParent;
  // Set before the steps that can fail, because ClearPool tests this and not inited_, and so can
  // also release the clones of a set-up that broke off.
  setUpBegun_ = true;
  // Has to come before the templates are added, since their batch sizes are looked up in the table
  // this builds.
  OnInitSrcPointedResourceParemeters();
  kSrcSeffectDic.clear();
  kPoolEffects.clear();
  kPoolEffectsNums.clear();

  for (size_t index = 0; index < templates.size(); ++index) {
    // An empty entry is logged and passed over, whereas a template that can't be added ends the
    // set-up with inited_ still false.
    if (!templates[index]) {
      Log::Error("{}对象池在初始化对象内容的时候，存在空的目的对象 INDEX：{}节点Title:::{}", PoolName(), index, title_);
    } else if (!AddTemplate(*templates[index])) {
      Log::Error("{}￥#%……InitSimpleGameObjPool 失败:{}", PoolName(), templates[index]->Name());
      return false;
    }
  }
  inited_ = true;
  safeCap_ = safeCap > 0 ? safeCap : kFallbackSafeCap;
  return true;
}

// Names and queues are keyed apart. A template listed twice is cloned for once, as its SID is
// known the second time. A second template with a name already taken gets a queue of its own, but
// lookups by that name lead to the first.
bool SimpleGameObjPool::AddTemplate(Object& source) {
  kSrcSeffectDic.try_emplace(source.Name(), &source);
  const auto [entry, isNew] = kPoolEffects.try_emplace(source.Id());
  return !isNew || DoCloneWrap(entry->second, 0, source.Name(), source);
}

Ref<Object> SimpleGameObjPool::PopCacheGameObjByStrKey(std::string_view name) {
  if (quit_) return nullptr;
  if (!inited_) {
    Log::Error("{0}PopCacheGameObjByStrKey 对象池未初始化:{0}", PoolName());
    return nullptr;
  }
  if (name.empty()) return nullptr;
  const Ref<Object> source = FindTemplateSrcByName(name);
  if (!source) {
    Log::Error("未找到特效{}", name);
    return nullptr;
  }

  Queue& queue = kPoolEffects[source->Id()];
  while (!queue.empty() && !queue.front()) queue.pop_front();  // without a cache node, clones die with their scene
  // Tops up before the queue runs dry. With a safeCap_ of 4 and a batch of 8, a queue of 3 grows
  // to 11, and the pop below leaves 10.
  if (std::ssize(queue) < safeCap_) _reAllocateCache(name);
  // Still empty if no clone of the batch could be kept, as when the template carries no bridge.
  if (queue.empty()) return nullptr;
  const Ref<Object> clone = queue.front();
  queue.pop_front();
  return clone;
}

void SimpleGameObjPool::OnReturnCallBack(Ref<Object> clone, int templateSID) {
  if (quit_) return;
  if (!inited_) return Log::Error("{0}OnReturnCallBack 对象池未初始化:{0}", PoolName());
  if (!clone || !kPoolEffects.contains(templateSID)) return;

  clone->SetParent(cacheParent_);
  clone->SetActive(false);
  Queue& queue = kPoolEffects[templateSID];
  // A clone that is waiting already must not be queued again, or two pops would hand out the same
  // object.
  if (std::ranges::find(queue, clone) != queue.end()) return;
  queue.push_back(clone);
  ++returnTotal_;
}

Ref<Object> SimpleGameObjPool::FindTemplateSrcByName(std::string_view name) const {
  const auto found = kSrcSeffectDic.find(name);
  return found == kSrcSeffectDic.end() ? nullptr : found->second;
}

Vec3 SimpleGameObjPool::FindTemplateSrcLocalScall(std::string_view name) const {
  const Ref<Object> source = FindTemplateSrcByName(name);
  // An unknown name gives a zero scale, so callers can't tell it from a template that is scaled to
  // zero.
  return source ? source->LocalScale() : Vec3(0);
}

const cPoolObjectParemeters* SimpleGameObjPool::GetSrcPointedResourceParemeters(std::string_view name) const {
  const auto found = kDicSrcPointedResourceParemeters.find(name);
  // The pointer leads into the table and is good until OnInitSrcPointedResourceParemeters rebuilds
  // it.
  return found == kDicSrcPointedResourceParemeters.end() ? nullptr : &found->second;
}

// Affects the batches made from now on; clones that exist already stay as they are.
void SimpleGameObjPool::ResetSrcPointedResourceParemeters(std::vector<cPoolObjectParemeters> rows) {
  kSrcPointedResourceParemeters = std::move(rows);
  OnInitSrcPointedResourceParemeters();
  Log::Warning("ResetSrcPointedResourceParemeters 重置~！");
}

void SimpleGameObjPool::OnInitSrcPointedResourceParemeters() {
  kDicSrcPointedResourceParemeters.clear();
  // A bad row is logged and left out, and of two rows with one name the first counts. Templates
  // left without a row get the pool's general batch size.
  for (const cPoolObjectParemeters& row : kSrcPointedResourceParemeters) {
    if (row.kNameSrc.empty()) {
      Log::Error("OnInitSrcPointedResourceParemeters 存在空:{}", title_);
    } else if (row.iNumAddBy < 1) {
      Log::Error("OnInitSrcPointedResourceParemeters 数量错误:{}  {}", title_, row.kNameSrc);
    } else if (!kDicSrcPointedResourceParemeters.try_emplace(row.kNameSrc, row).second) {
      Log::Error("OnInitSrcPointedResourceParemeters 存在重复:{}", row.kNameSrc);
    }
  }
}

int SimpleGameObjPool::_getCapBySrcName(std::string_view name) const {
  const cPoolObjectParemeters* row = GetSrcPointedResourceParemeters(name);
  // With an iCapDlt of 8, a template whose row says 20 grows by 20 at a time, and one without a
  // row by 8.
  return row ? row->iNumAddBy : iCapDlt;
}

bool SimpleGameObjPool::DoCloneWrap(Queue& queue, int startNumber, std::string_view name, const Object& source) {
  if (name.empty()) {
    Log::Error("{}DoCloneWrap 3", PoolName());
    return false;
  }
  const int batch = _getCapBySrcName(name);
  for (int made = 0; made < batch; ++made) {
    if (const Ref<Object> clone = _doClone(source, queue, startNumber + made)) OnCloneSingleObj2Do(*clone);
  }
  // Counts the numbers used, not the clones kept: after a batch of 8, named 0 to 7, the next
  // starts at 8 even if some of them failed.
  kPoolEffectsNums[source.Id()] += batch;
  return true;
}

Ref<Object> SimpleGameObjPool::_doClone(const Object& source, Queue& queue, int number) {
  const Ref<Object> clone = source.Clone(cacheParent_);
  clone->SetName(fmt::format("{}-{}", source.Name(), number));
  clone->SetActive(false);
  // Runs before the bridge is looked for, so a bridge that it adds to the clone is found.
  if (DstDynamicalT) DstDynamicalT(*clone);

  const Ref<ObjPoolUnitBridge> bridge = clone->Find<ObjPoolUnitBridge>();
  if (!bridge) {
    Log::Error("{}ObjPoolUnitBridge 为空~！", PoolName());
    clone->Destroy();
    return nullptr;
  }
  const auto returnPath = [pool = Ref(this)](Ref<Object> returned, int templateSID) {
    if (pool) return pool->OnReturnCallBack(returned, templateSID);
    returned->Destroy();  // it has outlived its pool
  };
  // The SID given here has to be the key of the clone's queue, because OnReturnCallBack finds the
  // queue by it.
  bridge->OnFirstCreateByPoolNeed2Do(returnPath, source.Id());
  queue.push_back(clone);
  ++enqueTotal_;
  return clone;
}

bool SimpleGameObjPool::_reAllocateCache(std::string_view name) {
  const Ref<Object> source = FindTemplateSrcByName(name);
  if (!source) {
    Log::Error("{}_reAllocateCache 没有找到指定的原始对象模板：{}", PoolName(), name);
    return false;
  }
  return DoCloneWrap(kPoolEffects[source->Id()], kPoolEffectsNums[source->Id()], name, *source);
}

void SimpleGameObjPool::ReAllocateCachePointedObjects(const std::vector<std::string>& names) {
  Log::Warning("ReAllocateCachePointedObjects:{}", title_);
  if (!inited_) return Log::Error("{}ReAllocateCachePointedObjects #$%^&*", PoolName());
  if (names.empty()) return Log::Error("{}ReAllocateCachePointedObjects 3#$%^&*", PoolName());

  // A name that fails is logged and the rest are still served. Each valid name adds a whole batch
  // however many clones are waiting, so a name given twice gets two.
  for (const std::string& name : names) {
    if (name.empty()) {
      Log::Error("{}ReAllocateCachePointedObjects 出现错误……&*", PoolName());
    } else if (!_reAllocateCache(name)) {
      Log::Error("{}ReAllocateCachePointedObjects 出现错误…$%^&&*", PoolName());
    }
  }
}

void SimpleGameObjPool::ClearSingelQueue(Queue& queue, bool destroy) {
  for (const Ref<Object>& clone : queue) {
    if (destroy && clone) clone->Destroy();
  }
  queue.clear();
}

void SimpleGameObjPool::ClearAllPoolObjects() {
  if (!inited_) return;
  Log::Warning("{}开始清除池中的缓存对象(模板对象不会被清除):{}", PoolName(), title_);
  // Clones in use are in no queue and so are spared. The keys stay in the map, which lets those
  // clones come back later.
  for (auto& [templateSID, queue] : kPoolEffects) {
    ClearSingelQueue(queue, true);
    // Numbering starts again at 0, so a new clone can bear the same name as one still in use.
    kPoolEffectsNums[templateSID] = 0;
  }
  Log::Warning("{}完成对清除池中的缓存对象(模板对象不会被清除):{}", PoolName(), title_);
}

void SimpleGameObjPool::ClearExistPoolObjectsAndReallocateObjects(const std::vector<std::string>& names) {
  if (names.empty()) return Log::Error("ClearExistPoolObjectsAndReallocateObjects @#$%^&%^&");
  // This empties the queues of all templates, while the next call refills just the named ones. The
  // others get a batch at their next pop, since an empty queue is below safeCap_.
  ClearAllPoolObjects();
  ReAllocateCachePointedObjects(names);
}

void SimpleGameObjPool::ClearExistPoolObjectsAndReallocateObjects(const std::vector<cPoolObjectParemeters>& rows) {
  if (rows.empty()) return;
  // The new rows replace the whole table before the refill, so that the refill already uses their
  // batch sizes.
  ResetSrcPointedResourceParemeters(rows);
  std::vector<std::string> names;
  for (const cPoolObjectParemeters& row : rows) {
    if (!row.kNameSrc.empty()) names.push_back(row.kNameSrc);
  }
  ClearExistPoolObjectsAndReallocateObjects(names);
}

void SimpleGameObjPool::ClearPool() {
  Log::Warning("{}开始反初始化对象池:{}", PoolName(), title_);
  if (cleared_) return Log::Error("{}重复调用 ClearPool", PoolName());
  if (!setUpBegun_) return Log::Error("{}ClearPool kSrcSeffectDic == null{}", PoolName(), title_);

  // Destroys the waiting clones; those in use live on, but OnReturnCallBack no longer takes them
  // in once inited_ is false.
  for (auto& [templateSID, queue] : kPoolEffects) ClearSingelQueue(queue, true);
  kSrcSeffectDic.clear();
  kPoolEffects.clear();
  kPoolEffectsNums.clear();
  cacheParent_ = nullptr;
  enqueTotal_ = returnTotal_ = 0;
  inited_ = false;
  cleared_ = true;
}

}  // namespace fathom
