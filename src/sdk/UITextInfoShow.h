#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/scene/Component.h"

namespace fathom {

class Rect;
class Text;

/// An on-screen console for following the publisher's bridge on a device. The shipped game keeps it hidden, and it
/// collects its lines all the same.
class UITextInfoShow : public Component, public Singleton<UITextInfoShow> {
 public:
  static void Describe(Schema<UITextInfoShow>& schema);

  static Ref<UITextInfoShow> skInstance() { return kInstance(); }
  /// `AddString` on the console, if there is one.
  static void Print(std::string_view text);

  /// An empty text is ignored.
  void AddString(std::string_view text);
  void RefreshText();

  void OpenSelf() { SetOpen(true); }
  void CloseSelf() { SetOpen(false); }
  void PageNext();
  void PagePre();

 private:
  void OnCreated() override;

  void SetOpen(bool open);
  void ScrollBy(float pixels);

  Ref<Rect> kRoot;
  Ref<Text> kTextInfo;
  Ref<Rect> kOpenButton;
  bool bShutSelfInGame = true;

  std::vector<std::string> kAllString;
};

}  // namespace fathom
