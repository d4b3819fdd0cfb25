/*
 * Writes material properties, swaps materials and switches renderers, addressing each by the name
 * of its object. OnCreated settles the list of renderers and then builds a table from it with one
 * cRendererRunningTime per name, so material requests find nothing before that. Such a request
 * goes from the table to a part, from there to a material by its cleaned name, and then to the
 * setter for the row's type. Switching works on the list instead and doesn't need the table.
 */
#include "roles/appearance/MeshRendererHelper.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace fathom {
namespace {

using Parameter = MeshRendererHelper::cMaterParemeterDefine;
using Part = MeshRendererHelper::cRendererRunningTime;

// Makes "Body (Instance)" and "Body" compare equal. Both sides of the comparison in
// FindMaterialIndexByName pass through here, so callers may use either form.
std::string Cleaned(std::string_view materialName) { return Part::GetReplaceDstString(materialName, " (Instance)"); }

// Accepts null, which is what a lookup of an unknown name gives. Without `alsoObject` the object
// keeps its state, so enabling a renderer on an inactive object doesn't make it visible.
void Switch(const Ref<Renderer>& renderer, bool open, bool alsoObject) {
  if (!renderer) return;
  renderer->SetEnabled(open);
  if (alsoObject) renderer->GetObject().SetActive(open);
}

}  // namespace

FATHOM_REGISTER(MeshRendererHelper);

void Parameter::Describe(Schema<Parameter>& schema) {
  schema.Field("kParemeterType", &Parameter::kParemeterType);
  schema.Field("kParemeterName", &Parameter::kParemeterName);
  schema.Field("kParemeterValue_Float", &Parameter::kParemeterValue_Float);
  schema.Field("kParemeterValue_Int", &Parameter::kParemeterValue_Int);
  schema.Field("kParemeterValue_Color", &Parameter::kParemeterValue_Color);
  schema.Field("kParemeterValue_Texture", &Parameter::kParemeterValue_Texture);
}

// This and the next three set the type together with the one value that belongs to it. The other
// values keep their defaults and aren't read when the row is applied.
Parameter Parameter::SGenerateSingle_cMaterParemeterDefine_Float(std::string name, float value) {
  return {.kParemeterType = CM_TYPE::CM_TYPE_FLOAT, .kParemeterName = std::move(name), .kParemeterValue_Float = value};
}

Parameter Parameter::SGenerateSingle_cMaterParemeterDefine_Int(std::string name, int value) {
  return {.kParemeterType = CM_TYPE::CM_TYPE_INT, .kParemeterName = std::move(name), .kParemeterValue_Int = value};
}

Parameter Parameter::SGenerateSingle_cMaterParemeterDefine_Color(std::string name, Color value) {
  return {.kParemeterType = CM_TYPE::CM_TYPE_COLOR, .kParemeterName = std::move(name), .kParemeterValue_Color = value};
}

Parameter Parameter::SGenerateSingle_cMaterParemeterDefine_Texture(std::string name, Ref<Texture> value) {
  return {
      .kParemeterType = CM_TYPE::CM_TYPE_TEXTURE, .kParemeterName = std::move(name), .kParemeterValue_Texture = value};
}

Part::cRendererRunningTime(Ref<Renderer> renderer) : MyRenderer(renderer) { RefreshExistMaterials(); }

std::string Part::GetReplaceDstString(std::string_view text, std::string_view remove) {
  std::string rest(text);
  // An empty text is found at every position and erasing it removes nothing, so the loop below
  // would never end.
  if (remove.empty()) return rest;
  // Goes on from the same position, since the erase has moved the rest of the text there. What the
  // erase joins across that point isn't matched again: taking "ab" out of "aabb" leaves "ab".
  for (size_t at = rest.find(remove); at != std::string::npos; at = rest.find(remove, at))
    rest.erase(at, remove.size());
  return rest;
}

// Keeps a copy of the renderer's list of materials, which must be taken anew when a slot changes.
// Without a renderer the list is empty, so lookups fail and ReplaceMaterial returns before it
// would use the renderer.
void Part::RefreshExistMaterials() {
  MyRendererMaterials = MyRenderer ? MyRenderer->OwnMaterials() : std::vector<Ref<Material>>();
}

