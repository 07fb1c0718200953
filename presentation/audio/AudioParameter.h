#pragma once
// AudioParameter: a named float handed to an emitter trigger; the middleware's parameter
// reference, authored as arrays on nodes and puzzle data.
#include "engine/audio/ParamRef.h"

namespace Roadmoor {
using AudioParameter = engine::audio::ParamRef;
}
