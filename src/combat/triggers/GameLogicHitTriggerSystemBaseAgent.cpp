/*
 * Keeps the global registry of agents that triggers walk when they look for someone to notice. An
 * agent enters it on creation and leaves by its ID on destruction.
 */
#include "combat/triggers/GameLogicHitTriggerSystemBaseAgent.h"

#include "foundation/containers/SimpleObjectContainer.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"

namespace fathom {
namespace {

using Agent = GameLogicHitTriggerSystemBaseAgent;

SimpleObjectContainer<Agent>& Agents() { return Global<SimpleObjectContainer<Agent>>(); }

}  // namespace

FATHOM_REGISTER(GameLogicHitTriggerSystemBaseAgent);

void Agent::Describe(Schema<Agent>& schema) { schema.Field("kAllBeCheckedPostion", &Agent::kAllBeCheckedPostion); }

const Agent::Registry& Agent::SGetAllAgents_GameLogicHitTriggerSystemBaseAgent() { return Agents().DicObjects; }

Ref<Agent> Agent::SFindAgent_GameLogicHitTriggerSystemBaseAgent(int sid) { return Agents().FindObject(sid); }

void Agent::OnCreated() {
  Agents().AddObject(this);
  // Thanks to this, an agent with no other check points can still be found in a box.
  kAllBeCheckedPostion.emplace_back(&GetObject());
}

void Agent::OnDestroyed() {
  // Left in the registry, a destroyed agent would still be handed to every trigger that walks it.
  Agents().RemoveObject(Id());
  EventRegeisterWrapMono::OnDestroyed();
}

}  // namespace fathom
