#pragma once
// The input libraries' types that content names: the input-action asset
// "engine.actions.InputActionAsset" and its modules "engine.actions.InputSystemUIInputModule"
// and "engine.actions.XRUIInputModule"; the gamepad-and-touch library's components
// "engine.devices.DevicesManager", "engine.devices.TouchManager",
// "engine.devices.TouchTrackControl" and "engine.devices.DevicesInputModule". Call once at
// start, with the other Register...Types().
namespace engine {
void RegisterInputTypes();
}
