#pragma once

#include <deque>
#include <map>
#include <span>
#include <vector>

#include "ui/framework/UISystemBase.h"
#include "ui/hud/FontFloatKind.h"

namespace fathom {

class UIFontFloatControlUnit;

/// Shows what each meal was worth, where it was eaten. Every style of number has a template in
/// templates/ui/floating_texts and a pool, so eating makes no objects until a pool runs dry.
class UIFontHeadFloatManger : public UISystemBase<UIFontHeadFloatManger> {
 public:
  using Unit = Ref<UIFontFloatControlUnit>;

  static void Describe(Schema<UIFontHeadFloatManger>& schema);

  void GenerateNewFontFloat(FONT_FLOAT_KIND kind, int value, Vec3 worldPoint);
  /// An active text. A style without a template is an error, and gives none.
  Unit GetEmptyFontFloatUnit(FONT_FLOAT_KIND kind);
  void ReturnFontFloatUnit(FONT_FLOAT_KIND kind, Unit unit);
  /// Takes a text off the screen, and returns it.
  void RecoveryFontFloat(FONT_FLOAT_KIND kind, Unit unit);
  /// The texts on the screen, oldest first.
  std::span<const Unit> InFlight() const { return kUsingFontFloat; }

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrameUpdate() override;

  void LoadStyles();
  void FillPoolFontFloat();
  Unit CloneOf(const Object& prefab);

  int fontFloatPoolInitialCount = 5;

  std::vector<Unit> kUsingFontFloat;  // oldest first
  std::map<FONT_FLOAT_KIND, std::deque<Unit>> kPoolFontFloat;
  std::map<FONT_FLOAT_KIND, Ref<Object>> kFontFloatPrefabs;  // the templates, which are never in flight
  std::vector<Ref<Object>> styles_;                          // of every kind, as the folder gives them
  bool stylesLoaded_ = false;
};

}  // namespace fathom
