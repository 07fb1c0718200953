#pragma once
// Tumbleweed: the eyes of a tumbleweed. Each frame the blink timer runs down; at 0 the eye
// animator's trigger "blink" fires and a new time is drawn from [minSecondsToBlink,
// maxSecondsToBlink]. OpenEye (wired in the editor) fires "OpenEye" and opens the eyes.
// Without an eye animator it logs one error naming its node; its timers still run.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class Tumbleweed : public engine::Component {
 public:
  void OpenEye();
  void GetNewRandomSecondsToBlink();

  static void Describe(engine::TypeBuilder<Tumbleweed>& t);

  engine::Ref<engine::Animator> eyeAnimator;
  float minSecondsToBlink = 0.5f;
  float maxSecondsToBlink = 10.0f;
  float secondsToBlink = 0.0f;
  bool isOpen = false;
  // Kept for the scene; no operation reads them.
  float secondsToOpen = 6.0f;
  float minSecondsToOpen = 1.0f;
  float maxSecondsToOpen = 2.0f;
  float minSecondsToSearch = 1.0f;
  float maxSecondsToSearch = 10.0f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Fire(const char* trigger);
};

}  // namespace Roadmoor
