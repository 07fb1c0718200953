#pragma once
// SkinnedMeshRenderer: a renderer of a skinned mesh, here only its blend-shape weights by
// index. A weight is kept within 0 to 100; an index outside the mesh's shapes is refused
// with an error (Set changes nothing, Get gives 0).
// What this stand-in cannot do: skinning, bones, deforming or drawing the mesh.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
 public:
  // The mesh's number of blend shapes; every weight starts at 0.
  void SetBlendShapeCount(int count);
  [[nodiscard]] int blendShapeCount() const { return static_cast<int>(weights_.size()); }
  [[nodiscard]] float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  // Content gives the count as "blendShapeCount"; a negative one reads as 0, with an error.
  void OnAfterDeserialize();

 private:
  friend void RegisterRenderTypes();
  int _blendShapeCount = 0;
  [[nodiscard]] bool Valid(int index) const;
  std::vector<float> weights_;
};

}  // namespace engine
