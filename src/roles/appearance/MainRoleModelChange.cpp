/*
 * Lists for the schema the fields of a single look change and of the group that holds several
 * under one id, each bound to the member of the same name.
 */
#include "roles/appearance/MainRoleModelChange.h"

#include "platform/content/Schema.h"

namespace fathom {

void MainRoleModelChangeUnit::Describe(Schema<MainRoleModelChangeUnit>& schema) {
  schema.Field("MainRoleModelChangeType", &MainRoleModelChangeUnit::MainRoleModelChangeType);
  schema.Field("MainRoleModelChangeTargetID", &MainRoleModelChangeUnit::MainRoleModelChangeTargetID);
}

void MainRoleModelUnitBase::Describe(Schema<MainRoleModelUnitBase>& schema) {
  schema.Field("MainRoleModelUnitSID", &MainRoleModelUnitBase::MainRoleModelUnitSID);
  schema.Field("mainRoleModelChangeUnits", &MainRoleModelUnitBase::mainRoleModelChangeUnits);
}

}  // namespace fathom
