#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace fathom {

class UIOneRisingSpace;

/// The lobby's news: lines that rise and fade, one after another. News that finds every line busy is dropped.
/// Without a colour, a title keeps its authored one.
class UIRisingSpaceWindow : public Component {
 public:
  static void Describe(Schema<UIRisingSpaceWindow>& schema);

  /// Lists of different lengths open nothing.
  void Open(const std::vector<std::string>& titles, const std::vector<std::string>& texts,
            std::optional<Color> color = {});
  void Open(const std::vector<std::string>& titles, std::optional<Color> color = {});
  /// It waits for the lines before it, but doesn't hold back the next.
  void Open(const std::string& title, const std::string& text, std::optional<Color> color = {});

  void Close();

 private:
  void OnCreated() override;
  void OnStarted() override { Close(); }
  void OnFrameUpdate() override;

  bool OpenFreeLine(const std::string& title, const std::string& text, std::optional<Color> color);

  float TimeInterval = 0.5f;  // seconds from one line of a list to the next

  std::vector<Ref<UIOneRisingSpace>> uIOneRisingSpaces;
  float TimerForDelay = 0.0f;  // seconds that the next line has to wait
};

}  // namespace fathom
