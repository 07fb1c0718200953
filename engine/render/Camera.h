#pragma once
// Camera: a perspective camera looking along its node's forward axis (+z), up along +y.
// Enabled cameras on active nodes decide which renderers are visible (Renderer.h), then each
// renders in the render step (frame step 7), from the lowest depth up (equal depths in the
// order they woke): it runs onPreRender, nothing is drawn, then it runs onPostRender.
// What this stand-in cannot do: draw, orthographic projection, viewport rectangles; the
// culling mask is kept for whoever reads it, visibility ignores it.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// What a camera clears its target to before it draws.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  Camera();

  float fieldOfView = 60.0f;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float aspect;  // width over height; the screen's when made
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  // One bit per layer (LayerMask); every layer by default.
  int cullingMask = -1;
  // Renders into this texture instead of the screen; none: the screen.
  std::shared_ptr<RenderTexture> targetTexture;

  // Called just before this camera renders; a throwing listener is logged and ends the call.
  DelegateList<void()> onPreRender;
  // Called just after this camera rendered, under the same rule.
  DelegateList<void()> onPostRender;
  // The camera rendering now; null outside its render.
  [[nodiscard]] static Camera* current();

  // x and y run from 0 to 1 across the view (0, 0 at the bottom left); z is the distance in
  // front of the camera along its forward axis, negative behind it.
  [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& position) const;
  // The same in pixels of the screen (Screen.h); z stays the distance.
  [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& position) const;
  // A viewport point (as above) in pixels of the screen; z stays as it is.
  [[nodiscard]] static Vector3 ViewportToScreenPoint(const Vector3& viewport);
  // The ray from the near plane through a point in pixels of the screen (z is ignored), of
  // length 1 along the view.
  [[nodiscard]] Ray ScreenPointToRay(const Vector3& position) const;
  // In the view and between the clip planes.
  [[nodiscard]] bool Sees(const Vector3& position) const;

  // The enabled cameras on active nodes of the current world, in the order they woke,
  // into a list the caller keeps (it is emptied first, so its room is reused).
  static void GetAllCameras(std::vector<Camera*>& cameras);

 protected:
  friend class RenderVisibility;
  void Render();

  void Awake() override;
  void OnDestroy() override;

 private:
  // tan(fieldOfView / 2), worked out again only when the field of view changes: a marker
  // pass projects hundreds of points a frame through the same camera.
  [[nodiscard]] float HalfViewTangent() const;
  mutable float tangentFieldOfView_ = std::numeric_limits<float>::quiet_NaN();
  mutable float halfViewTangent_ = 0.0f;
};

}  // namespace engine
