/*
 * Publishes itself on creation, asks MainRoleManager for the chosen fish's template, and puts an
 * active clone of it under its own object. The choice must therefore have been made before this
 * object is created.
 */
#include "roles/player/MainPlayerInitHelper.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "roles/player/MainRoleManager.h"

namespace fathom {

FATHOM_REGISTER(MainPlayerInitHelper);

void MainPlayerInitHelper::OnCreated() {
  PublishInstance();
  const auto manager = MainRoleManager::KInstance();
  const Ref<Object> fishTemplate = manager ? manager->GetShouldActivatedMainPlyerTemplate() : nullptr;
  if (!fishTemplate) {
    Log::Error("没有这条鱼：{}", manager ? manager->ShouldActivatedMainRoleTemplateID() : 0);
    Log::Error("MainPlayerInitHelper awake 1");
  } else if (ActivateMainPlayer(fishTemplate)) {
    Log::Info("成功打开主角色:{}", fishTemplate->Name());
  } else {
    Log::Error("MainPlayerInitHelper awake 2");
  }
}

bool MainPlayerInitHelper::ActivateMainPlayer(const Ref<Object>& fishTemplate) {
  if (!fishTemplate) {
    Log::Error("ActivateMainPlayer name error...");
    return false;
  }
  if (fish_) {
    Log::Error("ActivateMainPlayer activated...");
    return false;
  }
  // The clone is stored before it is switched on, so code that runs on activation already finds it
  // through ActivatedMainPlayer().
  fish_ = fishTemplate->Clone(&GetObject());
  fish_->SetActive(true);
  return true;
}

}  // namespace fathom