std::optional<int> Part::FindMaterialIndexByName(Name name) const {
  const std::string wanted = Cleaned(name);
  for (int i = 0; i < std::ssize(MyRendererMaterials); ++i) {
    const Ref<Material>& material = MyRendererMaterials[i];
    // An empty name takes slot 0, whatever is in it. Otherwise empty slots are passed over, and
    // the first of several equal names wins.
    if (wanted.empty() || (material && Cleaned(material->Name()) == wanted)) return i;
  }
  return std::nullopt;
}

Ref<Material> Part::GetMaterialByName(Name name) const {
  const std::optional<int> index = FindMaterialIndexByName(name);
  return index ? MyRendererMaterials[*index] : nullptr;
}

// Replaces the slot whose material has the replacement's own name. Null is ruled out first,
// because its name is read.
bool Part::ReplaceMaterial(const Ref<Material>& replacement) {
  return replacement && ReplaceMaterial(replacement, replacement->Name());
}

bool Part::ReplaceMaterial(const Ref<Material>& replacement, Name name) {
  const std::optional<int> index = FindMaterialIndexByName(name);
  if (!index) return false;
  MyRenderer->SetMaterial(*index, replacement);
  // Otherwise the list would still hold the old material, and later writes would go to one that
  // the renderer has given up.
  RefreshExistMaterials();
  return true;
}

// A given material wins and the name is then ignored, which lets a caller with many rows search
// only once.
Ref<Material> Part::GivenOrNamed(const Ref<Material>& material, Name name) const {
  return material ? material : GetMaterialByName(name);
}

void Part::SetMaterial_Float(Name property, float value, Name materialName, Ref<Material> material) {
  // If neither the argument nor the name yields a material, the value is dropped silently, as in
  // the three setters below.
  if (const auto target = GivenOrNamed(material, materialName)) target->SetFloat(property, value);
}

void Part::SetMaterial_Int(Name property, int value, Name materialName, Ref<Material> material) {
  if (const auto target = GivenOrNamed(material, materialName)) target->SetInt(property, value);
}

void Part::SetMaterial_Color(Name property, Color value, Name materialName, Ref<Material> material) {
  if (const auto target = GivenOrNamed(material, materialName)) target->SetColor(property, value);
}

void Part::SetMaterial_Texture(Name property, Ref<Texture> value, Name materialName, Ref<Material> material) {
  if (const auto target = GivenOrNamed(material, materialName)) target->SetTexture(property, value);
}

// The row's type decides which of its values is read.
void Part::SetMaterial_cMaterParemeterDefine(const Parameter& row, Name materialName, Ref<Material> material) {
  switch (row.kParemeterType) {
    case CM_TYPE::CM_TYPE_FLOAT:
      return SetMaterial_Float(row.kParemeterName, row.kParemeterValue_Float, materialName, material);
    case CM_TYPE::CM_TYPE_INT:
      return SetMaterial_Int(row.kParemeterName, row.kParemeterValue_Int, materialName, material);
    case CM_TYPE::CM_TYPE_COLOR:
      return SetMaterial_Color(row.kParemeterName, row.kParemeterValue_Color, materialName, material);
    case CM_TYPE::CM_TYPE_TEXTURE:
      return SetMaterial_Texture(row.kParemeterName, row.kParemeterValue_Texture, materialName, material);
  }
}

void Part::SetMaterial_cMaterParemeterDefineList(const Parameters& rows, Name materialName) {
  // Looks the material up once for all the rows. They are applied in order, so the last row for a
  // property stands.
  const Ref<Material> material = GetMaterialByName(materialName);
  if (!material) return;
  for (const Parameter& row : rows) SetMaterial_cMaterParemeterDefine(row, materialName, material);
}

void MeshRendererHelper::Describe(Schema<MeshRendererHelper>& schema) {
  schema.Field("kAllMeshRenderer", &MeshRendererHelper::kAllMeshRenderer);
  schema.Field("bIfJustFirstChildrenLayer", &MeshRendererHelper::bIfJustFirstChildrenLayer);
  schema.Field("bOpenAllRendererWhenCreated", &MeshRendererHelper::bOpenAllRendererWhenCreated);
}

