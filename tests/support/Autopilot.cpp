/*
 * Plays through the stick and two buttons in a loop of looking, planning and acting. On one frame
 * in twelve it looks, picks a way to roam and then decides, in that order, because roaming reads
 * the fresh view and the decision reads both. The decision is left in the stick direction and in
 * what the two fingers want, and the frames between carry out the finger changes. One frame
 * counter times the turns, the patience and the skill, and one test of open water serves sight,
 * roaming and steering.
 */
#include "support/Autopilot.h"

#include <algorithm>
#include <numbers>

#include "app/ClientApp.h"
#include "combat/bombs/BombObjectTorpedoBase.h"
#include "combat/treasure/TreasureBoxManager.h"
#include "combat/treasure/TreasureBoxObjectBase.h"
#include "enemies/state/EnemySceneRunningTimeInfo.h"
#include "platform/input/Device.h"
#include "platform/input/Screen.h"
#include "platform/physics/Rays.h"
#include "platform/render/Camera.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogicBase.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "roles/stats/ValueLogicOfEnemy.h"

namespace fathom {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFramesPerThought = 12;
constexpr int kPatience = 6 * kFramesPerSecond;
constexpr int kDirections = 16;
constexpr float kNewbornLength = 1.5f;
constexpr float kSurface = 1000;
constexpr std::string_view kSkillPowerBar = "UIJoyOPButtons/Root/SkillButtonSection/SkillButtonPowerMask";

// In lengths of the fish.
constexpr float kFearRange = 3.5f;
constexpr float kStrikeRange = 3;
constexpr float kRockRange = 1.5f;

using Thing = Autopilot::View::Thing;

// A dying fish counts as none, so callers need a single null check.
Ref<MainRoleSceneRunningTimeInfo> LiveFish() {
  const auto fish = MainRoleSceneRunningTimeInfo::MainRoleInfo();
  return fish && !fish->Deathing ? fish : nullptr;
}

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }
// The small addend keeps the division finite for a thing right at the fish, and leaves the result
// a hair shorter than 1.
Vec2 Towards(const Thing& thing) { return thing.offset / (glm::length(thing.offset) + 0.001f); }

bool AnyWithin(const std::vector<Thing>& things, float range) {
  return std::ranges::any_of(things, [range](const Thing& thing) { return glm::length(thing.offset) < range; });
}

}  // namespace

Autopilot::Autopilot(Game& game, uint64_t seed) : game_(game), whims_(seed) { Device::SetMobile(true); }

void Autopilot::PlayFrame() {
  Device::SetMobile(true);  // a relaunch forgets it
  const auto fish = LiveFish();
  const bool thinking = frame_++ % kFramesPerThought == 0;
  // A covered stick is noticed on thinking frames, a pause or a lost fish on any frame.
  if (!fish || ClientApp::kInstance()->Paused() || (thinking && !game_.CanSteer())) {
    HandsOff();
    return game_.Step();
  }
  if (thinking) {
    Look(*fish);
    Roam(*fish);
    Decide(*fish);
    return game_.Steer(stick_);
  }
  // A press or release takes a frame of its own, so at most one finger changes here and the rush
  // goes first. Without a change the frame still has to be played.
  if (!Move(rush_) && !Move(skill_)) game_.Step();
}

bool Autopilot::Play(Seconds time) {
  const int end = frame_ + ToInt(time.count() * kFramesPerSecond);
  while (frame_ < end && LiveFish()) PlayFrame();
  return static_cast<bool>(LiveFish());
}

void Autopilot::HandsOff() {
  game_.LetGo();
  for (Finger* finger : {&rush_, &skill_}) {
    finger->wanted = false;
    Move(*finger);
  }
}

