#pragma once

#include <string>
#include <vector>

#include "meta/cards/QUALITY_TYPE.h"
#include "meta/eggs/DanLvData.h"
#include "meta/eggs/FormulMatchManage.h"
#include "platform/scene/Component.h"

namespace fathom {

class Animator;
class ParticleSystem;
class Renderer;

/// The egg of one quality on the opening screen. It drops in as it takes shape, and then cracks and spills light.
/// It also carries the weights that formulas can revise, which take no part in what an egg holds.
class DanBase : public Component {
 public:
  static void Describe(Schema<DanBase>& schema);

  /// Lets the egg take shape, or hides all of it.
  void ChangeRendererMaterials(bool show);
  /// Cracks the egg. Its materials are whole again afterwards.
  void OnClickReincarnation();

  /// Makes the working weights equal to the authored ones.
  void WeightDataReset();

  QUALITY_TYPE danQualityType = QUALITY_TYPE::QUALITY_TYPE_COMMON;
  bool bReincarnationfinish = false;  // it has taken shape

  std::vector<MainPalyerWeightData> MyMainPalyerWeightDatas;
  std::vector<MainPalyerAdditionAffixWeightData> MyMainPalyerAdditionAffixWeightDatas;
  Ref<FormulMatchManage> formulMatchManage;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { drop_.Complete(); }

  void DissolveIn(Renderer& part);
  void SpillLight();

  std::string DanName = "元初异卵";
  Ref<Renderer> DanMaterial;  // the shell
  Ref<Animator> DanAnimator;
  float DanLvUpTiem = 0.8f;
  Ref<ParticleSystem> DanOpenEffect;
  std::string DanOpenSoundEffect;
  std::vector<Ref<Renderer>> GuangMaterials;  // the shafts of light
  float DanTTTTiem = 0.9f;                    // seconds that the cracking takes
  std::vector<Ref<Renderer>> NeedChangeAllMaterials;
  std::vector<Ref<ParticleSystem>> NeedChangeAllParticleSystems;

  std::vector<MainPalyerWeightData> MainPalyerWeightDatas;
  std::vector<MainPalyerAdditionAffixWeightData> MainPalyerAdditionAffixWeightWeightDatas;
  std::vector<DanNeedConsume> DanNeedsConsumes;

  TweenHandle drop_;
};

}  // namespace fathom
