#pragma once
// OXRSubtitles: the VR subtitle canvas. It floats towards a target below the line of sight
// and turns with the head; the subtitle display's alpha shows or hides it. Every scene load
// and every pause hide it; a resume shows it again unless its text is fully transparent. The
// text's size follows the settings' font scale. Switched off in the language settings, its
// node is inactive from the start.
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/updates/IPausable.h"
#include "vr/OXRBehaviour.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Scene;
enum class LoadSceneMode;
}  // namespace engine
namespace engine::text {
class TextMesh;
}
namespace Tarnwick::Persistence {
class SettingsData;
}

namespace Roadmoor {

class OXRSubtitles : public VR::OXRBehaviour, public IPausable {
 public:
  engine::Ref<engine::Node> offsetTransform;
  engine::Ref<engine::Node> cameraTransf;
  engine::Ref<engine::Node> subtitlesTarget;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Canvas> subtitleCanvas;
  float subtitlesRotationSpeed = 7.0f;
  engine::Vector3 angleOffset{0.0f};
  engine::AnimationCurve speedVariationCurve;  // follow speed by target-camera distance
  engine::Ref<engine::text::TextMesh> text;
  float originalTextSize = 0.0f;
  bool shouldFollowSmoothly = false;
  std::shared_ptr<Tarnwick::Persistence::SettingsData> setData;

  void OnPause() override;
  void OnResume() override;

  void ActivateCanvas();
  void DeactivateCanvas();
  void OnFontScaleChanged(float scale);
  // The target and camera from the rig's reference holder; the canvas on this node or
  // below, drawn with the rig's UI camera, and its group.
  void AssignReferences();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
  void StopListeningToFonts();

  std::shared_ptr<Tarnwick::Persistence::SettingsData> fontSource_;
  bool listensToScenes_ = false;
};

}  // namespace Roadmoor
