#pragma once
// InputSystemUIInputModule: the input-action system's flat-screen user-interface module,
// which takes its navigation from its own configuration.
// What this stand-in cannot do: raise pointer or navigation events.
#include "engine/ui/BaseInputModule.h"

namespace engine::actions {

class InputSystemUIInputModule : public BaseInputModule {};

}  // namespace engine::actions
