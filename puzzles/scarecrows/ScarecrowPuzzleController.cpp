/*
 * Runs the scarecrow field from a single crank. Each click toggles isSpinning: while it is set,
 * UpdatePuzzle turns the scarecrow chosen by the car's position, and the click that stops it locks
 * those facing their parent and tests for the solve. Initialize has to come first, since it fills
 * the cameras, the crank and the sorted scarecrow list the rest relies on. Showing and hiding the
 * split view is a separate pair, tied together by activatedRenderMethod and active.
 */
#include "puzzles/scarecrows/ScarecrowPuzzleController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/Animation.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "puzzles/PuzzleOutlets.h"
#include "ride/CarModelController.h"
#include "ride/RegisteredCarController.h"
#include "ride/scenery/CrowSystemRoot.h"
#include "vr/OXR.h"

namespace Roadmoor {

namespace {
constexpr std::size_t SCARECROW_COUNT = 4;
constexpr engine::Rect SCARECROW_LEFT_HALF{0.0f, 0.0f, 0.5f, 1.0f};
constexpr engine::Rect SCARECROW_FULL_VIEW{0.0f, 0.0f, 1.0f, 1.0f};

CameraManager* ScarecrowCameras() {
  return GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
}

engine::Node* ActivateableTarget(std::string_view name) {
  const RegisteredActivateable* activateable = GameManager::FindAsset<RegisteredActivateable>(name).Get();
  return activateable ? &activateable->target() : nullptr;
}

// Each camera's node is off while its rectangle changes and is left on afterwards, whatever its
// state was before.
void SetPlayerViewports(const RegisteredCamera* player, const engine::Rect& rect) {
  if (!player) return;
  for (engine::Camera* camera : player->node().GetComponentsInChildren<engine::Camera>(true)) {
    engine::Node& node = camera->node();
    node.SetActive(false);
    camera->rect = rect;
    node.SetActive(true);
  }
}

void EnableCamera(const engine::Ref<engine::Camera>& camera, bool on) {
  if (engine::Camera* c = camera.Get()) c->SetEnabled(on);
}
void EnableCamera(const engine::Ref<RegisteredCamera>& camera, bool on) {
  if (const RegisteredCamera* r = camera.Get(); r && r->Camera()) r->Camera()->SetEnabled(on);
}
}  // namespace

// Looks up everything the puzzle needs by name. Without a car model CarQuadrant returns -1, and
// the crank then spins without turning a scarecrow.
void ScarecrowPuzzleController::Initialize() {
  GetCameras();
  GetInteractables();
  CarModel = nullptr;
  if (const Car::RegisteredCarController* car = GameManager::FindAsset<Car::RegisteredCarController>("PlayerCar").Get())
    if (const Car::CarModelController* model = car->ModelController()) CarModel = model->_carModel;
  CarParticles = ActivateableTarget("Particles");
  crowSystem = ActivateableTarget("CrowSystem");

  std::vector<Scarecrow*> found = engine::SceneManager::FindObjectsOfType<Scarecrow>();
  // Turn uses the position in this list as the quadrant, so the order must follow index. With
  // indices 0, 1 and 3 only, the last would sit at position 2 and answer to quadrant 2.
  std::stable_sort(found.begin(), found.end(), [](const Scarecrow* a, const Scarecrow* b) { return a->index < b->index; });
  if (found.size() != SCARECROW_COUNT)
    engine::Log::Error(fmt::format("[Scarecrows] {} scarecrows in the scene, 4 expected: one per quadrant", found.size()),
                       this);
  scareCrows.assign(found.begin(), found.end());
  for (Scarecrow* scarecrow : found) scarecrow->Init(this);

  // The scarecrows are in place before this click, because a click that reaches WindowCrankSpin
  // plays their spin sounds. The hint counter is reset after it, because CrankUsed would have
  // moved it to 3.
  if (RegisteredInteractable* crank = windowCrank.Get()) crank->HandleClick();
  stupidtyCounter = 0;
}

// Also called each time the puzzle is shown, which replaces the earlier references.
// environmentCamera is cleared first, so it stays null when the render texture camera is missing
// or has no child.
void ScarecrowPuzzleController::GetCameras() {
  playerCamera = GameManager::FindAsset<RegisteredCamera>("Player Camera");
  playerCameraRT = GameManager::FindAsset<RegisteredCamera>("Player Camera RenderTexture");
  EndingCamera = GameManager::FindAsset<RegisteredCamera>("ScareCrowPuzzleEndingCamera");
  environmentCamera = nullptr;
  if (const RegisteredCamera* rt = playerCameraRT.Get(); rt && rt->node().childCount() > 0)
    environmentCamera = rt->node().GetChild(0)->GetComponent<engine::Camera>();
}

// On failure both crank references are cleared, and the code that uses them tests for null.
void ScarecrowPuzzleController::GetInteractables() {
  if (!GameManager::TryGetAsset<RegisteredInteractable>("Crank", windowCrank) || !windowCrank) {
    windowCrank = nullptr;
    CrankAnimation = nullptr;
    engine::Log::Error("[Scarecrows] no interactable \"Crank\": the scarecrows cannot be turned", this);
    return;
  }
  RegisteredInteractable& crank = *windowCrank;
  if (VR::OXR::enabled)
    if (auto* collider = crank.node().GetComponentInChildren<engine::Collider>(true)) collider->SetEnabled(true);
  crank.onClicked.AddListener({this, &ScarecrowPuzzleController::WindowCrankSpin});
  // The animation assigned on the interactable wins; the component on its node is the fallback.
  CrankAnimation = crank._animation ? crank._animation : engine::Ref<engine::Animation>(crank.node().GetComponent<engine::Animation>());
  PlayCrank("WindowCrankIdle");
  // Clearing both clips leaves the crank's states to PlayCrank. A missing interaction is logged
  // and the other is still handled.
  for (const char* name : {"Rotate", "Stop"}) {
    const auto interaction = std::find_if(crank._interactions.begin(), crank._interactions.end(),
                                          [name](const Roadmoor::Interaction& i) { return i.name == name; });
    if (interaction == crank._interactions.end())
      engine::Log::Error(fmt::format("[Scarecrows] the crank has no interaction \"{}\"", name), this);
    else
      interaction->animationClip = nullptr;
  }
}

void ScarecrowPuzzleController::PlayCrank(const char* state) const {
  if (engine::Animation* animation = CrankAnimation.Get()) {
    animation->Stop();
    animation->Play(state);
  }
}

void ScarecrowPuzzleController::UpdatePuzzle() {
  const float dt = engine::Time::deltaTime();
  UpdateHints(dt);
  // Speed times frame time gives radians, so the turning rate doesn't depend on the frame rate.
  if (isSpinning) Turn(speed * dt);
}

// The timer restarts at AFTER_HINT even when no hint is sent. The counter walks through the table
// but halts at the null entry, index 2, until CrankUsed moves it to 3; after the last entry it is
// 6 and no more hints follow.
void ScarecrowPuzzleController::UpdateHints(float dt) {
  stupidityTimer += dt;
  if (stupidityTimer <= HINT_CHECK) return;
  stupidityTimer = AFTER_HINT;
  static constexpr const char* HINTS[] = {"VernHintTimeout", "HinttextTimeout", nullptr,
                                          "FirstTimeout",    "SecondTimeout",   "ThirdTimeout"};
  if (stupidtyCounter < 0 || stupidtyCounter >= static_cast<int>(std::size(HINTS))) return;
  if (const char* hint = HINTS[stupidtyCounter]) {
    PuzzleOutlets::SendPuzzleEvent(hint);
    ++stupidtyCounter;
  }
}

// Picks the quadrant from the signs of two products. With right (1, 0), a car at (0.6, -0.8) gives
// dot 0.6 and cross 0.8, so 1; (0.6, 0.8) gives cross -0.8, so 2. A product of exactly zero falls
// on the negative side, so a car at the centre gives 3.
int ScarecrowPuzzleController::Quadrant(engine::Vector2 toCar, engine::Vector2 right) {
  const float dot = glm::dot(toCar, right);
  const float cross = toCar.x * right.y - toCar.y * right.x;
  if (cross > 0.0f) return dot > 0.0f ? 1 : 0;
  return dot > 0.0f ? 2 : 3;
}

int ScarecrowPuzzleController::CarQuadrant() const {
  const engine::Node* car = CarModel.Get();
  const engine::Node* centre = CarPlaceholder.Get();
  if (!car || !centre) return -1;
  const engine::Vector3 way = car->position() - centre->position();
  const engine::Vector3 toCar = glm::length(way) > 0.0f ? glm::normalize(way) : way;
  const engine::Vector3 right = node().right();
  // Height is dropped: only x and z count, so a slope under the car can't change the quadrant.
  return Quadrant({toCar.x, toCar.z}, {right.x, right.z});
}

// Turns the scarecrow of the car's quadrant, or the next one down that hasn't won. An empty list
// returns before the modulo, which would otherwise divide by zero.
void ScarecrowPuzzleController::Turn(float angle) {
  const int quadrant = CarQuadrant();
  const int count = static_cast<int>(scareCrows.size());
  if (quadrant < 0 || quadrant >= count) return;
  int chosen = quadrant;
  for (int step = 0; step < count; ++step) {
    // From quadrant 1 of 4 the order is 1, 0, 3, 2: at step 2 the remainder is -1, and adding
    // count makes it 3.
    const int at = ((quadrant - step) % count + count) % count;
    if (const Scarecrow* s = scareCrows[static_cast<std::size_t>(at)].Get(); s && !s->Won) {
      chosen = at;
      break;
    }
  }
  Scarecrow* turned = scareCrows[static_cast<std::size_t>(chosen)].Get();
  if (turned) turned->RotateByAngle(angle);
  // Others that already face their parent keep turning too, so one can't be parked in place while
  // the crank works on another. IsInLockPosition also updates their lean. The Won test comes
  // first, as the lean would replace a locked scarecrow's animation.
  for (const engine::Ref<Scarecrow>& ref : scareCrows) {
    Scarecrow* other = ref.Get();
    if (other && other != turned && !other->Won && other->IsInLockPosition()) other->RotateByAngle(angle);
  }
}

// Any use of the crank skips the hints before index 3, but never moves the counter back.
void ScarecrowPuzzleController::CrankUsed() {
  stupidityTimer = AFTER_CRANK;
  if (stupidtyCounter >= 0 && stupidtyCounter < 3) stupidtyCounter = 3;
}

void ScarecrowPuzzleController::WindowCrankSpin() {
  CrankUsed();
  if (isSpinning) {
    // Sounds stop before the locking loop, because locking sets Won and this loop would then skip
    // the newly locked scarecrow and leave its sound running.
    for (const engine::Ref<Scarecrow>& ref : scareCrows)
      if (const Scarecrow* s = ref.Get(); s && !s->Won) PlayScarecrowSpinSound(s->SpinSoundEventEmitter(), false);
    PlayCrank("WindowCrankIdle");
    isSpinning = false;
    for (const engine::Ref<Scarecrow>& ref : scareCrows) {
      Scarecrow* s = ref.Get();
      if (!s || !s->Lockposition()) continue;
      SoundEventEmitterExtensions::PlayEvent(PuzzleOutlets::FindEmitter(_crowCrySoundEmitter), _crowCrySoundEvent);
      // Raised one at a time, so a stop that locks two scarecrows at once can't jump past 1 or 3
      // and miss an event.
      ++numScarecrowsLocked;
      if (numScarecrowsLocked == 1) PuzzleOutlets::SendPuzzleEvent("ScarecrowLocked");
      if (numScarecrowsLocked == 3) PuzzleOutlets::SendPuzzleEvent("LastScarecrow");
    }
    CheckForSolve();
  } else {
    isSpinning = true;
    PlayCrank("WindowCrankSpinIfinit");
    for (const engine::Ref<Scarecrow>& ref : scareCrows)
      if (const Scarecrow* s = ref.Get(); s && !s->Won) PlayScarecrowSpinSound(s->SpinSoundEventEmitter(), true);
  }
}

// Missing references count as won, and so does an empty list. A scarecrow locked by the narrative
// event sets Won without calling this, so the next stop of the crank takes it into account.
void ScarecrowPuzzleController::CheckForSolve() {
  if (IsPuzzleSolved()) return;
  const bool allWon = std::all_of(scareCrows.begin(), scareCrows.end(), [](const engine::Ref<Scarecrow>& ref) {
    const Scarecrow* s = ref.Get();
    return !s || s->Won;
  });
  if (!allWon) return;
  if (engine::Node* crows = crowSystem.Get()) {
    if (auto* root = crows->GetComponentInChildren<CrowSystemRoot>(true)) root->movingRoot = newCrowTransform;
    crows->SetLocalScale(crows->localScale() * CROW_SCALE);
  } else {
    engine::Log::Error("[Scarecrows] no activateable \"CrowSystem\": the crows stay where they are", this);
  }
  if (engine::Node* target = newCrowTransform.Get())
    if (auto* flight = target->GetComponent<engine::Animation>()) flight->Play();
  EnableCamera(playerCameraRT, false);
  EnableCamera(environmentCamera, false);
  if (engine::Animation* ending = endingAnim.Get()) ending->Play();
  if (CameraManager* cameras = ScarecrowCameras()) cameras->SetMainCamera("ScareCrowPuzzleEndingCamera", false);
  // Cleared before solving so that SolvePuzzleSystem doesn't hide the puzzle and disturb the
  // ending camera just set.
  skipPuzzle = false;
  SolvePuzzleSystem();
}

void ScarecrowPuzzleController::SolvePuzzleSystem() {
  RegisteredPuzzleSystem::SolvePuzzleSystem();
  if (RegisteredInteractable* crank = windowCrank.Get())
    crank->onClicked.RemoveListener({this, &ScarecrowPuzzleController::WindowCrankSpin});
  // Stops new particles at the source by setting the emission rate to zero.
  if (engine::Node* particles = CarParticles.Get())
    for (engine::ParticleSystem* system : particles->GetComponentsInChildren<engine::ParticleSystem>(true))
      system->rateOverTime = 0.0f;
  // Hiding needs active, because it undoes camera changes that only showing makes.
  if (skipPuzzle && active) HideScareCrowPuzzle();
}

void ScarecrowPuzzleController::ShowScareCrowPuzzle(SplitViewRenderMethod renderMethod) {
  // Remembered so that hiding undoes the same method, whichever one was used to show.
  activatedRenderMethod = renderMethod;
  GetCameras();
  active = true;
  if (!node().activeSelf()) node().SetActive(true);
  if (renderMethod == SplitViewRenderMethod::RenderTextures) {
    if (CameraManager* cameras = ScarecrowCameras()) cameras->PushMainCamera("Player Camera RenderTexture");
    if (engine::Camera* field = windmillCameraRT.Get()) {
      field->node().SetActive(true);
      field->SetEnabled(true);
    }
  } else {
    if (engine::Camera* field = windmillCameraVP.Get()) field->node().SetActive(true);
    SetPlayerViewports(playerCamera.Get(), SCARECROW_LEFT_HALF);
  }
}

void ScarecrowPuzzleController::HideScareCrowPuzzle() {
  active = false;
  if (activatedRenderMethod == SplitViewRenderMethod::RenderTextures) {
    if (engine::Camera* field = windmillCameraRT.Get()) {
      field->node().SetActive(false);
      field->SetEnabled(false);
    }
    // CheckForSolve may have switched both cameras off for the ending, so they are switched on
    // again here.
    EnableCamera(playerCameraRT, true);
    EnableCamera(environmentCamera, true);
    if (!VR::OXR::enabled)
      if (CameraManager* cameras = ScarecrowCameras()) cameras->PopMainCamera();
  } else {
    if (engine::Camera* field = windmillCameraVP.Get()) field->node().SetActive(false);
    SetPlayerViewports(playerCamera.Get(), SCARECROW_FULL_VIEW);
  }
}

// The event comes from the controller and the emitter from the scarecrow, so one pair of events
// serves them all.
void ScarecrowPuzzleController::PlayScarecrowLeanSound(engine::audio::SoundEventEmitter* emitter, bool isUp) const {
  SoundEventEmitterExtensions::PlayEvent(emitter, isUp ? _scarecrowUpSoundEvent : _scarecrowDownSoundEvent);
}

void ScarecrowPuzzleController::PlayScarecrowSpinSound(engine::audio::SoundEventEmitter* emitter, bool isRotating) const {
  if (isRotating)
    SoundEventEmitterExtensions::PlayEvent(emitter, _scarecrowSpinSoundEvent);
  else
    SoundEventEmitterExtensions::StopEvent(emitter);
}

}  // namespace Roadmoor
