/*
 * Hooks its own handler to onLookAt at start; raising the event logs a line.
 */
#include "interaction/lookat/LookAtCallTest.h"

#include "engine/core/Log.h"

namespace Roadmoor {

void LookAtCallTest::Start() { onLookAt.AddListener({this, &LookAtCallTest::OnLookAt}); }

void LookAtCallTest::OnLookAt() { engine::Log::Info("The player looked at the desired object"); }

}  // namespace Roadmoor
