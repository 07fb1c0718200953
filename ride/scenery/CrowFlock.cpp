/*
 * Keeps a group of crows at a steady height, makes one of them flap from time to time and passes
 * each frame on to them. Enabling and disabling join and leave the crow system, whose
 * initialisation in turn calls Initialize here. From then on the crows hang under another node, so
 * the list in crows is the flock's only hold on them.
 */
#include "ride/scenery/CrowFlock.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "framework/logging/Dbg.h"
#include "ride/scenery/CrowSystem.h"

namespace Roadmoor {

void CrowFlock::Awake() {
  system = node().parent() ? node().parent()->GetComponentInParent<CrowSystem>() : nullptr;
  if (!system) Tarnwick::Dbg::LogError("Crow flock <i>'" + node().name() + "'</i> has no crow system above it", this);
}

void CrowFlock::OnEnable() {
  isActive = true;
  SetCrowsActive(true);
  // May initialise the whole system, and with it this flock, before the flock is added.
  if (CrowSystem* s = system.Get()) s->AddFlock(*this);
}

void CrowFlock::OnDisable() {
  isActive = false;
  if (CrowSystem* s = system.Get()) s->RemoveFlock(*this);
  SetCrowsActive(false);
}

void CrowFlock::FindCrows() {
  crows.clear();
  for (Crow* crow : node().GetComponentsInChildren<Crow>(true)) crows.emplace_back(crow);
}

void CrowFlock::SetCrowsActive(bool active) {
  // After initialisation the crows are no longer below this node, and a new search would empty the
  // list.
  if (!isInitialized) FindCrows();
  for (const auto& crow : crows)
    if (crow) crow->node().SetActive(active);
}

void CrowFlock::Initialize(engine::Node* newRoot, engine::Node* crowTransform, const CrowFlapSettings& settings) {
  if (isInitialized) return;
  isInitialized = true;
  root = newRoot;
  flapSettings = settings;
  system = node().parent() ? node().parent()->GetComponentInParent<CrowSystem>() : nullptr;
  isActive = node().activeInHierarchy();
  FindCrows();
  if (crows.empty()) Tarnwick::Dbg::LogError("Crow flock <i>'" + node().name() + "'</i> has no crows", this);
  for (const auto& crow : crows) {
    crow->Initialize(crowTransform, system.Get());
    // The crows no longer follow the flock's active state through the hierarchy, so it is set on
    // each one.
    crow->node().SetActive(isActive);
    if (!isActive) crow->node().SetPosition(engine::Vector3(0.0f, 9999.0f, 0.0f));
  }
  // Measured against the root, which the system has already moved to its place. A flock at 30 over
  // a root at 10 keeps a height of 20.
  heightAboveGround = node().position().y - (newRoot ? newRoot->position().y : 0.0f);
}

void CrowFlock::OnUpdate(float deltaTime, bool canRaycast) {
  if (!node().activeInHierarchy() || !system || crows.empty()) return;
  if (canRaycast) {
    engine::RaycastHit hit;
    // At a height of 20 the ray reaches 60; ground at a distance of 25 moves the flock down by 5.
    // Without a hit its height stays.
    if (engine::Physics::Raycast(node().position(), engine::Vector3(0.0f, -1.0f, 0.0f), hit,
                                 3.0f * heightAboveGround, groundMask))
      node().SetPosition(node().position() + engine::Vector3(0.0f, heightAboveGround - hit.distance, 0.0f));
  }
  flapTimer -= deltaTime;
  if (flapTimer <= 0.0f) {
    // Uses the crow and count drawn at the previous flap. The index stays valid because the list
    // no longer changes after initialisation.
    if (Crow* crow = crows[static_cast<std::size_t>(nextCrowFlaps)].Get()) crow->FlapWings(nextFlapCount);
    engine::Random& random = engine::Random::Shared();
    flapTimer = random.Range(flapSettings.minTimeBetweenFlaps, flapSettings.maxTimeBetweenFlaps);
    nextCrowFlaps = random.Range(0, static_cast<int>(crows.size()));
    nextFlapCount = random.Range(flapSettings.minFlapCount, flapSettings.maxFlapCount);
  }
  for (const auto& crow : crows)
    if (crow) crow->OnUpdate(deltaTime);
}

void CrowFlock::RandomizeCrows() {
  engine::Random& random = engine::Random::Shared();
  for (const auto& ref : crows) {
    Crow* crow = ref.Get();
    if (!crow) continue;
    // Before initialisation the crow still stands at its place in the flock.
    const engine::Vector3 p = isInitialized ? crow->localPosition : crow->node().localPosition();
    // A place at (3, 2, 4) has radius 5; an angle of 90 degrees turns it into (5, 2, 0).
    const float radius = std::hypot(p.x, p.z);
    const float angle = glm::radians(random.Range(0.0f, 360.0f));
    const engine::Vector3 placed(radius * std::sin(angle), p.y, radius * std::cos(angle));
    if (isInitialized) {
      // Only the target changes, so the crow flies to its new place over the next frames instead
      // of jumping.
      crow->localPosition = placed;
    } else {
      crow->node().SetLocalPosition(placed);
    }
  }
}

void CrowFlock::Describe(engine::TypeBuilder<CrowFlock>& t) {
  t.Field("groundMask", &CrowFlock::groundMask, 0).Method("RandomizeCrows", &CrowFlock::RandomizeCrows);
}

}  // namespace Roadmoor
