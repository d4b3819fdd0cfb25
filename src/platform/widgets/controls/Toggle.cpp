/*
 * Switches a toggle on or off, shows its mark and announces the change. SetOn is the one path for
 * clicks and code alike, and it also turns off the rest of the toggle's group.
 */
#include "platform/widgets/controls/Toggle.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(Toggle);
FATHOM_REGISTER(ToggleGroup);

namespace {

Ref<ToggleGroup> GroupOf(const Toggle& toggle) { return toggle.GetObject().FindAbove<ToggleGroup>(); }

}  // namespace

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Base<Control>();
  schema.Field("on", &Toggle::on_);
  schema.Field("onChange", &Toggle::onChange_);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  ShowState();
  // The others announce "off" before this one announces "on". The test of their own group spares
  // toggles that belong to a group nested below this one.
  if (const Ref<ToggleGroup> group = GroupOf(*this); group && on) {
    for (const Ref<Toggle>& other : group->GetObject().FindAllBelow<Toggle>(Hidden::kInclude)) {
      if (other != this && GroupOf(*other) == group) other->SetOn(false);
    }
  }
  onChange_.Fire(Node::OfText(on ? "true" : "false"));
  changed.Emit(on);
}

void Toggle::OnClick(const PointerEvent&) {
  // In a group this asks for "on" whatever the state, and SetOn ignores it if the toggle is on
  // already.
  if (Responds()) SetOn(!on_ || GroupOf(*this));
}

void Toggle::OnAttached(Keep keep) {
  Control::OnAttached(keep);
  ShowState();
}

void Toggle::ShowState() {
  if (const Ref<Object> mark = GetObject().FindChild("On")) mark->SetActive(on_);
  if (const Ref<Object> mark = GetObject().FindChild("Off")) mark->SetActive(!on_);
}

}  // namespace fathom