void Autopilot::Look(const MainRoleSceneRunningTimeInfo& fish) {
  position_ = Vec2(fish.GetObject().Position());
  length_ = kNewbornLength * (1 + RoleLevelManager::KInstance()->GetInitValidRankUnit()->BodyChangePer);
  view_ = {};

  const Ref<Camera> camera = Camera::Main();
  // Gives the offset of a place that is on the screen with neither rock nor the surface in
  // between. It measures from `position_`, which must be set by then.
  const auto sight = [&](Vec3 place) -> std::optional<Vec2> {
    if (!Screen::Whole().Contains(Vec2(camera->WorldToScreen(place)))) return {};
    const Vec2 offset = Vec2(place) - position_;
    if (Clearance(offset, glm::length(offset)) < glm::length(offset)) return {};
    return offset;
  };

  const RoleEatAttackLogic& mouth = *fish.MyRoleAttackedTargetUnitAgent->MyAttackLogic();
  for (const auto& [sid, agent] : RoleAttackedTargetUnitAgent::GetAllAgents()) {
    const RoleEatAttackLogic& other = *agent->MyAttackLogic();
    if (other.bIfMainRoleFish || other.OutOfPlay() || other.BeSwallowing()) continue;
    const std::optional<Vec2> offset = sight(agent->MyPosition());
    const auto enemy = agent->GetObject().Find<EnemySceneRunningTimeInfo>();
    if (!offset || !enemy) continue;

    const auto rank = static_cast<float>(enemy->MyRankLv());
    // A running mean: ranks 2 and then 4 give 0 + 2/1 = 2, then 2 + 2/2 = 3.
    view_.meanRank += (rank - view_.meanRank) / static_cast<float>(++view_.enemies);
    const bool edible = other.SwallowAbilityLevelUse() <= mouth.SwallowAbilityLevelUse();
    const bool bites = other.CouldAttackSrc() && mouth.CouldBeAttack();
    const bool tooHurtToFight = fish.CurrentHPPer() < 0.35f && rank >= static_cast<float>(fish.MyRankLv());
    // A biter that could be eaten still counts as a threat when health is below 35% and its rank
    // is no lower than the fish's own. What neither bites nor can be eaten is ignored.
    if (bites && (!edible || tooHurtToFight)) {
      view_.threats.push_back({*offset, 1});
    } else if (edible) {
      view_.meals.push_back({*offset, rank});
    }
  }

  // The scene is searched once for each new fish rather than at each look. Hidden mines are listed
  // too, as they may show up later in the run.
  if (minesOf_ != &fish.GetObject()) {
    minesOf_ = &fish.GetObject();
    mines_ = Scene::FindComponents<BombObjectTorpedoBase>(Hidden::kInclude);
  }
  for (const auto& mine : mines_) {
    if (!mine || mine->IsDeath || mine->valueLogicOfEnemyForGet()->RLV < fish.MyRankLv()) continue;
    if (const auto offset = sight(mine->GetObject().Position())) view_.threats.push_back({*offset, 1});
  }

  for (const auto& box : TreasureBoxManager::kInstance()->AllTreasureBoxList) {
    if (!box || box->opened) continue;
    if (const auto offset = sight(box->MyPos())) view_.meals.push_back({*offset, static_cast<float>(fish.MyRankLv())});
  }
}

void Autopilot::Roam(const MainRoleSceneRunningTimeInfo& fish) {
  constexpr float kMemory = 0.04f;  // the share of one look
  const auto ownRank = static_cast<float>(RoleLevelManager::KInstance()->MainRoleRank() + 1);
  // A slow average, so that one odd look doesn't turn the fish round. With a steady gap of 2 ranks
  // it goes from 0 to 0.08, then to about 0.157.
  if (view_.enemies > 0) outclassed_ += (view_.meanRank - ownRank - outclassed_) * kMemory;

  if (!view_.meals.empty()) lastMealSeen_ = frame_;
  if (view_.enemies > 0 && view_.meanRank > ownRank && outclassed_ > 0.5f) sweep_ = {-1, 0};

  const float room = 2 * kRockRange * length_;
  // It turns back only if the other side is open. Between two rocks it would otherwise flip at
  // each look.
  if (Clearance(sweep_, room) < room && Clearance(-sweep_, room) >= room) sweep_ = -sweep_;
  if (frame_ < nextTurn_ && Clearance(roam_, room) >= room) return;
  nextTurn_ = frame_ + ToInt(Whim(3, 6) * kFramesPerSecond);

  // It keeps roughly to its way, and leans towards the waters that suit its rank. Water that is eaten out it leaves.
  const bool eatenOut = frame_ - lastMealSeen_ > kPatience;
  // A positive lean pulls east and down, a negative one west and up. An average of -1, with the
  // fish above its neighbours, gives 0.8; an average of 0.5 gives -0.7.
  const float lean = fish.SuffWaterPressureHurt && fish.CurrentHPPer() < 0.4f ? -1 : -0.2f - outclassed_;
  const Vec2 wish = eatenOut ? sweep_ * 1.5f : roam_ * 0.4f + Vec2(1, -0.5f) * std::clamp(lean, -1.0f, 1.0f);
  // The random part grows from 0.7 to about 7.4 over ten tries, until it drowns the wish and lets
  // the fish leave a dead end. If all tries fail, the last way stays, and the next look tries
  // again as long as it is blocked.
  for (float spread = 0.7f; spread < 8; spread *= 1.3f) {
    roam_ = glm::normalize(wish + Heading(Whim(0, 2 * std::numbers::pi_v<float>)) * spread);
    if (Clearance(roam_, room) >= room) return;
  }
}

