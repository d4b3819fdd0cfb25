#include <filesystem>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/host/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Component.h"
#include "platform/storage/Preferences.h"

namespace fathom {
namespace {

/// Space writes a screenshot. Their numbers go on from one launch to the next, and begin with 2.
class PrintScreen : public Component {
 public:
  static void Describe(Schema<PrintScreen>& schema) {
    schema.Field("name", &PrintScreen::name);
    schema.Field("folder", &PrintScreen::folder_);
  }

 private:
  static constexpr const char* kCounterKey = "Index";

  void OnStarted() override {
    std::string index = Global<Preferences>().GetText(kCounterKey);
    if (index.empty()) index = "1";
    Log::Info("{}", index);
    x = ParseNumber<int>(index).value_or(1);
  }

  void OnFrameUpdate() override {
    if (!Input::WentDown(Key::kSpace)) return;
    const std::filesystem::path folder = std::filesystem::path(Engine::Settings().dataFolder) / folder_;
    std::filesystem::create_directories(folder);
    Global<Graphics>().RequestScreenshot(folder / fmt::format("{}{}.png", name, ++x));
    Global<Preferences>().SetText(kCounterKey, ToText(x));
  }

  std::string name;                     // what each file's name begins with
  std::string folder_ = "screenshots";  // under the data folder, unless it is absolute
  int x = 0;
};
FATHOM_REGISTER(PrintScreen);

}  // namespace
}  // namespace fathom
