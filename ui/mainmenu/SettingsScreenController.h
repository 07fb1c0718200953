#pragma once
// SettingsScreenController: binds the settings screens to the settings record.
//   Init  finds the settings service (one warning without it) and keeps the record in force,
//         the one its widgets change; the widgets themselves come with the settings screens.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tarnwick::Persistence {
class SettingsData;
class SettingsService;
}  // namespace Tarnwick::Persistence

namespace Roadmoor {

class SettingsScreenController : public engine::Component {
 public:
  void Init();
  // On the way into the settings: the record in force is taken again, for the widgets to show.
  void OnSettingsEntered();

  engine::Ref<Tarnwick::Persistence::SettingsService> settingsService;
  std::shared_ptr<Tarnwick::Persistence::SettingsData> settingsData;
  bool isInitialized = false;
};

}  // namespace Roadmoor
