/*
 * Runs one spawn area: it cuts its rectangle into cells, fills them with a drawn row of enemies
 * and remembers who is left. The controller calls enter, OnUpdata and leave. OnUpdata lets the
 * cooldown run out, then fills the area if it is clear and the fish is far enough from the centre.
 * Leaving sends the enemies away but keeps survivorIDs_, so the next fill brings back the same
 * kinds, and a new row is drawn only when none are left. inPlay_ holds the enemies of the current
 * visit. Deaths arrive through StrikeOff, which starts the cooldown at the last one.
 */
#include "enemies/spawning/EnemyGeneratePattarn.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "app/events/RoleEvents.h"
#include "enemies/groups/GroupGBMonoHosterBase.h"
#include "enemies/groups/GroupManager.h"
#include "enemies/groups/GroupObjBaseWithPatrollingFunction.h"
#include "enemies/spawning/EnemyGenenteControler.h"
#include "enemies/spawning/EnemyManager.h"
#include "enemies/state/EnemySceneRunningTimeInfo.h"
#include "foundation/utilities/UT_Helper.Geometry.h"
#include "foundation/utilities/WeightedPick.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/stats/ValueLogicOfEnemy.h"

namespace fathom {
namespace {

constexpr float kGuardShareForPatrol = 0.8f;
constexpr int kNoPathYet = 0;
// Every cell of the grid is made when the area is, and sought among when an enemy is placed.
constexpr float kWidestArea = 10'000;
constexpr double kMostCells = 10'000;
constexpr int kAnyWidth = std::numeric_limits<int>::max();

int CellsAlong(float extent, float cell) { return cell > 0 ? ToInt(extent / cell) : 0; }

/// An area is as wide as its object's scale, and the grid cuts that into cells of `CreatePosScale`: at least one.
void RefuseAHugeGrid(Schema<EnemyGeneratePattarn>& schema) {
  const Vec2 extent(schema.Self().GetObject().LocalScale());
  for (const float side : {extent.x, extent.y}) {
    if (side <= kWidestArea) continue;
    const Node* scale = schema.Property("scale");
    (scale ? *scale : *schema.Authored())
        .Fail(fmt::format("scale is {}, more than {} for a spawn area", side, kWidestArea));
  }
  const Vec2 cell(schema.Self().CreatePosScale);
  const auto along = [](double side, double size) { return size > 0 ? std::max(0.0, std::floor(side / size)) : 0.0; };
  // A side shorter than its cell counts 0 and brings the product to 0: an area of 5 x 50 in cells
  // of 10 x 10 has 0 times 5. In double the product of two huge counts does not overflow, as it
  // could in int.
  const double cells = along(extent.x, cell.x) * along(extent.y, cell.y);
  // Without a cell every enemy would stand on the centre, and each would say so, every time the area fills.
  if (cells < 1) {
    schema.Refuse({"CreatePosScale"}, fmt::format("is [{}, {}], which leaves no cell in an area of {} x {}", cell.x,
                                                  cell.y, extent.x, extent.y));
  }
  if (cells <= kMostCells) return;
  schema.Refuse({"CreatePosScale"}, fmt::format("is [{}, {}], which cuts an area of {} x {} into more than {} cells",
                                                cell.x, cell.y, extent.x, extent.y, kMostCells));
}

/// The stay is divided by it. A tiny time opens at once all the rows that staying may add; an `AddWeigthsMax` of 0
/// opens none.
void NeedTimeToOpenARow(const Schema<EnemyGeneratePattarn>& schema) {
  const float seconds = schema.Self().validWeigthsAddTimeLen;
  if (!schema.Authored()->Find("validWeigthsAddTimeLen") || seconds > 0) return;
  schema.Refuse({"validWeigthsAddTimeLen"},
                fmt::format("is {}, and the seconds of staying that open a row must be more than 0", seconds));
}

/// An area placed in a level draws from its own table. A template of its own may be left without one, for a manager box
/// or the code to fill.
void NeedRowsWhereItIsPlaced(const Schema<EnemyGeneratePattarn>& schema) {
  const EnemyGeneratePattarn& self = schema.Self();
  // Having no parent marks the object as a template, which may go without rows.
  if (!self.GetObject().Parent()) return;
  schema.Needs(!self.kAllEnemyCombinationUnits.empty(), "a row in kAllEnemyCombinationUnits to draw from");
}

bool IsParked(const EnemySceneRunningTimeInfo& enemy) {
  return enemy.MyRoleEatAttackLogic->ReturnedDeepDarkOrDestroied();
}

}  // namespace

FATHOM_REGISTER(EnemyGeneratePattarn);

void EnemyGeneratePattarn::Describe(Schema<EnemyGeneratePattarn>& schema) {
  schema.Field("GenerntePattarnID", &EnemyGeneratePattarn::GenerntePattarnID);
  schema.Field("RefreshLen", &EnemyGeneratePattarn::RefreshLen);
  schema.Field("kAllEnemyCombinationUnits", &EnemyGeneratePattarn::kAllEnemyCombinationUnits);
  schema.Field("CreatePosScale", &EnemyGeneratePattarn::CreatePosScale);
  // Rows that the window opens: below 0 they would shut the table on a fish that has just come. Above the table's
  // size they open all of it.
  schema.Field("initWeigthsRange", &EnemyGeneratePattarn::initWeigthsRange).Range(0, kAnyWidth);
  schema.Field("validWeigthsAddTimeLen", &EnemyGeneratePattarn::validWeigthsAddTimeLen);
  schema.Field("AddWeigthsMax", &EnemyGeneratePattarn::AddWeigthsMax).Range(0, kAnyWidth);
  if (schema.Complete()) NeedRowsWhereItIsPlaced(schema);
  if (!schema.Authored()) return;
  RefuseAHugeGrid(schema);
  NeedTimeToOpenARow(schema);
}

void EnemyGeneratePattarn::OnCreated() {
  OnInitAllCreatePos();
  EnemyGenenteControler::KInstance()->AddGeneratePattarnToControler(this);
}

// The grid.

void EnemyGeneratePattarn::OnInitAllCreatePos() {
  const Vec2 extent(GetObject().LocalScale());
  const Vec2 cell(CreatePosScale);
  const int columns = CellsAlong(extent.x, cell.x);
  const int rows = CellsAlong(extent.y, cell.y);
  // A grid without rows has no cells, however many columns it would have.
  if (columns < 1 || rows < 1) return;
  const Vec2 corner = Vec2(MyPos()) - extent / 2.0f;
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      // The half moves the point from the cell's corner to its middle. Around a centre at 0, an
      // extent of 20 in cells of 10 gives -5 and 5.
      kAllCreatePos.emplace_back(corner + cell * (Vec2(column, row) + 0.5f), MyPos().z);
    }
  }
}

