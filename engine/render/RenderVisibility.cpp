#include "engine/render/RenderVisibility.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/WillRenderObject.h"

namespace engine {
namespace {

// Each world's visibility is owned by the hook that runs it, so it dies with the world; the
// registry only watches it, and an expired entry is a world that has gone.
struct Registered {
  World* world;
  std::weak_ptr<RenderVisibility> visibility;
};
std::vector<Registered> registry;

}  // namespace

RenderVisibility* RenderVisibility::FindForCurrentWorld() {
  std::erase_if(registry, [](const Registered& r) { return r.visibility.expired(); });
  World* world = World::TryCurrent();
  const auto it =
      std::find_if(registry.begin(), registry.end(), [&](const Registered& r) { return r.world == world; });
  return it == registry.end() ? nullptr : it->visibility.lock().get();
}

RenderVisibility& RenderVisibility::ForCurrentWorld() {
  if (RenderVisibility* visibility = FindForCurrentWorld()) return *visibility;
  World& world = World::Current();
  auto visibility = std::make_shared<RenderVisibility>();
  world.AddPhaseHook(FramePhase::Render, Delegate<void()>([visibility] { visibility->Update(); }));
  registry.push_back({&world, visibility});
  return *visibility;
}

void RenderVisibility::Remove(const Renderer& renderer) {
  if (renderer.isVisible()) --visibleCount_;
  std::replace(renderers_.begin(), renderers_.end(), const_cast<Renderer*>(&renderer),
               static_cast<Renderer*>(nullptr));
}

void RenderVisibility::Remove(const Camera& camera) {
  std::replace(cameras_.begin(), cameras_.end(), const_cast<Camera*>(&camera), static_cast<Camera*>(nullptr));
}

bool RenderVisibility::SeenByACamera(const Renderer& renderer) const {
  // The centre costs a walk up the hierarchy: only worked out for a camera that looks.
  std::optional<Vector3> centre;
  for (const Camera* camera : cameras_) {
    if (!camera || !camera->isActiveAndEnabled()) continue;
    if (!centre) centre = renderer.boundsCenter();
    if (camera->Sees(*centre)) return true;
  }
  return false;
}

void RenderVisibility::Update() {
  std::erase(renderers_, nullptr);
  std::erase(cameras_, nullptr);
  UpdateVisibility();
  RenderCameras();
}

void RenderVisibility::RenderCameras() {
  rendering_.clear();
  for (Camera* camera : cameras_)
    if (camera && camera->isActiveAndEnabled()) rendering_.push_back(camera);
  // Few cameras: an insertion sort keeps equal depths in waking order and allocates nothing.
  for (std::size_t i = 1; i < rendering_.size(); ++i)
    for (std::size_t j = i; j > 0 && rendering_[j]->depth < rendering_[j - 1]->depth; --j)
      std::swap(rendering_[j], rendering_[j - 1]);
  // A callback may destroy or switch off a later camera: it then does not render.
  for (std::size_t i = 0; i < rendering_.size(); ++i) {
    Camera* camera = rendering_[i];
    if (std::find(cameras_.begin(), cameras_.end(), camera) != cameras_.end() && camera->isActiveAndEnabled())
      camera->Render();
  }
}

void RenderVisibility::NotifyWillRender(Camera& camera) {
  // A listener may render another camera, which walks this list again: by index, to the
  // length it had, skipping holes.
  const std::size_t count = renderers_.size();
  for (std::size_t i = 0; i < count && i < renderers_.size(); ++i) {
    Renderer* renderer = renderers_[i];
    if (!renderer || !renderer->isActiveAndEnabled()) continue;
    Node& node = renderer->node();
    // The cached look-up answers the usual case (no listener) without a cast per component.
    if (!node.GetComponent<WillRenderObject>() || (camera.cullingMask & (1 << node.layer())) == 0 ||
        !camera.Sees(renderer->boundsCenter()))
      continue;
    for (std::size_t c = 0; c < node.components().size(); ++c) {
      Component* component = node.components()[c].get();
      auto* listener = dynamic_cast<WillRenderObject*>(component);
      if (!listener || !component->IsAlive() || !component->isActiveAndEnabled()) continue;
      try {
        listener->OnWillRenderObject(camera);
      } catch (...) {
        LogCurrentException(component->Describe() + " OnWillRenderObject");
      }
    }
  }
}

void RenderVisibility::UpdateVisibility() {
  // Without a camera that looks only the visible ones can change.
  const bool looking = std::any_of(cameras_.begin(), cameras_.end(),
                                   [](const Camera* camera) { return camera->isActiveAndEnabled(); });
  if (!looking && visibleCount_ == 0) return;
  // Components told of a change may add or destroy renderers: walk by index, skip holes.
  const std::size_t count = renderers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Renderer* renderer = renderers_[i];
    if (!renderer) continue;
    const bool visible = renderer->isActiveAndEnabled() && SeenByACamera(*renderer);
    if (visible == renderer->isVisible_) continue;
    renderer->isVisible_ = visible;
    visible ? ++visibleCount_ : --visibleCount_;
    notified_.clear();
    for (const auto& component : renderer->node().components()) notified_.push_back(component.get());
    for (Component* component : notified_)
      if (component->IsAlive()) component->NotifyVisibility(visible);
  }
}

}  // namespace engine
