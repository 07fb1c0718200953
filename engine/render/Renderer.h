#pragma once
// Renderer: what draws a node, kept as data: its shared materials and the centre of its
// bounds. A renderer is visible while it is enabled on an active node and that centre lies
// inside the view of an enabled camera on an active node, in front of it (Camera.h). The
// world works visibility out in frame step 7 (a FramePhase::Render hook) and each change
// reaches the enabled components of the renderer's node once (OnBecameVisible,
// OnBecameInvisible); a renderer is first seen in the frame step 7 after its Awake.
// Each slot has its shared material and, once asked for (materials()), the renderer's own
// copy of it, which is then what the slot draws with.
// What this stand-in cannot do: draw, meshes, cull by bounds extents or by occlusion.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  // A material listed twice is drawn twice.
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  // In the node's space.
  Vector3 localBoundsCenter{0.0f};

  // The renderer's own copy of each slot's shared material, made on first access (a slot
  // whose shared material changed gets a new copy); an empty slot stays empty.
  std::span<const std::shared_ptr<Material>> materials();
  // Slot 0's own copy; null without a material.
  Material* material();
  // What slot `slot` draws with: its own copy once made, else its shared material.
  [[nodiscard]] Material* drawnMaterial(std::size_t slot) const;

  [[nodiscard]] Vector3 boundsCenter() const;
  // As worked out in the last frame step 7.
  [[nodiscard]] bool isVisible() const { return isVisible_; }

 protected:
  Renderer() = default;
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class RenderVisibility;
  struct OwnMaterial {
    std::shared_ptr<Material> source;
    std::shared_ptr<Material> copy;
  };
  bool isVisible_ = false;
  std::vector<OwnMaterial> own_;
  std::vector<std::shared_ptr<Material>> ownCopies_;
};

class MeshRenderer final : public Renderer {};

}  // namespace engine
