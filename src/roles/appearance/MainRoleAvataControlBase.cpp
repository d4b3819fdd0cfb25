/*
 * Dresses a fish by switching part objects on and off and by writing properties to their
 * materials. A request comes in as an id or a rank level, is looked up in one of the authored
 * lists, and ends in Paint, which hands the part's name and its rows to MeshRendererHelper. Base
 * sets go on before the level touches or colours, because a later write to the same property
 * replaces the earlier one. The helper is found in OnCreated, and until then dressing changes
 * nothing. LacksAvatarSet checks a table of ranks against the same lookup that dressing uses.
 */
#include "roles/appearance/MainRoleAvataControlBase.h"

#include "foundation/containers/Rows.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {

FATHOM_REGISTER(MainRoleAvataControlBase);

void MainRoleAvataControlUnit::Describe(Schema<MainRoleAvataControlUnit>& schema) {
  schema.Field("MainRoleLv", &MainRoleAvataControlUnit::MainRoleLv);
  schema.Field("AvataControlListWrapperID", &MainRoleAvataControlUnit::AvataControlListWrapperID);
}

std::optional<std::string> LacksAvatarSet(const Object& fish, const std::vector<MainRoleAvataControlUnit>& ranks) {
  // With no ranks there is nothing to dress, so a fish without a wardrobe passes too.
  if (ranks.empty()) return std::nullopt;
  const Ref<MainRoleAvataControlBase> wardrobe = fish.Find<MainRoleAvataControlBase>();
  if (!wardrobe) return "a MainRoleAvataControlBase to dress it by rank";
  for (const MainRoleAvataControlUnit& rank : ranks) {
    // Searches the rank bodies alone, so a head set with the same id doesn't count. The first rank
    // without a set ends the search.
    if (wardrobe->FindAvatarLevelData(rank.AvataControlListWrapperID)) continue;
    return fmt::format("a set {} in its MainRoleAvataControlBase for rank {}", rank.AvataControlListWrapperID,
                       rank.MainRoleLv);
  }
  return std::nullopt;
}

void MainRoleAvataControlBase::cAvataControlUnit::Describe(Schema<cAvataControlUnit>& schema) {
  schema.Field("kDstRenderer", &cAvataControlUnit::kDstRenderer);
  schema.Field("kDstMaterialName", &cAvataControlUnit::kDstMaterialName);
  schema.Field("kOPs", &cAvataControlUnit::kOPs);
}

void MainRoleAvataControlBase::cAvataControlListWrapper::Describe(Schema<cAvataControlListWrapper>& schema) {
  schema.Field("iSID", &cAvataControlListWrapper::iSID);
  schema.Field("kDstRenderers", &cAvataControlListWrapper::kDstRenderers);
  schema.Field("kAllOPs", &cAvataControlListWrapper::kAllOPs);
}

void MainRoleAvataControlBase::cLevelAdditionalAvata::Describe(Schema<cLevelAdditionalAvata>& schema) {
  schema.Field("kLevelAdditionalControlUnit", &cLevelAdditionalAvata::kLevelAdditionalControlUnit);
}

void MainRoleAvataControlBase::cColorTexAdditionalAvata::Describe(Schema<cColorTexAdditionalAvata>& schema) {
  schema.Field("kColorTexAdditionalAvata", &cColorTexAdditionalAvata::kColorTexAdditionalAvata);
  schema.Field("iID", &cColorTexAdditionalAvata::iID);
}

// MyMeshRendererHelper isn't listed, since OnCreated looks it up on the object.
void MainRoleAvataControlBase::Describe(Schema<MainRoleAvataControlBase>& schema) {
  schema.Field("bOpenAvata", &MainRoleAvataControlBase::bOpenAvata);
  schema.Field("kAllAvatarData", &MainRoleAvataControlBase::kAllAvatarData);
  schema.Field("kAllHeadEyeBaseAvatarData", &MainRoleAvataControlBase::kAllHeadEyeBaseAvatarData);
  schema.Field("kLevelHeadAdditionalAvata", &MainRoleAvataControlBase::kLevelHeadAdditionalAvata);
  schema.Field("kColorAdditionalAvata", &MainRoleAvataControlBase::kColorAdditionalAvata);
}

void MainRoleAvataControlBase::OnCreated() { MyMeshRendererHelper = GetObject().FindBelow<MeshRendererHelper>(); }

