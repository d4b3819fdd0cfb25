/*
 * Keeps two global registries of role markers, one for all roles and one for enemies, which the
 * static lookups read. Markers are keyed by their own id, not by the object's id that `MyGBSID`
 * gives: marker 7 on object 3 is found under 7. The main role overrides nothing, so it is listed
 * among the common ones only.
 */
#include "foundation/components/LogicSystemBase.h"

#include "foundation/containers/SimpleObjectContainer.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"

namespace fathom {
namespace {

using Common = LogicSystemDetailedGameRoleCommon;
using Enemy = LogicSystemDetailedGameRoleEnemy;

auto& sLogicSystemDetailedGameRoleCommonUnits() { return Global<SimpleObjectContainer<Common>>(); }
auto& sLogicSystemDetailedGameRoleEnemyUnits() { return Global<SimpleObjectContainer<Enemy>>(); }

}  // namespace

FATHOM_REGISTER(LogicSystemBase);
FATHOM_REGISTER(LogicSystemDetailedGame);
FATHOM_REGISTER(LogicSystemDetailedGameRoleCommon);
FATHOM_REGISTER(LogicSystemDetailedGameRoleEnemy);
FATHOM_REGISTER(LogicSystemDetailedGameRoleMain);

// This is the live map, not a copy, so creating or destroying a role during a walk changes it.
const OrderedMap<int, Common::Agent>&
LogicSystemDetailedGameRoleCommon::SGetAllAgents_LogicSystemDetailedGameRoleCommon() {
  return sLogicSystemDetailedGameRoleCommonUnits().DicObjects;
}

Common::Agent LogicSystemDetailedGameRoleCommon::SFindAgent_LogicSystemDetailedGameRoleCommon(int key) {
  return sLogicSystemDetailedGameRoleCommonUnits().FindObject(key);
}

void LogicSystemDetailedGameRoleCommon::OnCreated() { sLogicSystemDetailedGameRoleCommonUnits().AddObject(this); }

void LogicSystemDetailedGameRoleCommon::OnDestroyed() {
  sLogicSystemDetailedGameRoleCommonUnits().RemoveObject(Id());
  LogicSystemDetailedGame::OnDestroyed();
}

const OrderedMap<int, Enemy::Agent>&
LogicSystemDetailedGameRoleEnemy::SGetAllAgents_LogicSystemDetailedGameRoleEnemy() {
  return sLogicSystemDetailedGameRoleEnemyUnits().DicObjects;
}

Enemy::Agent LogicSystemDetailedGameRoleEnemy::SFindAgent_LogicSystemDetailedGameRoleEnemy(int key) {
  return sLogicSystemDetailedGameRoleEnemyUnits().FindObject(key);
}

// The common registry is joined first here and left last in `OnDestroyed`, so an enemy found in
// the enemies' registry is in the common one too.
void LogicSystemDetailedGameRoleEnemy::OnCreated() {
  Common::OnCreated();
  sLogicSystemDetailedGameRoleEnemyUnits().AddObject(this);
}

void LogicSystemDetailedGameRoleEnemy::OnDestroyed() {
  sLogicSystemDetailedGameRoleEnemyUnits().RemoveObject(Id());
  Common::OnDestroyed();
}

}  // namespace fathom
