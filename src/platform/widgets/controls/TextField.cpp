/*
 * Lets the player edit one line of text with the keyboard. The line itself lives on the child's
 * Text: Take decodes it into code points, has Type or Edit change that copy around caret_, and
 * writes it back through SetText. The caret therefore counts characters, not bytes. OnFrameUpdate
 * draws it from caret_ and lastTouched_, which ShowFocus and Take set.
 */
#include "platform/widgets/controls/TextField.h"

#include <algorithm>
#include <limits>

#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/text/Utf8.h"

namespace fathom {

FATHOM_REGISTER(TextField);

namespace {

constexpr double kBlinkPeriod = 1;  // seconds
// A field of 0 or less takes no typing; what it holds is laid out again at every keystroke.
constexpr int kLongestText = 100'000;  // characters

Ref<Text> LabelOf(const Object& field) {
  const Ref<Object> label = field.FindChild("Text");
  return label ? label->Find<Text>() : nullptr;
}

}  // namespace

void TextField::Describe(Schema<TextField>& schema) {
  schema.Field("maxLength", &TextField::maxLength_).Range(std::numeric_limits<int>::lowest(), kLongestText);
  schema.Field("onSubmit", &TextField::onSubmit_);
  if (schema.Authored() && !LabelOf(schema.Self().GetObject())) {
    schema.Authored()->Fail("a text field needs a child \"Text\" with a Text");
  }
}

// Relies on the child that Describe demands, so that child must last as long as the field is used.
Text& TextField::Label() const { return *LabelOf(GetObject()); }

const std::string& TextField::GetText() const { return Label().GetText(); }

void TextField::SetText(std::string text) {
  if (const Ref<Object> placeholder = GetObject().FindChild("Placeholder")) placeholder->SetActive(text.empty());
  Label().SetText(std::move(text));
}

void TextField::OnAttached(Keep keep) {
  Widget::OnAttached(keep);
  HitArea::Ensure(GetObject());
  Label().SetWraps(false);
  Label().SetObeysMarkup(false);
  // Writes the text back unchanged so that the placeholder matches whatever the field starts with.
  SetText(GetText());
}

bool TextField::HasFocus() const { return Global<Interface>().Focused() == this; }

void TextField::OnDisabled() {
  if (HasFocus()) Global<Interface>().Focus(nullptr);
}

void TextField::OnFrameUpdate() {
  // The caret is lit for the first half of each period since the last touch: touched at 10.0, it
  // shows at 10.3 and is dark at 10.7. Typing restarts the period, so it stays visible meanwhile.
  const bool lit = HasFocus() && std::fmod(Time::Real() - lastTouched_, kBlinkPeriod) < kBlinkPeriod / 2;
  Label().SetCaret(lit ? std::optional(caret_) : std::nullopt);
}

void TextField::ShowFocus(bool focused) {
  caret_ = DecodeUtf8(GetText()).size();
  lastTouched_ = Time::Real();
  if (!focused) Label().SetCaret(std::nullopt);
}

void TextField::Take(const InputEvent& event) {
  std::u32string line = DecodeUtf8(GetText());
  // SetText leaves caret_ alone, so a text shortened since the last event could leave it past the
  // end, where insert and erase would throw.
  caret_ = std::min(caret_, line.size());
  lastTouched_ = Time::Real();
  const auto* key = std::get_if<KeyInput>(&event);
  if (const auto* typed = std::get_if<TextInput>(&event)) Type(DecodeUtf8(typed->text), line);
  if (key && key->down) Edit(key->key, line);
  const std::string text = EncodeUtf8(line);
  SetText(text);

  if (!key || !key->down || (key->key != Key::kEnter && key->key != Key::kEscape)) return;
  // The focus goes first, so a handler of the submission may give it to a field again. Escape
  // keeps what was typed but submits nothing.
  Global<Interface>().Focus(nullptr);
  if (key->key == Key::kEscape) return;
  onSubmit_.Fire(Node::OfText(text));
  submitted.Emit(text);
}

void TextField::Type(std::u32string_view typed, std::u32string& line) {
  for (const char32_t character : typed) {
    // Control characters are dropped, and so is whatever exceeds maxLength_, one character at a
    // time: with room for two, a typed "abc" adds "ab".
    if (character >= U' ' && std::ssize(line) < maxLength_) line.insert(caret_++, 1, character);
  }
}

void TextField::Edit(Key key, std::u32string& line) {
  if (key == Key::kLeft && caret_ > 0) --caret_;
  if (key == Key::kRight && caret_ < line.size()) ++caret_;
  if (key == Key::kHome) caret_ = 0;
  if (key == Key::kEnd) caret_ = line.size();
  if (key == Key::kBackspace && caret_ > 0) line.erase(--caret_, 1);
  // With the caret at the end this erases nothing, as erase accepts a position equal to the
  // length.
  if (key == Key::kDelete) line.erase(caret_, 1);
}

}  // namespace fathom
