/*
 * Draws a planar reflection by viewing the world through the player camera's matrix combined with
 * a reflection matrix. The engine's draw callback decides whether this mirror renders now; if so,
 * the surface corners, the scissor rectangle, the view and the oblique projection are worked out
 * in turn and the mirror camera renders on the spot. A scope object holds the player camera's and
 * the renderer's settings for that time. It also raises a flag shared by all mirrors, which keeps
 * the callback from starting a second reflection inside the first.
 */
#include "presentation/cameras/MirrorReflection.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/GL.h"
#include "engine/render/QualitySettings.h"
#include "flow/GameManager.h"
#include "presentation/cameras/CameraManager.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {
namespace {

// What a reflection changes outside the mirror camera, put back however it ends.
class ReflectionScope {
 public:
  // Must be created before any of the saved settings is changed, since it records whatever values
  // it finds.
  explicit ReflectionScope(engine::Camera& player)
      : player_(player),
        near_(player.nearClipPlane),
        far_(player.farClipPlane),
        pixelLights_(engine::QualitySettings::pixelLightCount()),
        invertCulling_(engine::GL::invertCulling()) {
    MirrorReflection::s_InsideRendering = true;
  }
  // A copy would restore the settings twice and lower the shared flag while the reflection is
  // still running.
  ReflectionScope(const ReflectionScope&) = delete;
  ReflectionScope& operator=(const ReflectionScope&) = delete;
  ~ReflectionScope() {
    engine::GL::SetInvertCulling(invertCulling_);
    engine::QualitySettings::SetPixelLightCount(pixelLights_);
    player_.nearClipPlane = near_;
    player_.farClipPlane = far_;
    // Can be set to false outright, because OnWillRenderObject lets no reflection begin while the
    // flag is up.
    MirrorReflection::s_InsideRendering = false;
  }

 private:
  engine::Camera& player_;
  float near_, far_;
  int pixelLights_;
  bool invertCulling_;
};

}  // namespace

void MirrorReflection::Awake() {
  id = s_nextId++;
  myRenderer = GetComponent<engine::Renderer>();
  // The scissor is looked for on the mirror camera's node, not on the node of the surface.
  if (engine::Camera* mirror = MirrorCamera.Get()) scissor = mirror->GetComponent<ViewportScissor>();
  // Looked up only here: a later change of main camera does not change PlayerCamera. If no camera
  // is found, OnWillRenderObject returns early for as long as the reference is empty.
  if (!PlayerCamera && GameManager::IsInstantiated())
    if (const CameraManager* cameras = GameManager::Instance()->CameraManager()) PlayerCamera = cameras->MainCamera();
  if (!PlayerCamera && VR::OXR::enabled)
    if (const VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get()) PlayerCamera = rig->currentCamera();
  // A NaN or infinity would spread into the corners, the plane and both matrices. Size is tested
  // first, so when both are bad the single error names Size.
  const char* bad = !std::isfinite(Size.x) || !std::isfinite(Size.y) ? "Size"
                    : !std::isfinite(ClipPlaneOffset)                 ? "ClipPlaneOffset"
                                                                      : nullptr;
  if (bad) {
    engine::Log::Error(fmt::format("[MirrorReflection] {} of the mirror {} is not a finite number: the mirror stays off",
                                   bad, node().name()),
                       this);
    SetEnabled(false);
  }
}

// Size is the full extent, so each side lies half of it from the centre. With Size (2, 1) at the
// origin and unturned axes, topLeft is (-1, 0, 0.5) and bottomRight is (1, 0, -0.5).
void MirrorReflection::CalculateCorners() {
  const engine::Node& self = node();
  const engine::Vector3 pos = self.position();
  const engine::Vector3 across = self.right() * (Size.x * 0.5f);
  const engine::Vector3 along = self.forward() * (Size.y * 0.5f);
  topLeft = pos + along - across;
  topRight = pos + along + across;
  bottomRight = pos - along + across;
  bottomLeft = pos - along - across;
  if (const engine::Camera* player = PlayerCamera.Get()) {
    screenPosTopLeft = player->WorldToViewportPoint(topLeft);
    screenPosTopRight = player->WorldToViewportPoint(topRight);
    screenPosBottomLeft = player->WorldToViewportPoint(bottomLeft);
    screenPosBottomRight = player->WorldToViewportPoint(bottomRight);
  }
}

void MirrorReflection::SetScissor(ViewportScissor& target) const {
  const engine::Vector3 corners[] = {screenPosTopLeft, screenPosTopRight, screenPosBottomLeft, screenPosBottomRight};
  float minX = 1.0f, maxX = 0.0f, minY = 1.0f, maxY = 0.0f;
  for (const engine::Vector3& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  minX = engine::Clamp01(minX);
  maxX = engine::Clamp01(maxX);
  minY = engine::Clamp01(minY);
  maxY = engine::Clamp01(maxY);
  if (maxX - minX > 0.0f && maxY - minY > 0.0f) target.scissorRect = {minX, minY, maxX - minX, maxY - minY};
}

// Builds I - 2nnᵀ with the translation -2dn, indexed column first. For the plane (0, 1, 0, -2),
// which is y = 2, a point at y = 5 goes to -5 + 4 = -1, as far below the plane as it was above. A
// normal that is not of unit length would also scale the result.
engine::Matrix4x4 MirrorReflection::CalculateReflectionMatrix(const engine::Vector4& plane) {
  const engine::Vector3 n(plane);
  engine::Matrix4x4 r(1.0f);
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) r[column][row] = (row == column ? 1.0f : 0.0f) - 2.0f * n[row] * n[column];
  r[3] = engine::Vector4(-2.0f * plane.w * n, 1.0f);
  return r;
}

