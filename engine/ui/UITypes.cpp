#include "engine/ui/UITypes.h"

#include "engine/data/Reflection.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {

void RegisterUITypes() {
  Reflect<Image>("engine.Image");
  Reflect<EventSystem>("engine.EventSystem")
      .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents, true);
}

}  // namespace engine
