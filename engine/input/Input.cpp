#include "engine/input/Input.h"

#include "engine/input/ScriptedDevice.h"

namespace engine {
namespace {

// Reads the current world's device; a world nobody scripted has no key down.
template <class Read>
bool Ask(Read read) {
  const ScriptedDevice* device = ScriptedDevice::FindForCurrentWorld();
  return device && read(*device);
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  return Ask([&](const ScriptedDevice& d) { return d.GetKey(key); });
}
bool Input::GetKeyDown(KeyCode key) {
  return Ask([&](const ScriptedDevice& d) { return d.GetKeyDown(key); });
}
bool Input::GetKeyUp(KeyCode key) {
  return Ask([&](const ScriptedDevice& d) { return d.GetKeyUp(key); });
}
bool Input::anyKey() {
  return Ask([](const ScriptedDevice& d) { return d.anyKey(); });
}
bool Input::anyKeyDown() {
  return Ask([](const ScriptedDevice& d) { return d.anyKeyDown(); });
}

void InputScript::Press(KeyCode key) { ScriptedDevice::ForCurrentWorld().Press(key); }
void InputScript::Hold(KeyCode key) { ScriptedDevice::ForCurrentWorld().Hold(key); }
void InputScript::Release(KeyCode key) { ScriptedDevice::ForCurrentWorld().Release(key); }

}  // namespace engine
