#pragma once
// Scarecrow: one of the four scarecrows of the field. Its parent is the point it has to face:
// it faces it when the cosine between its forward axis and the way to the parent exceeds
// solveAngle. The crank turns it about its local up axis; while it faces its parent it leans
// ("Scarecrow_Sad", the down sound) and straightens again when turned away ("Scarecrow_Happy",
// the up sound). Stopped while facing, it locks for good (Won, "Scarecrow_VerySad").
//   Awake    its animation; the rotation at creation; locked at once when it already faces
//   Start    the narrative event "Scarecrows.Lock" turns it round and locks it (kept until
//            it is destroyed)
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
namespace audio {
class SoundEventEmitter;
}
}  // namespace engine

namespace Roadmoor {

class ScarecrowPuzzleController;

class Scarecrow : public engine::Component {
 public:
  static constexpr const char* LOCK_EVENT = "Scarecrows.Lock";

  // Set in the editor.
  int index = 0;  // quadrant
  engine::Ref<engine::audio::SoundEventEmitter> _leanSoundEventEmitter;
  engine::Ref<engine::audio::SoundEventEmitter> _spinSoundEventEmitter;
  float solveAngle = 0.8f;
  float minSpeed = 0.2f;         // not read
  float slowdownRotation = 0.0f;  // not read

  // Run time.
  engine::Ref<ScarecrowPuzzleController> _controller;
  engine::Ref<engine::Animation> animator;
  bool firstInteraction = true;
  float lastFrameAngle = 0.0f;
  engine::Quaternion startRotation{1, 0, 0, 0};
  float accumulatedRotationOffest = 0.0f;  // radians about the local up axis
  bool isLocked = false;
  bool Won = false;
  bool isTipped = false;

  [[nodiscard]] engine::audio::SoundEventEmitter* SpinSoundEventEmitter() const { return _spinSoundEventEmitter.Get(); }

  // Plays the idle animation and remembers the owner.
  void Init(ScarecrowPuzzleController* controller);
  // Turns by `angle` radians on top of all earlier turns, unless locked; then the lean.
  void RotateByAngle(float angle);
  // Faces its parent; runs the lean.
  bool IsInLockPosition();
  // Locks it when free and facing; true when it did.
  bool Lockposition();
  void ForceLocked();
  // The cosine between the forward axis and the way to the parent (1 without a parent).
  [[nodiscard]] float Facing() const { return Facing(node().forward()); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] float Facing(const engine::Vector3& forward) const;
  void Lean(float facing);
  void OnLockEvent(const std::string& eventName);
  void PlayState(const char* state) const;

  bool lockHandlerRegistered_ = false;
};

}  // namespace Roadmoor