Vec3 EnemyGeneratePattarn::GetRangePos() {
  const int freeCells = static_cast<int>(kAllCreatePos.size() - usedCells_.size());
  if (freeCells == 0) {
    // With no cell left the enemy still spawns, on the centre.
    Log::Error("当前模块没有点位可用了：{}", GenerntePattarnID);
    return MyPos();
  }
  // The free cells are kept at the front.
  Vec3& lastFree = kAllCreatePos[freeCells - 1];
  // The drawn cell changes places with the last free one and so falls out of the free part. With 4
  // cells and 1 used, one of places 0 to 2 is swapped into 2, and the next draw is from 0 and 1.
  // No cell is given twice until usedCells_ is cleared.
  std::swap(kAllCreatePos[Random::Int(0, freeCells)], lastFree);
  return usedCells_.emplace_back(lastFree);
}

// Visits.

bool EnemyGeneratePattarn::IfUnitValid(Vec3 position, float maxDistance) const {
  return UT_Helper::IfVector2InRange(Vec2(position), Vec2(MyPos()), Vec2(maxDistance));
}

bool EnemyGeneratePattarn::IfMinDisValid(Vec3 position) const {
  const float least = EnemyGenenteControler::KInstance()->LeastRefillDistance();
  return LengthSquared(Vec2(position - MyPos())) >= least * least;
}

void EnemyGeneratePattarn::MainRoleEnterCurrentPattarn() {
  EnterTime = Time::Real();
  // The cooldown runs only during updates, so it stands still while the fish is away. This makes
  // up for it: with a RefreshLen of 30 and an exit at 100, a return at 140 ends the cooldown, and
  // one at 110 goes on with what was left.
  if (EnterTime - ExitTime > RefreshLen) RefreshClodTimeing = -1.0f;
  ExitTime = kNever;
  visited_ = true;
}

void EnemyGeneratePattarn::MainRoleLeaveCurrentPattarn() {
  visited_ = false;
  stayTime_ = 0;
  OnAloofToRecycle();
  inPlay_.clear();
  ExitTime = Time::Real();
  EnterTime = kNever;
  // The survivors' ids are kept, and the area counts as clear so that the next fill can bring them
  // back.
  clear_ = true;
}

