#pragma once
// RenderVisibility: the renderers and cameras of one world, and the frame step that works
// out which renderers are visible (see Renderer.h), then has each enabled camera render
// (Camera.h). Made and hooked into the world's
// FramePhase::Render on first use; it lives as long as the world's hook does. A steady
// frame allocates nothing.
#include <vector>

namespace engine {

class Camera;
class Component;
class Renderer;

class RenderVisibility {
 public:
  static RenderVisibility& ForCurrentWorld();
  // Null when the current world has none.
  static RenderVisibility* FindForCurrentWorld();

  void Add(Renderer& renderer) { renderers_.push_back(&renderer); }
  void Add(Camera& camera) { cameras_.push_back(&camera); }
  void Remove(const Renderer& renderer);
  void Remove(const Camera& camera);
  // Removed cameras read as null until the next frame step.
  [[nodiscard]] const std::vector<Camera*>& cameras() const { return cameras_; }

  // The frame step.
  void Update();
  // Tells the listening components of each renderer camera sees and draws (its culling mask)
  // that it is about to draw them (WillRenderObject.h); renderers added meanwhile wait for the
  // next render.
  void NotifyWillRender(Camera& camera);

 private:
  [[nodiscard]] bool SeenByACamera(const Renderer& renderer) const;
  void UpdateVisibility();
  void RenderCameras();

  // Removed entries become null until the next step, which may be walking the lists.
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Component*> notified_;
  std::vector<Camera*> rendering_;
  std::size_t visibleCount_ = 0;
};

}  // namespace engine
