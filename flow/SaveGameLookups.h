#pragma once
// InstallSaveGameLookups: hands the save-game service (framework) what it reaches of the
// game above it: a scene set's serialization name, loading a ride's set behind its loading
// screen (through the scene service), the game configuration's current ride, the headset's
// fade to black and the saving icon. Call once at start, with the Register...Types().
namespace Roadmoor {
void InstallSaveGameLookups();
}
