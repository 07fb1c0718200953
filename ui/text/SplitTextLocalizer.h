#pragma once
// SplitTextLocalizer: shows one translation over two labels, split at `separator`: the part
// before it on `first`, the part after it on `second`, skipping the one character that by
// convention follows the separator (a blank). A translation without the separator goes
// wholly to `first`. Localised when enabled and again at every language change while enabled.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Text.h"

namespace Tarnwick::Persistence {
class SettingsData;
}
namespace Tarnwick::Services {
class LocalizationService;
}

class SplitTextLocalizer : public engine::Component {
 public:
  void Localize();

  engine::Ref<engine::Text> first;
  engine::Ref<engine::Text> second;
  std::string locaKey;
  std::string separator = "{0}";
  engine::Ref<Tarnwick::Services::LocalizationService> locaService;

  static void Describe(engine::TypeBuilder<SplitTextLocalizer>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The record whose language changes are followed.
  std::shared_ptr<Tarnwick::Persistence::SettingsData> settings_;
};
