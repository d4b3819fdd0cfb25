#pragma once

#include <optional>
#include <string>
#include <vector>

#include "roles/appearance/MainRoleModelChange.h"
#include "roles/appearance/MeshRendererHelper.h"

namespace fathom {

/// The wardrobe of a playable fish: a body for each stretch of ranks, touches for single ranks, heads, and colours.
/// Nothing is ever undone, so a set hides the parts of those that may have come before it.
class MainRoleAvataControlBase : public EventRegeisterWrapMono<MainRoleAvataControlBase> {
 public:
  /// Sets properties on one material of one part.
  struct cAvataControlUnit {
    static void Describe(Schema<cAvataControlUnit>& schema);
    bool IfSelfValid() const { return kDstRenderer && !kDstRenderer->Name().empty(); }

    Ref<Object> kDstRenderer;
    std::string kDstMaterialName;
    MeshRendererHelper::Parameters kOPs;
  };
  using Operations = std::vector<cAvataControlUnit>;

  /// A set: it hides some parts, then shows and paints those of its operations.
  struct cAvataControlListWrapper {
    static void Describe(Schema<cAvataControlListWrapper>& schema);
    bool IfSelfValid() const { return iSID != 0 && !kDstRenderers.empty(); }

    int iSID = 0;
    std::vector<Ref<Object>> kDstRenderers;
    Operations kAllOPs;
  };

  struct cLevelAdditionalAvata {
    static void Describe(Schema<cLevelAdditionalAvata>& schema);

    Operations kLevelAdditionalControlUnit;
  };

  struct cColorTexAdditionalAvata {
    static void Describe(Schema<cColorTexAdditionalAvata>& schema);

    Operations kColorTexAdditionalAvata;
    int iID = 0;
  };

  static void Describe(Schema<MainRoleAvataControlBase>& schema);

  const cAvataControlListWrapper* FindAvatarLevelData(int id) const;
  const cAvataControlListWrapper* FindAvatarHeadEyeData(int id) const;
  const cColorTexAdditionalAvata* FindColorAdditionalAvata(int id) const;
  const Operations* FindLevelAdditionalAvata(int level) const;

  // Whatever is unknown is left out.
  void SetAvataByLevelIn(int baseSetID, int level);
  void SetRandomAvata(int headEyeSetID, int colorID);
  void ExcuteLevelAdditionalAvata(int level);
  void ExcuteColorTexAdditionalAvata(int id);

  /// Puts on the chosen head and colour, or the first of each where none is chosen.
  void SetBornAvata(MainRoleModelChangeTargetParameter choice);

 private:
  void OnCreated() override;

  void DoSetMyBaseAvata(const cAvataControlListWrapper* set);
  void Paint(const cAvataControlUnit& operation);

  bool bOpenAvata = true;  // without it there are sets, but no touches and no colours
  std::vector<cAvataControlListWrapper> kAllAvatarData;
  std::vector<cAvataControlListWrapper> kAllHeadEyeBaseAvatarData;
  std::vector<cLevelAdditionalAvata> kLevelHeadAdditionalAvata;  // from level 1 on
  std::vector<cColorTexAdditionalAvata> kColorAdditionalAvata;

  Ref<MeshRendererHelper> MyMeshRendererHelper;
};

/// The set that the fish wears at one rank level.
struct MainRoleAvataControlUnit {
  static void Describe(Schema<MainRoleAvataControlUnit>& schema);

  int MainRoleLv = 0;
  int AvataControlListWrapperID = 0;
};

/// What a component that dresses `fish` by rank from `ranks` needs, when the fish's wardrobe lacks a set that a rank
/// wears: "a set 4 in its MainRoleAvataControlBase for rank 3".
std::optional<std::string> LacksAvatarSet(const Object& fish, const std::vector<MainRoleAvataControlUnit>& ranks);

}  // namespace fathom
