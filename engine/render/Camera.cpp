/*
 * Converts points between world, viewport and screen, supplies the view and projection matrices,
 * and runs a camera's render callbacks. The point and ray conversions work from the node's pose,
 * the field of view and the aspect, so matrices set by hand change only what the matrix getters
 * return and what is built on them. Awake and OnDestroy enter the camera in the world's
 * RenderVisibility and take it out, and GetAllCameras reads that list.
 */
#include "engine/render/Camera.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/GL.h"
#include "engine/render/RenderVisibility.h"

namespace engine {
namespace {
Camera* rendering = nullptr;
int renderCount = 0;

float Sign(float value) { return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f; }
}  // namespace

std::function<void(const CameraRender&)> Camera::onRender;

// The aspect is taken from the screen once, here; a screen without height gives 1.
Camera::Camera()
    : aspect(Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                                  : 1.0f) {}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
  const Vector3 view = glm::inverse(node().rotation()) * (position - node().position());
  // A point in the camera's own plane has no projection: it lands far outside the view.
  const float depth = std::fabs(view.z) > 1e-6f ? view.z : 1e-6f;
  // Half the height of the view at this depth. With a field of view of 90 degrees, an aspect of 1
  // and a depth of 10 it is 10, so a point 5 to the right gets x = 0.5 and lands at 0.75. Behind
  // the camera the depth is negative and mirrors x and y; the returned z stays negative, so
  // callers can tell.
  const float halfHeight = depth * HalfViewTangent();
  const float halfWidth = halfHeight * aspect;
  const float x = halfWidth != 0.0f ? view.x / halfWidth : 0.0f;
  const float y = halfHeight != 0.0f ? view.y / halfHeight : 0.0f;
  return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
  return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) {
  return {viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()),
          viewport.z};
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  // Maps pixels to -1..1: 600 of 800 gives 0.5. A screen without size gives the middle of the
  // view. The z of the position isn't used.
  const float x = width > 0.0f ? position.x / width * 2.0f - 1.0f : 0.0f;
  const float y = height > 0.0f ? position.y / height * 2.0f - 1.0f : 0.0f;
  const float halfHeight = HalfViewTangent();
  const Vector3 view{x * halfHeight * aspect, y * halfHeight, 1.0f};
  const Quaternion rotation = node().rotation();
  // `view` has a z of 1, so scaling it by nearClipPlane puts the origin on the near plane; it must
  // not be normalized before that.
  return {node().position() + rotation * (view * nearClipPlane), glm::normalize(rotation * view)};
}

float Camera::HalfViewTangent() const {
  // Compared by bits so that a field of view of NaN is not worked out on every call either.
  if (std::bit_cast<std::uint32_t>(fieldOfView) != std::bit_cast<std::uint32_t>(tangentFieldOfView_)) {
    tangentFieldOfView_ = fieldOfView;
    halfViewTangent_ = std::tan(glm::radians(fieldOfView) * 0.5f);
  }
  return halfViewTangent_;
}

bool Camera::Sees(const Vector3& position) const {
  const Vector3 p = WorldToViewportPoint(position);
  return p.z >= nearClipPlane && p.z <= farClipPlane && p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f &&
         p.y <= 1.0f;
}

void Camera::GetAllCameras(std::vector<Camera*>& cameras) {
  cameras.clear();
  if (const RenderVisibility* visibility = RenderVisibility::FindForCurrentWorld())
    for (Camera* camera : visibility->cameras())
      if (camera && camera->isActiveAndEnabled()) cameras.push_back(camera);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  if (worldToCamera_) return *worldToCamera_;
  const Matrix4x4 pose = glm::translate(Matrix4x4(1.0f), node().position()) * glm::mat4_cast(node().rotation());
  // The node looks along +z while the projection from glm::perspective expects -z ahead, hence the
  // flip: a point 5 in front gets z = -5.
  return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& matrix) { worldToCamera_ = matrix; }

Matrix4x4 Camera::projectionMatrix() const {
  if (projection_) return *projection_;
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

void Camera::SetProjectionMatrix(const Matrix4x4& matrix) { projection_ = matrix; }

Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& clipPlane) const {
  // The far corner of the view opposite the plane, in clip space, stays where it is while the
  // near plane turns onto the clip plane (the usual oblique near-plane construction).
  Matrix4x4 m = projectionMatrix();
  const Vector4 corner = glm::inverse(m) * Vector4(Sign(clipPlane.x), Sign(clipPlane.y), 1.0f, 1.0f);
  const float along = glm::dot(clipPlane, corner);
  // A plane through that corner would mean dividing by zero, so the projection is returned
  // unchanged.
  if (along == 0.0f || !std::isfinite(along)) return m;
  // Scaled so that the corner gives 2. The new third row is c minus the fourth, so z + w equals
  // the dot product with c: 0 on the plane, which makes z = -w, the near plane, and 2 at the
  // corner, which keeps z = w = 1.
  const Vector4 c = clipPlane * (2.0f / along);
  for (int column = 0; column < 4; ++column) m[column][2] = c[column] - m[column][3];
  return m;
}

Camera* Camera::current() { return rendering; }

int Camera::renders() { return renderCount; }

void Camera::Render() {
  // Kept so that a camera rendered from within another's callbacks hands current() back to the
  // outer one.
  Camera* outer = rendering;
  rendering = this;
  try {
    onPreRender.Invoke();
  } catch (...) {
    LogCurrentException(Describe() + " OnPreRender");
  }
  ++renderCount;
  if (targetTexture && (clearFlags == CameraClearFlags::Skybox || clearFlags == CameraClearFlags::SolidColor)) {
    targetTexture->Fill(Color(backgroundColor.r, backgroundColor.g, backgroundColor.b, 1.0f));
  }
  // The matrices are read after OnPreRender, so changes its listeners make to this camera count in
  // this same render.
  if (onRender) onRender({this, worldToCameraMatrix(), projectionMatrix(), rect, GL::invertCulling()});
  if (RenderVisibility* visibility = RenderVisibility::FindForCurrentWorld()) visibility->NotifyWillRender(*this);
  try {
    onPostRender.Invoke();
  } catch (...) {
    LogCurrentException(Describe() + " OnPostRender");
  }
  rendering = outer;
}

void Camera::Awake() { RenderVisibility::ForCurrentWorld().Add(*this); }

void Camera::OnDestroy() {
  if (RenderVisibility* visibility = RenderVisibility::FindForCurrentWorld()) visibility->Remove(*this);
}

}  // namespace engine