void Autopilot::Decide(const MainRoleSceneRunningTimeInfo& fish) {
  const Thing* meal = BestMeal();
  Vec2 best = meal ? Towards(*meal) : roam_;
  float bestAppeal = Appeal(best, meal);
  // The straight way to the meal or along the roam is the first candidate, so one of the 16 fixed
  // directions has to beat it outright.
  for (int i = 0; i < kDirections; ++i) {
    const Vec2 direction = Heading(static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kDirections);
    if (const float appeal = Appeal(direction, meal); appeal > bestAppeal) {
      best = direction;
      bestAppeal = appeal;
    }
  }
  // Set only now, because `Appeal` compares the candidates with the previous direction.
  stick_ = best;

  const bool hunted = AnyWithin(view_.threats, 0.6f * kFearRange * length_);
  const bool inReach = AnyWithin(view_.meals, kStrikeRange * length_);
  // Two thresholds keep the button from fluttering: a chase starts above 70% and goes on down to
  // 30%.
  const float reserve = rush_.down ? 0.3f : 0.7f;  // kept for an escape
  rush_.wanted = hunted ? fish.CurrentSPPer() > 0.05f : inReach && fish.CurrentSPPer() > reserve;

  const bool heals = static_cast<bool>(Scene::Find(kSkillPowerBar));
  // The button is held for 60 frames. While it is down the time isn't extended, so a release
  // always comes before the next press.
  if (!skill_.down && (heals ? fish.CurrentHPPer() < 0.5f : inReach)) skillUntil_ = frame_ + kFramesPerSecond;
  skill_.wanted = frame_ < skillUntil_;
}

// Scores a direction by its pull towards the goal, with a small bonus for keeping course. A threat
// dead ahead at half the fear range costs about 2, and fleeing it gains as much, which outweighs
// the goal's 1. A wholly blocked way costs 3.
float Autopilot::Appeal(Vec2 direction, const Thing* meal) const {
  float appeal = glm::dot(direction, meal ? Towards(*meal) : roam_) + 0.1f * glm::dot(direction, stick_);
  for (const Thing& threat : view_.threats) {
    const float nearness = 1 - glm::length(threat.offset) / (kFearRange * length_);
    if (nearness > 0) appeal -= 4 * nearness * glm::dot(direction, Towards(threat));
  }
  // Looks no further than the meal, so a rock behind it doesn't put the fish off.
  const float room = std::min(kRockRange * length_, meal ? glm::length(meal->offset) : kSurface) + 0.001f;
  return appeal - 3 * (1 - Clearance(direction, room) / room);
}

// Weighs squared rank against distance and turning. A meal of rank 3 one length straight ahead is
// worth about 9/2, the same one behind about 9/10. The pointer leads into `view_`, so it lasts
// until the next look.
const Thing* Autopilot::BestMeal() const {
  const auto worth = [this](const Thing& meal) {
    const float detour = glm::length(meal.offset) / length_ + 1 - glm::dot(Towards(meal), stick_);
    return meal.weight * meal.weight / (1 + detour * detour);
  };
  const auto best = std::ranges::max_element(view_.meals, {}, worth);
  // Small fry aren't worth turning for.
  const float smallFry = static_cast<float>(RoleLevelManager::KInstance()->MainRoleRank()) - 1;
  return best == view_.meals.end() || best->weight < smallFry ? nullptr : &*best;
}

float Autopilot::Clearance(Vec2 direction, float limit) const {
  // A zero vector can't be normalized.
  if (direction == Vec2(0)) return limit;
  const auto hit = Physics::CastRay({position_, 0}, {direction, 0}, limit, LayerMask::Of("Obstacles"));
  const float rise = glm::normalize(direction).y;
  // The distance along the slope to one unit above the surface: from y = 991 it is 10 straight up,
  // and 20 at a rise of 0.5.
  const float toAir = rise > 0 ? std::max(0.0f, kSurface + 1 - position_.y) / rise : limit;
  return std::min(hit ? hit->distance : limit, toAir);
}

bool Autopilot::Move(Finger& finger) {
  // A press waits until the button can be tapped, while a release always goes through.
  if (finger.wanted == finger.down || (finger.wanted && !game_.CanTap(finger.button))) return false;
  finger.down = finger.wanted;
  finger.down ? game_.Press(finger.button, finger.pointer) : game_.Release(finger.pointer);
  return true;
}

float Autopilot::Whim(float least, float most) { return std::uniform_real_distribution(least, most)(whims_); }

}  // namespace fathom
