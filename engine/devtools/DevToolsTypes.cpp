/*
 * Registers the developer tools' asset and component classes for reflection under fixed names.
 * Only UISkin describes a field; the others' Describe functions are empty, so they are registered
 * by name alone, without fields.
 */
#include "engine/devtools/DevToolsTypes.h"

#include "engine/devtools/LogConsole.h"
#include "engine/devtools/RuntimeWindows.h"
#include "engine/devtools/StatsOverlayManager.h"
#include "engine/devtools/UISkin.h"

namespace engine::devtools {

void RegisterDevToolsTypes() {
  Reflect<UISkin>("engine.devtools.UISkin");
  Reflect<StatsOverlayManager>("engine.devtools.StatsOverlayManager");
  Reflect<LogConsolePopup>("engine.devtools.LogConsolePopup");
  Reflect<LogConsoleWindow>("engine.devtools.LogConsoleWindow");
  Reflect<RuntimeHierarchy>("engine.devtools.RuntimeHierarchy");
  Reflect<RuntimeInspector>("engine.devtools.RuntimeInspector");
}

}  // namespace engine::devtools
