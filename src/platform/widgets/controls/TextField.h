#pragma once

#include <string>

#include "platform/core/Signal.h"
#include "platform/input/InputEvent.h"
#include "platform/widgets/Binding.h"
#include "platform/widgets/PointerEvent.h"
#include "platform/widgets/Widget.h"

namespace fathom {

class Text;

/// One line that the player types in. The text on its child "Text" holds exactly what was typed, and a child
/// "Placeholder" shows while that is empty. A press gives it the focus; Enter, Escape or a press elsewhere ends that.
class TextField : public Widget, public PressListener {
 public:
  static void Describe(Schema<TextField>& schema);

  const std::string& GetText() const;
  void SetText(std::string text);

  /// On Enter.
  Signal<const std::string&> submitted;

 private:
  friend class Interface;

  void OnAttached(Keep keep) override;
  void OnDisabled() override;
  void OnFrameUpdate() override;

  Text& Label() const;
  bool HasFocus() const;
  void ShowFocus(bool focused);
  void Take(const InputEvent& event);
  void Type(std::u32string_view typed, std::u32string& line);
  void Edit(Key key, std::u32string& line);

  int maxLength_ = 24;  // characters
  Binding onSubmit_;
  size_t caret_ = 0;
  double lastTouched_ = 0;  // real time; the caret's blinking starts from it
};

}  // namespace fathom
