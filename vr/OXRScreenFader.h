#pragma once
// OXRScreenFader: the headset's full-view fade, present on the rig in VR (instance). A fade
// to a colour runs from the current alpha to 1 over unscaled seconds; while a locking object
// is held, a new request only changes the stored colour and duration. Clearing releases the
// object's lock and fades back to 0 once no lock is left.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "vr/AlphaFade.h"

namespace Roadmoor::VR {

class OXRScreenFader : public engine::Component {
 public:
  static inline engine::Ref<OXRScreenFader> instance;
  static inline const engine::Color DefaultFadeColor{0, 0, 0, 1};

  void FadeToColor(float duration, const engine::Color& color, engine::Object* lockingObject = nullptr);
  void ClearFade(float duration, engine::Object* lockingObject = nullptr);

  [[nodiscard]] float alpha() const { return fade_.alpha(); }
  [[nodiscard]] const engine::Color& fadeColor() const { return fadeColor_; }
  [[nodiscard]] float fadeDuration() const { return fadeDuration_; }
  [[nodiscard]] std::size_t lockCount() const { return locks_.size(); }

 protected:
  void Awake() override { instance = this; }

 private:
  AlphaFade fade_;
  engine::Color fadeColor_{0, 0, 0, 1};
  float fadeDuration_ = 0.0f;
  std::vector<engine::Ref<engine::Object>> locks_;
};

}  // namespace Roadmoor::VR
