#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace fathom {

class Material;
class Object;
class ParticleSystem;
class Renderer;
template <class T>
class Schema;

/// An effect that a fish carries as a child object, such as its rush trail.
class cTranseffectUnit {
 public:
  static void Describe(Schema<cTranseffectUnit>& schema);

  /// Shows the object; with `autoShut`, for `life` seconds.
  void ActivateSelf(bool autoShut, float life);
  void InactivateSelf();
  void ClearAutoShut();

  /// Off leaves the object showing, so that the particles already made live out their time. Only an effect without
  /// particle systems is hidden.
  void EmissionSelf(bool on, bool autoShut = false, float life = -1.0f);
  /// On lets only the system at that place of the list emit.
  void EmissionSelf(bool on, int openIndex, bool autoShut, float life);

  void OnUpdate(float step);

  std::string kComent;
  int iSID = 0;
  Ref<Object> kDstTransform;
  std::vector<Ref<ParticleSystem>> keffectParticleSystems;

 private:
  void SetAllEmitting(bool emitting);

  float NeedAutoShutTimeLeft = -1.0f;
  bool NeedAutoShut = false;
};

/// One property that a material effect overrides, with the value that closing the effect writes back.
struct cMaterialChildUnitBase {
  static void Describe(Schema<cMaterialChildUnitBase>& schema);

  virtual ~cMaterialChildUnitBase() = default;
  virtual void doOpen(Material& material) const = 0;
  virtual void doClose(Material& material) const = 0;

  bool bUseThis = false;
  std::string kProName;
};

struct cMaterialChildUnitInt final : cMaterialChildUnitBase {
  static void Describe(Schema<cMaterialChildUnitInt>& schema);

  void doOpen(Material& material) const override;
  void doClose(Material& material) const override;

  int iValue = 0;
  int iDefaultValue = 0;
};

struct cMaterialChildUnitFloat final : cMaterialChildUnitBase {
  static void Describe(Schema<cMaterialChildUnitFloat>& schema);

  void doOpen(Material& material) const override;
  void doClose(Material& material) const override;

  float fValue = 0;
  float fDefaultValue = 0;
};

struct cMaterialChildUnitColor final : cMaterialChildUnitBase {
  static void Describe(Schema<cMaterialChildUnitColor>& schema);

  void doOpen(Material& material) const override;
  void doClose(Material& material) const override;

  Color kValue{0, 0, 0, 0};
  Color kDefaultValue{0, 0, 0, 0};
};

/// A passing change to a fish's own materials, such as the flash when it is hurt.
class cMaterialEffectUnit {
 public:
  static void Describe(Schema<cMaterialEffectUnit>& schema);

  /// One that is open already only gets the new life. With a life of 0 or less it is applied and never counts as open.
  void OpenSelf(float life);
  void CloseSelf();
  void OnUpdate(float step);

  /// The listed materials of the renderers that are enabled now.
  std::vector<Ref<Material>> CurrentMaterial() const;

  std::string kComent;
  int iSID = 0;
  std::vector<Ref<Renderer>> kRendererAll;
  std::vector<std::string> kMaterialNameList;
  cMaterialChildUnitInt kIntUnit;
  cMaterialChildUnitColor kColorUnit;
  cMaterialChildUnitFloat kFloatUnit;

 private:
  void DoOpen() const { Apply(&cMaterialChildUnitBase::doOpen); }
  void DoClose() const { Apply(&cMaterialChildUnitBase::doClose); }
  void Apply(void (cMaterialChildUnitBase::*change)(Material&) const) const;

  float fLifeDuration = -1.0f;  // seconds left; open while above 0
};

}  // namespace fathom
