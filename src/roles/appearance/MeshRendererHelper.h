#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/EventOwners.h"
#include "platform/core/Enum.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

class Material;
class Renderer;
class Texture;

FATHOM_ENUM(CM_TYPE, CM_TYPE_FLOAT, CM_TYPE_INT, CM_TYPE_COLOR, CM_TYPE_TEXTURE);

/// Knows the parts of a model by name. It shows and hides them, and changes their materials for this model alone.
/// Throughout, an empty material name means the part's first material.
class MeshRendererHelper : public EventRegeisterWrapMono<MeshRendererHelper> {
 public:
  /// A value for one property of a material. Only the field of its type counts.
  struct cMaterParemeterDefine {
    static void Describe(Schema<cMaterParemeterDefine>& schema);

    static cMaterParemeterDefine SGenerateSingle_cMaterParemeterDefine_Float(std::string name, float value);
    static cMaterParemeterDefine SGenerateSingle_cMaterParemeterDefine_Int(std::string name, int value);
    static cMaterParemeterDefine SGenerateSingle_cMaterParemeterDefine_Color(std::string name, Color value);
    static cMaterParemeterDefine SGenerateSingle_cMaterParemeterDefine_Texture(std::string name, Ref<Texture> value);

    CM_TYPE kParemeterType{};
    std::string kParemeterName;
    float kParemeterValue_Float = 0;
    int kParemeterValue_Int = 0;
    Color kParemeterValue_Color{};
    Ref<Texture> kParemeterValue_Texture{};
  };
  using Parameters = std::vector<cMaterParemeterDefine>;

  /// One part. A setter works on the material that it is given, or else on the one of that name.
  class cRendererRunningTime {
   public:
    using Name = std::string_view;

    explicit cRendererRunningTime(Ref<Renderer> renderer);

    /// The text without any occurrence of `remove`.
    static std::string GetReplaceDstString(std::string_view text, std::string_view remove);

    void RefreshExistMaterials();
    std::optional<int> FindMaterialIndexByName(Name name) const;
    Ref<Material> GetMaterialByName(Name name) const;

    /// Replaces the material that has the new one's name.
    bool ReplaceMaterial(const Ref<Material>& replacement);
    bool ReplaceMaterial(const Ref<Material>& replacement, Name name);

    void SetMaterial_Float(Name property, float value, Name materialName, Ref<Material> material = {});
    void SetMaterial_Int(Name property, int value, Name materialName, Ref<Material> material = {});
    void SetMaterial_Color(Name property, Color value, Name materialName, Ref<Material> material = {});
    void SetMaterial_Texture(Name property, Ref<Texture> value, Name materialName, Ref<Material> material = {});
    void SetMaterial_cMaterParemeterDefine(const cMaterParemeterDefine& row, Name materialName,
                                           Ref<Material> material = {});
    void SetMaterial_cMaterParemeterDefineList(const Parameters& rows, Name materialName);

    Ref<Renderer> MyRenderer;

   private:
    Ref<Material> GivenOrNamed(const Ref<Material>& material, Name name) const;

    std::vector<Ref<Material>> MyRendererMaterials;
  };

  static void Describe(Schema<MeshRendererHelper>& schema);

  cRendererRunningTime* FindRendererRunningTimeInfoByName(const std::string& name);
  Ref<Renderer> FindPointedMeshRenderer(std::string_view name) const;

  // False for an unknown part.
  bool SetPointedRendererMaterialParemeters(const std::string& rendererName, const Parameters& rows,
                                            std::string_view materialName);
  bool ReplacePointedRendererMaterial(const std::string& rendererName, const Ref<Material>& replacement,
                                      std::string_view materialName);

  // These switch renderers, and with `alsoObject` their objects too.
  void OpenClosePointedMeshRenderer(std::string_view name, bool open, bool alsoObject);
  void OpenCloseListPointedMeshRenderer(const std::vector<std::string>& names, bool open, bool alsoObject);
  void OpenCloseAllMeshRenderer(bool open, bool alsoObject);

 private:
  void OnCreated() override;

  void OnInitFirstChildrenLayer();
  void OnOpenDefaultAllRenderer();
  void OnCreated2InitMyRendererRunningTimeInfo();

  std::vector<Ref<Renderer>> kAllMeshRenderer;
  bool bIfJustFirstChildrenLayer = true;  // the parts are the direct children, whatever the list says
  bool bOpenAllRendererWhenCreated = true;

  OrderedMap<std::string, cRendererRunningTime> kMyRunningTimeRendererInfo;
};

}  // namespace fathom
