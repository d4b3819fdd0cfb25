#pragma once

#include "foundation/pools/SimpleGameObjPool.h"

namespace fathom {

struct NameKind;

/// A pool whose templates and batch sizes come from content, and whose clones wait under the app root.
class AuthoredPool : public SimpleGameObjPool {
 public:
  static void Describe(Schema<AuthoredPool>& schema);

 protected:
  explicit AuthoredPool(int batch) : iCap(batch) {}

  /// What content calls its templates by, when it does: their names are given by its list and its folder.
  virtual const NameKind* TemplateNames() const { return nullptr; }

  /// The listed templates, and then those of the folder.
  const std::vector<Ref<Object>>& Templates();
  void AddAuthoredTemplate(Ref<Object> source) { templates_.push_back(source); }

  /// Makes the node of that name, and the first clones under it.
  bool SetUpUnder(std::string_view sectionName);

  int iCap;  // clones in a batch
  int iEverySrcObjCloneSafeCap = 4;

 private:
  /// Reads the folder once; its templates join the listed ones when they are first asked for.
  void LoadFolder();

  std::vector<Ref<Object>> templates_;
  std::string templateFolder_;  // emptied once it has been read
  std::vector<Ref<Object>> folderTemplates_;
  Ref<Object> kDstPoolFather;
  Ref<Object> kDstPool;
};

}  // namespace fathom