void EnemyGeneratePattarn::OnAloofToRecycle() {
  if (spawnedCount_ <= 0 || survivorIDs_.empty()) return;
  // The list is emptied before the walk, so a call that comes back to this area cannot disturb it.
  for (const Enemy& enemy : std::exchange(inPlay_, {})) {
    if (!enemy) continue;
    // Unlisted before it is recycled, or the controller's StrikeOff could take it for dead and
    // cost the area a survivor.
    EnemyGenenteControler::KInstance()->RemoveAnEnemy(enemy->MySID());
    if (!IsParked(*enemy)) enemy->RecycleToPool();
  }
  spawnedCount_ = 0;
}

void EnemyGeneratePattarn::OnUpdata(int level, Vec3 fishPosition, float elapsed) {
  stayTime_ += elapsed;
  // The pass that ends the cooldown does not fill yet; the next one may. The stay counts during
  // the cooldown as well.
  if (RefreshCloding()) {
    RefreshClodTime(elapsed);
  } else if (clear_ && IfMinDisValid(fishPosition)) {
    OnRefresh(level);
  }
}

void EnemyGeneratePattarn::RefreshClodTime(float seconds) {
  if (RefreshCloding()) RefreshClodTimeing -= seconds;
}

// Spawning.

void EnemyGeneratePattarn::OnRefresh(int level) {
  usedCells_.clear();
  CreateGroup();
  if (survivorIDs_.empty()) {
    // If no row can be drawn, clear_ stays true and a later pass tries again.
    if (!SpawnNewCombination(level)) return;
  } else {
    // Survivors are spawned again by kind: of 5 enemies with 2 eaten, 3 come back. The walk is
    // over a copy, so a strike-off during it does not upset the loop.
    for (const int enemyID : std::vector(survivorIDs_)) GenenteFun(enemyID);
  }
  clear_ = false;
  spawnedCount_ = static_cast<int>(survivorIDs_.size());
}

void EnemyGeneratePattarn::CreateGroup() {
  auto group = std::make_shared<SpawnGroup>(kGuardShareForPatrol, kNoPathYet);
  group_ = group.get();
  GroupManager::Instance()->AddGroup(std::move(group));
}

bool EnemyGeneratePattarn::SpawnNewCombination(int level) {
  // The totals are set for a new row alone. A refill with survivors leaves them, so the reward
  // still covers the whole row, including those eaten on earlier visits.
  totalExp_ = 0;
  const EnemyCombinationUnit* row = GetOneCombinationUnitsByWeightRange(CountCurrentAreaRefreshWeightsRange(level));
  if (!row) {
    Log::Error("当前模块获取敌人组合失败：{}", GenerntePattarnID);
    return false;
  }
  for (const auto& [enemyID, count] : row->kEnemyUnits) {
    for (int i = 0; i < count; ++i) {
      const Enemy enemy = GenenteFun(enemyID);
      // Only enemies that were really made are counted: if 1 of 5 fails, the area is empty after 4
      // deaths.
      if (!enemy) continue;
      survivorIDs_.push_back(enemyID);
      totalExp_ += enemy->MyValueLogic()->EEXP;
    }
  }
  totalFishCount_ = static_cast<int>(survivorIDs_.size());
  return true;
}

EnemyGeneratePattarn::Enemy EnemyGeneratePattarn::GenenteFun(int enemyID) {
  const Ref<Object> object = EnemyManager::KInstance()->GetOneEnemyObjectByID(enemyID);
  if (!object) {
    Log::Error("没有找到对应ID的敌人：{}", enemyID);
    return nullptr;
  }
  const Enemy enemy = object->Find<EnemySceneRunningTimeInfo>();
  if (!enemy) {
    Log::Error("获取对应ID的敌人运行信息组件失败：{} {}", enemyID, object->Name());
    object->Destroy();
    return nullptr;
  }
  // Placed first, so that it is reborn on its cell with its area and group already set.
  Place(*enemy);
  enemy->ReBornFormPool();
  inPlay_.push_back(enemy);
  EnemyGenenteControler::KInstance()->AddEnemySceneRunningTimeInfo(enemy->MySID(), enemy);
  return enemy;
}

void EnemyGeneratePattarn::Place(EnemySceneRunningTimeInfo& enemy) {
  enemy.GetObject().SetPosition(GetRangePos());
  const Ref<RoleLevelManager> growth = RoleLevelManager::KInstance();
  // The area's id goes with the enemy, and by it the controller finds the area again when the
  // enemy dies.
  enemy.OnInitRunningTimeInfo(MyPattarnID(), group_, growth && growth->AlchemyTimeIng());
}

