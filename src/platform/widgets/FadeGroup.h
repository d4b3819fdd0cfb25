#pragma once

#include "platform/widgets/Widget.h"

namespace fathom {

/// Fades its object and everything below it as one. Fading doesn't stop them catching the pointer; the switch does.
class FadeGroup : public Influence {
 public:
  static void Describe(Schema<FadeGroup>& schema);

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool CatchesPointer() const { return catches_; }
  void SetCatchesPointer(bool catches) { catches_ = catches; }

  void Affect(Surroundings& surroundings) const override;

 private:
  float alpha_ = 1;
  bool catches_ = true;
};

}  // namespace fathom
