/*
 * Keeps a fixed table of device layouts, each row naming its base, and answers two questions from
 * it: whether a layout is in the table, and whether one layout is, or derives from, another. Both
 * go through the same exact, case-sensitive lookup by name.
 */
#include "engine/input/DeviceLayouts.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

struct Layout {
  std::string_view name, base;
};

// An empty base marks a root. A chain of bases must end at a root: IsLayoutOf follows it with no
// limit on steps, so rows that named each other in a circle could keep it looping forever.
constexpr Layout kLayouts[] = {
    {"Keyboard", ""},
    {"Mouse", ""},
    {"VirtualMouse", "Mouse"},
    {"Touchscreen", ""},
    {"Gamepad", ""},
    {"XInputController", "Gamepad"},
    {"XInputControllerWindows", "XInputController"},
    {"SwitchProControllerHID", "Gamepad"},
    {"DualShockGamepad", "Gamepad"},
    {"DualShock4GamepadHID", "DualShockGamepad"},
    {"iOSGameController", "Gamepad"},
    {"AndroidGamepad", "Gamepad"},
    {"WebGLGamepad", "Gamepad"},
    {"SiriRemote", ""},
    {"Joystick", ""},
    {"AndroidJoystick", "Joystick"},
    {"TrackedDevice", ""},
    {"XRController", "TrackedDevice"},
    {"XRSimulatedController", "XRController"},
    {"OculusGoController", "XRController"},
    {"OculusTouchController", "XRController"},
    {"OpenVROculusTouchController", "XRController"},
    {"ViveWand", "XRController"},
    {"ViveLighthouse", "TrackedDevice"},
    {"ViveTracker", "TrackedDevice"},
    {"XRHMD", "TrackedDevice"},
    {"OculusHMD", "XRHMD"},
    {"OpenVRHMD", "XRHMD"},
    {"XRSimulatedHMD", "XRHMD"},
};

const Layout* Find(std::string_view name) {
  const auto it =
      std::find_if(std::begin(kLayouts), std::end(kLayouts), [&](const Layout& l) { return l.name == name; });
  return it == std::end(kLayouts) ? nullptr : it;
}

}  // namespace

bool IsLayoutOf(std::string_view deviceLayout, std::string_view layout) {
  for (std::string_view current = deviceLayout; !current.empty();) {
    // Compared before the lookup, so an unregistered layout still matches itself.
    // "XInputControllerWindows" asked about "Gamepad" passes through "XInputController" and
    // matches on the third round.
    if (current == layout) return true;
    const Layout* known = Find(current);
    current = known ? known->base : std::string_view{};
  }
  return false;
}

bool IsKnownLayout(std::string_view layout) { return Find(layout) != nullptr; }

}  // namespace engine
