/*
 * Makes objects for a manager, popped from its pool or cloned straight from a template, as
 * bUsePoolObject decides. With the pool in use, OnInitObjPool has to succeed before anything can
 * be created.
 */
#include "foundation/pools/ObjectManagerBase.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {

void ObjectMaker::Describe(Schema<ObjectMaker>& schema) {
  schema.Base<AuthoredPool>();
  schema.Field("bUsePoolObject", &ObjectMaker::bUsePoolObject);
}

Ref<Object> ObjectMaker::CreateObjectByTemplate(Ref<Object> source) {
  if (!source) return nullptr;
  // The pool goes by name, so if two templates share one, the clone is of the template registered
  // first, which need not be the source given here.
  return bUsePoolObject ? PopCacheGameObjByStrKey(source->Name()) : source->Clone();
}

Ref<Object> ObjectMaker::CreateObjectByTemplateName(std::string_view name) {
  if (name.empty()) {
    Log::Error("CreateObjectByTemplateName 空名字");
    return nullptr;
  }
  if (bUsePoolObject) return PopCacheGameObjByStrKey(name);

  for (const Ref<Object>& source : Templates()) {
    if (source && source->Name() == name) return source->Clone();
  }
  Log::Error("CreateObjectByTemplateName 没有找到名字:{}", name);
  return nullptr;
}

void ObjectMaker::OnInitObjPool() {
  if (!bUsePoolObject) return;
  if (InitedPool()) return Log::Error("开始创建对象池 失败 重复创建~！ObjectPoolsSection");

  const std::string kind = MyContentTypeName();
  Log::Info("开始创建对象池:{}", kind);
  if (iCap <= 0 || Templates().empty()) return Log::Error("开始创建对象池 失败 基本参数错误~！");
  if (SetUpUnder(kind)) {
    Log::Info(" 创建对象池成功:{}", kind);
  } else {
    Log::Error(" 创建对象池失败~！！{}", kind);
  }
}

float ObjectMaker::TickStep() const { return AddjustedTimeDlt > 0 ? AddjustedTimeDlt : Time::SmoothDelta(); }

bool ObjectMaker::IsInBox(const BaseObject& object, Vec3 start, float halfWidth, float zLength, bool byFootprint) {
  const Vec3 position = object.MyBasePostion();
  const Vec2 point(position.x, position.z);
  const Area ground = byFootprint ? object.MyRectXZ() : Area{point, point};
  // Tests for overlap with edges excluded: for a start at the origin, halfWidth 2 and zLength 10,
  // a point at x 2, z 5 is out. A footprint of radius 0.5 around x 2.4 reaches down to 1.9 and is
  // in.
  return ground.max.x > start.x - halfWidth && ground.min.x < start.x + halfWidth && ground.max.y > start.z &&
         ground.min.y < start.z + zLength;
}

}  // namespace fathom