engine::Vector4 MirrorReflection::CameraSpacePlane(const engine::Camera& cam, const engine::Vector3& pos,
                                                   const engine::Vector3& normal, float sideSign) const {
  const engine::Matrix4x4 m = cam.worldToCameraMatrix();
  // The point is transformed with w = 1 so that it moves with the camera, the normal below with w
  // = 0 so that it only turns.
  const engine::Vector3 p(m * engine::Vector4(pos + normal * ClipPlaneOffset, 1.0f));
  const engine::Vector3 n = glm::normalize(engine::Vector3(m * engine::Vector4(normal, 0.0f))) * sideSign;
  // The last component makes the plane equation zero at p: for p = (0, 0, -4) and n = (0, 0, -1)
  // it is -4, and 4 - 4 = 0.
  return {n, -glm::dot(p, n)};
}

// The guard comes first because the mirror camera's own render can bring this callback up again,
// for this mirror or another.
void MirrorReflection::OnWillRenderObject(engine::Camera& /*camera*/) {
  if (s_InsideRendering || !isActiveAndEnabled()) return;
  const engine::Renderer* surface = myRenderer.Get();
  if (!surface || !surface->enabled() || !surface->drawnMaterial(0) || !PlayerCamera || !MirrorCamera) return;
  // Id 0 renders on odd frames and id 1 on even ones, so neighbouring ids share the work. The
  // first-frame flag is cleared only after every test has passed, so a mirror that was not ready
  // keeps its immediate first render.
  if (!firstFrame && (engine::Time::frameCount() + id) % 2 == 0) return;
  firstFrame = false;
  RenderReflection();
}

void MirrorReflection::RenderReflection() {
  engine::Camera& player = *PlayerCamera;
  engine::Camera& mirror = *MirrorCamera;
  const ReflectionScope scope(player);
  engine::Node& self = node();
  engine::Node& mirrorNode = mirror.node();
  mirrorNode.SetPosition(self.position());
  mirrorNode.SetRotation(self.rotation());
  CalculateCorners();
  if (ViewportScissor* cut = scissor.Get()) SetScissor(*cut);

  const engine::Vector3 pos = self.position();
  const engine::Vector3 normal = self.up();
  if (DisablePixelLights) engine::QualitySettings::SetPixelLightCount(0);

  // The offset moves this plane along the normal by the same distance as in CameraSpacePlane, so
  // the reflection and the clipping use one plane.
  const engine::Vector4 plane(normal, -glm::dot(pos, normal) - ClipPlaneOffset);
  const engine::Matrix4x4 reflection = CalculateReflectionMatrix(plane);
  const engine::Vector3 eye(reflection * engine::Vector4(player.node().position(), 1.0f));

  // The projection below is computed from the player camera, so it borrows the mirror camera's
  // clip distances; the scope puts its own back.
  player.nearClipPlane = mirror.nearClipPlane;
  player.farClipPlane = mirror.farClipPlane;
  // Reads from right to left: a world point is reflected first, then seen as the player camera
  // sees it. This must come before the projection, because CameraSpacePlane reads the matrix back
  // from the mirror camera.
  mirror.SetWorldToCameraMatrix(player.worldToCameraMatrix() * reflection);
  mirror.SetProjectionMatrix(player.CalculateObliqueMatrix(CameraSpacePlane(mirror, pos, normal, 1.0f)));

  const engine::Vector3 playerAngles = engine::EulerAngles(player.node().rotation());
  mirrorNode.SetPosition(eye);
  mirrorNode.SetRotation(engine::QuaternionEuler({0.0f, playerAngles.y, playerAngles.z}));
  // The reflection flips the winding of every face.
  engine::GL::SetInvertCulling(true);
  // Counted before the render, so the number covers reflections begun.
  ++reflections_;
  mirror.Render();
  mirrorNode.SetPosition(player.node().position());
}

// The defaults given here repeat the member initialisers in the class, so change both together.
void MirrorReflection::Describe(engine::TypeBuilder<MirrorReflection>& t) {
  t.Field("MirrorCamera", &MirrorReflection::MirrorCamera)
      .Field("PlayerCamera", &MirrorReflection::PlayerCamera)
      .Field("DisablePixelLights", &MirrorReflection::DisablePixelLights, true)
      .Field("ClipPlaneOffset", &MirrorReflection::ClipPlaneOffset, 0.0f)
      .Field("Size", &MirrorReflection::Size, engine::Vector2(1.0f, 1.0f));
}

}  // namespace Roadmoor
