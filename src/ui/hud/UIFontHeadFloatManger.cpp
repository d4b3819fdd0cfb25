/*
 * Shows a floating number where something was eaten, reusing text objects through a pool per kind.
 * OnStarted loads the templates and fills the pools. After that, an E_EnemyEatenShowValue event
 * takes a unit from its pool, or a fresh clone when the pool is empty, gives it a number and a
 * place, and adds it to kUsingFontFloat, whose units OnFrameUpdate updates. RecoveryFontFloat
 * takes a unit out of that list and puts it back in its pool, switched off.
 */
#include "ui/hud/UIFontHeadFloatManger.h"

#include <limits>

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/RoleEvents.h"
#include "platform/content/Schema.h"
#include "platform/content/Templates.h"
#include "platform/core/Log.h"
#include "ui/hud/UIFontFloatControlUnit.h"

namespace fathom {
namespace {

constexpr char kTemplateFolder[] = "templates/ui/floating_texts";

}  // namespace

FATHOM_REGISTER(UIFontHeadFloatManger);

void UIFontHeadFloatManger::Describe(Schema<UIFontHeadFloatManger>& schema) {
  schema.Base<UIWindow>();
  // Zero or a negative count fills no pool in advance; texts are then cloned on demand.
  schema.Field("fontFloatPoolInitialCount", &UIFontHeadFloatManger::fontFloatPoolInitialCount)
      .Range(std::numeric_limits<int>::lowest(), 1000);
  // While the window is built, so that styles none of which can be loaded are a mistake in what holds it.
  if (schema.Authored() && !schema.Self().stylesLoaded_) schema.Self().LoadStyles();
  schema.Carried(&UIFontHeadFloatManger::styles_);
  schema.Carried(&UIFontHeadFloatManger::stylesLoaded_);
}

void UIFontHeadFloatManger::LoadStyles() {
  styles_ = LoadTemplates(kTemplateFolder);
  // Set even when the folder gave nothing, so FillPoolFontFloat reports the empty list instead of
  // loading again.
  stylesLoaded_ = true;
}

void UIFontHeadFloatManger::GenerateNewFontFloat(FONT_FLOAT_KIND kind, int value, Vec3 worldPoint) {
  const Unit unit = GetEmptyFontFloatUnit(kind);
  if (!unit) return;
  unit->EnemyTakeDamageDisPlay(value, worldPoint);
  kUsingFontFloat.push_back(unit);
  unit->GetObject().SetSiblingIndex(0);
}

UIFontHeadFloatManger::Unit UIFontHeadFloatManger::GetEmptyFontFloatUnit(FONT_FLOAT_KIND kind) {
  if (std::deque<Unit>& idle = kPoolFontFloat[kind]; !idle.empty()) {
    const Unit unit = idle.front();
    idle.pop_front();
    unit->GetObject().SetActive(true);
    return unit;
  }
  // A clone made here joins the pool when it is returned, so a pool grows to the largest number in
  // use at once.
  if (const auto prefab = kFontFloatPrefabs.find(kind); prefab != kFontFloatPrefabs.end())
    return CloneOf(*prefab->second);
  Log::Error("没有找到当前伤害显示资源文件：{}", ToText(kind));
  return nullptr;
}

// Leaves kUsingFontFloat alone. A unit in flight must go through RecoveryFontFloat, or it would be
// idle and still updated.
void UIFontHeadFloatManger::ReturnFontFloatUnit(FONT_FLOAT_KIND kind, Unit unit) {
  unit->GetObject().SetActive(false);
  kPoolFontFloat[kind].push_back(unit);
}

void UIFontHeadFloatManger::RecoveryFontFloat(FONT_FLOAT_KIND kind, Unit unit) {
  std::erase(kUsingFontFloat, unit);
  ReturnFontFloatUnit(kind, unit);
}

void UIFontHeadFloatManger::OnCreated() {
  UIWindow::OnCreated();
  PublishInstance();
  AddRegeistID<E_LoadedGameLevelSuccessful>(
      [this] { OpenOrCloseSelf(GameSceneManager::kInstance()->CurrentInGameScene()); });
  AddRegeistID([this](const E_EnemyEatenShowValue& meal) {
    GenerateNewFontFloat(meal.kFontFloatKind, meal.Value, meal.EatenPos);
  });
}

void UIFontHeadFloatManger::OnStarted() {
  UIWindow::OnStarted();
  FillPoolFontFloat();
}

void UIFontHeadFloatManger::OnFrameUpdate() {
  for (const Unit& unit : kUsingFontFloat) unit->OnUpdate();
}

void UIFontHeadFloatManger::FillPoolFontFloat() {
  if (!stylesLoaded_) LoadStyles();
  if (styles_.empty()) return Log::Error("伤害显示资源加载失败");

  for (const Ref<Object>& prefab : styles_) {
    const Unit style = prefab->Find<UIFontFloatControlUnit>();
    if (!style) continue;
    kFontFloatPrefabs.emplace(style->kFontFloatKind, prefab);
    // With a count of 5, three styles give 15 clones. ReturnFontFloatUnit switches them off again,
    // since CloneOf hands them over active.
    for (int i = 0; i < fontFloatPoolInitialCount; ++i) ReturnFontFloatUnit(style->kFontFloatKind, CloneOf(*prefab));
  }
}

UIFontHeadFloatManger::Unit UIFontHeadFloatManger::CloneOf(const Object& prefab) {
  const Ref<Object> clone = prefab.Clone(&GetObject());
  clone->SetName(prefab.Name());
  clone->SetActive(true);
  return clone->Find<UIFontFloatControlUnit>();
}

}  // namespace fathom