void MeshRendererHelper::OnCreated() {
  if (bIfJustFirstChildrenLayer) OnInitFirstChildrenLayer();
  // Must come before the next two steps, which use each renderer without a null check. If the
  // second of three children has no renderer, the list arrives with a gap and leaves with two
  // entries.
  std::erase(kAllMeshRenderer, nullptr);
  if (bOpenAllRendererWhenCreated) OnOpenDefaultAllRenderer();
  OnCreated2InitMyRendererRunningTimeInfo();
}

// Replaces the authored list with one entry per direct child, null where the child has no
// renderer.
void MeshRendererHelper::OnInitFirstChildrenLayer() {
  kAllMeshRenderer.clear();
  for (const Ref<Object>& child : GetObject().Children()) kAllMeshRenderer.push_back(child->Find<Renderer>());
}

void MeshRendererHelper::OnOpenDefaultAllRenderer() {
  // Activates the objects and leaves each renderer's own enabled flag alone.
  for (const Ref<Renderer>& renderer : kAllMeshRenderer) renderer->GetObject().SetActive(true);
}

void MeshRendererHelper::OnCreated2InitMyRendererRunningTimeInfo() {
  // The table then stays empty, and every later request for a part's material returns false.
  if (kAllMeshRenderer.empty()) return Log::Error("OnCreated2InitMyRendererRunningTimeInfo 1");
  for (const Ref<Renderer>& renderer : kAllMeshRenderer) {
    const std::string& name = renderer->GetObject().Name();
    // The name is taken as it is now: after a rename the table still answers to the old one, while
    // FindPointedMeshRenderer compares the current one. A name that the table refuses is logged,
    // and the loop goes on.
    if (!kMyRunningTimeRendererInfo.Add(name, Part(renderer))) {
      Log::Error("OnCreated2InitMyRendererRunningTimeInfo 2 {}", name);
    }
  }
}

Part* MeshRendererHelper::FindRendererRunningTimeInfoByName(const std::string& name) {
  return name.empty() ? nullptr : kMyRunningTimeRendererInfo.Find(name);
}

Ref<Renderer> MeshRendererHelper::FindPointedMeshRenderer(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const Ref<Renderer>& renderer : kAllMeshRenderer) {
    if (renderer && renderer->GetObject().Name() == name) return renderer;
  }
  return nullptr;
}

// True means that the renderer is known, even if it has no material of that name and nothing was
// written.
bool MeshRendererHelper::SetPointedRendererMaterialParemeters(const std::string& rendererName, const Parameters& rows,
                                                              std::string_view materialName) {
  Part* part = FindRendererRunningTimeInfoByName(rendererName);
  if (part) part->SetMaterial_cMaterParemeterDefineList(rows, materialName);
  return part != nullptr;
}

// Stricter than the method above: a known renderer without a matching slot gives false as well.
bool MeshRendererHelper::ReplacePointedRendererMaterial(const std::string& rendererName,
                                                        const Ref<Material>& replacement,
                                                        std::string_view materialName) {
  Part* part = FindRendererRunningTimeInfoByName(rendererName);
  return part && part->ReplaceMaterial(replacement, materialName);
}

void MeshRendererHelper::OpenClosePointedMeshRenderer(std::string_view name, bool open, bool alsoObject) {
  Switch(FindPointedMeshRenderer(name), open, alsoObject);
}

// Unknown names are skipped. Each name reaches only the first renderer that has it, whereas
// OpenCloseAllMeshRenderer also reaches those that share a name.
void MeshRendererHelper::OpenCloseListPointedMeshRenderer(const std::vector<std::string>& names, bool open,
                                                          bool alsoObject) {
  for (const std::string& name : names) OpenClosePointedMeshRenderer(name, open, alsoObject);
}

void MeshRendererHelper::OpenCloseAllMeshRenderer(bool open, bool alsoObject) {
  for (const Ref<Renderer>& renderer : kAllMeshRenderer) Switch(renderer, open, alsoObject);
}

}  // namespace fathom