auto MainRoleAvataControlBase::FindAvatarLevelData(int id) const -> const cAvataControlListWrapper* {
  return FindRow(kAllAvatarData, &cAvataControlListWrapper::iSID, id);
}

auto MainRoleAvataControlBase::FindAvatarHeadEyeData(int id) const -> const cAvataControlListWrapper* {
  return FindRow(kAllHeadEyeBaseAvatarData, &cAvataControlListWrapper::iSID, id);
}

auto MainRoleAvataControlBase::FindColorAdditionalAvata(int id) const -> const cColorTexAdditionalAvata* {
  return FindRow(kColorAdditionalAvata, &cColorTexAdditionalAvata::iID, id);
}

auto MainRoleAvataControlBase::FindLevelAdditionalAvata(int level) const -> const Operations* {
  // Rows carry no level of their own, so their order matters: level 3 reads the row at index 2.
  const cLevelAdditionalAvata* extras = RowAt(kLevelHeadAdditionalAvata, level - 1);
  return extras ? &extras->kLevelAdditionalControlUnit : nullptr;
}

// Each half stands alone: with an unknown set id the level's touches are still painted over
// whatever the fish wears.
void MainRoleAvataControlBase::SetAvataByLevelIn(int baseSetID, int level) {
  DoSetMyBaseAvata(FindAvatarLevelData(baseSetID));
  ExcuteLevelAdditionalAvata(level);
}

void MainRoleAvataControlBase::SetRandomAvata(int headEyeSetID, int colorID) {
  DoSetMyBaseAvata(FindAvatarHeadEyeData(headEyeSetID));
  ExcuteColorTexAdditionalAvata(colorID);
}

// Takes the choice by value, so filling in the gaps leaves the caller's copy as it was. With {-1,
// 7} and a first head set of id 2, it calls SetRandomAvata(2, 7).
void MainRoleAvataControlBase::SetBornAvata(MainRoleModelChangeTargetParameter choice) {
  constexpr int kNone = MainRoleModelChangeTargetParameter::kNone;
  auto& [head, color] = choice;
  if (head == kNone && kAllHeadEyeBaseAvatarData.empty()) Log::Warning("该角色眼睛 头部未配置");
  if (head == kNone && !kAllHeadEyeBaseAvatarData.empty()) head = kAllHeadEyeBaseAvatarData.front().iSID;
  if (color == kNone && !kColorAdditionalAvata.empty()) color = kColorAdditionalAvata.front().iID;
  SetRandomAvata(head, color);
}

// Touches paint a part without activating it, so one on a part that the base set hid stays unseen.
void MainRoleAvataControlBase::ExcuteLevelAdditionalAvata(int level) {
  const Operations* extras = FindLevelAdditionalAvata(level);
  if (!bOpenAvata || !extras) return;
  for (const cAvataControlUnit& operation : *extras) Paint(operation);
}

void MainRoleAvataControlBase::ExcuteColorTexAdditionalAvata(int id) {
  const cColorTexAdditionalAvata* color = FindColorAdditionalAvata(id);
  if (!bOpenAvata || !color) return;
  for (const cAvataControlUnit& operation : color->kColorTexAdditionalAvata) Paint(operation);
}

void MainRoleAvataControlBase::DoSetMyBaseAvata(const cAvataControlListWrapper* set) {
  // A set with id 0 or with no parts to hide is skipped whole, its operations included.
  if (!MyMeshRendererHelper || !set || !set->IfSelfValid()) return;
  // Hiding comes first so that a part in both lists ends up shown: with A and B to hide and an
  // operation on B, A goes off and B comes back on.
  for (const Ref<Object>& part : set->kDstRenderers) {
    if (part) part->SetActive(false);
  }
  for (const cAvataControlUnit& operation : set->kAllOPs) {
    if (operation.IfSelfValid()) operation.kDstRenderer->SetActive(true);
    Paint(operation);
  }
}

void MainRoleAvataControlBase::Paint(const cAvataControlUnit& operation) {
  // Checks again because touches and colours come here directly, without the checks of
  // DoSetMyBaseAvata.
  if (!MyMeshRendererHelper || !operation.IfSelfValid()) return;
  // The part is addressed by its object's name, and the result is dropped, so a part that the
  // helper doesn't know stays unpainted without a message. An empty material name means the part's
  // first material.
  MyMeshRendererHelper->SetPointedRendererMaterialParemeters(operation.kDstRenderer->Name(), operation.kOPs,
                                                             operation.kDstMaterialName);
}

}  // namespace fathom
