#pragma once
// Cubemap: a reflection cube map (a configuration asset in content).
// What this stand-in cannot do: hold or sample any texels.
#include "engine/data/ConfigAsset.h"

namespace engine {

class Cubemap : public ConfigAsset {};

}  // namespace engine
