#pragma once
// GameInputMode: which groups of player actions are live. The values are stored and compared.
namespace Roadmoor {

enum class GameInputMode { Menu = 0, LookAt = 1, Gameplay = 2, None = 3 };

}  // namespace Roadmoor
