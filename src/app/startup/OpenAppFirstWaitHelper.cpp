#include "app/startup/OpenAppFirstWaitHelper.h"

#include "app/GameSceneManager.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"

namespace fathom {
namespace {

/// Waits for the start scene in the helper's place, since the helper is gone by the time that has loaded.
class LoadStopwatch : public Referable {
 public:
  void Start() {
    Scene::Loaded().Connect(this, [this, startedAt = Time::Real()](const SceneInfo&) {
      Log::Info("OpenAppFirstWaitHelper 异步加载第一个场景完成~");
      Scene::Loaded().Disconnect(*this);
      Log::Warning("加载大厅场景耗时:{}S", static_cast<float>(Time::Real() - startedAt));
    });
  }
};

}  // namespace

FATHOM_REGISTER(OpenAppFirstWaitHelper);

void OpenAppFirstWaitHelper::OnStarted() {
  Global<LoadStopwatch>().Start();
  Scene::Load(GameSceneManager::StartSceneIndex);
  Log::Warning("开始加载大厅场景！！@#￥%……&*（");
}

}  // namespace fathom
