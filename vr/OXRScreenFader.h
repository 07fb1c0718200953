#pragma once
// OXRScreenFader: the headset's full-view fade, a head-locked quad in front of the eyes
// (instance, from its Start until it is destroyed). Three coverings add up by their largest:
// an explicit one, a UI one and the animated one the fades move. A fade to a colour may name
// a locking object; the view clears only once the last locking object has released it. Locks
// are compared by identity and never read, so any object (or none) may lock.
// The animated fade runs on scaled time, one step per frame from the call on (the first within
// it), each step after the frame's end (frame step 8); it reads fadeDuration at every step.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace Roadmoor::VR {

class OXRScreenFader : public engine::Component {
 public:
  static inline engine::Ref<OXRScreenFader> instance;
  static inline float DefaultFadeDuration = 2.0f;
  static inline engine::Color DefaultFadeColor{0, 0, 0, 1};
  // The headset's unlit transparent-colour shader the fade material uses.
  static constexpr const char* FADE_SHADER = "XR/Unlit Transparent Color";

  bool fadeOnStart = true;
  int renderQueue = 5000;  // drawn after everything else
  float explicitFadeAlpha = 0.0f;
  float animatedFadeAlpha = 0.0f;
  float uiFadeAlpha = 0.0f;
  float fadeDuration = 2.0f;
  engine::Color fadeColor{0.01f, 0.01f, 0.01f, 1.0f};  // its alpha is not used
  std::vector<const void*> lockingObjects;
  bool isFading = false;

  [[nodiscard]] float currentAlpha() const;

  // Covers the view with color over duration seconds, held by lockingObject (may be null).
  // While a lock is held only the colour and duration change and the lock is added.
  void FadeToColor(float duration, const engine::Color& color, const void* lockingObject = nullptr);
  void FadeToColor(float duration, const void* lockingObject);
  void FadeToColor(const engine::Color& color, const void* lockingObject);
  void FadeToColor(const void* lockingObject);
  // Releases lockingObject; clears the view over duration once no lock remains.
  void ClearFade(float duration, const void* lockingObject);
  void ClearFade(const void* lockingObject);
  void ClearFadeIgnoringLocks(float duration);
  // Not clamped.
  void SetExplicitFade(float level);
  // Clamped to 0..1.
  void SetUIFade(float level);
  void OnLevelFinishedLoading(int level);

  [[nodiscard]] engine::MeshRenderer* fadeRenderer() const { return fadeRenderer_.Get(); }
  [[nodiscard]] const std::shared_ptr<engine::Material>& fadeMaterial() const { return fadeMaterial_; }

  static void Describe(engine::TypeBuilder<OXRScreenFader>& t) {
    t.Field("fadeOnStart", &OXRScreenFader::fadeOnStart, true)
        .Field("renderQueue", &OXRScreenFader::renderQueue, 5000)
        .Field("fadeDuration", &OXRScreenFader::fadeDuration, 2.0f)
        .Field("fadeColor", &OXRScreenFader::fadeColor, engine::Color(0.01f, 0.01f, 0.01f, 1.0f));
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void StartFade(float from, float to);
  engine::Routine Fade(float from, float to);
  void Redraw();

  engine::RoutineHandle fade_;
  std::shared_ptr<engine::Material> fadeMaterial_;
  engine::Ref<engine::MeshFilter> fadeFilter_;
  engine::Ref<engine::MeshRenderer> fadeRenderer_;
};

}  // namespace Roadmoor::VR
