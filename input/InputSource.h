#pragma once
// InputSource: the kind of device the player used last. The values are stored and compared.
namespace Roadmoor {

enum class InputSource { Unknown = 0, Keyboard = 1, Gamepad = 2, Mouse = 3, Touch = 4, XRController = 5 };

}  // namespace Roadmoor
