#pragma once

namespace engine {

// Registers the video stand-in's types.
void RegisterVideoTypes();

}  // namespace engine
