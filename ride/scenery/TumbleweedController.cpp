/*
 * Splits the start in two: Start prepares everything and leaves a routine waiting, and
 * StartAnimator finishes the job when the wait ends. The turning in Update does not wait for that;
 * it runs as soon as Start has found the randomiser.
 */
#include "ride/scenery/TumbleweedController.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/logging/Dbg.h"

namespace Roadmoor {

namespace {
engine::Routine StartAfter(TumbleweedController& controller, float seconds) {
  co_await engine::WaitSeconds(seconds);
  controller.StartAnimator();
}
}  // namespace

void TumbleweedController::Start() {
  animator = GetComponent<engine::Animator>();
  rotationRandomizer = node().GetComponentInChildren<RandomizeRotation>(true);
  if (!animator || !rotationRandomizer) {
    Tarnwick::Dbg::LogError("Tumbleweed controller <i>'" + node().name() + "'</i> needs " +
                                (animator ? "a RandomizeRotation below it" : "an animator"),
                            this);
    // Clears both references even if just one was missing, because Update tests the randomiser
    // alone and would otherwise keep turning it.
    animator = nullptr;
    rotationRandomizer = nullptr;
    return;
  }
  for (const auto& go : goList)
    if (go) go->SetActive(false);
  rotationRandomizer->Randomize();
  engine::Random& random = engine::Random::Shared();
  phase = random.Range(0.0f, 2.0f);
  // Sets the speed but leaves the animator's enabled state alone, so the animator must be disabled
  // in the scene for the delay to show.
  animator->SetSpeed(random.Range(0.9f, 1.3f));
  StartRoutine(StartAfter(*this, phase));
}

void TumbleweedController::StartAnimator() {
  if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
  for (const auto& go : goList)
    if (go) go->SetActive(true);
}

void TumbleweedController::Update() {
  RandomizeRotation* randomizer = rotationRandomizer.Get();
  if (!randomizer) return;
  engine::Node& turned = randomizer->node();
  // Multiplying on the right turns the node about its own axis, on top of the randomised rotation.
  // A frame of 0.02 seconds adds 2 degrees.
  turned.SetLocalRotation(turned.localRotation() *
                          glm::angleAxis(glm::radians(100.0f * engine::Time::deltaTime()), engine::Vector3(0, 1, 0)));
}

void TumbleweedController::Describe(engine::TypeBuilder<TumbleweedController>& t) {
  t.Field("goList", &TumbleweedController::goList).Method("StartAnimator", &TumbleweedController::StartAnimator);
}

}  // namespace Roadmoor