void EnemyGeneratePattarn::ActiveEnemiesOnceAgain() {
  for (const Enemy& enemy : std::vector(inPlay_)) {
    if (!enemy || IsParked(*enemy)) continue;
    Place(*enemy);
    enemy->GetObject().SetActive(true);
  }
}

// Deaths.

void EnemyGeneratePattarn::StrikeOff(Enemy enemy) {
  const auto id = std::ranges::find(survivorIDs_, enemy->enemyId);
  // One entry goes for each death, since kinds repeat: 3, 3, 5 loses one 3 and leaves 3, 5.
  if (id != survivorIDs_.end()) survivorIDs_.erase(id);
  std::erase(inPlay_, enemy);
  if (!survivorIDs_.empty()) return;
  // Only the last death gets this far, so an area that is partly eaten is not topped up while the
  // fish stays.
  clear_ = true;
  RefreshClodTimeing = RefreshLen;
}

void EnemyGeneratePattarn::OnDeathToRecycle(Enemy enemy) {
  if (!enemy) return;
  StrikeOff(enemy);
  if (!survivorIDs_.empty()) return;
  // The number asked for is the size of the whole row, not of the last bite. If the last enemy has
  // no text for it, no event goes out.
  if (const auto* praise = enemy->MyEnemyShowMessageUnit.GetEthnicGroupBeEatenByNum(totalFishCount_)) {
    CurrentPattarnFishBeEatenUp(enemy->GetObject().Position(), praise->ShowText);
  }
}

void EnemyGeneratePattarn::CurrentPattarnFishBeEatenUp(Vec3 position, const std::string& text) {
  totalFishCount_ = 0;
  EventManager::Call(E_GrenentePattarnEnemiesBeEatenUp{MyPattarnID(), totalExp_, text, position});
}

// The table.

Vec2Int EnemyGeneratePattarn::CountCurrentAreaRefreshWeightsRange(int level) const {
  // In double, so that no authored width overflows: the table is the widest window there is. Staying only opens rows,
  // also while the stay is still below 0 from the controller's first pass.
  const double openedByStaying =
      std::clamp(std::trunc(double{stayTime_} / validWeigthsAddTimeLen), 0.0, static_cast<double>(AddWeigthsMax));
  const double width = static_cast<double>(level) + initWeigthsRange + openedByStaying;
  // Level 3, an initial range of 2 and 25 seconds at 10 a row open 3 + 2 + 2 = 7 rows, if
  // AddWeigthsMax is at least 2. A table of 6 caps that, and the window is {0, 6}: y is one past
  // the last row.
  return {0, ToInt(std::min(width, static_cast<double>(RowCount())))};
}

const EnemyCombinationUnit* EnemyGeneratePattarn::GetOneCombinationUnitsByIndex(int index) const {
  if (index >= 0 && index < RowCount()) return &kAllEnemyCombinationUnits[index];
  Log::Error("获取组合配置错误：{}", index);
  return nullptr;
}

const EnemyCombinationUnit* EnemyGeneratePattarn::GetOneCombinationUnitsByWeight() const {
  return DrawRow(0, RowCount(), RowCount());
}

const EnemyCombinationUnit* EnemyGeneratePattarn::GetOneCombinationUnitsByWeightRange(Vec2Int window) const {
  return DrawRow(window.x, window.y, RowCount());
}

const EnemyCombinationUnit* EnemyGeneratePattarn::GetOneCombinationUnitsByWeightRange(int start, int end) const {
  return DrawRow(start, end, RowCount() - 1);
}

// The window is half open: 0 to 3 draws from rows 0, 1 and 2, and with weights 1, 3 and 0 the
// second has three chances in four. The result points into the table, so it must not be kept
// across a change to it.
const EnemyCombinationUnit* EnemyGeneratePattarn::DrawRow(int first, int last, int limit) const {
  if (first < 0 || last > limit) {
    Log::Error("该生成模块生成组合配置获取错误：{}", MyPattarnID());
    return nullptr;
  }
  // An empty window gives null without a log entry. The test also keeps a negative length from
  // reaching subspan, where it would turn into a huge one.
  if (first >= last) return nullptr;
  return PickByWeight(std::span(kAllEnemyCombinationUnits).subspan(first, last - first),
                      &EnemyCombinationUnit::Weights);
}

}  // namespace fathom
