#pragma once
// Camera: a perspective camera looking along its node's forward axis (+z), up along +y.
// Enabled cameras on active nodes decide which renderers are visible (Renderer.h), then each
// renders in the render step (frame step 7), from the lowest depth up (equal depths in the
// order they woke): it runs onPreRender, nothing is drawn, then it runs onPostRender.
// While it renders, the enabled components of every renderer it sees on a layer of its culling
// mask that listen (WillRenderObject.h) hear OnWillRenderObject for it; a camera may also be
// rendered by hand, inside another camera's render. Each render is recorded (onRender) with
// the matrices, rectangle and culling it used.
// Headless a camera rendering into a target texture fills it with its backgroundColor, made
// opaque, when it clears to a colour (Skybox or SolidColor); clearing only depth, or nothing,
// it leaves the pixels as they were. So a test tells by a texture's colour which camera drew it.
// What this stand-in cannot do: draw, orthographic projection; the viewport rectangle and the
// matrices are kept for whoever reads them (the viewport queries below follow the node and the
// field of view), and visibility (OnBecameVisible) ignores the culling mask.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// What a camera clears its target to before it draws.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
// What a camera is for.
enum class CameraType { Game, SceneView, Preview, VR, Reflection };
// How a camera lights what it draws; kept as data.
enum class RenderingPath { UsePlayerSettings, VertexLit, Forward, DeferredLighting, DeferredShading };

class Camera;

// One render of a camera, as it stood when its onPreRender callbacks were done.
struct CameraRender {
  const Camera* camera;
  Matrix4x4 worldToCameraMatrix;
  Matrix4x4 projectionMatrix;
  Rect rect;
  bool invertCulling;  // GL::invertCulling() at the time
};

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
  // Kept for whoever reads them: nothing here draws by them.
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
  bool orthographic = false;
  float orthographicSize = 5.0f;
  bool allowDynamicResolution = false;
  bool allowHDR = true;
  bool allowMSAA = true;
  bool clearStencilAfterLightingPass = false;
  bool forceIntoRenderTexture = false;
  bool layerCullSpherical = false;
  bool useJitteredProjectionMatrixForTransparentRendering = true;
  bool useOcclusionCulling = true;
  float stereoConvergence = 10.0f;
  float stereoSeparation = 0.022f;
  // The layers pointer events reach through this camera.
  int eventMask = -1;
  int targetDisplay = 0;
  CameraType cameraType = CameraType::Game;
  RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
  // The part of the screen drawn into, in viewport units (0, 0 at the bottom left).
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

  // World space to the camera's own space, which looks down -z as the projection expects:
  // follows the node (its scale left out) until set, then stays until reset.
  [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
  void SetWorldToCameraMatrix(const Matrix4x4& matrix);
  void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
  // The perspective of fieldOfView, aspect and the clip planes until set, then the one set
  // until reset.
  [[nodiscard]] Matrix4x4 projectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& matrix);
  void ResetProjectionMatrix() { projection_.reset(); }
  // The projection with its near plane replaced by clipPlane, a plane (normal, distance) in
  // the camera's own space: nothing on the plane's back side is drawn.
  [[nodiscard]] Matrix4x4 CalculateObliqueMatrix(const Vector4& clipPlane) const;

  // Called just before this camera renders; a throwing listener is logged and ends the call.
  DelegateList<void()> onPreRender;
  // Called just after this camera rendered, under the same rule.
  DelegateList<void()> onPostRender;
  // The camera rendering now; null outside its render. Within a render made inside another,
  // the inner camera, then the outer one again.
  [[nodiscard]] static Camera* current();
  // Renders now, into its target texture or the screen, whether enabled or not (the render
  // step calls it for each enabled camera).
  void Render();
  // Called with every render, for tools and tests that trace a frame.
  static std::function<void(const CameraRender&)> onRender;
  [[nodiscard]] static int renders();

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
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<Matrix4x4> worldToCamera_;
  std::optional<Matrix4x4> projection_;
  // tan(fieldOfView / 2), worked out again only when the field of view changes: a marker
  // pass projects hundreds of points a frame through the same camera.
  [[nodiscard]] float HalfViewTangent() const;
  mutable float tangentFieldOfView_ = std::numeric_limits<float>::quiet_NaN();
  mutable float halfViewTangent_ = 0.0f;
};

}  // namespace engine
