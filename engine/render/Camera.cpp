#include "engine/render/Camera.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/RenderVisibility.h"

namespace engine {
namespace {
Camera* rendering = nullptr;
}  // namespace

Camera::Camera()
    : aspect(Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                                  : 1.0f) {}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
  const Vector3 view = glm::inverse(node().rotation()) * (position - node().position());
  // A point in the camera's own plane has no projection: it lands far outside the view.
  const float depth = std::fabs(view.z) > 1e-6f ? view.z : 1e-6f;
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
  const float x = width > 0.0f ? position.x / width * 2.0f - 1.0f : 0.0f;
  const float y = height > 0.0f ? position.y / height * 2.0f - 1.0f : 0.0f;
  const float halfHeight = HalfViewTangent();
  const Vector3 view{x * halfHeight * aspect, y * halfHeight, 1.0f};
  const Quaternion rotation = node().rotation();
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

Camera* Camera::current() { return rendering; }

void Camera::Render() {
  rendering = this;
  try {
    onPreRender.Invoke();
  } catch (...) {
    LogCurrentException(Describe() + " OnPreRender");
  }
  try {
    onPostRender.Invoke();
  } catch (...) {
    LogCurrentException(Describe() + " OnPostRender");
  }
  rendering = nullptr;
}

void Camera::Awake() { RenderVisibility::ForCurrentWorld().Add(*this); }

void Camera::OnDestroy() {
  if (RenderVisibility* visibility = RenderVisibility::FindForCurrentWorld()) visibility->Remove(*this);
}

}  // namespace engine
