#pragma once
// MirrorReflection: on the mirror's surface. When the engine is about to draw the surface for
// a camera, MirrorCamera renders the world reflected in the mirror's plane (its up axis through
// its position), with an oblique near plane so nothing behind the glass shows, and with its
// ViewportScissor (when it has one) cut to the part of the screen the mirror covers. Mirrors
// take turns by id: each renders every second frame, but always on its first. Reflections
// never nest, and one begun restores the player camera's clip planes, the pixel-light count
// and the culling on every way out.
// A Size or ClipPlaneOffset that is not finite is one error naming the node, and the mirror
// stays off.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WillRenderObject.h"
#include "presentation/cameras/ViewportScissor.h"

namespace Roadmoor {

class MirrorReflection : public engine::Component, public engine::WillRenderObject {
 public:
  // Rendered by hand, never by the render step.
  engine::Ref<engine::Camera> MirrorCamera;
  // When not set, the camera that draws the world at creation: the game's main camera, else in
  // VR the rig's current one.
  engine::Ref<engine::Camera> PlayerCamera;
  bool DisablePixelLights = true;
  float ClipPlaneOffset = 0.0f;
  // x across the mirror's left-right axis, y along its forward-back axis.
  engine::Vector2 Size{1.0f, 1.0f};

  // In world space, and in the player camera's viewport space; recomputed before each
  // reflection.
  engine::Vector3 topLeft{0.0f}, topRight{0.0f}, bottomRight{0.0f}, bottomLeft{0.0f};
  engine::Vector3 screenPosTopLeft{0.0f}, screenPosTopRight{0.0f}, screenPosBottomLeft{0.0f},
      screenPosBottomRight{0.0f};
  engine::Ref<engine::Renderer> myRenderer;
  engine::Ref<ViewportScissor> scissor;
  // From a counter all mirrors share, from 0 in creation order, never reset.
  int id = -1;
  bool firstFrame = true;
  static inline bool s_InsideRendering = false;

  void CalculateCorners();
  // The corners' viewport bounds cut to the screen; a rectangle of no area keeps the old one.
  void SetScissor(ViewportScissor& target) const;
  // The reflection in the plane (a, b, c, d) of unit normal (a, b, c).
  [[nodiscard]] static engine::Matrix4x4 CalculateReflectionMatrix(const engine::Vector4& plane);
  // The plane through pos + normal × ClipPlaneOffset in cam's own space, facing sideSign.
  [[nodiscard]] engine::Vector4 CameraSpacePlane(const engine::Camera& cam, const engine::Vector3& pos,
                                                 const engine::Vector3& normal, float sideSign) const;

  // How many reflections it rendered.
  [[nodiscard]] int reflections() const { return reflections_; }

  void OnWillRenderObject(engine::Camera& camera) override;

  static void Describe(engine::TypeBuilder<MirrorReflection>& t);

 protected:
  void Awake() override;

 private:
  void RenderReflection();

  static inline int s_nextId = 0;
  int reflections_ = 0;
};

}  // namespace Roadmoor
