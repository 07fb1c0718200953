#include "engine/devtools/DevToolsTypes.h"

#include "engine/devtools/UISkin.h"

namespace engine::devtools {

void RegisterDevToolsTypes() { Reflect<UISkin>("engine.devtools.UISkin"); }

}  // namespace engine::devtools
